#pragma once
// Byte sink appending to a growable array. The allocated size doubles when
// a write does not fit (and is raised to what the write needs); the total is
// limited to 0x7FFFFFFF bytes.
#include <cstring>

#include "ZEMQUVOutputStream.h"

class ZEMQUVCodedOutputStream;

class ExportedByBrannox ZEMQUVArrayOutputStream : public ZEMQUVOutputStream
{
public:
  // The first allocation holds max(i_initialSize, 1) bytes; a negative size is reported.
  explicit ZEMQUVArrayOutputStream(int i_initialSize = 1);
  ~ZEMQUVArrayOutputStream() override;

  int Write(const unsigned char* i_data, int i_count) override;

  // The bytes written so far; the array stays owned by the stream.
  unsigned char* GetArray(int& o_size) const
  {
    o_size = _size;
    return _array;
  }
  unsigned char* GetArray() const { return _array; }
  int GetSize() const { return _size; }
  int GetAllocatedSize() const { return _allocatedSize; }

private:
  // The coded writer appends in place (see ZEMQUVCodedOutputStream).
  friend class ZEMQUVCodedOutputStream;

  // Grows the array so that i_count more bytes fit; 0 (error set) when it cannot.
  int Reserve(int i_count);

  unsigned char* _array = nullptr;
  int _size = 0;
  int _allocatedSize = 0;
  int _initialSize = 1;
};
