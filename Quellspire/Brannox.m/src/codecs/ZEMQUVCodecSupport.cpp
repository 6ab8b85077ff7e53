#include "codecs/ZEMQUVCodecSupport.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "ZEMQUVAttributeString.h"
#include "ZEMQUVStringUtilities.h"
#include "ZEMSysDecimalChar.h"
#include "ZEMSysNumberText.h"

namespace ZEMQUVCodecs {

ZEMQUVFactoryResult Failure(ZEMQUVFactoryResult::ErrorCode i_code)
{
  return ZEMQUVFactoryResult(0, i_code);
}

const ZEMUnicodeString& Blank()
{
  static const ZEMUnicodeString s_blank(" ");
  return s_blank;
}

void SplitMembers(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_names,
                  ZEMListValZEMUnicodeString& o_values)
{
  ParseAttributeString(i_text, o_names, o_values, Blank());
}

namespace {
bool IsDigit(char16_t i_c)
{
  return i_c >= u'0' && i_c <= u'9';
}

// A whole piece, without the blanks and tabs around it, as a plain number.
bool ReadWholePlainNumber(std::u16string_view i_text, double& o_value)
{
  const char16_t* p = i_text.data();
  const char16_t* end = p + i_text.size();
  while (p < end && (*p == u' ' || *p == u'\t'))
    ++p;
  while (end > p && (end[-1] == u' ' || end[-1] == u'\t'))
    --end;
  return ReadPlainNumber(p, end, o_value) && p == end;
}
} // namespace

bool ReadPlainNumber(const char16_t*& io_p, const char16_t* i_end, double& o_value)
{
  // The powers of ten that a double holds exactly.
  static constexpr double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::ptrdiff_t kMaxDigits = 19; // 10^19 - 1 still fits 64 bits
  constexpr int kMaxExponent = 99999;
  const char16_t* p = io_p;
  bool negative = false;
  if (p < i_end && (*p == u'-' || *p == u'+')) {
    negative = *p == u'-';
    ++p;
  }
  // The digits as one integer without its leading zeros (more than 19 of
  // them wrap around, and are refused below), and the power of ten it is
  // scaled by.
  std::uint64_t digits = 0;
  const char16_t* const integerStart = p;
  while (p < i_end && *p == u'0')
    ++p;
  const char16_t* const integerDigits = p;
  for (; p < i_end && IsDigit(*p); ++p)
    digits = digits * 10 + static_cast<unsigned>(*p - u'0');
  std::ptrdiff_t significant = p - integerDigits;
  bool anyDigit = p != integerStart;
  int exponent = 0;
  if (p < i_end && *p == u'.') {
    const char16_t* const fractionStart = ++p;
    if (significant == 0)
      while (p < i_end && *p == u'0')
        ++p;
    const char16_t* const fractionDigits = p;
    for (; p < i_end && IsDigit(*p); ++p)
      digits = digits * 10 + static_cast<unsigned>(*p - u'0');
    significant += p - fractionDigits;
    if (p - fractionStart > kMaxExponent) return false;
    exponent = -static_cast<int>(p - fractionStart);
    anyDigit = anyDigit || p != fractionStart;
  }
  if (!anyDigit || significant > kMaxDigits) return false;
  if (p < i_end && (*p == u'e' || *p == u'E')) {
    ++p;
    bool negativeExponent = false;
    if (p < i_end && (*p == u'-' || *p == u'+')) {
      negativeExponent = *p == u'-';
      ++p;
    }
    // "1e" and "1e+" are no plain numbers: the general reading stops
    // before the "e".
    if (p == i_end || !IsDigit(*p)) return false;
    int written = 0;
    for (; p < i_end && IsDigit(*p); ++p) {
      written = written * 10 + (*p - u'0');
      if (written > kMaxExponent) return false;
    }
    exponent += negativeExponent ? -written : written;
  }
  if (p < i_end && *p != u' ') return false;
  double value = 0.0;
  if (digits != 0) {
    if (digits > (std::uint64_t(1) << 53) || exponent < -22 || exponent > 22) return false;
    // Both operands are exact, so the one rounding is that of the exact
    // decimal value.
    value = static_cast<double>(digits);
    value = exponent < 0 ? value / kPowersOfTen[-exponent] : value * kPowersOfTen[exponent];
  }
  o_value = negative ? -value : value;
  io_p = p;
  return true;
}

bool ReadNumber(const ZEMUnicodeString& i_text, double& o_value)
{
  double value = 0.0;
  int converted = 0;
  // With "." as the local decimal character the change is a no-op: the text
  // is converted without a copy.
  if (ZEMSysGetDecimalChar() == u'.') {
    if (ReadWholePlainNumber(i_text.Units(), o_value)) return true;
    converted = i_text.ConvertToNum(&value);
  } else {
    ZEMUnicodeString local(i_text);
    ZEMQUVChangeDecimalPointToLocal(local);
    converted = local.ConvertToNum(&value);
  }
  // The conversion also takes "nan", "inf" and numbers that overflow to an
  // infinity: none of them is a value of attribute text.
  if (!converted || !std::isfinite(value)) return false;
  o_value = value;
  return true;
}

bool ReadNumber(std::u16string_view i_text, double& o_value)
{
  // With "." as the local decimal character the piece is converted where it
  // is, a plain number in one pass; otherwise through a string of its own,
  // as above.
  if (ZEMSysGetDecimalChar() != u'.') return ReadNumber(ZEMUnicodeString(std::u16string(i_text)), o_value);
  return ReadWholePlainNumber(i_text, o_value) || ReadNumberGenerally(i_text, o_value);
}

bool ReadNumberGenerally(std::u16string_view i_text, double& o_value)
{
  if (ZEMSysGetDecimalChar() != u'.') return ReadNumber(ZEMUnicodeString(std::u16string(i_text)), o_value);
  double value = 0.0;
  if (!ZEMSysConvertToDouble(i_text, value) || !std::isfinite(value)) return false;
  o_value = value;
  return true;
}

int BlankSeparatedMembers(const ZEMUnicodeString& i_text, std::u16string_view* o_members, int i_max)
{
  const std::u16string_view text(i_text.Units());
  int count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u' ', start);
    if (end == std::u16string_view::npos) end = text.size();
    if (end > start) {
      if (count < i_max) o_members[count] = text.substr(start, end - start);
      ++count;
    }
    start = end + 1;
  }
  return count;
}

