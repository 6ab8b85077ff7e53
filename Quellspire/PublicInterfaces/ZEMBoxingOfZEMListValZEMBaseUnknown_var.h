#pragma once
// Box of a "ZEMListValZEMBaseUnknown_var" value.
#include "ZEMCollections.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListValZEMBaseUnknown_var, ZEMListValZEMBaseUnknown_var, private);
