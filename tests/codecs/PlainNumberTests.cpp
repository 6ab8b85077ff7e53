// The numbers of attribute text that the codecs read in one pass (plain
// decimals between blanks) against the general reading they stand in for:
// the members of a text without "=" are its pieces between blanks, each read
// whole by the string library's ConvertToNum (strtod in the "C" locale, blanks
// and tabs around the number allowed) and refused when it is not finite.
// Every text must give the same value bit for bit, or the same error.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "ZEMQUVGeneralNumberReading.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMQUVMathCodecs.h"
#include "ZEMQUVScalarCodecs.h"

using namespace codectest;

namespace {

constexpr ZEMQUVFactoryResult::ErrorCode kNoError = ZEMQUVFactoryResult::NoError;
constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;
constexpr ZEMQUVFactoryResult::ErrorCode kBadCount = ZEMQUVFactoryResult::BadNumberOfAttributes;

locale_t CLocale()
{
  static const locale_t s_c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return s_c;
}

std::uint64_t Bits(double i_value)
{
  return std::bit_cast<std::uint64_t>(i_value);
}

// strtod's number of a whole piece in the "C" locale (blanks and tabs around
// it allowed), when it is a finite one.
std::optional<double> Strtod(const std::string& i_piece)
{
  size_t b = 0, e = i_piece.size();
  while (b < e && (i_piece[b] == ' ' || i_piece[b] == '\t'))
    ++b;
  while (e > b && (i_piece[e - 1] == ' ' || i_piece[e - 1] == '\t'))
    --e;
  const std::string trimmed = i_piece.substr(b, e - b);
  if (trimmed.empty()) return std::nullopt;
  for (char c : trimmed)
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  char* end = nullptr;
  const double value = strtod_l(trimmed.c_str(), &end, CLocale());
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The general reading of a text without "=" (the shared reference), each
// number it read checked against strtod in the "C" locale too.
using numbertest::GeneralOutcome;

GeneralOutcome GeneralReading(const std::string& i_text, int i_min, int i_max, int i_read, bool i_float)
{
  GeneralOutcome outcome = numbertest::GeneralReading(U(i_text.c_str()), i_min, i_max, i_read, i_float);
  if (outcome.code != kNoError) return outcome;
  for (int i = 0; i < i_read && i < static_cast<int>(outcome.members.size()); ++i) {
    const std::string member = ZEMUnicodeString(outcome.members[static_cast<size_t>(i)]).ConvertToUTF8();
    EXPECT_EQ(Bits(outcome.components[i]), Bits(*Strtod(member))) << member;
  }
  return outcome;
}

void ExpectSameAsGeneral(const ZEMQUVFactoryResult& i_result, const GeneralOutcome& i_expected, const double* i_components)
{
  if (i_expected.code != kNoError) {
    ExpectError(i_result, i_expected.code);
    return;
  }
  ASSERT_EQ(i_result.GetErrorCode(), kNoError) << ErrorText(i_result);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Bits(i_components[i]), Bits(i_expected.components[i])) << "component " << i;
}

void ExpectPointAsGeneral(const std::string& i_text)
{
  SCOPED_TRACE("\"" + i_text + "\"");
  const ZEMQUVFactoryResult result = ZEMQUVZEMMathPointFactory(ZEMUnicodeString(i_text.c_str()));
  ZEMMathPoint point;
  if (result.GetErrorCode() == kNoError) {
    ASSERT_EQ(ZEMBoxingOfZEMMathPoint::Unbox(result.GetObjectW(), point), S_OK);
  }
  const double components[3] = {point.x, point.y, point.z};
  ExpectSameAsGeneral(result, GeneralReading(i_text, 3, 3, 3, false), components);
}

class PlainNumbers : public CodecTest
{
};

// Texts at the edges of the one-pass reading: signs, points, exponents, the
// most digits and the largest integers and powers of ten it takes and the
// first it leaves to the general reading, blanks, and bad text.
TEST_F(PlainNumbers, PointTextsReadAsTheGeneralReadingReadsThem)
{
  const char* const texts[] = {
      // signs, points, exponents
      "1 2 3",
      "-1 +2 -0",
      "+0 -0.0 0e5",
      "1. .5 -.5",
      "+.5e1 5.e-1 -0.e3",
      "1e5 1E5 1e+05",
      "2.5e-3 -7E-0 1e0005",
      "0.1 0.3 0.7",
      "2.675 1.005 123456.789",
      "3.14159265358979 2.718281828459045 1.4142135623730951",
      // digits: leading and trailing zeros, the most significant digits
      "000001 0000.0001 00000000000000000000000000001",
      "1.50 100 1.0000000000000000000",
      "1234567890123456789 0.1234567890123456789 123456789012345678.9",
      "12345678901234567890 1.2345678901234567890 99999999999999999999",
      // integers around 2^53
      "9007199254740992 9007199254740993 9007199254740994",
      "9007199254740995 -9007199254740993 18014398509481985",
      "+26921224 +.94680706493629029 0",
      // powers of ten around 10^22 and 10^-22
      "1e22 1e23 3e23",
      "9007199254740991e22 7e-23 1e-23",
      "1e-22 1e-23 0.0000000000000000000001",
      "4.5e-21 123e-24 1.7976931348623157e308",
      "0e99999 0e100000 0.0e-400",
      "1e400 1 1",
      "1e-400 4.9e-324 2.2250738585072014e-308",
      // plain members beside members read the general way
      "1e30 2 3",
      "1 0x10 -3",
      "12345678901234567890 0.5 1e-30",
      "\t1 2 3e23",
      "-1 2 1e999",
      "1 2e-999 3",
      // blanks
      "  1   2  3  ",
      "\t1 2 3\t",
      "1 2\t 3",
      "1\t2 3",
      "1 2 3\n",
      "\n1 2 3",
      "\v1 \f2 \r3",
      "1  2",
      "",
      "   ",
      // bad text and members the one pass leaves alone
      "1 2 x",
      "1 2",
      "1 2 3 4",
      "1 2 3x",
      "1-2 3 4",
      "1..2 3 4",
      "1e5e5 1 1",
      "1e 2 3",
      "1e+ 2 3",
      "1e- 2 3",
      ". 2 3",
      "- 2 3",
      "+ 2 3",
      "e5 2 3",
      "+-1 2 3",
      "--1 2 3",
      "0x10 0X1p4 -0x.8",
      "inf nan 1",
      "infinity -inf 0",
      "1,5 2 3",
      "1 2 \xC3\xA9",
      "\xD9\xA1 2 3",
      "1 2 3\xC2\xA0",
      "1 2 ' 3'",
  };
  for (const char* text : texts)
    ExpectPointAsGeneral(text);
}

// Generated plain numbers in every shape the one pass reads, with a fixed
// seed: digits from 1 to 24 with a point anywhere or none, exponents from -40
// to 40, and signs; three of them a point, and each alone a double.
TEST_F(PlainNumbers, GeneratedNumbersAreStrtodsNumbers)
{
  std::mt19937 generator(20261229);
  auto pick = [&](int i_min, int i_max) { return std::uniform_int_distribution<int>(i_min, i_max)(generator); };
  auto number = [&]() {
    std::string text;
    const int sign = pick(0, 3);
    if (sign == 1) text += '-';
    if (sign == 2) text += '+';
    const int digits = pick(1, 24);
    const int point = pick(-1, digits);
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      // Runs of zeros and nines now and then: trailing zeros, round-ups.
      const int kind = pick(0, 9);
      text += kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + pick(0, 9));
    }
    if (point == digits) text += '.';
    if (pick(0, 1)) {
      text += pick(0, 1) ? 'e' : 'E';
      const int exponent = pick(-40, 40);
      if (exponent >= 0 && pick(0, 1)) text += '+';
      text += std::to_string(exponent);
    }
    return text;
  };
  for (int i = 0; i < 3000; ++i) {
    const std::string text = number() + " " + number() + " " + number();
    ExpectPointAsGeneral(text);
    const std::string one = number();
    SCOPED_TRACE(one);
    const std::optional<double> expected = Strtod(one);
    ASSERT_TRUE(expected);
    double value = 0.0;
    const ZEMQUVFactoryResult result = ZEMQUVdoubleFactory(ZEMUnicodeString(one.c_str()));
    ASSERT_EQ(ZEMBoxingOfdouble::Unbox(result.GetObjectW(), value), S_OK);
    EXPECT_EQ(Bits(value), Bits(*expected));
    if (HasFailure()) return;
  }
}

