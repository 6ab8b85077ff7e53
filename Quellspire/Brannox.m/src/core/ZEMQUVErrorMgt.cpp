/*
 * Raises the error flag for messages of severity Error, ignoring their text.
 */
#include "ZEMQUVErrorMgt.h"

ZEMQUVErrorMgt::~ZEMQUVErrorMgt() = default;

void ZEMQUVErrorMgt::AddError(const ZEMUnicodeString&, Severity i_severity)
{
  if (i_severity == Error) SetErrorOccuredFlag(1);
}
