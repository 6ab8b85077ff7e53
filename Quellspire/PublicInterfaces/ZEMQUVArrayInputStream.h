#pragma once
// Byte source reading a buffer from its start.
#include "ZEMQUVInputStream.h"

class ZEMQUVConstByteBuffer;
class ZEMQUVCodedInputStream;

class ExportedByBrannox ZEMQUVArrayInputStream : public ZEMQUVInputStream
{
public:
  enum Mode
  {
    Copy = 0,
    Borrow = 1
  };

  // Copy reads a private copy of the bytes; Borrow reads the caller's bytes,
  // which must outlive the stream. Refused arguments give an empty source.
  ZEMQUVArrayInputStream(unsigned char* i_data, int i_size, Mode i_mode);
  ~ZEMQUVArrayInputStream() override;

  int Read(unsigned char* o_buffer, int i_count) override;

  // Bytes not read yet.
  int GetRemaining() const
  {
    return _pWindow ? static_cast<int>(_pWindow->end - _pWindow->cur) : _size - _nextReadingPosition;
  }

private:
  // The coded reader parses its bytes in place (see ZEMQUVCodedInputStream).
  friend class ZEMQUVCodedInputStream;

  // The unread bytes lent to one coded reader, which consumes them by
  // moving cur: while they are lent the reading position is cur - _data.
  // The reader holds the window by value, so its fast paths keep the
  // position in their own registers; the source takes it back (DropWindow)
  // before any other use of its position.
  struct Window
  {
    const unsigned char* cur = nullptr;
    const unsigned char* end = nullptr;
  };

  // Lends [_data + _nextReadingPosition, _data + _size) to io_window, taking
  // it back first from any other holder; a source without bytes lends
  // nothing.
  void LendWindow(Window& io_window)
  {
    if (_pWindow != &io_window) DropWindow();
    if (!_data) return;
    io_window.cur = _data + _nextReadingPosition;
    io_window.end = _data + _size;
    _pWindow = &io_window;
  }
  // Takes the lent window back: the position is brought up to date and the
  // holder's window is emptied, so its next read goes through Read again.
  void DropWindow()
  {
    if (_pWindow) {
      _nextReadingPosition = static_cast<int>(_pWindow->cur - _data);
      _pWindow->cur = _pWindow->end = nullptr;
      _pWindow = nullptr;
    }
  }

  static ZEMQUVConstByteBuffer* CreateByteBuffer(unsigned char* i_data, int i_size, Mode i_mode);

  ZEMQUVConstByteBuffer* _pByteBuffer = nullptr;
  int _nextReadingPosition = 0;
  // The buffer's bytes and size, cached for the in-place readers.
  const unsigned char* _data = nullptr;
  int _size = 0;
  Window* _pWindow = nullptr;
};
