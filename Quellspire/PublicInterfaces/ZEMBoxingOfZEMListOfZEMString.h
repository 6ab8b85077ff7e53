#pragma once
// Box of a "ZEMListOfZEMString" value.
#include "ZEMCollections.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListOfZEMString, ZEMListValZEMString, private);
