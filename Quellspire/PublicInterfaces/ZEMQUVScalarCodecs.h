#pragma once
// The text and JSON codecs of the scalar and string value types, exported
// under their plain names ("ZEMQUV" + type + role) and found by name at run
// time through ZEMQUVStream:
//
//   type               Factory  FactoryFromJSON  JsonBuilder  Serializer
//   "bool"             yes      yes              yes          yes
//   "int"              yes      yes              yes          yes
//   "float"            yes      yes              yes          yes
//   "double"           yes      yes              yes          yes
//   "ZEMUnicodeChar"   yes      yes              yes          yes
//   "ZEMUnicodeString" yes      yes              yes          yes
//   "ZEMString"        yes      yes              yes          yes
//   "ZEMTime"          -        -                -            yes
//
// Readers answer a ZEMQUVFactoryResult holding the new box, or an error at
// character offset 0: code 8 ("Invalid attributes") for a text or JSON value
// that does not convert, code 3 ("Failed to build int from string") for a
// text that the strict int reader refuses. Writers answer 0 with their
// output replaced, or 0x80004005 with it untouched when the value is not a
// box of their type.
//
// Numbers are written with "." as decimal point whatever the user's locale,
// and read with "." or the user's local decimal character. Texts and JSON
// values that denote no finite number of the type (NaN, infinities, numbers
// beyond the type's range) are refused.
//
// The int reader is lenient ("12abc" gives 12, "abc" 0) unless the
// environment variable QUV_DETECT_BAD_INT is set when it is first called
// (read once per process): it then accepts digits and "-" only, the empty
// text (0) and "true" or "false" in any letter case, and refuses the rest
// with code 3.
#include <nlohmann/json_fwd.hpp>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

#if defined(__clang__)
#pragma clang diagnostic push
// The readers are found by plain name and return a C++ result by value.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

// bool: "false" and "0" read as false, any other text as true; JSON
// booleans only. Writers accept bool boxes and int boxes (non-zero is true).
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVboolFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVboolFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVboolJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVboolSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

// int: see above for the text; JSON booleans, integers and floating numbers
// (truncated toward zero) within the int range.
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVintFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVintFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVintJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVintSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

// float: a number; JSON numbers and booleans. Written with "%g".
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVfloatFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVfloatFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVfloatJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVfloatSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

// double: a number; JSON numbers (no booleans). Written with "%g".
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVdoubleFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVdoubleFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVdoubleJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVdoubleSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

// ZEMUnicodeChar: the first character of the text (code 0 for the empty
// text); the first character of a JSON string (code 0 for the empty one).
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMUnicodeCharFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMUnicodeCharFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMUnicodeCharJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMUnicodeCharSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

// ZEMUnicodeString: the text as it is; a JSON string's text, or the compact
// JSON text of any other JSON value.
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMUnicodeStringFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMUnicodeStringFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMUnicodeStringJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                             nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMUnicodeStringSerializer(const ZEMBaseUnknown_var& i_value,
                                                            ZEMUnicodeString& o_text);

// ZEMString: the UTF-8 bytes of the text; a JSON string's bytes.
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMStringFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMStringFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMStringJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMStringSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

// ZEMTime: the local date in the "%x" form of the C library.
ExportedByBrannoxC HRESULT ZEMQUVZEMTimeSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
