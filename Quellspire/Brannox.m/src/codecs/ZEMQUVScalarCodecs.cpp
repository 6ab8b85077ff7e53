// The text and JSON codecs of the scalar and string value types.
#include "ZEMQUVScalarCodecs.h"

#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "ZEMBoxingOfZEMString.h"
#include "ZEMBoxingOfZEMTime.h"
#include "ZEMBoxingOfZEMUnicodeChar.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVStream.h"
#include "ZEMSysEnvironment.h"
#include "codecs/ZEMQUVCodecSupport.h"

#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

using ZEMQUVCodecs::Failure;
using ZEMQUVCodecs::json;

namespace {

constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;

// The message of the strict int reader.
const char* const kBadIntMessage = "Failed to build int from string";

// Deeper JSON values are refused by the string reader, which writes other
// values out as JSON text: the writer of the JSON library recurses once per
// level.
constexpr int kMaxJsonNesting = 512;

// Whether no array or object of i_value lies deeper than i_maxDepth levels.
// Walked with a stack of its own, whatever the depth.
bool NestingWithin(const json& i_value, int i_maxDepth)
{
  std::vector<std::pair<const json*, int>> pending{{&i_value, 1}};
  while (!pending.empty()) {
    const auto [pValue, depth] = pending.back();
    pending.pop_back();
    if (!pValue->is_structured()) continue;
    if (depth > i_maxDepth) return false;
    for (const json& child : *pValue) pending.emplace_back(&child, depth + 1);
  }
  return true;
}

bool IsSpace(char16_t i_c)
{
  return i_c == u' ' || (i_c >= u'\t' && i_c <= u'\r');
}

bool IsDigit(char16_t i_c)
{
  return i_c >= u'0' && i_c <= u'9';
}

// The C library's atoi of a text: leading white space skipped, an optional
// sign, the longest run of decimal digits, 0 without digits. A number beyond
// the int range is bounded to it (o_inRange false) instead of wrapping.
// Only ASCII characters take part, so the UTF-16 units are read as the
// narrow text's bytes would be.
int Atoi(const std::u16string& i_text, bool& o_inRange)
{
  size_t i = 0;
  const size_t n = i_text.size();
  while (i < n && IsSpace(i_text[i])) ++i;
  bool negative = false;
  if (i < n && (i_text[i] == u'+' || i_text[i] == u'-')) negative = i_text[i++] == u'-';
  // Accumulated as a negative number: the int range reaches one further below 0.
  constexpr std::int64_t kLowest = INT32_MIN;
  std::int64_t value = 0;
  o_inRange = true;
  for (; i < n && IsDigit(i_text[i]); ++i) {
    value = value * 10 - (i_text[i] - u'0');
    if (value < kLowest) {
      value = kLowest;
      o_inRange = false;
    }
  }
  if (!negative) {
    if (value == kLowest) {
      o_inRange = false;
      return INT32_MAX;
    }
    return static_cast<int>(-value);
  }
  return static_cast<int>(value);
}

// ASCII letters lower-cased, other characters kept.
bool EqualsIgnoringCase(const std::u16string& i_text, const char16_t* i_lower)
{
  const size_t n = std::char_traits<char16_t>::length(i_lower);
  if (i_text.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char16_t c = i_text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != i_lower[i]) return false;
  }
  return true;
}

// The strict reading of an int text (QUV_DETECT_BAD_INT set).
ZEMQUVFactoryResult StrictInt(const std::u16string& i_text)
{
  bool digitsAndMinus = !i_text.empty();
  for (char16_t c : i_text)
    if (!IsDigit(c) && c != u'-') {
      digitsAndMinus = false;
      break;
    }
  int value = 0;
  if (digitsAndMinus) {
    bool inRange = true;
    value = Atoi(i_text, inRange);
    // Digits that no int holds are not an int text either.
    if (!inRange) return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::ParsingError, ZEMUnicodeString(kBadIntMessage));
  } else if (i_text.empty()) {
    value = 0;
  } else if (EqualsIgnoringCase(i_text, u"true")) {
    value = 1;
  } else if (EqualsIgnoringCase(i_text, u"false")) {
    value = 0;
  } else {
    return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::ParsingError, ZEMUnicodeString(kBadIntMessage));
  }
  return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(value));
}

// The UTF-8 form of one character (U+FFFD for an unpaired surrogate); the
// empty text for the character of code 0.
std::string CharToUTF8(ZEMUnicodeChar i_char)
{
  if (i_char == 0) return std::string();
  const char16_t units[1] = {i_char};
  return ZEMSysUTF16ToUTF8(std::u16string_view(units, 1));
}

