#pragma once
// Root of the error sinks and reports: receives messages with a severity and
// remembers whether an error (severity 0) occurred. Not a component.
#include "ExportedByBrannox.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVErrorMgt
{
public:
  // Severity of a message: only Error (0) counts as an error; other values
  // are accepted as they come.
  enum Severity : int
  {
    Error = 0,
    Warning = 1,
    Information = 2
  };

  ZEMQUVErrorMgt() = default;
  ZEMQUVErrorMgt(const ZEMQUVErrorMgt& i_other) = default;
  ZEMQUVErrorMgt& operator=(const ZEMQUVErrorMgt& i_other) = default;
  virtual ~ZEMQUVErrorMgt();

  // A new sink of the same kind and state, owned by the caller.
  virtual ZEMQUVErrorMgt* Clone() const = 0;
  // Sets the error-occurred flag when i_severity is Error; nothing else.
  virtual void AddError(const ZEMUnicodeString& i_message, Severity i_severity);

  // 1 once an error was added, else 0.
  unsigned char GetErrorOccuredFlag() const { return _errorOccuredFlag; }

protected:
  void SetErrorOccuredFlag(unsigned char i_flag) { _errorOccuredFlag = i_flag; }

private:
  unsigned char _errorOccuredFlag = 0;
};
