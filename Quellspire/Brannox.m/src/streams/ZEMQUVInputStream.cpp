/*
 * Keeps the last error of an input stream and names the error kinds; derived streams such as
 * ZEMQUVFileInputStream record their failures through SetError.
 */
#include "ZEMQUVInputStream.h"

#include "ZEMQUVCheck.h"

ZEMQUVInputStream::~ZEMQUVInputStream() = default;

// A later error replaces an earlier one, and NoError is refused, so this call can't clear an
// error.
void ZEMQUVInputStream::SetError(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    CheckFailure__("NoError can't be set", __FILE__, __LINE__);
    return;
  case EndOfStream:
  case IOError:
  case InvalidInput:
  case InternalError:
    _lastError = i_kind;
    return;
  }
  // Only a value outside the enumeration gets here; it is recorded as InternalError so that the
  // failure is not lost.
  CheckFailure__("Unknown enum value", __FILE__, __LINE__);
  _lastError = InternalError;
}

const char* ZEMQUVInputStream::ErrorKind2String(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    return "NoError";
  case EndOfStream:
    return "EndOfStream";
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
