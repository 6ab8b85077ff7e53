// Fuzz target of the string library's number reading: ZEMSysReadDouble and
// ZEMUnicodeString::ConvertToNum(double), against the C library's strtod in
// the "C" locale. The input is the narrow text itself.
//
// What must hold:
//   - ZEMSysReadDouble reads as many characters as strtod and gives the same
//     number (NaNs compared as NaNs), and reports an overflow exactly when
//     strtod gives an infinity with ERANGE;
//   - it never reads past the end it is given (the text is not terminated);
//   - ConvertToNum accepts a text (with "." as the user's decimal character)
//     exactly when it is ASCII without a zero byte and strtod reads all of it
//     but its surrounding blanks and tabs, and then gives strtod's number.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <memory>
#include <string>

#include "ZEMSysNumberText.h"
#include "ZEMUnicodeString.h"

namespace {
void Require(bool i_condition)
{
  if (!i_condition) std::abort();
}

bool SameNumber(double a, double b)
{
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

locale_t CLocale()
{
  static const locale_t s_c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return s_c;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  const std::string text(reinterpret_cast<const char*>(i_data), i_size);

  // An exact copy on the heap without terminator: reading past it is seen.
  std::unique_ptr<char[]> bytes(new char[i_size ? i_size : 1]);
  for (std::size_t i = 0; i < i_size; ++i)
    bytes[i] = text[i];
  double value = -7.0;
  bool overflow = false;
  const char* end = ZEMSysReadDouble(bytes.get(), bytes.get() + i_size, value, &overflow);

  // strtod stops at the first zero byte: compare on the text up to it.
  const std::size_t zero = text.find('\0');
  const std::string terminated = text.substr(0, zero);
  errno = 0;
  char* strtodEnd = nullptr;
  const double expected = strtod_l(terminated.c_str(), &strtodEnd, CLocale());
  const bool range = errno == ERANGE;
  if (zero == std::string::npos || static_cast<std::size_t>(end - bytes.get()) <= zero) {
    Require(end - bytes.get() == strtodEnd - terminated.c_str());
    Require(SameNumber(value, expected));
    Require(overflow == (range && std::isinf(expected)));
  }

  // The whole text through ConvertToNum.
  bool ascii = true;
  for (char c : text)
    ascii = ascii && c != '\0' && static_cast<unsigned char>(c) < 0x80;
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t'))
    ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
    --e;
  const std::string trimmed = text.substr(b, e - b);
  char* trimmedEnd = nullptr;
  const double whole = strtod_l(trimmed.c_str(), &trimmedEnd, CLocale());
  const bool accepted = ascii && !trimmed.empty() && *trimmedEnd == '\0';
  double converted = -7.0;
  Require(ZEMUnicodeString(text.c_str(), static_cast<int>(text.size())).ConvertToNum(&converted) == (accepted ? 1 : 0));
  Require(accepted ? SameNumber(converted, whole) : converted == -7.0);
  return 0;
}
