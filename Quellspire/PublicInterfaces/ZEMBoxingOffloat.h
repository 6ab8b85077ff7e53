#pragma once
// Box of a "float" value.
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(float, float, private);
