#pragma once
// Box of a "ZEMULONG64" value.
#include "ZEMSysTypes.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMULONG64, ZEMULONG64, private);
