#pragma once
// Box of a "ZEMListValZEMMathVector" value.
#include "ZEMListValZEMMathVector.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListValZEMMathVector, ZEMListValZEMMathVector, private);
