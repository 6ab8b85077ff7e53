#pragma once
// Helpers of the bit-field codecs. A bit field is an unsigned 32- or 64-bit
// integer property whose bits are named flags (property type "bitfield--" +
// name). The libraries that define bit fields build their codecs on these
// functions: value to attribute text and back, a check of a value against
// the flags that exist, and the reports of bad input in one wording.
//
// Text form of a value: the names of its set flags joined by "|", lowest bit
// first, without blanks; the value 0 is the empty string.
//
// The helpers keep no state: the caller owns the name tables, one pair per
// bit field:
//   value to name  each key a single-bit flag value;
//   name to value  a value may hold several bits (a combined flag).
//
// Functions ending in _ZEMUINT32 work on unsigned 32-bit values, those ending
// in _ZEMULONG64 on unsigned 64-bit values. Results are 0 (S_OK) or
// 0x80004005 (E_FAIL). The converters never report; reporting and checking
// are separate calls.
#include "ExportedByBrannox.h"
#include "ZEMQUVHashMap.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

typedef ZEMQUVHashMap<unsigned int, ZEMUnicodeString, ZEMQUVHashMapHasher<unsigned int>,
                      ZEMQUVHashMapComparator<unsigned int>>
    ZEMQUVBitFieldValueToName_ZEMUINT32;
typedef ZEMQUVHashMap<ZEMULONG64, ZEMUnicodeString, ZEMQUVHashMapHasher<ZEMULONG64>,
                      ZEMQUVHashMapComparator<ZEMULONG64>>
    ZEMQUVBitFieldValueToName_ZEMULONG64;
typedef ZEMQUVHashMap<ZEMUnicodeString, unsigned int, ZEMQUVHashMapHasher<ZEMUnicodeString>,
                      ZEMQUVHashMapComparator<ZEMUnicodeString>>
    ZEMQUVBitFieldNameToValue_ZEMUINT32;
typedef ZEMQUVHashMap<ZEMUnicodeString, ZEMULONG64, ZEMQUVHashMapHasher<ZEMUnicodeString>,
                      ZEMQUVHashMapComparator<ZEMUnicodeString>>
    ZEMQUVBitFieldNameToValue_ZEMULONG64;

// Value to text. Sets o_text to the names of the set bits of i_value joined
// by "|", lowest bit first ("" for 0), and answers 0. A set bit that the map
// does not name (or names with an empty text) cannot be written: it is left
// out of the text and the result is 0x80004005, so that the text is never
// taken for the whole value.
ExportedByBrannox HRESULT ZEMQUVBitFieldGetStringFromValue_ZEMUINT32(const ZEMQUVBitFieldValueToName_ZEMUINT32& i_map,
                                                                     const unsigned int i_value,
                                                                     ZEMUnicodeString& o_text);
ExportedByBrannox HRESULT ZEMQUVBitFieldGetStringFromValue_ZEMULONG64(const ZEMQUVBitFieldValueToName_ZEMULONG64& i_map,
                                                                      const ZEMULONG64 i_value,
                                                                      ZEMUnicodeString& o_text);

// The name stored under i_value: 0 and o_name set, or 0x80004005 and o_name
// untouched when the map has no entry for it.
ExportedByBrannox HRESULT ZEMQUVBitFieldGetStringFromSingleValue_ZEMUINT32(
    const ZEMQUVBitFieldValueToName_ZEMUINT32& i_map, const unsigned int i_value, ZEMUnicodeString& o_name);
ExportedByBrannox HRESULT ZEMQUVBitFieldGetStringFromSingleValue_ZEMULONG64(
    const ZEMQUVBitFieldValueToName_ZEMULONG64& i_map, const ZEMULONG64 i_value, ZEMUnicodeString& o_name);

// Text to value. The text is cut at "|" into names, taken as they are (no
// trimming), each looked up in the map; the value is the OR of their values.
// The empty text is the value 0 (result 0). An empty name (a leading,
// trailing or doubled "|") or a name that the map does not hold fails:
// result 0x80004005 and o_value 0, never a partial value.
ExportedByBrannox HRESULT ZEMQUVBitFieldGetValueFromString_ZEMUINT32(const ZEMQUVBitFieldNameToValue_ZEMUINT32& i_map,
                                                                     const ZEMUnicodeString& i_text,
                                                                     unsigned int& o_value);
ExportedByBrannox HRESULT ZEMQUVBitFieldGetValueFromString_ZEMULONG64(const ZEMQUVBitFieldNameToValue_ZEMULONG64& i_map,
                                                                      const ZEMUnicodeString& i_text,
                                                                      ZEMULONG64& o_value);

// The value stored under i_name: 0 and o_value set, or 0x80004005 and o_value
// 0 when the map has no entry for it.
ExportedByBrannox HRESULT ZEMQUVBitFieldGetValueFromSingleString_ZEMUINT32(
    const ZEMQUVBitFieldNameToValue_ZEMUINT32& i_map, const ZEMUnicodeString& i_name, unsigned int& o_value);
ExportedByBrannox HRESULT ZEMQUVBitFieldGetValueFromSingleString_ZEMULONG64(
    const ZEMQUVBitFieldNameToValue_ZEMULONG64& i_map, const ZEMUnicodeString& i_name, ZEMULONG64& o_value);

// 1 when every bit of i_value is a bit of i_allFlags, else 0.
ExportedByBrannox unsigned char ZEMQUVBitFieldCheckValid_ZEMUINT32(const unsigned int i_allFlags,
                                                                   const unsigned int i_value);
ExportedByBrannox unsigned char ZEMQUVBitFieldCheckValid_ZEMULONG64(const ZEMULONG64 i_allFlags,
                                                                    const ZEMULONG64 i_value);

// Reports bad input through CheckFailure__ with the title "BitField Error"
// and returns:
//   "The string '<input>' is not a valid input for <context> of BitField <name>"
//   "The number '<value>' is not a valid input for <context> of BitField <name>"
// (the number in unsigned decimal).
ExportedByBrannox void ZEMQUVBitFieldAssertStringInput(const ZEMUnicodeString& i_input,
                                                       const ZEMUnicodeString& i_bitFieldName,
                                                       const ZEMUnicodeString& i_context);
ExportedByBrannox void ZEMQUVBitFieldAssertValueInput_ZEMUINT32(const unsigned int i_value,
                                                                const ZEMUnicodeString& i_bitFieldName,
                                                                const ZEMUnicodeString& i_context);
ExportedByBrannox void ZEMQUVBitFieldAssertValueInput_ZEMULONG64(const ZEMULONG64 i_value,
                                                                 const ZEMUnicodeString& i_bitFieldName,
                                                                 const ZEMUnicodeString& i_context);
