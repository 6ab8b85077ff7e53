/*
 * Lets code that knows only the base factory obtain text reports: each CreateReport call answers a
 * new ZEMQUVTxtErrorReport.
 */
#include "ZEMQUVTxtErrorReportFactory.h"

#include "ZEMQUVTxtErrorReport.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTxtErrorReportFactory, ZEMMetaClass::Implementation, ZEMQUVErrorReportFactory::MetaObject(),
                    "ZEMNull", "Quellspire")

ZEMQUVTxtErrorReportFactory::~ZEMQUVTxtErrorReportFactory() = default;

ZEMQUVErrorReport* ZEMQUVTxtErrorReportFactory::CreateReport() const
{
  return new ZEMQUVTxtErrorReport();
}
