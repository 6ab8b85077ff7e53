#pragma once
// Result of every creation of a value or an object from text, JSON or
// markup, returned by value: the created object, or an error code with the
// character offset of the error and an owned error report, and beside either
// the absolute path of the resource that was read.
//
// A result owns its report. Copies and assignments clone the source's report
// only when the source's code is not NoError: a result built with NoError and
// a report (the two-argument error constructor accepts NoError) loses its
// report when it is copied.
//
// Results live on the stack or inside other objects: the ordinary operator
// new is not available (placement new is).
#include <cstddef>
#include <cstdint>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVErrorMgt.h"
#include "ZEMUnicodeString.h"

class ZEMQUVErrorReport;

class ExportedByBrannox ZEMQUVFactoryResult
{
public:
  // 32-bit code; any value outside the named ones reads as "Unknown error".
  enum ErrorCode : std::int32_t
  {
    NoError = 0,
    FactoryNotFound = 1,         // "Factory not found"
    EnumFactoryNotFound = 2,     // "Enum factory not found"
    ParsingError = 3,            // "Parsing error"
    EmptyValueString = 4,        // "Empty value string"
    EmptyValueJSONObject = 5,    // "Empty value JSON object"
    EmptyPropertyString = 6,     // "Empty property string"
    BadNumberOfAttributes = 7,   // "Bad number of attributes"
    InvalidAttributes = 8,       // "Invalid attributes"
    InvalidEnumValue = 9,        // "Invalid enum value"
    InvalidBitFieldValue = 10,   // "Invalid BitField value"
    ResourceFileNotFound = 11,   // "Resource file not found"
    XMLBuilderInternalError = 12 // "XML Builder internal error"
  };

  // Success: code NoError, offset -1, no report. A null object is reported
  // (the error constructors are meant for failures) and kept as it is.
  ZEMQUVFactoryResult(const ZEMBaseUnknown_var& i_spObject);
  // Error: a new text report receives the text of the code, as an error.
  ZEMQUVFactoryResult(int i_errorCharacterOffset, ErrorCode i_errorCode);
  // Error: a new text report receives i_message, as an error. NoError is
  // reported and kept.
  ZEMQUVFactoryResult(int i_errorCharacterOffset, ErrorCode i_errorCode, const ZEMUnicodeString& i_message);
  // Error: the result owns a clone of i_pErrorReport (none, reported, when it
  // is null). NoError is reported and kept.
  ZEMQUVFactoryResult(int i_errorCharacterOffset, ErrorCode i_errorCode, const ZEMQUVErrorReport* i_pErrorReport);

  // Copies code, offset, object and resource path.
  ZEMQUVFactoryResult(const ZEMQUVFactoryResult& i_other);
  // Copies code, offset and object; keeps this result's resource path.
  ZEMQUVFactoryResult& operator=(const ZEMQUVFactoryResult& i_other);
  virtual ~ZEMQUVFactoryResult();

  const ZEMBaseUnknown_var& GetObjectW() const { return _spObject; }
  ErrorCode GetErrorCode() const { return _errorCode; }
  int GetErrorCharacterOffset() const { return _errorCharacterOffset; }
  // The owned report; null, reported, when there is none.
  const ZEMQUVErrorReport* GetErrorReport() const;

  void GetResourceAbsolutePath(ZEMUnicodeString& o_path) const { o_path = _resourceAbsolutePath; }
  void SetResourceAbsolutePath(const ZEMUnicodeString& i_path) { _resourceAbsolutePath = i_path; }

  // Passes the message to the owned report; without one, reports and does
  // nothing else.
  virtual void AddError(const ZEMUnicodeString& i_message, ZEMQUVErrorMgt::Severity i_severity);

  // The text the two-argument error constructor writes for a code.
  static const char* GetErrorCodeText(ErrorCode i_errorCode);

  void* operator new(std::size_t, void* i_p) noexcept { return i_p; }
  void operator delete(void*) noexcept {}
  void operator delete(void*, void*) noexcept {}

private:
  void* operator new(std::size_t) = delete;
  void* operator new[](std::size_t) = delete;

  // A clone of the source's report when it has one and its code is not NoError.
  static ZEMQUVErrorReport* CloneReportOf(const ZEMQUVFactoryResult& i_other);

  ErrorCode _errorCode = NoError;
  int _errorCharacterOffset = -1;
  ZEMBaseUnknown_var _spObject;
  ZEMQUVErrorReport* _pErrorReport = nullptr;
  ZEMUnicodeString _resourceAbsolutePath;
};
