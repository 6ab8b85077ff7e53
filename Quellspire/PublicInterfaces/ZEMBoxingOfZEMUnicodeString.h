#pragma once
// Box of a "ZEMUnicodeString" value.
#include "ZEMUnicodeString.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMUnicodeString, ZEMUnicodeString, public);
