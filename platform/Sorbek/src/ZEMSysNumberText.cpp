#include "ZEMSysNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "ZEMSysCLocale.h"

namespace {
bool IsCSpace(char i_c)
{
  return i_c == ' ' || i_c == '\t' || i_c == '\n' || i_c == '\v' || i_c == '\f' || i_c == '\r';
}

bool IsHexDigit(char i_c)
{
  return (i_c >= '0' && i_c <= '9') || (i_c >= 'a' && i_c <= 'f') || (i_c >= 'A' && i_c <= 'F');
}

// The value of an unsigned number that std::from_chars found but could not
// represent (beyond the double range, or too small for it): strtod's answer
// in the "C" locale, an infinity or a subnormal or 0. Rare, so the copy that
// strtod needs for its terminating zero does not matter.
double OutOfRangeValue(const char* i_begin, const char* i_end)
{
  const std::string number(i_begin, i_end);
  return strtod_l(number.c_str(), nullptr, ZEMSysCLocale());
}
} // namespace

locale_t ZEMSysCLocale()
{
  static const locale_t s_c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return s_c;
}

const char* ZEMSysReadDouble(const char* i_begin, const char* i_end, double& o_value, bool* o_pOverflow)
{
  if (o_pOverflow) *o_pOverflow = false;
  o_value = 0.0;
  const char* p = i_begin;
  while (p < i_end && IsCSpace(*p))
    ++p;
  bool negative = false;
  if (p < i_end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // std::from_chars takes a "-" of its own: a second sign is no number.
  if (p == i_end || *p == '+' || *p == '-') return i_begin;

  const char* const start = p;
  double value = 0.0;
  std::from_chars_result read{};
  if (i_end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    // Hexadecimal: std::from_chars reads it without its prefix. Without a
    // digit after the prefix only the "0" is a number.
    const char* digits = p + 2;
    if (digits < i_end && (IsHexDigit(*digits) || (*digits == '.' && i_end - digits >= 2 && IsHexDigit(digits[1]))))
      read = std::from_chars(digits, i_end, value, std::chars_format::hex);
    else
      read = {p + 1, std::errc()};
  } else {
    read = std::from_chars(p, i_end, value);
  }
  if (read.ec == std::errc::invalid_argument) return i_begin;
  if (read.ec == std::errc::result_out_of_range) {
    value = OutOfRangeValue(start, read.ptr);
    if (o_pOverflow) *o_pOverflow = std::isinf(value);
  }
  o_value = negative ? -value : value;
  return read.ptr;
}
