#pragma once
// Hashers and comparators of the UI core's hash maps. Each takes pointers to
// the elements; a null pointer is reported (naming it "i_elem", "i_elem1" or
// "i_elem2") and yields 0.
//
// Floating comparators (nonzero means equal): two values are equal when they
// are identical (infinities of the same sign included) or when they differ by
// at most a relative tolerance of the larger magnitude, with an absolute floor
// for values near zero:
//   double: |a - b| <= 1e-12 * max(1, |a|, |b|)
//   float:  |a - b| <= 1e-6  * max(1, |a|, |b|)
// A NaN is never equal to anything.
#include "ExportedByDruvel.h"

class ZEMUnicodeString;
class ZEMString;

ExportedByDruvel unsigned int ZEMQUVHashMapHasherZEMUnicodeString(const ZEMUnicodeString* i_elem);
ExportedByDruvel unsigned int ZEMQUVHashMapHasherZEMString(const ZEMString* i_elem);
ExportedByDruvel unsigned int ZEMQUVHashMapPointerHasherCompute(const void* i_elem);

ExportedByDruvel int ZEMQUVHashMapComparatorDouble(const double* i_elem1, const double* i_elem2);
ExportedByDruvel int ZEMQUVHashMapComparatorFloat(const float* i_elem1, const float* i_elem2);

constexpr double ZEMQUVDoubleTolerance = 1e-12;
constexpr float ZEMQUVFloatTolerance = 1e-6f;
