// The codecs of "bool", "int", "float", "double", "ZEMUnicodeChar",
// "ZEMUnicodeString", "ZEMString" and "ZEMTime", called directly: their text
// and JSON readings with exact results and error codes, their writers, the
// local decimal character, and the strict int reading of a process started
// with QUV_DETECT_BAD_INT (CTest test CodecsTests.DetectBadInt).
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMString.h"
#include "ZEMBoxingOfZEMTime.h"
#include "ZEMBoxingOfZEMUnicodeChar.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVScalarCodecs.h"

using namespace codectest;

namespace {

// The refusal code of the JSON readers and of the float and double text readers. The int text
// reader uses kParsing instead, and only in its strict mode.
constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;
constexpr ZEMQUVFactoryResult::ErrorCode kParsing = ZEMQUVFactoryResult::ParsingError;

// For tests whose results do not depend on QUV_DETECT_BAD_INT, so nothing here is skipped. The
// reading of int text does depend on it and has the two fixtures IntCodecLenient and
// IntCodecStrict.
class ScalarCodecs : public CodecTest
{
};

// ---------------------------------------------------------------------------
// bool

TEST_F(ScalarCodecs, BoolFromText)
{
  // Only the exact texts "false" and "0" give false. Any difference in case, blanks or length
  // gives true, so "00", " false" and even the empty text are true, and no text here is an error.
  const std::pair<const char*, bool> cases[] = {
      {"false", false}, {"0", false}, {"true", true}, {"no", true},   {"00", true},
      {"", true},       {"False", true}, {" false", true}, {"false ", true}, {"off", true},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfbool>(ZEMQUVboolFactory(U(text))), expected);
  }
}

TEST_F(ScalarCodecs, BoolFromJSONTakesBooleansOnly)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfbool>(ZEMQUVboolFactoryFromJSON(json(true))), true);
  EXPECT_EQ(ValueOf<ZEMBoxingOfbool>(ZEMQUVboolFactoryFromJSON(json(false))), false);
  // The numbers 0 and 1 are refused although the text "0" is read as false. The int and float JSON
  // readers are looser the other way round and do take booleans.
  for (const json& refused : {json(1), json(0), json("true"), json(nullptr), json::array({true})}) {
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVboolFactoryFromJSON(refused), kInvalid);
  }
}

TEST_F(ScalarCodecs, BoolWritersTakeBoolAndIntBoxes)
{
  // Both outputs start with a value no writer gives here, so a writer that returned S_OK without
  // storing anything would be noticed.
  ZEMUnicodeString text("kept");
  json out = "kept";
  EXPECT_EQ(ZEMQUVboolSerializer(ZEMBoxingOfbool::Box(true), text), S_OK);
  EXPECT_EQ(Utf8(text), "true");
  EXPECT_EQ(ZEMQUVboolJsonBuilder(ZEMBoxingOfbool::Box(false), out), S_OK);
  EXPECT_EQ(out, json(false));
  // Bool unboxing takes int boxes: non-zero is true.
  EXPECT_EQ(ZEMQUVboolJsonBuilder(ZEMBoxingOfint::Box(5), out), S_OK);
  EXPECT_EQ(out, json(true));
  // The text still holds "true" from the first write, so "false" below can only come from this
  // call.
  EXPECT_EQ(ZEMQUVboolSerializer(ZEMBoxingOfint::Box(0), text), S_OK);
  EXPECT_EQ(Utf8(text), "false");
}

// ---------------------------------------------------------------------------
// int

class IntCodecLenient : public CodecTest
{
protected:
  // A process reads the switch once and then keeps to it, so the lenient and the strict reading
  // cannot both be tested in one process. A skip in SetUp also keeps the test body from running.
  void SetUp() override
  {
    if (ZEMGetEnv("QUV_DETECT_BAD_INT")) GTEST_SKIP() << "the lenient reading needs QUV_DETECT_BAD_INT unset";
  }
};

