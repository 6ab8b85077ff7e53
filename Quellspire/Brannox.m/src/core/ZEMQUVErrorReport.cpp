/*
 * Defines the error report's destructor, which adds no cleanup.
 */
#include "ZEMQUVErrorReport.h"

ZEMQUVErrorReport::~ZEMQUVErrorReport() = default;
