/*
 * Keeps its own copy of a run of bytes, so copying and comparing work on the contents.
 */
#pragma once
// A block of bytes held by value.
#include <cstddef>
#include <vector>
#include "ExportedByOstrel.h"

class ZEMBinary
{
public:
  ZEMBinary() = default;
  ZEMBinary(const void* i_data, int i_size)
  {
    // A null pointer or a size of zero or less leaves the block empty.
    if (i_data && i_size > 0) {
      auto p = static_cast<const unsigned char*>(i_data);
      _bytes.assign(p, p + i_size);
    }
  }
  int GetSize() const { return static_cast<int>(_bytes.size()); }
  const unsigned char* GetData() const { return _bytes.data(); }
  unsigned char* GetData() { return _bytes.data(); }
  // Growing adds zero bytes and may move the block, so pointers from GetData() must be fetched
  // again; a negative size empties it.
  void SetSize(int i_size) { _bytes.resize(i_size > 0 ? static_cast<size_t>(i_size) : 0); }

  friend bool operator==(const ZEMBinary& a, const ZEMBinary& b) { return a._bytes == b._bytes; }
  friend bool operator!=(const ZEMBinary& a, const ZEMBinary& b) { return a._bytes != b._bytes; }

private:
  std::vector<unsigned char> _bytes;
};