TEST_F(IntCodecLenient, ReadsAsTheRuntimesAtoi)
{
  // Apart from the words "true" and "false", the reading skips leading white space, takes one
  // sign, then digits up to the first other character. "\t\n+5" gives 5, "1-2" stops at the second
  // "-" and gives 1, "0x10" stops at "x" and gives 0. With no digit at all the result is 0, not an
  // error.
  const std::pair<const char*, int> cases[] = {
      {"true", 1},
      {"false", 0},
      {"True", 0}, // letter case counts: read as a number, which it is not
      {"FALSE", 0},
      {"42x", 42},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"  -17", -17},
      {"\t\n+5", 5},
      {"1-2", 1},
      {"-", 0},
      {"1.9", 1},
      {"4 2", 4},
      {"0x10", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      // Beyond the int range: bounded, never wrapped.
      {"2147483648", INT_MAX},
      {"99999999999999999999", INT_MAX},
      {"-2147483649", INT_MIN},
      {"-99999999999999999999", INT_MIN},
      {"\xD9\xA3", 0}, // a digit of another script is no decimal digit
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfint>(ZEMQUVintFactory(U(text))), expected);
  }
}

TEST_F(IntCodecLenient, TheSwitchIsReadOnceAtTheFirstIntText)
{
  // This call makes the process settle on the lenient reading before the variable is set below.
  // Without it, the test run on its own would meet the variable at its first int text and turn
  // strict.
  EXPECT_EQ(ValueOf<ZEMBoxingOfint>(ZEMQUVintFactory(U("7"))), 7);
  setenv("QUV_DETECT_BAD_INT", "1", 1);
  // The result is kept and checked only after the variable is removed again, so that the variable
  // is set for this one call and the SetUp of later lenient tests does not find it and skip them.
  const ZEMQUVFactoryResult later = ZEMQUVintFactory(U("12abc"));
  unsetenv("QUV_DETECT_BAD_INT");
  // 12 is the lenient answer: the digits before "abc". A strict reading would have refused the
  // text with kParsing.
  EXPECT_EQ(ValueOf<ZEMBoxingOfint>(later), 12);
}

// In a process started with QUV_DETECT_BAD_INT set.
class IntCodecStrict : public CodecTest
{
protected:
  // The counterpart of the lenient SetUp: exactly one of the two fixtures runs its tests in a
  // given process.
  void SetUp() override
  {
    if (!ZEMGetEnv("QUV_DETECT_BAD_INT"))
      GTEST_SKIP() << "needs QUV_DETECT_BAD_INT (CTest test CodecsTests.DetectBadInt)";
  }
};

TEST_F(IntCodecStrict, AcceptsDigitsAndMinusTheEmptyTextAndBooleans)
{
  // The strict mode checks which characters occur, not whether they form a proper number. "1-2"
  // and "--5" hold only digits and minus signs, so they pass and are then read as in the lenient
  // mode, giving 1 and 0. Booleans count in any letter case here, while the lenient reading takes
  // "True" as 0.
  const std::pair<const char*, int> cases[] = {
      {"42", 42},   {"-7", -7},   {"0", 0},     {"007", 7},       {"", 0},
      {"TRUE", 1},  {"true", 1},  {"False", 0}, {"fAlSe", 0},     {"-", 0},
      {"1-2", 1},   {"--5", 0},   {"2147483647", INT_MAX},        {"-2147483648", INT_MIN},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfint>(ZEMQUVintFactory(U(text))), expected);
  }
}

TEST_F(IntCodecStrict, RefusesEverythingElseWithCodeThree)
{
  // Several of these are read without complaint in the lenient mode: " 1" and "+5" give their
  // number and "12abc" gives 12. Out-of-range digits are refused here, where the lenient mode
  // bounds them to INT_MAX or INT_MIN.
  for (const char* text : {"4 2", "0x10", " 1", "1 ", "+5", "12abc", "abc", "1.5", "1e3", "yes", "truee",
                           // digits that no int holds are no int text either
                           "2147483648", "-2147483649", "99999999999999999999",
                           "\xD9\xA3", "\xEF\xBC\x91"}) {
    SCOPED_TRACE(text);
    ExpectError(ZEMQUVintFactory(U(text)), kParsing, "Failed to build int from string");
  }
  // A zero character is not a digit either.
  ExpectError(ZEMQUVintFactory(ZEMUnicodeString(std::u16string(u"1\0" u"2", 3))), kParsing,
              "Failed to build int from string");
}

