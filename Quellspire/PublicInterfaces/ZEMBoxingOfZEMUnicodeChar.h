#pragma once
// Box of a "ZEMUnicodeChar" value.
#include "ZEMSysTypes.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMUnicodeChar, ZEMUnicodeChar, private);
