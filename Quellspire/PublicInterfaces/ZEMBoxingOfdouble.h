#pragma once
// Box of a "double" value.
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(double, double, private);