TEST_F(IntCodecStrict, TheSwitchIsReadOnceAtTheFirstIntText)
{
  // Any int text settles the switch, a refused one too. It has to come before unsetenv, or a run
  // of this test alone would read the variable as unset.
  ExpectError(ZEMQUVintFactory(U("x")), kParsing, "Failed to build int from string");
  // The value is copied so that the same one can be put back below; the SetUp of the strict tests
  // that follow looks for it.
  const std::string saved = ZEMGetEnv("QUV_DETECT_BAD_INT");
  unsetenv("QUV_DETECT_BAD_INT");
  const ZEMQUVFactoryResult later = ZEMQUVintFactory(U("12abc"));
  setenv("QUV_DETECT_BAD_INT", saved.c_str(), 1);
  ExpectError(later, kParsing, "Failed to build int from string");
}

TEST_F(ScalarCodecs, IntFromJSON)
{
  // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. The range applies to the cut
  // number: 2147483647.9 still gives INT_MAX, while 2147483648 is refused in the next list.
  const std::pair<json, int> cases[] = {
      {json(7), 7},
      {json(-7), -7},
      {json(2.9), 2},
      {json(-2.9), -2},
      {json(true), 1},
      {json(false), 0},
      {json(2147483647), INT_MAX},
      {json(-2147483648LL), INT_MIN},
      {json(2147483647.9), INT_MAX},
      {json(-2147483648.9), INT_MIN},
      {json(5u), 5},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value.dump());
    EXPECT_EQ(ValueOf<ZEMBoxingOfint>(ZEMQUVintFactoryFromJSON(value)), expected);
  }
  // Other kinds, and numbers that no int holds (they would wrap or be
  // undefined when converted).
  for (const json& refused : {json("3"), json(nullptr), json::array({1}), json::object({{"a", 1}}), json(3e9),
                              json(-3e9), json(2147483648LL), json(4294967297ULL), json(1e300),
                              json(std::nan("")), json(INFINITY)}) {
    // The JSON library writes not-a-number and infinity as null, so a failure on either of them
    // carries the same trace as one on json(nullptr).
    SCOPED_TRACE(refused.dump());
    // 4294967297 is 2^32 + 1 and would become 1 if it were simply cut to 32 bits; it has to be an
    // error instead.
    ExpectError(ZEMQUVintFactoryFromJSON(refused), kInvalid);
  }
}

TEST_F(ScalarCodecs, IntWriters)
{
  ZEMUnicodeString text;
  json out;
  for (int value : {0, 42, -17, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ZEMQUVintSerializer(ZEMBoxingOfint::Box(value), text), S_OK);
    EXPECT_EQ(Utf8(text), std::to_string(value));
    EXPECT_EQ(ZEMQUVintJsonBuilder(ZEMBoxingOfint::Box(value), out), S_OK);
    EXPECT_EQ(out, json(value));
    // JSON numbers compare by value, so json(42) equals json(42.0) and the line above would accept
    // a float. This check pins the stored kind.
    EXPECT_TRUE(out.is_number_integer());
  }
  // Bool boxes unbox as int.
  EXPECT_EQ(ZEMQUVintSerializer(ZEMBoxingOfbool::Box(true), text), S_OK);
  // The codec decides the form, not the box: a bool box written as int gives "1", not "true".
  EXPECT_EQ(Utf8(text), "1");
  EXPECT_EQ(ZEMQUVintJsonBuilder(ZEMBoxingOfbool::Box(false), out), S_OK);
  // A JSON number never equals a JSON boolean, so this also shows that the value was stored as a
  // number and not as false.
  EXPECT_EQ(out, json(0));
}

// ---------------------------------------------------------------------------
// float and double

TEST_F(ScalarCodecs, DoubleFromText)
{
  // The values are compared exactly. 4.9e-324 is the smallest double above zero, so very small
  // numbers must not be refused or flushed to zero.
  const std::pair<const char*, double> cases[] = {
      {"1.5", 1.5}, {"-3e2", -300.0}, {"0", 0.0}, {"  2 ", 2.0}, {".5", 0.5}, {"1e308", 1e308}, {"4.9e-324", 4.9e-324},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfdouble>(ZEMQUVdoubleFactory(U(text))), expected);
  }
  // No number, a number followed by more, and texts that denote no finite
  // number (not a number, infinities, an overflow).
  for (const char* text : {"abc", "", " ", "1.5x", "1 2", "1,5", "nan", "NAN", "-nan", "inf", "-Infinity",
                           "1e309", "-1e400", "\xE2\x82\xAC"}) {
    SCOPED_TRACE(text);
    // "1,5" is an error here because the comma is not the local decimal character;
    // LocalDecimalCommaReadsBothAndWritesAPoint sets it and reads the same text as 1.5.
    ExpectError(ZEMQUVdoubleFactory(U(text)), kInvalid);
  }
}

