/*
 * Hashes keys and compares floating-point keys for hash maps. A null key pointer is reported
 * through Check_Pointer_Failed__ and answered with 0, except in the pointer hasher, which hashes
 * the address itself and accepts null.
 */
#include "ZEMQUVHashMapFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ZEMQUVCheck.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

unsigned int ZEMQUVHashMapHasherZEMUnicodeString(const ZEMUnicodeString* i_elem)
{
  if (!i_elem) {
    Check_Pointer_Failed__("i_elem", __FILE__, __LINE__);
    return 0;
  }
  return i_elem->Hash();
}

unsigned int ZEMQUVHashMapHasherZEMString(const ZEMString* i_elem)
{
  if (!i_elem) {
    Check_Pointer_Failed__("i_elem", __FILE__, __LINE__);
    return 0;
  }
  // FNV-1a over the bytes; reading them as unsigned char keeps values above 127 from being
  // sign-extended into the xor.
  unsigned int h = 2166136261u;
  for (unsigned char c : i_elem->Str()) h = (h ^ c) * 16777619u;
  return h;
}

unsigned int ZEMQUVHashMapPointerHasherCompute(const void* i_elem)
{
  // Drops the low three bits, which are zero in 8-byte aligned addresses: 0x1000 and 0x1008 give
  // 512 and 513.
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(i_elem) >> 3);
}

namespace {
template <class F>
int NearlyEqual(F a, F b, F tolerance)
{
  if (a == b) return 1;
  // Equal infinities have already matched above; any other infinity would make the scaled bound
  // infinite too.
  if (std::isnan(a) || std::isnan(b) || std::isinf(a) || std::isinf(b)) return 0;
  // The floor of 1 makes the tolerance absolute for small values and relative for large ones: 1000
  // and 1001 may differ by 1001 * tolerance.
  const F scale = std::max({F(1), std::fabs(a), std::fabs(b)});
  return std::fabs(a - b) <= tolerance * scale ? 1 : 0;
}
} // namespace

int ZEMQUVHashMapComparatorDouble(const double* i_elem1, const double* i_elem2)
{
  if (!i_elem1) {
    Check_Pointer_Failed__("i_elem1", __FILE__, __LINE__);
    return 0;
  }
  if (!i_elem2) {
    Check_Pointer_Failed__("i_elem2", __FILE__, __LINE__);
    return 0;
  }
  return NearlyEqual(*i_elem1, *i_elem2, ZEMQUVDoubleTolerance);
}

int ZEMQUVHashMapComparatorFloat(const float* i_elem1, const float* i_elem2)
{
  if (!i_elem1) {
    Check_Pointer_Failed__("i_elem1", __FILE__, __LINE__);
    return 0;
  }
  if (!i_elem2) {
    Check_Pointer_Failed__("i_elem2", __FILE__, __LINE__);
    return 0;
  }
  return NearlyEqual(*i_elem1, *i_elem2, ZEMQUVFloatTolerance);
}
