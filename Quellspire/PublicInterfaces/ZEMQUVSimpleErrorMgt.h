#pragma once
// Error sink that passes each error to the UI core's check reporter (unless
// NO_QUV_ASSERT is set). Clone stays pure: other libraries complete it.
#include "ExportedByBrannox.h"
#include "ZEMQUVErrorMgt.h"

class ExportedByBrannox ZEMQUVSimpleErrorMgt : public ZEMQUVErrorMgt
{
public:
  ZEMQUVSimpleErrorMgt() = default;
  ZEMQUVSimpleErrorMgt(const ZEMQUVSimpleErrorMgt& i_other) = default;
  ZEMQUVSimpleErrorMgt& operator=(const ZEMQUVSimpleErrorMgt& i_other) = default;
  ~ZEMQUVSimpleErrorMgt() override;

  // Severity Error sets the flag and, unless NO_QUV_ASSERT was set when the
  // first message arrived in the process, reports the message itself through
  // CheckFailure__. Other severities are never reported.
  void AddError(const ZEMUnicodeString& i_message, Severity i_severity) override;
};