// The first character of UTF-8 bytes, as one UTF-16 unit: code 0 for no
// bytes; false for bytes that do not begin with a well-formed character and
// for a first character beyond the 16-bit range (no one unit holds it).
bool FirstCharOfUTF8(const std::string& i_bytes, ZEMUnicodeChar& o_char)
{
  if (i_bytes.empty()) {
    o_char = 0;
    return true;
  }
  const unsigned char lead = static_cast<unsigned char>(i_bytes[0]);
  if (lead < 0x80) {
    o_char = lead;
    return true;
  }
  size_t extra = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else {
    return false;
  }
  if (i_bytes.size() <= extra) return false;
  for (size_t i = 1; i <= extra; ++i) {
    const unsigned char next = static_cast<unsigned char>(i_bytes[i]);
    if ((next & 0xC0) != 0x80) return false;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  if (code < (extra == 1 ? 0x80u : 0x800u) || (code >= 0xD800 && code <= 0xDFFF)) return false;
  o_char = static_cast<ZEMUnicodeChar>(code);
  return true;
}

void WriteNumber(double i_value, ZEMUnicodeString& o_text)
{
  std::u16string text;
  ZEMQUVCodecs::AppendNumber(i_value, text);
  o_text = ZEMUnicodeString(std::move(text));
}

} // namespace

// ---------------------------------------------------------------------------
// bool

ZEMQUVFactoryResult ZEMQUVboolFactory(const ZEMUnicodeString& i_text)
{
  const std::u16string& text = i_text.Units();
  const bool value = !(text == u"false" || text == u"0");
  return ZEMQUVFactoryResult(ZEMBoxingOfbool::Box(value));
}

ZEMQUVFactoryResult ZEMQUVboolFactoryFromJSON(const json& i_value)
{
  if (!i_value.is_boolean()) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfbool::Box(i_value.get_ref<const json::boolean_t&>()));
}

HRESULT ZEMQUVboolJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  // Unboxing as bool takes int boxes too (non-zero is true).
  bool value = false;
  if (FAILED(ZEMBoxingOfbool::Unbox(i_value, value))) return E_FAIL;
  o_json = value;
  return S_OK;
}

HRESULT ZEMQUVboolSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  bool value = false;
  if (FAILED(ZEMBoxingOfbool::Unbox(i_value, value))) return E_FAIL;
  o_text = ZEMUnicodeString(value ? u"true" : u"false");
  return S_OK;
}

// ---------------------------------------------------------------------------
// int

ZEMQUVFactoryResult ZEMQUVintFactory(const ZEMUnicodeString& i_text)
{
  // Read once, at the first int text of the process.
  static const bool s_detectBadInt = ZEMGetEnv("QUV_DETECT_BAD_INT") != nullptr;
  const std::u16string& text = i_text.Units();
  if (s_detectBadInt) return StrictInt(text);

  int value = 0;
  if (text == u"true") {
    value = 1;
  } else if (text != u"false") {
    bool inRange = true;
    value = Atoi(text, inRange);
  }
  return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(value));
}

ZEMQUVFactoryResult ZEMQUVintFactoryFromJSON(const json& i_value)
{
  int value = 0;
  if (!ZEMQUVCodecs::JsonToInt(i_value, value)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(value));
}

HRESULT ZEMQUVintJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  int value = 0;
  if (FAILED(ZEMBoxingOfint::Unbox(i_value, value))) return E_FAIL;
  o_json = value;
  return S_OK;
}

HRESULT ZEMQUVintSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  int value = 0;
  if (FAILED(ZEMBoxingOfint::Unbox(i_value, value))) return E_FAIL;
  std::u16string text;
  ZEMQUVCodecs::AppendInt(value, text);
  o_text = ZEMUnicodeString(std::move(text));
  return S_OK;
}

// ---------------------------------------------------------------------------
// float and double

ZEMQUVFactoryResult ZEMQUVfloatFactory(const ZEMUnicodeString& i_text)
{
  double number = 0.0;
  float value = 0.0f;
  if (!ZEMQUVCodecs::ReadNumber(i_text, number) || !ZEMQUVCodecs::NarrowToFloat(number, value))
    return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOffloat::Box(value));
}

ZEMQUVFactoryResult ZEMQUVfloatFactoryFromJSON(const json& i_value)
{
  float value = 0.0f;
  if (!ZEMQUVCodecs::JsonToFloat(i_value, value)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOffloat::Box(value));
}

HRESULT ZEMQUVfloatJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOffloat* pBox = ZEMBoxingOffloat::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  o_json = static_cast<double>(pBox->GetValue());
  return S_OK;
}

HRESULT ZEMQUVfloatSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOffloat* pBox = ZEMBoxingOffloat::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  WriteNumber(static_cast<double>(pBox->GetValue()), o_text);
  return S_OK;
}

ZEMQUVFactoryResult ZEMQUVdoubleFactory(const ZEMUnicodeString& i_text)
{
  double value = 0.0;
  if (!ZEMQUVCodecs::ReadNumber(i_text, value)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfdouble::Box(value));
}

ZEMQUVFactoryResult ZEMQUVdoubleFactoryFromJSON(const json& i_value)
{
  double value = 0.0;
  if (!ZEMQUVCodecs::JsonToDouble(i_value, value, false)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfdouble::Box(value));
}

