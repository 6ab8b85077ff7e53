#pragma once
// Factory of ZEMQUVTxtErrorReport objects. Make it with
// ZEMInterfaceVar<ZEMQUVTxtErrorReportFactory>::Adopt(new ZEMQUVTxtErrorReportFactory).
#include "ExportedByBrannox.h"
#include "ZEMQUVErrorReportFactory.h"

class ExportedByBrannox ZEMQUVTxtErrorReportFactory : public ZEMQUVErrorReportFactory
{
  ZEM_DECLARE_CLASS(ZEMQUVTxtErrorReportFactory)
public:
  ZEMQUVTxtErrorReportFactory() = default;
  // A new, empty ZEMQUVTxtErrorReport.
  ZEMQUVErrorReport* CreateReport() const override;

protected:
  ~ZEMQUVTxtErrorReportFactory() override;
};
