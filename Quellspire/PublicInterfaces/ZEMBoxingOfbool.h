#pragma once
// Box of a "bool" value.
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(bool, bool, private);
