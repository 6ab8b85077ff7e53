#pragma once
// Abstract iterator over the entries of a ZEMQUVHashMap, made by its
// CreateIterator (the caller deletes it). The order is the table's own.
// Adding or removing entries while iterating may skip or repeat entries.
#include "ZEMQUVHashMapItem.h"

template <class K, class V> class ZEMQUVHashMapIterator
{
public:
  ZEMQUVHashMapIterator() = default;
  ZEMQUVHashMapIterator(const ZEMQUVHashMapIterator&) = delete;
  ZEMQUVHashMapIterator& operator=(const ZEMQUVHashMapIterator&) = delete;
  virtual ~ZEMQUVHashMapIterator() = default;

  // Nonzero when past the last entry.
  virtual int IsDone() const = 0;
  virtual void Next() = 0;
  // The current entry, valid until Next or destruction; null when done.
  virtual ZEMQUVHashMapItem<K, V>* CurrentItem() = 0;
};
