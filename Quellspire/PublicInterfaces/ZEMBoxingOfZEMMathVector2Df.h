#pragma once
// Box of a "ZEMMathVector2Df" value.
#include "ZEMMathVector2Df.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathVector2Df, ZEMMathVector2Df, private);
