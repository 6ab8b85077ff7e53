#pragma once
// Box of a "ZEMListOfZEMUnicodeString" value.
#include "ZEMCollections.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListOfZEMUnicodeString, ZEMListValZEMUnicodeString, private);