bool NarrowToFloat(double i_value, float& o_value)
{
  if (!std::isfinite(i_value) || std::fabs(i_value) > static_cast<double>(FLT_MAX)) return false;
  o_value = static_cast<float>(i_value);
  return true;
}

void AppendNumber(double i_value, std::u16string& io_text)
{
  // Formatting as printf's "%g" does in the "C" locale: six significant
  // digits and "." as decimal point, whatever the user's locale, so that the
  // text reads back everywhere.
  char buffer[64];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, i_value, std::chars_format::general, 6);
  io_text.append(buffer, written.ptr);
}

void AppendInt(int i_value, std::u16string& io_text)
{
  char buffer[16];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, i_value);
  io_text.append(buffer, written.ptr);
}

bool JsonToDouble(const json& i_value, double& o_value, bool i_acceptBoolean)
{
  double value = 0.0;
  switch (i_value.type()) {
  case json::value_t::number_integer:
    value = static_cast<double>(i_value.get_ref<const json::number_integer_t&>());
    break;
  case json::value_t::number_unsigned:
    value = static_cast<double>(i_value.get_ref<const json::number_unsigned_t&>());
    break;
  case json::value_t::number_float:
    value = i_value.get_ref<const json::number_float_t&>();
    if (!std::isfinite(value)) return false;
    break;
  case json::value_t::boolean:
    if (!i_acceptBoolean) return false;
    value = i_value.get_ref<const json::boolean_t&>() ? 1.0 : 0.0;
    break;
  default:
    return false;
  }
  o_value = value;
  return true;
}

bool JsonToFloat(const json& i_value, float& o_value)
{
  double value = 0.0;
  return JsonToDouble(i_value, value, true) && NarrowToFloat(value, o_value);
}

bool JsonToInt(const json& i_value, int& o_value)
{
  switch (i_value.type()) {
  case json::value_t::boolean:
    o_value = i_value.get_ref<const json::boolean_t&>() ? 1 : 0;
    return true;
  case json::value_t::number_integer: {
    const std::int64_t value = i_value.get_ref<const json::number_integer_t&>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    o_value = static_cast<int>(value);
    return true;
  }
  case json::value_t::number_unsigned: {
    const std::uint64_t value = i_value.get_ref<const json::number_unsigned_t&>();
    if (value > static_cast<std::uint64_t>(INT32_MAX)) return false;
    o_value = static_cast<int>(value);
    return true;
  }
  case json::value_t::number_float: {
    // Truncated toward zero; only numbers whose integral part is an int.
    const double value = i_value.get_ref<const json::number_float_t&>();
    if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
    o_value = static_cast<int>(value);
    return true;
  }
  default:
    return false;
  }
}

} // namespace ZEMQUVCodecs
