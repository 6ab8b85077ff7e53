#pragma once
// Box of a "ZEMMathPoint2D" value.
#include "ZEMMathPoint2D.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathPoint2D, ZEMMathPoint2D, private);
