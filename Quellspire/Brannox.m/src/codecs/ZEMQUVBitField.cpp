// Bit-field text conversion: value to "A|B|C" and back, validity check and
// the reports of bad input.
#include "ZEMQUVBitField.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "ZEMQUVCheck.h"

namespace {

const ZEMUnicodeChar kSeparator = u'|';
const char* const kReportTitle = "BitField Error";

// The lowest set bit of a non-zero value: ((v - 1) XOR v) AND v.
template <class U> inline U LowestBit(U i_value)
{
  // For 12 (binary 1100): 11 XOR 12 is 0111, and AND 1100 leaves 0100, which is 4.
  return ((i_value - 1) ^ i_value) & i_value;
}

// Names are written from the lowest bit up, whatever the order of the map. With 1 named "A" and 4
// named "C", the value 5 gives "A|C" with S_OK; 7 gives the same text with E_FAIL, as bit 2 has no
// name. Zero gives an empty text and S_OK.
template <class U, class Map> HRESULT StringFromValue(const Map& i_map, U i_value, ZEMUnicodeString& o_text)
{
  o_text.Reset();
  HRESULT rc = S_OK;
  std::u16string& text = o_text.Units();
  while (i_value) {
    const U bit = LowestBit(i_value);
    // The bit is cleared before its name is looked up, so the "continue" below still makes
    // progress and the loop ends.
    i_value &= ~bit;
    const ZEMUnicodeString* pName = i_map.Locate(bit);
    // A bit without a (non-empty) name has no text that would read back;
    // the text keeps the named bits and the caller learns it is not whole.
    if (!pName || pName->IsNull()) {
      rc = E_FAIL;
      continue;
    }
    if (!text.empty()) text += kSeparator;
    text += pName->Units();
  }
  return rc;
}

// Looks the value up whole, without splitting it into bits: a combination is found only if the map
// has an entry for exactly that value. On failure o_name keeps its old content.
template <class U, class Map> HRESULT SingleValue(const Map& i_map, U i_value, ZEMUnicodeString& o_name)
{
  const ZEMUnicodeString* pName = i_map.Locate(i_value);
  if (!pName) return E_FAIL;
  o_name = *pName;
  return S_OK;
}

template <class U, class Map> HRESULT ValueFromString(const Map& i_map, const ZEMUnicodeString& i_text, U& o_value)
{
  // The result stays zero until the whole text has been accepted, so a failure halfway never hands
  // out the bits read so far. An empty text is a valid zero, matching what StringFromValue writes
  // for it.
  o_value = 0;
  const std::u16string& text = i_text.Units();
  if (text.empty()) return S_OK;

  // One pass over the text: each piece between separators (the end of the
  // text closing the last one) must be non-empty and named in the map.
  U accumulator = 0;
  ZEMUnicodeString piece;
  std::u16string::size_type start = 0;
  // The "<=" lets a trailing separator be seen: for "A|" the second round starts at 2, the size of
  // the text, finds an empty piece and fails. For "A|C" the last piece ends at 3, start becomes 4
  // and the loop stops.
  while (start <= text.size()) {
    std::u16string::size_type end = text.find(kSeparator, start);
    if (end == std::u16string::npos) end = text.size();
    if (end == start) return E_FAIL;
    // The piece is taken as it stands, with no trimming: "A | C" looks up "A " with its blank.
    piece.Units().assign(text, start, end - start);
    const U* pValue = i_map.Locate(piece);
    if (!pValue) return E_FAIL;
    // Combining with OR makes a repeated name harmless, and a name may stand for several bits.
    accumulator |= *pValue;
    start = end + 1;
  }
  o_value = accumulator;
  return S_OK;
}

// The whole text is one name, so a separator in it is not split. Unlike SingleValue, a failure
// overwrites the output, with zero.
template <class U, class Map> HRESULT SingleString(const Map& i_map, const ZEMUnicodeString& i_name, U& o_value)
{
  const U* pValue = i_map.Locate(i_name);
  if (!pValue) {
    o_value = 0;
    return E_FAIL;
  }
  o_value = *pValue;
  return S_OK;
}

// Builds one sentence for both kinds of input, such as "The number '8' is not a valid input for X
// of BitField Y". The file and line passed on are those of this function, so only the context and
// the bit-field name lead back to the caller.
void Report(const std::string& i_quoted, const char* i_what, const ZEMUnicodeString& i_bitFieldName,
            const ZEMUnicodeString& i_context)
{
  const std::string message = std::string("The ") + i_what + " '" + i_quoted + "' is not a valid input for " +
                              i_context.ConvertToUTF8() + " of BitField " + i_bitFieldName.ConvertToUTF8();
  CheckFailure__(kReportTitle, __FILE__, __LINE__, message.c_str());
}

} // namespace