HRESULT ZEMQUVdoubleJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfdouble* pBox = ZEMBoxingOfdouble::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  o_json = pBox->GetValue();
  return S_OK;
}

HRESULT ZEMQUVdoubleSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfdouble* pBox = ZEMBoxingOfdouble::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  WriteNumber(pBox->GetValue(), o_text);
  return S_OK;
}

// ---------------------------------------------------------------------------
// ZEMUnicodeChar

ZEMQUVFactoryResult ZEMQUVZEMUnicodeCharFactory(const ZEMUnicodeString& i_text)
{
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMUnicodeChar::Box(i_text[0]));
}

ZEMQUVFactoryResult ZEMQUVZEMUnicodeCharFactoryFromJSON(const json& i_value)
{
  if (!i_value.is_string()) return Failure(kInvalid);
  ZEMUnicodeChar value = 0;
  if (!FirstCharOfUTF8(i_value.get_ref<const json::string_t&>(), value)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMUnicodeChar::Box(value));
}

HRESULT ZEMQUVZEMUnicodeCharJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMUnicodeChar* pBox = ZEMBoxingOfZEMUnicodeChar::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  o_json = CharToUTF8(pBox->GetValue());
  return S_OK;
}

HRESULT ZEMQUVZEMUnicodeCharSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMUnicodeChar* pBox = ZEMBoxingOfZEMUnicodeChar::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  o_text = ZEMUnicodeString(std::u16string(1, pBox->GetValue()));
  return S_OK;
}

// ---------------------------------------------------------------------------
// ZEMUnicodeString

ZEMQUVFactoryResult ZEMQUVZEMUnicodeStringFactory(const ZEMUnicodeString& i_text)
{
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMUnicodeString::Box(i_text));
}

ZEMQUVFactoryResult ZEMQUVZEMUnicodeStringFactoryFromJSON(const json& i_value)
{
  if (i_value.is_string())
    return ZEMQUVFactoryResult(
        ZEMBoxingOfZEMUnicodeString::Box(ZEMQUVCodecs::StringFromUTF8(i_value.get_ref<const json::string_t&>())));
  if (!NestingWithin(i_value, kMaxJsonNesting)) return Failure(kInvalid);
  try {
    // Compact, non-ASCII characters as they are; strings holding invalid
    // UTF-8 make the JSON library throw.
    const std::string text = i_value.dump(-1, ' ', false, json::error_handler_t::strict);
    return ZEMQUVFactoryResult(ZEMBoxingOfZEMUnicodeString::Box(ZEMQUVCodecs::StringFromUTF8(text)));
  } catch (const json::exception&) {
    return Failure(kInvalid);
  }
}

HRESULT ZEMQUVZEMUnicodeStringJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMUnicodeString* pBox = ZEMBoxingOfZEMUnicodeString::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  return ZEMQUVStream::CreateJSONFromZEMUnicodeString(pBox->GetValue(), o_json);
}

HRESULT ZEMQUVZEMUnicodeStringSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMUnicodeString* pBox = ZEMBoxingOfZEMUnicodeString::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  o_text = pBox->GetValue();
  return S_OK;
}

// ---------------------------------------------------------------------------
// ZEMString

ZEMQUVFactoryResult ZEMQUVZEMStringFactory(const ZEMUnicodeString& i_text)
{
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMString::Box(ZEMString(i_text.ConvertToUTF8())));
}

ZEMQUVFactoryResult ZEMQUVZEMStringFactoryFromJSON(const json& i_value)
{
  if (!i_value.is_string()) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMString::Box(ZEMString(i_value.get_ref<const json::string_t&>())));
}

HRESULT ZEMQUVZEMStringJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMString* pBox = ZEMBoxingOfZEMString::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // A narrow string may hold any bytes: malformed UTF-8 becomes U+FFFD, so
  // that the JSON value can be written out.
  o_json = ZEMSysUTF16ToUTF8(ZEMSysUTF8ToUTF16(pBox->GetValue().Str()));
  return S_OK;
}

HRESULT ZEMQUVZEMStringSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMString* pBox = ZEMBoxingOfZEMString::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  o_text = ZEMUnicodeString(pBox->GetValue());
  return S_OK;
}

// ---------------------------------------------------------------------------
// ZEMTime

HRESULT ZEMQUVZEMTimeSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMTime* pBox = ZEMBoxingOfZEMTime::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // The date in the local time zone.
  const std::time_t seconds = static_cast<std::time_t>(pBox->GetValue().GetTime());
  std::tm fields{};
  if (!localtime_r(&seconds, &fields)) return E_FAIL; // a year beyond the calendar's range
  char buffer[128];
  const size_t length = std::strftime(buffer, sizeof buffer, "%x", &fields);
  o_text = ZEMUnicodeString(buffer, static_cast<int>(length));
  return S_OK;
}
