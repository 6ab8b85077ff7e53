#pragma once
// Walks the elements of a simple hash table by position, from 0 to the last.
// The table must outlive the iterator. Removing elements during a walk may
// move an element to an earlier position, where the walk no longer sees it.
#include "ExportedByDruvel.h"

class ZEMSysSimpleHashTable;

class ExportedByDruvel ZEMQUVHashMapBaseIterator
{
public:
  // A null table is an empty walk.
  explicit ZEMQUVHashMapBaseIterator(const ZEMSysSimpleHashTable* i_pTable);
  explicit ZEMQUVHashMapBaseIterator(const ZEMSysSimpleHashTable& i_table) : ZEMQUVHashMapBaseIterator(&i_table) {}
  ZEMQUVHashMapBaseIterator(const ZEMQUVHashMapBaseIterator&) = default;
  ZEMQUVHashMapBaseIterator& operator=(const ZEMQUVHashMapBaseIterator&) = default;

  // Nonzero once past the last element.
  int IsDone() const;
  // Moves to the next element (nothing once done).
  void Next();
  // Back to the first element.
  void Reset() { _pos = 0; }
  // The current element as stored in the table; null once done.
  void* InternalCurrentItem() const;
  int GetPosition() const { return _pos; }

private:
  const ZEMSysSimpleHashTable* _pTable;
  int _pos = 0;
};