HRESULT ZEMQUVBitFieldGetStringFromValue_ZEMUINT32(const ZEMQUVBitFieldValueToName_ZEMUINT32& i_map,
                                                   const unsigned int i_value, ZEMUnicodeString& o_text)
{
  // The public functions only fix the integer width; the rules are those of the shared templates,
  // so a change there affects both widths.
  return StringFromValue<unsigned int>(i_map, i_value, o_text);
}

HRESULT ZEMQUVBitFieldGetStringFromValue_ZEMULONG64(const ZEMQUVBitFieldValueToName_ZEMULONG64& i_map,
                                                    const ZEMULONG64 i_value, ZEMUnicodeString& o_text)
{
  return StringFromValue<ZEMULONG64>(i_map, i_value, o_text);
}

HRESULT ZEMQUVBitFieldGetStringFromSingleValue_ZEMUINT32(const ZEMQUVBitFieldValueToName_ZEMUINT32& i_map,
                                                         const unsigned int i_value, ZEMUnicodeString& o_name)
{
  return SingleValue<unsigned int>(i_map, i_value, o_name);
}

HRESULT ZEMQUVBitFieldGetStringFromSingleValue_ZEMULONG64(const ZEMQUVBitFieldValueToName_ZEMULONG64& i_map,
                                                          const ZEMULONG64 i_value, ZEMUnicodeString& o_name)
{
  return SingleValue<ZEMULONG64>(i_map, i_value, o_name);
}

HRESULT ZEMQUVBitFieldGetValueFromString_ZEMUINT32(const ZEMQUVBitFieldNameToValue_ZEMUINT32& i_map,
                                                   const ZEMUnicodeString& i_text, unsigned int& o_value)
{
  return ValueFromString<unsigned int>(i_map, i_text, o_value);
}

HRESULT ZEMQUVBitFieldGetValueFromString_ZEMULONG64(const ZEMQUVBitFieldNameToValue_ZEMULONG64& i_map,
                                                    const ZEMUnicodeString& i_text, ZEMULONG64& o_value)
{
  return ValueFromString<ZEMULONG64>(i_map, i_text, o_value);
}

HRESULT ZEMQUVBitFieldGetValueFromSingleString_ZEMUINT32(const ZEMQUVBitFieldNameToValue_ZEMUINT32& i_map,
                                                         const ZEMUnicodeString& i_name, unsigned int& o_value)
{
  return SingleString<unsigned int>(i_map, i_name, o_value);
}

HRESULT ZEMQUVBitFieldGetValueFromSingleString_ZEMULONG64(const ZEMQUVBitFieldNameToValue_ZEMULONG64& i_map,
                                                          const ZEMUnicodeString& i_name, ZEMULONG64& o_value)
{
  return SingleString<ZEMULONG64>(i_map, i_name, o_value);
}

unsigned char ZEMQUVBitFieldCheckValid_ZEMUINT32(const unsigned int i_allFlags, const unsigned int i_value)
{
  // True when the value adds no bit to the allowed ones. With flags 5, the value 4 gives 5 and
  // passes, while 2 gives 7 and is refused. Zero passes for any flags.
  return (i_allFlags | i_value) == i_allFlags ? 1 : 0;
}

unsigned char ZEMQUVBitFieldCheckValid_ZEMULONG64(const ZEMULONG64 i_allFlags, const ZEMULONG64 i_value)
{
  return (i_allFlags | i_value) == i_allFlags ? 1 : 0;
}

// Only reports: nothing is checked here, so the caller must already have found the input to be
// bad.
void ZEMQUVBitFieldAssertStringInput(const ZEMUnicodeString& i_input, const ZEMUnicodeString& i_bitFieldName,
                                     const ZEMUnicodeString& i_context)
{
  Report(i_input.ConvertToUTF8(), "string", i_bitFieldName, i_context);
}

void ZEMQUVBitFieldAssertValueInput_ZEMUINT32(const unsigned int i_value, const ZEMUnicodeString& i_bitFieldName,
                                              const ZEMUnicodeString& i_context)
{
  // Room for the longest 32-bit value, 4294967295: ten digits and the closing zero.
  char number[16];
  std::snprintf(number, sizeof number, "%u", i_value);
  Report(number, "number", i_bitFieldName, i_context);
}

void ZEMQUVBitFieldAssertValueInput_ZEMULONG64(const ZEMULONG64 i_value, const ZEMUnicodeString& i_bitFieldName,
                                               const ZEMUnicodeString& i_context)
{
  // The largest 64-bit value has 20 digits, so 21 characters are needed with the closing zero.
  char number[24];
  // The cast gives the argument exactly the type that PRIu64 expects, however ZEMULONG64 is
  // defined.
  std::snprintf(number, sizeof number, "%" PRIu64, static_cast<std::uint64_t>(i_value));
  Report(number, "number", i_bitFieldName, i_context);
}
