/*
 * Gathers messages into one text: AddError passes each to the base report, then appends it with a
 * line feed for ToString to return.
 */
#include "ZEMQUVTxtErrorReport.h"

ZEMQUVTxtErrorReport::~ZEMQUVTxtErrorReport() = default;

ZEMQUVTxtErrorReport* ZEMQUVTxtErrorReport::Clone() const
{
  return new ZEMQUVTxtErrorReport(*this);
}

void ZEMQUVTxtErrorReport::AddError(const ZEMUnicodeString& i_message, Severity i_severity)
{
  ZEMQUVErrorReport::AddError(i_message, i_severity);
  _text += i_message;
  _text += ZEMUnicodeChar(u'\n');
}

ZEMUnicodeString ZEMQUVTxtErrorReport::ToString() const
{
  return _text;
}
