#pragma once
// Box of a "ZEMTime" value.
#include "ZEMTime.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMTime, ZEMTime, private);
