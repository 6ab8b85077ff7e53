#pragma once
// Read-only view of a ZEMQUVHashMap: what functions taking a const map use.
#include "ZEMQUVHashMapIterator.h"

template <class K, class V> class ZEMQUVConstHashMap
{
public:
  typedef K KeyType;
  typedef V ValueType;

  ZEMQUVConstHashMap() = default;
  ZEMQUVConstHashMap(const ZEMQUVConstHashMap&) = delete;
  ZEMQUVConstHashMap& operator=(const ZEMQUVConstHashMap&) = delete;
  virtual ~ZEMQUVConstHashMap() = default;

  // The stored value of i_key, null when absent.
  virtual const V* Locate(const K& i_key) const = 0;
  // 1 when i_key is present, else 0.
  virtual int Contains(const K& i_key) const = 0;
  // Number of entries.
  virtual int GetSize() const = 0;
  // A new iterator over the entries; the caller deletes it.
  virtual ZEMQUVHashMapIterator<K, const V>* CreateIterator() const = 0;
};
