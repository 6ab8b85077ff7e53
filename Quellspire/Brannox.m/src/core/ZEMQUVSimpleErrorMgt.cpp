#include "ZEMQUVSimpleErrorMgt.h"

#include <string>

#include "ZEMQUVCheck.h"
#include "ZEMSysEnvironment.h"

ZEMQUVSimpleErrorMgt::~ZEMQUVSimpleErrorMgt() = default;

void ZEMQUVSimpleErrorMgt::AddError(const ZEMUnicodeString& i_message, Severity i_severity)
{
  if (i_severity == Error) SetErrorOccuredFlag(1);
  // Read once per process, at the first message: only its presence counts.
  static const bool s_silenced = ZEMGetEnv("NO_QUV_ASSERT") != nullptr;
  if (i_severity != Error || s_silenced) return;
  const std::string message = i_message.ConvertToUTF8();
  CheckFailure__(message.c_str(), __FILE__, __LINE__);
}
