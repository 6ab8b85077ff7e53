#pragma once
// Box of a "vector_double" value.
#include <vector>
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(vector_double, std::vector<double>, private);
