/*
 * Carries the outcome of a factory call: either the built object, or an error code with a
 * character offset and an error report. The error constructors create a text report or clone the
 * one they are given. The result owns its report through a raw pointer, so copying clones it and
 * the destructor deletes it. AddError extends an existing report but never creates one.
 */
#include "ZEMQUVFactoryResult.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVErrorReport.h"
#include "ZEMQUVTxtErrorReport.h"

namespace {
const char* const s_noErrorMessage = "In case of Factory pb, the returned error can't be NoError!";

// The same check as the message and report constructors make.
void CheckNotNoError(ZEMQUVFactoryResult::ErrorCode i_errorCode, int i_line)
{
  // The caller passes its own line so that the failure points at the constructor that received
  // NoError. The check only reports; construction goes on.
  if (i_errorCode == ZEMQUVFactoryResult::NoError)
    Check_TRUE_Failed__("_errorCode!=NoError", __FILE__, i_line, s_noErrorMessage);
}
} // namespace

const char* ZEMQUVFactoryResult::GetErrorCodeText(ErrorCode i_errorCode)
{
  // There is no default label, so compilers can warn when a new code lacks a text. NoError, and a
  // value outside the enumeration, end at "Unknown error".
  switch (i_errorCode) {
  case FactoryNotFound:
    return "Factory not found";
  case EnumFactoryNotFound:
    return "Enum factory not found";
  case ParsingError:
    return "Parsing error";
  case EmptyValueString:
    return "Empty value string";
  case EmptyValueJSONObject:
    return "Empty value JSON object";
  case EmptyPropertyString:
    return "Empty property string";
  case BadNumberOfAttributes:
    return "Bad number of attributes";
  case InvalidAttributes:
    return "Invalid attributes";
  case InvalidEnumValue:
    return "Invalid enum value";
  case InvalidBitFieldValue:
    return "Invalid BitField value";
  case ResourceFileNotFound:
    return "Resource file not found";
  case XMLBuilderInternalError:
    return "XML Builder internal error";
  case NoError:
    break;
  }
  return "Unknown error";
}

// A null object is reported but still stored; a factory that failed should use one of the error
// constructors.
ZEMQUVFactoryResult::ZEMQUVFactoryResult(const ZEMBaseUnknown_var& i_spObject) : _spObject(i_spObject)
{
  if (!_spObject)
    Check_Handler_Failed__("_spObject", __FILE__, __LINE__, "Factory Failed, the error constructor should be used");
}

ZEMQUVFactoryResult::ZEMQUVFactoryResult(int i_errorCharacterOffset, ErrorCode i_errorCode)
    : _errorCode(i_errorCode), _errorCharacterOffset(i_errorCharacterOffset), _pErrorReport(new ZEMQUVTxtErrorReport)
{
  // The message comes from the code alone, so ParsingError yields a report reading "Parsing
  // error".
  _pErrorReport->AddError(GetErrorCodeText(i_errorCode), ZEMQUVErrorMgt::Error);
}

ZEMQUVFactoryResult::ZEMQUVFactoryResult(int i_errorCharacterOffset, ErrorCode i_errorCode,
                                         const ZEMUnicodeString& i_message)
    : _errorCode(i_errorCode), _errorCharacterOffset(i_errorCharacterOffset)
{
  CheckNotNoError(i_errorCode, __LINE__);
  _pErrorReport = new ZEMQUVTxtErrorReport;
  _pErrorReport->AddError(i_message, ZEMQUVErrorMgt::Error);
}

ZEMQUVFactoryResult::ZEMQUVFactoryResult(int i_errorCharacterOffset, ErrorCode i_errorCode,
                                         const ZEMQUVErrorReport* i_pErrorReport)
    : _errorCode(i_errorCode), _errorCharacterOffset(i_errorCharacterOffset)
{
  CheckNotNoError(i_errorCode, __LINE__);
  // Without a report to clone, the code and the offset are still kept.
  if (!i_pErrorReport) {
    Check_Pointer_Failed__("i_pErrorReport", __FILE__, __LINE__);
    return;
  }
  // The caller keeps its report; this result owns a separate clone.
  _pErrorReport = i_pErrorReport->Clone();
}

ZEMQUVErrorReport* ZEMQUVFactoryResult::CloneReportOf(const ZEMQUVFactoryResult& i_other)
{
  // Each result deletes its own report, so sharing the pointer would delete it twice. A source
  // whose code is NoError yields null even if it has a report.
  return (i_other._pErrorReport && i_other._errorCode != NoError) ? i_other._pErrorReport->Clone() : nullptr;
}

ZEMQUVFactoryResult::ZEMQUVFactoryResult(const ZEMQUVFactoryResult& i_other)
    : _errorCode(i_other._errorCode), _errorCharacterOffset(i_other._errorCharacterOffset),
      _spObject(i_other._spObject), _pErrorReport(CloneReportOf(i_other)),
      _resourceAbsolutePath(i_other._resourceAbsolutePath)
{
}

ZEMQUVFactoryResult& ZEMQUVFactoryResult::operator=(const ZEMQUVFactoryResult& i_other)
{
  // Self-assignment would delete the report and then clone the deleted one.
  if (this == &i_other) return *this;
  // Cloning comes first so that an exception thrown by it leaves this result as it was, with its
  // old report still in place.
  ZEMQUVErrorReport* pReport = CloneReportOf(i_other);
  _errorCode = i_other._errorCode;
  _errorCharacterOffset = i_other._errorCharacterOffset;
  _spObject = i_other._spObject;
  delete _pErrorReport;
  _pErrorReport = pReport;
  return *this;
}

ZEMQUVFactoryResult::~ZEMQUVFactoryResult()
{
  delete _pErrorReport;
}

const ZEMQUVErrorReport* ZEMQUVFactoryResult::GetErrorReport() const
{
  // Asking a successful result for its report triggers this check, so callers should test for an
  // error first. The null pointer is still returned.
  if (!_pErrorReport)
    Check_Pointer_Failed__("_pErrorReport", __FILE__, __LINE__, "No error report created, maybe there were no errors");
  return _pErrorReport;
}

void ZEMQUVFactoryResult::AddError(const ZEMUnicodeString& i_message, ZEMQUVErrorMgt::Severity i_severity)
{
  // The message is dropped when there is no report to hold it.
  if (!_pErrorReport) {
    Check_Pointer_Failed__("_pErrorReport", __FILE__, __LINE__);
    return;
  }
  _pErrorReport->AddError(i_message, i_severity);
}
