/*
 * Defines the factory's class metadata, based on ZEMBaseUnknown's, and its defaulted destructor.
 */
#include "ZEMQUVErrorReportFactory.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVErrorReportFactory, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVErrorReportFactory::~ZEMQUVErrorReportFactory() = default;
