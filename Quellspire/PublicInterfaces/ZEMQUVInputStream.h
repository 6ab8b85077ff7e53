#pragma once
// Abstract byte source of the binary kit. Read answers the number of bytes
// read (at least 1), 0 only for a request of 0 bytes, -1 on failure; every
// failure sets the last error kind, which is never reset to NoError.
#include "ExportedByBrannox.h"

class ExportedByBrannox ZEMQUVInputStream
{
public:
  enum ErrorKind
  {
    NoError = 0,
    EndOfStream = 1,
    IOError = 2,
    InvalidInput = 3,
    InternalError = 4
  };

  virtual ~ZEMQUVInputStream();
  virtual int Read(unsigned char* o_buffer, int i_count) = 0;

  ErrorKind GetLastErrorKind() const { return _lastError; }
  // The name of a kind; "invalid_input" (with a report) for a value outside the enumeration.
  static const char* ErrorKind2String(ErrorKind i_kind);

  ZEMQUVInputStream(const ZEMQUVInputStream&) = delete;
  ZEMQUVInputStream& operator=(const ZEMQUVInputStream&) = delete;

protected:
  ZEMQUVInputStream() = default;
  // Stores a kind; NoError is refused and an unknown value becomes InternalError.
  void SetError(ErrorKind i_kind);

private:
  ErrorKind _lastError = NoError;
};
