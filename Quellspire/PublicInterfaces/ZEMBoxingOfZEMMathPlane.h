#pragma once
// Box of a "ZEMMathPlane" value.
#include "ZEMMathPlane.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathPlane, ZEMMathPlane, private);