TEST_F(ScalarCodecs, FloatFromTextStaysWithinTheFloatRange)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactory(U("1.5"))), 1.5f);
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactory(U("0.1"))), 0.1f);
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactory(U("-3.4e38"))), -3.4e38f);
  // 1e39, -3.5e38 and 1e300 are finite doubles but lie beyond FLT_MAX, about 3.4028e38. They must
  // be refused rather than narrowed to an infinity, while -3.4e38 above still fits.
  for (const char* text : {"1e39", "-3.5e38", "1e300", "inf", "nan", "x"}) {
    SCOPED_TRACE(text);
    ExpectError(ZEMQUVfloatFactory(U(text)), kInvalid);
  }
}

TEST_F(ScalarCodecs, NumbersFromJSON)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfdouble>(ZEMQUVdoubleFactoryFromJSON(json(2))), 2.0);
  EXPECT_EQ(ValueOf<ZEMBoxingOfdouble>(ZEMQUVdoubleFactoryFromJSON(json(2.25))), 2.25);
  // 2^64 - 1 has no exact double. The reader's conversion and the literal both round to 2^64, so
  // the comparison holds.
  EXPECT_EQ(ValueOf<ZEMBoxingOfdouble>(ZEMQUVdoubleFactoryFromJSON(json(18446744073709551615ULL))), 18446744073709551615.0);
  // The double reader takes no booleans; the float reader does.
  for (const json& refused : {json(true), json("1"), json(nullptr), json::array({1.0}), json(std::nan("")), json(-INFINITY)}) {
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVdoubleFactoryFromJSON(refused), kInvalid);
  }
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactoryFromJSON(json(true))), 1.0f);
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactoryFromJSON(json(false))), 0.0f);
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactoryFromJSON(json(-7))), -7.0f);
  // The JSON value is a double, and narrowing it gives the float nearest to 0.1, the same as the
  // literal 0.1f.
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactoryFromJSON(json(0.1))), 0.1f);
  for (const json& refused : {json("1"), json(nullptr), json(1e39), json(-1e300), json(INFINITY)}) {
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVfloatFactoryFromJSON(refused), kInvalid);
  }
}

TEST_F(ScalarCodecs, NumbersAreWrittenWithPercentG)
{
  // %g keeps six significant digits, drops trailing zeros and turns to an exponent below 1e-4 or
  // from 1e6 on: 100000 and 0.0001 stay plain, 1e6 and 1e-5 do not. The text can therefore lose
  // digits: 1234567 becomes "1.23457e+06", which reads back as 1234570.
  const std::pair<double, const char*> cases[] = {
      {1234567.0, "1.23457e+06"}, {1.5, "1.5"},       {-300.0, "-300"},    {0.0, "0"},  {-0.0, "-0"},
      {100000.0, "100000"},       {1e6, "1e+06"},     {1e-5, "1e-05"},     {0.0001, "0.0001"},
      {3.14159265358979, "3.14159"}, {1e308, "1e+308"}, {4.9e-324, "4.94066e-324"},
  };
  ZEMUnicodeString text("kept");
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(ZEMQUVdoubleSerializer(ZEMBoxingOfdouble::Box(value), text), S_OK);
    EXPECT_EQ(Utf8(text), expected);
  }
  // A float is widened first: 0.1f is written as its six digits.
  EXPECT_EQ(ZEMQUVfloatSerializer(ZEMBoxingOffloat::Box(0.1f), text), S_OK);
  EXPECT_EQ(Utf8(text), "0.1");
  json out;
  EXPECT_EQ(ZEMQUVfloatJsonBuilder(ZEMBoxingOffloat::Box(0.1f), out), S_OK);
  EXPECT_TRUE(out.is_number_float());
  // Unlike the text, the JSON value keeps all of the widened float, about 0.10000000149, which is
  // not the double 0.1.
  EXPECT_EQ(out.get<double>(), static_cast<double>(0.1f));
  EXPECT_EQ(ZEMQUVdoubleJsonBuilder(ZEMBoxingOfdouble::Box(-2.0), out), S_OK);
  EXPECT_TRUE(out.is_number_float());
  // The ".0" keeps a whole number a float in JSON text, so a parser does not take it for an
  // integer.
  EXPECT_EQ(out.dump(), "-2.0");
}

