/*
 * Serves a block of memory as an input stream, copying the caller's bytes or borrowing them as the
 * mode asks. The constructor checks the arguments and caches the buffer's pointer and size; Read
 * then advances one position through them. A coded reader may parse the same bytes through a lent
 * window, so Read and the destructor both drop that window before they touch the shared state.
 */
#include "ZEMQUVArrayInputStream.h"

#include <cstring>
#include <new>

#include "ZEMQUVCheck.h"
#include "ZEMQUVConstByteBuffer.h"

ZEMQUVArrayInputStream::ZEMQUVArrayInputStream(unsigned char* i_data, int i_size, Mode i_mode)
    : _pByteBuffer(CreateByteBuffer(i_data, i_size, i_mode))
{
  // Refused arguments give an empty buffer, so later reads find the end of the stream. Only if
  // this allocation fails as well does Read report an InternalError.
  if (!_pByteBuffer) _pByteBuffer = new (std::nothrow) ZEMQUVConstByteBuffer();
  if (_pByteBuffer) {
    _data = _pByteBuffer->GetData();
    _size = _pByteBuffer->GetSize();
  }
}

ZEMQUVArrayInputStream::~ZEMQUVArrayInputStream()
{
  // A coded reader still holding a window must not read freed memory nor
  // come back to this source.
  DropWindow();
  delete _pByteBuffer;
}

ZEMQUVConstByteBuffer* ZEMQUVArrayInputStream::CreateByteBuffer(unsigned char* i_data, int i_size, Mode i_mode)
{
  if (i_size < 0) {
    Check_TRUE_Failed__("i_aDataSize >= 0", __FILE__, __LINE__);
    return nullptr;
  }
  if (i_size > 0 && !i_data) {
    Check_Pointer_Failed__("i_aData", __FILE__, __LINE__);
    return nullptr;
  }
  if (i_mode != Copy && i_mode != Borrow) {
    CheckFailure__("Unknown enum value", __FILE__, __LINE__);
    return nullptr;
  }
  ZEMQUVConstByteBuffer* buffer = new (std::nothrow) ZEMQUVConstByteBuffer(
      i_data, i_size, i_mode == Copy ? ZEMQUVConstByteBuffer::Copy : ZEMQUVConstByteBuffer::Borrow);
  // A copy that could not be allocated leaves an empty buffer: read nothing
  // rather than pretend the bytes are there.
  return buffer;
}

int ZEMQUVArrayInputStream::Read(unsigned char* o_buffer, int i_count)
{
  DropWindow();
  if (!_pByteBuffer) {
    SetError(InternalError);
    CheckFailure__("_pByteBuffer is NULL", __FILE__, __LINE__);
    return -1;
  }
  if (i_count < 0) {
    SetError(InvalidInput);
    CheckFailure__("Negative input size", __FILE__, __LINE__);
    return -1;
  }
  if (i_count == 0) return 0;
  if (!o_buffer) {
    SetError(InvalidInput);
    CheckFailure__("Input array is NULL!", __FILE__, __LINE__);
    return -1;
  }
  if (_nextReadingPosition >= _size) {
    SetError(EndOfStream);
    return -1;
  }
  const int remaining = _size - _nextReadingPosition;
  // A short read is normal: with 10 bytes, position 7 and a request for 5, it copies 3 and returns
  // 3. The next non-empty request returns -1 with EndOfStream.
  const int n = i_count < remaining ? i_count : remaining;
  std::memcpy(o_buffer, _data + _nextReadingPosition, static_cast<size_t>(n));
  _nextReadingPosition += n;
  return n;
}
