/*
 * Walks a hash table by position until _pos reaches Size(); a null table counts as finished, so
 * InternalCurrentItem answers null at once.
 */
#include "ZEMQUVHashMapBaseIterator.h"

#include "ZEMSysSimpleHashTable.h"

ZEMQUVHashMapBaseIterator::ZEMQUVHashMapBaseIterator(const ZEMSysSimpleHashTable* i_pTable) : _pTable(i_pTable) {}

int ZEMQUVHashMapBaseIterator::IsDone() const { return (!_pTable || _pos >= _pTable->Size()) ? 1 : 0; }

void ZEMQUVHashMapBaseIterator::Next()
{
  if (!IsDone()) ++_pos;
}

void* ZEMQUVHashMapBaseIterator::InternalCurrentItem() const { return IsDone() ? nullptr : _pTable->Get(_pos); }
