#pragma once
// Abstract byte sink of the binary kit. Write answers 1 on success and 0 on
// failure; every failure sets the last error kind, which is never reset to
// NoError.
#include "ExportedByBrannox.h"

class ExportedByBrannox ZEMQUVOutputStream
{
public:
  enum ErrorKind
  {
    NoError = 0,
    IOError = 1,
    InvalidInput = 2,
    InternalError = 3
  };

  virtual ~ZEMQUVOutputStream();
  virtual int Write(const unsigned char* i_data, int i_count) = 0;

  ErrorKind GetLastErrorKind() const { return _lastError; }
  // The name of a kind; "invalid_input" (with a report) for a value outside the enumeration.
  static const char* ErrorKind2String(ErrorKind i_kind);

  ZEMQUVOutputStream(const ZEMQUVOutputStream&) = delete;
  ZEMQUVOutputStream& operator=(const ZEMQUVOutputStream&) = delete;

protected:
  ZEMQUVOutputStream() = default;
  // Stores a kind; NoError is refused and an unknown value becomes InternalError.
  void SetError(ErrorKind i_kind);

private:
  ErrorKind _lastError = NoError;
};