TEST_F(ScalarCodecs, LocalDecimalCommaReadsBothAndWritesAPoint)
{
  // A named object, so that it lives to the end of the test and the comma stays in force for the
  // calls below.
  const LocalDecimalChar comma(',');
  EXPECT_EQ(ValueOf<ZEMBoxingOfdouble>(ZEMQUVdoubleFactory(U("1.5"))), 1.5);
  EXPECT_EQ(ValueOf<ZEMBoxingOfdouble>(ZEMQUVdoubleFactory(U("1,5"))), 1.5);
  EXPECT_EQ(ValueOf<ZEMBoxingOffloat>(ZEMQUVfloatFactory(U("-0.25"))), -0.25f);
  // Either character may mark the decimals, but one number cannot hold both.
  ExpectError(ZEMQUVdoubleFactory(U("1.5,5")), kInvalid);
  // The text form has "." whatever the locale: it reads back everywhere.
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVdoubleSerializer(ZEMBoxingOfdouble::Box(1.5), text), S_OK);
  EXPECT_EQ(Utf8(text), "1.5");
  EXPECT_EQ(ZEMQUVfloatSerializer(ZEMBoxingOffloat::Box(-0.25f), text), S_OK);
  EXPECT_EQ(Utf8(text), "-0.25");
}

// ---------------------------------------------------------------------------
// ZEMUnicodeChar

TEST_F(ScalarCodecs, UnicodeCharFromTextIsItsFirstUnit)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMUnicodeChar>(ZEMQUVZEMUnicodeCharFactory(U("xy"))), u'x');
  // An empty text is no error; it gives the zero character.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMUnicodeChar>(ZEMQUVZEMUnicodeCharFactory(U(""))), ZEMUnicodeChar(0));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMUnicodeChar>(ZEMQUVZEMUnicodeCharFactory(U("\xC3\xA9t\xC3\xA9"))), u'\u00E9');
  // A character beyond 16 bits gives its first unit.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMUnicodeChar>(ZEMQUVZEMUnicodeCharFactory(U("\xF0\x9F\x98\x80"))), ZEMUnicodeChar(0xD83D));
}

TEST_F(ScalarCodecs, UnicodeCharFromJSONIsTheFirstCharacter)
{
  // The JSON reader works on whole characters, unlike the text reader. A character that needs two
  // 16-bit units gives its first unit from text but is refused from JSON, as the list below shows.
  const std::pair<json, ZEMUnicodeChar> cases[] = {
      {json("xy"), u'x'},
      {json(""), ZEMUnicodeChar(0)},
      // The whole first character, not its first byte.
      {json("\xC3\xA9"), u'\u00E9'},
      {json("\xE2\x82\xAC!"), u'\u20AC'},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value.dump());
    EXPECT_EQ(ValueOf<ZEMBoxingOfZEMUnicodeChar>(ZEMQUVZEMUnicodeCharFactoryFromJSON(value)), expected);
  }
  // Other kinds; a first character that no one unit holds; bytes that are no
  // UTF-8 (a JSON value made in code may hold any).
  for (const json& refused : {json(5), json(nullptr), json::array({"x"}), json("\xF0\x9F\x98\x80"), json("\xC3"),
                              json("\xFFx"), json("\xC0\xAF"), json("\xED\xA0\x80")}) {
    // Some of these strings are not valid UTF-8, and a plain dump() throws on them. The replace
    // handler lets the trace be written so that the reader itself gets tested.
    SCOPED_TRACE(refused.dump(-1, ' ', false, json::error_handler_t::replace));
    // The bad byte strings fail in different ways: a sequence cut short, a byte UTF-8 never uses,
    // an overlong form and an encoded surrogate.
    ExpectError(ZEMQUVZEMUnicodeCharFactoryFromJSON(refused), kInvalid);
  }
}

