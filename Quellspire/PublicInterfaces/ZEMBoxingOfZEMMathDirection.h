#pragma once
// Box of a "ZEMMathDirection" value.
#include "ZEMMathDirection.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathDirection, ZEMMathDirection, private);
