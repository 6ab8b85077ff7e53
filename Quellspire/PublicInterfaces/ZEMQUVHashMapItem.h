#pragma once
// One entry of a ZEMQUVHashMap as an iterator shows it: pointers to the
// stored key and value. V is const-qualified for iterators of a const map.
template <class K, class V> struct ZEMQUVHashMapItem
{
  const K* _pKey;
  V* _pValue;

  const K& GetKey() const { return *_pKey; }
  V& GetValue() const { return *_pValue; }
};
