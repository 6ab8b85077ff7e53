#pragma once
// Hash table of untyped elements with caller-given hash and equality
// functions. Elements are not owned. Positions 0 .. Size()-1 are dense, so a
// walk by position sees every element once; removal may move the last
// element into the freed position.
#include <cstddef>
#include <vector>
#include "ExportedBySorbek.h"

class ExportedBySorbek ZEMSysSimpleHashTable
{
public:
  typedef unsigned int (*PFHash)(void* i_elem);
  typedef int (*PFCompare)(void* i_elem1, void* i_elem2); // nonzero when equal

  // A size of 0 or less lets the table pick its starting size.
  ZEMSysSimpleHashTable(int i_estimatedSize, PFHash i_hash, PFCompare i_compare);
  ~ZEMSysSimpleHashTable() = default;
  ZEMSysSimpleHashTable(const ZEMSysSimpleHashTable&) = delete;
  ZEMSysSimpleHashTable& operator=(const ZEMSysSimpleHashTable&) = delete;

  // Inserts i_elem unless an equal one is stored; answers the element now
  // stored under that key (i_elem or the earlier one), null for a null element.
  void* Insert(void* i_elem);
  void* Locate(void* i_elem) const;
  // Removes the element equal to i_elem and answers it, null when absent.
  void* Remove(void* i_elem);
  int Size() const { return static_cast<int>(_elems.size()); }
  // Element at a position, null outside 0 .. Size()-1.
  void* Get(int i_pos) const { return (i_pos >= 0 && i_pos < Size()) ? _elems[i_pos].elem : nullptr; }
  void RemoveAll();

private:
  struct Entry { void* elem; unsigned int hash; };
  static constexpr int kEmpty = -1;
  int FindSlot(void* i_elem, unsigned int i_hash) const; // slot index of the element or -1
  void Rehash(size_t i_buckets);

  PFHash _hash;
  PFCompare _compare;
  std::vector<Entry> _elems;  // dense elements
  std::vector<int> _buckets;  // open addressing: index into _elems, or kEmpty; size is a power of two
};
