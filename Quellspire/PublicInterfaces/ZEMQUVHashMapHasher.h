#pragma once
// Key hashers of ZEMQUVHashMap. ZEMQUVHashMapHasher<K>::Hash takes a pointer
// to a key; a null pointer is reported (as "i_elem", with this header as
// source file) and hashes to 0.
//
//   ZEMUnicodeString, ZEMString  the UI core's string hashers
//   any pointer                  the UI core's pointer hasher (on the pointer value)
//   int, unsigned int            the value itself
//   64-bit unsigned              the value folded to 32 bits (high half xor low half)
#include <cstdint>

#include "ZEMQUVCheck.h"
#include "ZEMQUVHashMapFunctions.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

template <class K> struct ZEMQUVHashMapHasher;

// Shared null check of the hashers: true when the element may be hashed.
inline bool ZEMQUVHashMapCheckElem(const void* i_elem)
{
  if (i_elem) return true;
  Check_Pointer_Failed__("i_elem", __FILE__, __LINE__);
  return false;
}

template <> struct ZEMQUVHashMapHasher<ZEMUnicodeString>
{
  static unsigned int Hash(const ZEMUnicodeString* i_elem)
  {
    return ZEMQUVHashMapCheckElem(i_elem) ? ZEMQUVHashMapHasherZEMUnicodeString(i_elem) : 0u;
  }
};

template <> struct ZEMQUVHashMapHasher<ZEMString>
{
  static unsigned int Hash(const ZEMString* i_elem)
  {
    return ZEMQUVHashMapCheckElem(i_elem) ? ZEMQUVHashMapHasherZEMString(i_elem) : 0u;
  }
};

template <class P> struct ZEMQUVHashMapHasher<P*>
{
  static unsigned int Hash(P* const* i_elem)
  {
    return ZEMQUVHashMapCheckElem(i_elem) ? ZEMQUVHashMapPointerHasherCompute(static_cast<const void*>(*i_elem)) : 0u;
  }
};

template <> struct ZEMQUVHashMapHasher<int>
{
  static unsigned int Hash(const int* i_elem)
  {
    return ZEMQUVHashMapCheckElem(i_elem) ? static_cast<unsigned int>(*i_elem) : 0u;
  }
};

template <> struct ZEMQUVHashMapHasher<unsigned int>
{
  static unsigned int Hash(const unsigned int* i_elem) { return ZEMQUVHashMapCheckElem(i_elem) ? *i_elem : 0u; }
};

// 64-bit unsigned keys (unsigned long and unsigned long long are distinct
// types of the same width on this platform; both are served).
template <class U> struct ZEMQUVHashMapHasher64
{
  static_assert(sizeof(U) == 8, "64-bit key expected");
  static unsigned int Hash(const U* i_elem)
  {
    if (!ZEMQUVHashMapCheckElem(i_elem)) return 0u;
    const std::uint64_t value = *i_elem;
    return static_cast<unsigned int>(value ^ (value >> 32));
  }
};

template <> struct ZEMQUVHashMapHasher<unsigned long> : ZEMQUVHashMapHasher64<unsigned long>
{
};

template <> struct ZEMQUVHashMapHasher<unsigned long long> : ZEMQUVHashMapHasher64<unsigned long long>
{
};
