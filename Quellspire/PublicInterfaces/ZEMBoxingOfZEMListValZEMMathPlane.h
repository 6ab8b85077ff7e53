#pragma once
// Box of a "ZEMListValZEMMathPlane" value.
#include "ZEMListValZEMMathPlane.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListValZEMMathPlane, ZEMListValZEMMathPlane, private);
