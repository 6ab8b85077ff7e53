/*
 * Keeps the last error of an output stream and names the error kinds. Unlike the input side, it
 * has no EndOfStream.
 */
#include "ZEMQUVOutputStream.h"

#include "ZEMQUVCheck.h"

ZEMQUVOutputStream::~ZEMQUVOutputStream() = default;

// The newest error wins, and NoError is refused rather than used as a reset. An unknown value is
// reported and stored as InternalError.
void ZEMQUVOutputStream::SetError(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    CheckFailure__("NoError can't be set", __FILE__, __LINE__);
    return;
  case IOError:
  case InvalidInput:
  case InternalError:
    _lastError = i_kind;
    return;
  }
  CheckFailure__("Unknown enum value", __FILE__, __LINE__);
  _lastError = InternalError;
}

const char* ZEMQUVOutputStream::ErrorKind2String(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    return "NoError";
  case IOError:
    return "IOError";
  case InvalidInput:
    return "InvalidInput";
  case InternalError:
    return "InternalError";
  }
  CheckFailure__("Invalid input value", __FILE__, __LINE__);
  return "invalid_input";
}
