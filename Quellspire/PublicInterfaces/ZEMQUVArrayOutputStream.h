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
    o_size = GetSize();
    return _array;
  }
  unsigned char* GetArray() const { return _array; }
  int GetSize() const { return _pWindow ? static_cast<int>(_pWindow->cur - _array) : _size; }
  int GetAllocatedSize() const { return _allocatedSize; }

private:
  // The coded writer appends in place (see ZEMQUVCodedOutputStream).
  friend class ZEMQUVCodedOutputStream;

  // The free part of the array lent to one coded writer, which appends by
  // moving cur: while it is lent the written size is cur - _array. The
  // writer holds it by value, so its fast paths keep the position in their
  // own registers; the array takes it back (DropWindow) before any other
  // use of its size or storage.
  struct Window
  {
    // Room that every fixed value and varint fits in.
    static constexpr long kFastRoom = 16;
    unsigned char* cur = nullptr;
    unsigned char* end = nullptr;
    // end - kFastRoom (cur when less is left): below it any fixed value or
    // varint fits, so those writes test only cur < limit.
    unsigned char* limit = nullptr;
  };

  // Lends [_array + _size, _array + _allocatedSize) to io_window, taking it
  // back first from any other holder; nothing is lent before the first
  // allocation.
  void LendWindow(Window& io_window);
  // Takes the lent window back: _size is brought up to date and the holder's
  // window is emptied, so its next write goes through the array again.
  void DropWindow()
  {
    if (_pWindow) {
      _size = static_cast<int>(_pWindow->cur - _array);
      _pWindow->cur = _pWindow->end = _pWindow->limit = nullptr;
      _pWindow = nullptr;
    }
  }

  // Grows the array so that i_count more bytes fit; 0 (error set) when it cannot.
  int Reserve(int i_count);

  unsigned char* _array = nullptr;
  int _size = 0;
  int _allocatedSize = 0;
  int _initialSize = 1;
  Window* _pWindow = nullptr;
};
