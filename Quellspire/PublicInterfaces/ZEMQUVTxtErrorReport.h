#pragma once
// The library's error report: keeps every message it receives, each
// followed by a line feed, whatever its severity.
#include "ExportedByBrannox.h"
#include "ZEMQUVErrorReport.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVTxtErrorReport : public ZEMQUVErrorReport
{
public:
  ZEMQUVTxtErrorReport() = default;
  ZEMQUVTxtErrorReport(const ZEMQUVTxtErrorReport& i_other) = default;
  ZEMQUVTxtErrorReport& operator=(const ZEMQUVTxtErrorReport& i_other) = default;
  ~ZEMQUVTxtErrorReport() override;

  ZEMQUVTxtErrorReport* Clone() const override;
  // Sets the error flag for severity Error and appends the message and "\n".
  void AddError(const ZEMUnicodeString& i_message, Severity i_severity) override;
  // A copy of the text.
  ZEMUnicodeString ToString() const override;

private:
  ZEMUnicodeString _text;
};