TEST_F(ScalarCodecs, UnicodeCharWriters)
{
  json out;
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVZEMUnicodeCharJsonBuilder(ZEMBoxingOfZEMUnicodeChar::Box(u'x'), out), S_OK);
  EXPECT_EQ(out, json("x"));
  EXPECT_EQ(ZEMQUVZEMUnicodeCharJsonBuilder(ZEMBoxingOfZEMUnicodeChar::Box(u'\u00E9'), out), S_OK);
  EXPECT_EQ(out, json("\xC3\xA9"));
  // The zero character becomes an empty JSON string, which the JSON reader turns back into the
  // zero character. The text writer differs: it gives a text of one zero unit, checked at the end
  // of this test.
  EXPECT_EQ(ZEMQUVZEMUnicodeCharJsonBuilder(ZEMBoxingOfZEMUnicodeChar::Box(0), out), S_OK);
  EXPECT_EQ(out, json(""));
  EXPECT_EQ(ZEMQUVZEMUnicodeCharSerializer(ZEMBoxingOfZEMUnicodeChar::Box(u'q'), text), S_OK);
  EXPECT_EQ(Utf8(text), "q");
  EXPECT_EQ(ZEMQUVZEMUnicodeCharSerializer(ZEMBoxingOfZEMUnicodeChar::Box(0), text), S_OK);
  EXPECT_EQ(text.Units(), std::u16string(1, u'\0'));
}

// ---------------------------------------------------------------------------
// ZEMUnicodeString and ZEMString

TEST_F(ScalarCodecs, UnicodeStringFromTextIsTheText)
{
  // The text is taken as it is: blanks are not trimmed and "=" does not make it a list of named
  // attributes.
  for (const char* text : {"", "a b=c", "  spaced  ", "caf\xC3\xA9 \xF0\x9F\x98\x80"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfZEMUnicodeString>(ZEMQUVZEMUnicodeStringFactory(U(text))), U(text));
  }
}

TEST_F(ScalarCodecs, UnicodeStringFromJSONTakesAnyValue)
{
  // A JSON string gives its contents without quotes, and any other value gives its compact JSON
  // text, so null becomes the four letters "null". The library keeps object keys sorted, which is
  // why "a" comes before "b" in the last case, and characters beyond ASCII are not escaped.
  const std::pair<json, std::u16string> cases[] = {
      {json("abc"), u"abc"},
      {json(""), u""},
      {json("caf\xC3\xA9"), u"caf\u00E9"},
      {json(std::string("a\0b", 3)), std::u16string(u"a\0b", 3)}, // kept whole
      {json(5), u"5"},
      {json(2.5), u"2.5"},
      {json(nullptr), u"null"},
      {json(true), u"true"},
      {json::array({1, 2}), u"[1,2]"},
      {json::object({{"b", 1}, {"a", "\xC3\xA9"}}), u"{\"a\":\"\u00E9\",\"b\":1}"},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value.dump());
    const auto result = ValueOf<ZEMBoxingOfZEMUnicodeString>(ZEMQUVZEMUnicodeStringFactoryFromJSON(value));
    // The result is dereferenced next, so an empty one has to end the test here.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Units(), expected);
  }
  // A string of bad UTF-8 inside a value cannot be written out as JSON text.
  ExpectError(ZEMQUVZEMUnicodeStringFactoryFromJSON(json::array({std::string("\xFF")})), kInvalid);
}

TEST_F(ScalarCodecs, UnicodeStringFromDeepJSONIsRefused)
{
  // Values nested deeper than 512 levels are refused rather than written out
  // recursively.
  const auto nested = [](int i_depth) {
    json value = 1;
    // Each round wraps the value in one more array. Moving it keeps a round cheap; a copy would
    // walk all the levels built so far, far too much work at a depth of 100000.
    for (int i = 0; i < i_depth; ++i) value = json::array({std::move(value)});
    return value;
  };
  const auto shallow = ValueOf<ZEMBoxingOfZEMUnicodeString>(ZEMQUVZEMUnicodeStringFactoryFromJSON(nested(512)));
  ASSERT_TRUE(shallow);
  // 512 opening brackets, the digit 1 and 512 closing brackets make 1025 characters, so nothing
  // was cut at the deepest level allowed.
  EXPECT_EQ(shallow->GetLengthInChar(), 512 * 2 + 1);
  ExpectError(ZEMQUVZEMUnicodeStringFactoryFromJSON(nested(513)), kInvalid);
  // A depth far beyond the limit must end in the same error as one level too many, not in an
  // exhausted stack.
  ExpectError(ZEMQUVZEMUnicodeStringFactoryFromJSON(nested(100000)), kInvalid);
}

