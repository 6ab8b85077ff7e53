#include "ZEMQUVArrayOutputStream.h"

#include <malloc.h>

#include <climits>
#include <cstddef>
#include <cstdlib>

#include "ZEMQUVCheck.h"

namespace {
// The last array freed on this thread, kept for the next stream's first
// allocation: a program that writes message after message into fresh streams
// reuses one warm block, where handing it back each time can make the
// allocator return the top of its heap to the system and fault the same
// pages in again for the next message. Blocks up to kKeptBytes are kept; of
// two, the larger stays.
constexpr std::size_t kKeptBytes = 256 * 1024;
struct KeptArray
{
  unsigned char* block = nullptr;
  std::size_t size = 0;
  ~KeptArray();
};
thread_local KeptArray t_kept;
// Set once the thread's kept array was freed (a stream destroyed later in
// the thread's exit frees its array itself).
thread_local bool t_keptGone = false;
KeptArray::~KeptArray()
{
  std::free(block);
  block = nullptr;
  t_keptGone = true;
}

unsigned char* NewArray(std::size_t i_bytes)
{
  KeptArray& kept = t_kept;
  if (kept.block && kept.size >= i_bytes) {
    unsigned char* block = kept.block;
    kept.block = nullptr;
    kept.size = 0;
    return block;
  }
  return static_cast<unsigned char*>(std::malloc(i_bytes));
}

void FreeArray(unsigned char* i_block)
{
  if (!i_block) return;
  const std::size_t size = malloc_usable_size(i_block);
  if (t_keptGone || size > kKeptBytes || size <= t_kept.size) {
    std::free(i_block);
    return;
  }
  KeptArray& kept = t_kept;
  std::free(kept.block);
  kept.block = i_block;
  kept.size = size;
}
} // namespace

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
  FreeArray(_array);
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
  unsigned char* array = _array ? static_cast<unsigned char*>(std::realloc(_array, static_cast<size_t>(grown)))
                                : NewArray(static_cast<size_t>(grown));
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
