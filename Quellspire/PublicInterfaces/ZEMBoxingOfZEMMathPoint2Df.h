#pragma once
// Box of a "ZEMMathPoint2Df" value.
#include "ZEMMathPoint2Df.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathPoint2Df, ZEMMathPoint2Df, private);
