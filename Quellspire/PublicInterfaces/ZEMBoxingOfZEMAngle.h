#pragma once
// Box of a "ZEMAngle" value.
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMAngle, double, private);
