#pragma once
// Box of a "int" value.
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(int, int, private);
