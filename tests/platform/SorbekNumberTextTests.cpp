// Reading and writing floating numbers in the string library: strtod's rules
// in the "C" locale, whatever locale the program sets.
#include <gtest/gtest.h>

#include "ZEMQUVTestSupport.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

#include "ZEMSysDecimalChar.h"
#include "ZEMSysNumberText.h"
#include "ZEMUnicodeString.h"

namespace {

// The same number, NaNs of either sign included.
bool SameNumber(double a, double b)
{
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

struct ReadCase
{
  std::string text;
  long length; // characters read
  double value;
  bool overflow;
};

const ReadCase kReadCases[] = {
    {"1.5", 3, 1.5, false},
    {"  \t\n+2.25e1x", 11, 22.5, false},
    {"-.5", 3, -0.5, false},
    {"5.", 2, 5.0, false},
    {"1e", 1, 1.0, false},
    {"1e+", 1, 1.0, false},
    {"+-5", 0, 0.0, false}, // one sign at most
    {"-+5", 0, 0.0, false},
    {"--5", 0, 0.0, false},
    {"+", 0, 0.0, false},
    {"", 0, 0.0, false},
    {".", 0, 0.0, false},
    {"abc", 0, 0.0, false},
    {"1,5", 1, 1.0, false}, // "." is the decimal point, whatever the locale
    {"0x10", 4, 16.0, false},
    {"-0X1.8p1", 8, -3.0, false},
    {"0x.8", 4, 0.5, false},
    {"0x", 1, 0.0, false}, // no digit after the prefix: the "0" alone
    {"0xg", 1, 0.0, false},
    {"0x-1", 1, 0.0, false},
    {"0xinf", 1, 0.0, false},
    {"0x.p1", 1, 0.0, false},
    {"inf", 3, HUGE_VAL, false},
    {"-Infinity", 9, -HUGE_VAL, false},
    {"infinit", 3, HUGE_VAL, false},
    {"nan", 3, NAN, false},
    {"nan(12)x", 7, NAN, false},
    {"1e999", 5, HUGE_VAL, true},
    {"-1e999", 6, -HUGE_VAL, true},
    {"0x1p99999", 9, HUGE_VAL, true},
    {std::string(5000, '9'), 5000, HUGE_VAL, true},
    {"1.7976931348623157e308", 22, 1.7976931348623157e308, false},
    {"1e-999", 6, 0.0, false}, // too small: 0, as strtod gives
    {"-1e-999", 7, -0.0, false},
    {"4.9e-324", 8, 4.9e-324, false}, // subnormal
    {"2.4e-324", 8, 0.0, false},
    {"0x1p-1080", 9, 0.0, false},
};

TEST(SorbekNumberText, ReadsTheLeadingNumberAsStrtodInTheCLocale)
{
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE("'" + c.text.substr(0, 40) + "'");
    double value = -7.0;
    bool overflow = !c.overflow;
    const char* begin = c.text.data();
    const char* end = ZEMSysReadDouble(begin, begin + c.text.size(), value, &overflow);
    EXPECT_EQ(end - begin, c.length);
    EXPECT_TRUE(SameNumber(value, c.value)) << value;
    EXPECT_EQ(overflow, c.overflow);
    // strtod of the C locale (this process's locale) agrees.
    char* strtodEnd = nullptr;
    const double expected = std::strtod(c.text.c_str(), &strtodEnd);
    EXPECT_EQ(strtodEnd - c.text.c_str(), c.length);
    EXPECT_TRUE(SameNumber(value, expected)) << expected;
  }
}

TEST(SorbekNumberText, ReadsOnlyWithinItsBounds)
{
  const char text[] = "12345";
  double value = 0.0;
  EXPECT_EQ(ZEMSysReadDouble(text, text + 2, value), text + 2);
  EXPECT_EQ(value, 12.0);
  EXPECT_EQ(ZEMSysReadDouble(text, text, value), text);
  EXPECT_EQ(value, 0.0);
  const char hex[] = "0x1f";
  EXPECT_EQ(ZEMSysReadDouble(hex, hex + 2, value), hex + 1); // "0x" alone
  EXPECT_EQ(value, 0.0);
}

TEST(SorbekNumberText, ConvertToNumReadsWholeTextsOnly)
{
  struct
  {
    std::string text;
    int converted;
    double value;
  } rows[] = {
      {" 1.5\t", 1, 1.5},
      {"+2", 1, 2.0},
      {"-0x10", 1, -16.0},
      {"1.5x", 0, 0.0},
      {"", 0, 0.0},
      {"  ", 0, 0.0},
      {"1 2", 0, 0.0},
      {"+-1", 0, 0.0},
      {"1e999", 1, HUGE_VAL},
      {"\xC3\xA9", 0, 0.0},
      {std::string(70, '1') + ".5", 1, 1.1111111111111111e69}, // longer than the stack buffer
      {std::string(200, ' ') + "3", 1, 3.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("'" + row.text + "'");
    double value = -7.0;
    EXPECT_EQ(ZEMUnicodeString(row.text.c_str()).ConvertToNum(&value), row.converted);
    EXPECT_DOUBLE_EQ(value, row.converted ? row.value : -7.0);
  }
  // A zero character is no part of a number.
  double value = -7.0;
  std::u16string withZero = u"105";
  withZero[1] = u'\0';
  EXPECT_EQ(ZEMUnicodeString(withZero).ConvertToNum(&value), 0);
  EXPECT_EQ(value, -7.0);
}

int ReadAndWriteUnderCommaLocale()
{
  int failures = 0;
  auto check = [&](bool i_ok, const char* i_what) {
    if (!i_ok) {
      std::fprintf(stderr, "failed: %s\n", i_what);
      ++failures;
    }
  };
  // The C library itself now writes and reads a decimal comma.
  char written[32];
  std::snprintf(written, sizeof written, "%g", 1.5);
  check(std::strcmp(written, "1,5") == 0, "the C library writes 1,5");

  double value = 0.0;
  check(ZEMUnicodeString("1.5").ConvertToNum(&value) == 1 && value == 1.5, "ConvertToNum 1.5");
  check(ZEMUnicodeString(" -2.25e-1 ").ConvertToNum(&value) == 1 && value == -0.225, "ConvertToNum -2.25e-1");
  check(ZEMUnicodeString("1,5").ConvertToNum(&value) == 0, "ConvertToNum refuses 1,5");
  const char text[] = "0.125rest";
  check(ZEMSysReadDouble(text, text + 9, value) == text + 5 && value == 0.125, "ZEMSysReadDouble 0.125");
  ZEMUnicodeString number;
  number.BuildFromNum(2.5, "%g");
  check(number.ConvertToUTF8() == "2.5", "BuildFromNum writes 2.5");

  // With the user's decimal character set to ",", that character is the one.
  ZEMSysSetDecimalChar(u',');
  check(ZEMUnicodeString("1,5").ConvertToNum(&value) == 1 && value == 1.5, "ConvertToNum 1,5 with ','");
  check(ZEMUnicodeString("1.5").ConvertToNum(&value) == 0, "ConvertToNum refuses 1.5 with ','");
  number.BuildFromNum(2.5, "%g");
  check(number.ConvertToUTF8() == "2,5", "BuildFromNum writes 2,5 with ','");
  ZEMSysSetDecimalChar(u'.');
  return failures;
}

// In a child process whose C library locale has a decimal comma; the child's
// exit code is its number of failed checks, each written to standard error.
TEST(SorbekNumberTextDeathTest, NumbersIgnoreTheCLibraryLocale)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(ZEMQUVRunUnderCommaLocale(&ReadAndWriteUnderCommaLocale)), ::testing::ExitedWithCode(0), "");
}

} // namespace
