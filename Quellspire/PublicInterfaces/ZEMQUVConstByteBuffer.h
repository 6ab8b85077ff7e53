#pragma once
// A block of bytes and the rule by which it is released. The buffer owns its
// block according to its mode, so it cannot be copied.
#include "ExportedByBrannox.h"

class ExportedByBrannox ZEMQUVConstByteBuffer
{
public:
  enum Mode
  {
    Copy = 0,   // owns a copy made with malloc, freed with free
    Borrow = 1, // points at the caller's bytes, frees nothing
    Adopt = 2,  // takes over a block made with new[], released with delete[]
    Adopt2 = 3  // takes over a block made with malloc, released with free
  };

  // Empty buffer (mode Copy, no data, size 0).
  ZEMQUVConstByteBuffer() = default;
  // An owned block of i_size bytes: i_defaultValue -1 leaves them uninitialised,
  // 0 to 255 fills every byte with that value.
  ZEMQUVConstByteBuffer(int i_size, int i_defaultValue);
  // Copy copies the bytes (nothing is allocated for size 0); the other modes
  // keep the pointer and size they are given.
  ZEMQUVConstByteBuffer(unsigned char* i_aData, int i_aDataSize, Mode i_mode);
  ~ZEMQUVConstByteBuffer();

  ZEMQUVConstByteBuffer(const ZEMQUVConstByteBuffer&) = delete;
  ZEMQUVConstByteBuffer& operator=(const ZEMQUVConstByteBuffer&) = delete;

  unsigned char* GetData() const { return _aData; }
  int GetSize() const { return _size; }
  Mode GetMode() const { return _mode; }

private:
  Mode _mode = Copy;
  unsigned char* _aData = nullptr;
  int _size = 0;
};
