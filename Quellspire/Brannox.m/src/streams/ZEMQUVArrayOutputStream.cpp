#include "ZEMQUVArrayOutputStream.h"

#include <climits>
#include <cstdlib>

#include "ZEMQUVCheck.h"

ZEMQUVArrayOutputStream::ZEMQUVArrayOutputStream(int i_initialSize)
{
  if (i_initialSize < 0) Check_TRUE_Failed__("i_initialSize >= 0", __FILE__, __LINE__);
  _initialSize = i_initialSize > 1 ? i_initialSize : 1;
}

ZEMQUVArrayOutputStream::~ZEMQUVArrayOutputStream()
{
  // A coded writer still holding a window must not write into freed memory
  // nor come back to this stream.
  DropWindow();
  std::free(_array);
}

void ZEMQUVArrayOutputStream::LendWindow(Window& io_window)
{
  if (_pWindow != &io_window) DropWindow();
  if (!_array) return;
  io_window.cur = _array + _size;
  io_window.end = _array + _allocatedSize;
  io_window.limit = io_window.end - io_window.cur > Window::kFastRoom ? io_window.end - Window::kFastRoom : io_window.cur;
  _pWindow = &io_window;
}

int ZEMQUVArrayOutputStream::Reserve(int i_count)
{
  // The array may move: a lent window would point into the old one.
  DropWindow();
  // Sizes and positions are 32-bit signed: a total past 0x7FFFFFFF is refused
  // instead of wrapping.
  const long long needed = static_cast<long long>(_size) + i_count;
  if (needed > INT_MAX) {
    SetError(InvalidInput);
    CheckFailure__("The array would exceed 0x7FFFFFFF bytes", __FILE__, __LINE__);
    return 0;
  }
  if (needed <= _allocatedSize) return 1;
  long long grown = _array ? 2LL * _allocatedSize : _initialSize;
  if (grown < needed) grown = needed;
  if (grown > INT_MAX) grown = INT_MAX;
  unsigned char* array = static_cast<unsigned char*>(std::realloc(_array, static_cast<size_t>(grown)));
  if (!array) {
    SetError(InternalError);
    CheckFailure__("Not enough memory", __FILE__, __LINE__);
    return 0;
  }
  _array = array;
  _allocatedSize = static_cast<int>(grown);
  return 1;
}

int ZEMQUVArrayOutputStream::Write(const unsigned char* i_data, int i_count)
{
  DropWindow();
  if (i_count < 0) {
    SetError(InvalidInput);
    CheckFailure__("Negative input size", __FILE__, __LINE__);
    return 0;
  }
  if (i_count == 0) return 1;
  if (!i_data) {
    SetError(InvalidInput);
    CheckFailure__("Input array is NULL!", __FILE__, __LINE__);
    return 0;
  }
  if (i_count > _allocatedSize - _size && !Reserve(i_count)) return 0;
  std::memcpy(_array + _size, i_data, static_cast<size_t>(i_count));
  _size += i_count;
  return 1;
}
