/*
 * Maps raw pointers to raw pointers by keeping heap-allocated pairs in a generic table that
 * handles them as void pointers. The pairs belong to this class, while the keys and values are
 * never deleted here.
 */
#include "ZEMQUVMappingTablePointerToPointer.h"

#include <cstdint>

unsigned int ZEMQUVMappingTablePointerToPointer::s_HashFunction(void* i_elem)
{
  // Drops the three low bits: 0x1000 gives 0x200 and 0x1008 gives 0x201.
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(static_cast<Pair*>(i_elem)->key) >> 3);
}

int ZEMQUVMappingTablePointerToPointer::s_CompareFunction(void* i_elem1, void* i_elem2)
{
  // 1 means equal, the reverse of strcmp.
  return static_cast<Pair*>(i_elem1)->key == static_cast<Pair*>(i_elem2)->key ? 1 : 0;
}

ZEMQUVMappingTablePointerToPointer::ZEMQUVMappingTablePointerToPointer(int i_initialSize)
    : _table(i_initialSize, &s_HashFunction, &s_CompareFunction)
{
}

ZEMQUVMappingTablePointerToPointer::~ZEMQUVMappingTablePointerToPointer() { RemoveAll(); }

void ZEMQUVMappingTablePointerToPointer::Get(int i_index, void*& o_key, void*& o_value) const
{
  const Pair* p = static_cast<const Pair*>(_table.Get(i_index));
  o_key = p ? p->key : nullptr;
  o_value = p ? p->value : nullptr;
}

int ZEMQUVMappingTablePointerToPointer::Insert(void* i_key, void* i_value)
{
  Pair* p = new Pair{i_key, i_value};
  // Any other answer means the table did not keep the new pair.
  if (_table.Insert(p) == p) return 1;
  delete p;
  return 0;
}

void* ZEMQUVMappingTablePointerToPointer::Locate(void* i_key) const
{
  Pair probe{i_key, nullptr};
  const Pair* p = static_cast<const Pair*>(_table.Locate(&probe));
  // Null also answers a key stored with a null value.
  return p ? p->value : nullptr;
}

void* ZEMQUVMappingTablePointerToPointer::Remove(void* i_key)
{
  Pair probe{i_key, nullptr};
  Pair* p = static_cast<Pair*>(_table.Remove(&probe));
  if (!p) return nullptr;
  void* value = p->value;
  delete p;
  return value;
}

void ZEMQUVMappingTablePointerToPointer::RemoveAll()
{
  for (int i = 0; i < _table.Size(); ++i) delete static_cast<Pair*>(_table.Get(i));
  _table.RemoveAll();
}
