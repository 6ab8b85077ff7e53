#pragma once
// Component that makes error reports.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"

class ZEMQUVErrorReport;

class ExportedByBrannox ZEMQUVErrorReportFactory : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVErrorReportFactory)
public:
  // A new report, owned by the caller.
  virtual ZEMQUVErrorReport* CreateReport() const = 0;

protected:
  ZEMQUVErrorReportFactory() = default;
  ~ZEMQUVErrorReportFactory() override;
};
