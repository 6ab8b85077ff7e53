#pragma once
// Box of a "ZEMBinary" value.
#include "ZEMBinary.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMBinary, ZEMBinary, private);
