#pragma once
// Key comparators of ZEMQUVHashMap. ZEMQUVHashMapComparator<K>::Compare takes
// pointers to two keys and answers nonzero when they are equal; a null
// pointer is reported (as "i_elem1" or "i_elem2", with this header as source
// file) and compares as 0.
//
//   ZEMUnicodeString, ZEMString  string operator==
//   any pointer                  identity
//   integers                     ==
#include "ZEMQUVCheck.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// Shared null check of the comparators: true when both elements may be compared.
inline bool ZEMQUVHashMapCheckElems(const void* i_elem1, const void* i_elem2)
{
  if (!i_elem1) {
    Check_Pointer_Failed__("i_elem1", __FILE__, __LINE__);
    return false;
  }
  if (!i_elem2) {
    Check_Pointer_Failed__("i_elem2", __FILE__, __LINE__);
    return false;
  }
  return true;
}

// Equality by operator== of the key type: strings, pointers and integers.
template <class K> struct ZEMQUVHashMapComparator
{
  static int Compare(const K* i_elem1, const K* i_elem2)
  {
    return ZEMQUVHashMapCheckElems(i_elem1, i_elem2) && *i_elem1 == *i_elem2 ? 1 : 0;
  }
};
