#pragma once
// The text and JSON codecs of the list value types, exported under their
// plain names and found by name at run time through ZEMQUVStream:
//
//   type                         Factory  FactoryFromJSON  JsonBuilder  Serializer
//   "ZEMListOfZEMUnicodeString"  yes      yes              yes          yes
//   "ZEMListOfInt"               -        yes              yes          -
//   "vector_double"              yes      -                yes          yes
//
// Text form: the elements separated by blanks (ParseAttributeString). JSON
// form: an array. Readers answer errors at offset 0: code 7 ("Bad number of
// attributes") for a vector_double text without members, code 8 ("Invalid
// attributes") for a member or JSON value that does not convert. Writers
// answer 0x80004005, output untouched, for a value of another type.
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

// The blank-separated members of the text in order. A text holding "=" keeps
// only the names of its members that have one ('a=1 b=2' gives a, b; 'x y=z'
// gives y). JSON: an array of strings. Written as the elements joined by
// single blanks (the empty list as the empty text) and as a JSON array of
// strings.
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMListOfZEMUnicodeStringFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMListOfZEMUnicodeStringJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                                      nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMListOfZEMUnicodeStringSerializer(const ZEMBaseUnknown_var& i_value,
                                                                     ZEMUnicodeString& o_text);

// JSON: an array of elements that convert as for "int"; written as an array
// of JSON integers.
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMListOfIntFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMListOfIntJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);

// At least one blank-separated number, none of them named; written as an
// array of JSON floating numbers. The Serializer appends to o_text (the
// second and later numbers after a blank) instead of replacing it.
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVvector_doubleFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC HRESULT ZEMQUVvector_doubleJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVvector_doubleSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& io_text);

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
