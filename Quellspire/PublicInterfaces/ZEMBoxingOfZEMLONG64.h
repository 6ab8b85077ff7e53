#pragma once
// Box of a "ZEMLONG64" value.
#include "ZEMSysTypes.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMLONG64, ZEMLONG64, private);