TEST_F(ScalarCodecs, UnicodeStringWriters)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfZEMUnicodeString::Box(U("caf\xC3\xA9 \xE2\x82\xAC"));
  // A number to begin with, so the builder has to replace the kind of the value as well as its
  // content.
  json out = 1;
  EXPECT_EQ(ZEMQUVZEMUnicodeStringJsonBuilder(value, out), S_OK);
  EXPECT_EQ(out, json("caf\xC3\xA9 \xE2\x82\xAC"));
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVZEMUnicodeStringSerializer(value, text), S_OK);
  EXPECT_EQ(Utf8(text), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(ScalarCodecs, NarrowString)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMString>(ZEMQUVZEMStringFactory(U("caf\xC3\xA9"))), ZEMString("caf\xC3\xA9"));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMString>(ZEMQUVZEMStringFactoryFromJSON(json("x y"))), ZEMString("x y"));
  // Only JSON strings are taken here, whereas the ZEMUnicodeString reader turns a number or null
  // into text.
  for (const json& refused : {json(5), json(nullptr), json::array({"x"})}) {
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVZEMStringFactoryFromJSON(refused), kInvalid);
  }

  json out;
  EXPECT_EQ(ZEMQUVZEMStringJsonBuilder(ZEMBoxingOfZEMString::Box(ZEMString("caf\xC3\xA9")), out), S_OK);
  EXPECT_EQ(out, json("caf\xC3\xA9"));
  // All the bytes, a zero byte included; bytes that are no UTF-8 become
  // U+FFFD, so that the JSON value can be written out.
  EXPECT_EQ(ZEMQUVZEMStringJsonBuilder(ZEMBoxingOfZEMString::Box(ZEMString(std::string("a\0b", 3))), out), S_OK);
  EXPECT_EQ(out, json(std::string("a\0b", 3)));
  EXPECT_EQ(ZEMQUVZEMStringJsonBuilder(ZEMBoxingOfZEMString::Box(ZEMString("\xFFz")), out), S_OK);
  // dump() throws on bad UTF-8, so this line also proves that the value can be written out. Only
  // the bad byte is replaced; the "z" after it stays.
  EXPECT_EQ(out.dump(), "\"\xEF\xBF\xBDz\"");

  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVZEMStringSerializer(ZEMBoxingOfZEMString::Box(ZEMString("caf\xC3\xA9")), text), S_OK);
  // The bytes are read as UTF-8: the two bytes of the accented letter become one 16-bit unit, not
  // two.
  EXPECT_EQ(text.Units(), u"caf\u00E9");
}

// ---------------------------------------------------------------------------
// ZEMTime

TEST_F(ScalarCodecs, TimeIsWrittenAsTheLocalDate)
{
  // Noon, local time, so that the date does not depend on the time zone.
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVZEMTimeSerializer(ZEMBoxingOfZEMTime::Box(ZEMTime(2021, 3, 4, 12, 0, 0)), text), S_OK);
  // The order is month, day and two digits of the year. With 3 and 4 as month and day, a swap
  // would show as "04/03/21".
  EXPECT_EQ(Utf8(text), "03/04/21");
  EXPECT_EQ(ZEMQUVZEMTimeSerializer(ZEMBoxingOfZEMTime::Box(ZEMTime(1999, 12, 31, 12, 30, 0)), text), S_OK);
  // The century is lost in this form: 1999 is written as "99".
  EXPECT_EQ(Utf8(text), "12/31/99");
  // A time beyond the calendar's range is refused, the text kept.
  text = U("kept");
  EXPECT_EQ(ZEMQUVZEMTimeSerializer(ZEMBoxingOfZEMTime::Box(ZEMTime(INT64_MAX)), text), E_FAIL);
  // The text was set afresh before the call because it still held "12/31/99". A failing writer
  // must leave its output as it found it.
  EXPECT_EQ(Utf8(text), "kept");
}

} // namespace