// The single numbers of double and float text: blanks and tabs around them,
// refused texts.
TEST_F(PlainNumbers, DoubleAndFloatTextsReadAsStrtodReadsThem)
{
  const char* const texts[] = {
      "0.1",   " 0.1",     "0.1\t", "\t -2.5e-3 ",  "1 2",    "1e22",  "1e23", "9007199254740993",
      "-0",    "0e100000", "1e",    "1e400",        "1e-400", ".",     "",     " ",
      "0x1p3", "nan",      "1\n",   "3.4028234e38", "3.5e38", "-1e39",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    const std::optional<double> expected = Strtod(text);
    const ZEMQUVFactoryResult asDouble = ZEMQUVdoubleFactory(U(text));
    const ZEMQUVFactoryResult asFloat = ZEMQUVfloatFactory(U(text));
    if (!expected) {
      ExpectError(asDouble, kInvalid);
      ExpectError(asFloat, kInvalid);
      continue;
    }
    double d = 0.0;
    ASSERT_EQ(ZEMBoxingOfdouble::Unbox(asDouble.GetObjectW(), d), S_OK);
    EXPECT_EQ(Bits(d), Bits(*expected));
    if (std::fabs(*expected) > static_cast<double>(FLT_MAX)) {
      ExpectError(asFloat, kInvalid);
    } else {
      float f = 0.0f;
      ASSERT_EQ(ZEMBoxingOffloat::Unbox(asFloat.GetObjectW(), f), S_OK);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(static_cast<float>(*expected)));
    }
  }
}

