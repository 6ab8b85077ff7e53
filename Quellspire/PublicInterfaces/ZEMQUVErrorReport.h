#pragma once
// An error sink that can be copied and turned into text.
#include "ExportedByBrannox.h"
#include "ZEMQUVErrorMgt.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVErrorReport : public ZEMQUVErrorMgt
{
public:
  ZEMQUVErrorReport() = default;
  ZEMQUVErrorReport(const ZEMQUVErrorReport& i_other) = default;
  ZEMQUVErrorReport& operator=(const ZEMQUVErrorReport& i_other) = default;
  ~ZEMQUVErrorReport() override;

  // A new report with the same messages and flag, owned by the caller.
  ZEMQUVErrorReport* Clone() const override = 0;
  // The messages received, as text.
  virtual ZEMUnicodeString ToString() const = 0;
};
