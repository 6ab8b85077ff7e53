/*
 * Holds a block of bytes that is either allocated here or handed in by the caller, with _mode
 * recording how the destructor must treat it. Arguments are checked first, and a bad one is
 * reported and leaves the constructor early.
 */
#include "ZEMQUVConstByteBuffer.h"

#include <cstdlib>
#include <cstring>

#include "ZEMQUVCheck.h"

// A default of -1 leaves the bytes uninitialised, 0 gets zeroed memory from calloc, and 1 to 255
// is spread by memset.
ZEMQUVConstByteBuffer::ZEMQUVConstByteBuffer(int i_size, int i_defaultValue)
{
  if (i_size < 0) {
    Check_TRUE_Failed__("i_size >= 0", __FILE__, __LINE__);
    return;
  }
  if (!(i_defaultValue == -1 || (i_defaultValue >= 0 && i_defaultValue <= 0xFF))) {
    Check_TRUE_Failed__("i_defaultValue == -1 || (i_defaultValue >= 0 && i_defaultValue <= 0xFF)", __FILE__, __LINE__);
    return;
  }
  // malloc may answer null for a size of 0, which would be mistaken for a failed allocation below.
  if (i_size == 0) return;
  _aData = static_cast<unsigned char*>(i_defaultValue == 0 ? std::calloc(static_cast<size_t>(i_size), 1)
                                                           : std::malloc(static_cast<size_t>(i_size)));
  if (!_aData) {
    Check_Pointer_Failed__("_aData", __FILE__, __LINE__, "malloc failed");
    return;
  }
  if (i_defaultValue > 0) std::memset(_aData, i_defaultValue, static_cast<size_t>(i_size));
  _size = i_size;
}

// Copy duplicates the bytes, so the caller keeps its block. The other modes store the pointer
// itself: a borrowed block must outlive this object, and an adopted one must not be freed by the
// caller.
ZEMQUVConstByteBuffer::ZEMQUVConstByteBuffer(unsigned char* i_aData, int i_aDataSize, Mode i_mode) : _mode(i_mode)
{
  if (i_aDataSize < 0) {
    Check_TRUE_Failed__("i_aDataSize >= 0", __FILE__, __LINE__);
    return;
  }
  if (i_aDataSize > 0 && !i_aData) {
    Check_Pointer_Failed__("i_aData", __FILE__, __LINE__);
    return;
  }
  switch (i_mode) {
  case Copy:
    if (i_aDataSize == 0) return;
    _aData = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(i_aDataSize)));
    if (!_aData) {
      Check_Pointer_Failed__("_aData", __FILE__, __LINE__, "malloc failed");
      return;
    }
    std::memcpy(_aData, i_aData, static_cast<size_t>(i_aDataSize));
    _size = i_aDataSize;
    return;
  case Borrow:
  case Adopt:
  case Adopt2:
    _aData = i_aData;
    _size = i_aDataSize;
    return;
  }
  CheckFailure__("Unknown enum value", __FILE__, __LINE__);
}

ZEMQUVConstByteBuffer::~ZEMQUVConstByteBuffer()
{
  if (!_aData) return;
  // The release has to match the allocation: Adopt is for blocks from new[], Adopt2 for blocks
  // from malloc.
  switch (_mode) {
  case Copy:
  case Adopt2:
    std::free(_aData);
    break;
  case Adopt:
    delete[] _aData;
    break;
  case Borrow:
    break;
  }
}
