#pragma once
// Box of a "ZEMListOfDouble" value.
#include "ZEMCollections.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListOfDouble, ZEMRawColldouble, private);
