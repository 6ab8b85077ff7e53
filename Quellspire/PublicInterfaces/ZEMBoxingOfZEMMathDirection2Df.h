#pragma once
// Box of a "ZEMMathDirection2Df" value.
#include "ZEMMathDirection2Df.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathDirection2Df, ZEMMathDirection2Df, private);
