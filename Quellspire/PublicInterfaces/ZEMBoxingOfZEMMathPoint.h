#pragma once
// Box of a "ZEMMathPoint" value.
#include "ZEMMathPoint.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathPoint, ZEMMathPoint, private);
