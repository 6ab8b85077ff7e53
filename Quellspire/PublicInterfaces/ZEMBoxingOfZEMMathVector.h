#pragma once
// Box of a "ZEMMathVector" value.
#include "ZEMMathVector.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathVector, ZEMMathVector, private);
