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
  int GetRemaining() const { return _size - _nextReadingPosition; }

private:
  // The coded reader parses its bytes in place (see ZEMQUVCodedInputStream).
  friend class ZEMQUVCodedInputStream;

  static ZEMQUVConstByteBuffer* CreateByteBuffer(unsigned char* i_data, int i_size, Mode i_mode);

  ZEMQUVConstByteBuffer* _pByteBuffer = nullptr;
  int _nextReadingPosition = 0;
  // The buffer's bytes and size, cached for the in-place readers.
  const unsigned char* _data = nullptr;
  int _size = 0;
};
