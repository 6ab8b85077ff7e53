#pragma once
// Box of a "ZEMListValZEMMathPoint" value.
#include "ZEMListValZEMMathPoint.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListValZEMMathPoint, ZEMListValZEMMathPoint, private);