// A float type's text (x, y and, when it has one, z) against the general
// reading, whose numbers are narrowed to float.
template <class Box, class Factory>
void ExpectFloatTypeAsGeneral(Factory i_factory, const char* i_text, int i_min, int i_max, int i_read)
{
  const ZEMQUVFactoryResult result = i_factory(U(i_text));
  typename Box::ValueType v{};
  if (result.GetErrorCode() == kNoError) {
    ASSERT_EQ(Box::Unbox(result.GetObjectW(), v), S_OK);
  }
  GeneralOutcome expected = GeneralReading(i_text, i_min, i_max, i_read, true);
  for (double& c : expected.components)
    c = static_cast<float>(c);
  double components[3] = {v.x, v.y, 0.0};
  if constexpr (requires { v.z; }) components[2] = v.z;
  ExpectSameAsGeneral(result, expected, components);
}

// The float types: components beyond the float range are refused, a float
// vector has two or more members of which three are read, a 2D point two.
TEST_F(PlainNumbers, FloatTypesReadAsTheGeneralReadingReadsThem)
{
  const char* const texts[] = {
      "1 2 3", "0.1 0.2 0.3", "1 2 3.5e38", "3.4028234e38 -3.4028234e38 0",
      "1 2",   "1",           "1 2 3 4",    "1 2 3 x",
      "1 2 x", "1 x",         "-1e39 0",    "1e-50 2 3",
      "",      "1.5  -2.25 ",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    ExpectFloatTypeAsGeneral<ZEMBoxingOfZEMMathPointf>(ZEMQUVZEMMathPointfFactory, text, 3, 3, 3);
    ExpectFloatTypeAsGeneral<ZEMBoxingOfZEMMathVectorf>(ZEMQUVZEMMathVectorfFactory, text, 2, -1, 3);
    ExpectFloatTypeAsGeneral<ZEMBoxingOfZEMMathPoint2Df>(ZEMQUVZEMMathPoint2DfFactory, text, 2, 2, 2);
  }
}

} // namespace
