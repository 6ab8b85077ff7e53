#pragma once
// A table from pointer to pointer: heap pairs over the platform's simple hash
// table, hashed by the key's address. It frees its pairs, never the values.
#include "ExportedByBrannox.h"
#include "ZEMSysSimpleHashTable.h"

class ExportedByBrannox ZEMQUVMappingTablePointerToPointer
{
public:
  explicit ZEMQUVMappingTablePointerToPointer(int i_initialSize);
  virtual ~ZEMQUVMappingTablePointerToPointer();
  ZEMQUVMappingTablePointerToPointer(const ZEMQUVMappingTablePointerToPointer&) = delete;
  ZEMQUVMappingTablePointerToPointer& operator=(const ZEMQUVMappingTablePointerToPointer&) = delete;

  int Size() const { return _table.Size(); }
  // The pair at a position of the table; both outputs null when there is none.
  void Get(int i_index, void*& o_key, void*& o_value) const;
  // Adds a pair and answers 1; a key already present keeps its value and answers 0.
  int Insert(void* i_key, void* i_value);
  void* Locate(void* i_key) const;
  // Frees the pair and answers its value, null when absent.
  void* Remove(void* i_key);
  void RemoveAll();

  static unsigned int s_HashFunction(void* i_elem);
  static int s_CompareFunction(void* i_elem1, void* i_elem2);

private:
  struct Pair
  {
    void* key;
    void* value;
  };
  ZEMSysSimpleHashTable _table;
};
