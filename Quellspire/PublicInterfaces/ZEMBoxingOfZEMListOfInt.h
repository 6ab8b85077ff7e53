#pragma once
// Box of a "ZEMListOfInt" value.
#include "ZEMCollections.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListOfInt, ZEMRawCollint, private);
