// Codecs of durations and repeat behaviours: text and JSON tables.
#include <limits>
#include <string>

#include "CodecTestSupport.h"
#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMQUVRepeatBehavior.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMQUVDurationCodecs.h"
#include "ZEMQUVStream.h"

using namespace codectest;

namespace {
// The report text expected for each refused repeat behaviour, whatever its error code; it replaces
// the general text of the code.
const char* const kRepeatFormat = "Format : \"Count=5\" or \"Forever\"";

ZEMBaseUnknown_var Duration(float i_seconds) { return ZEMBoxingOfZEMQUVDuration::Box(ZEMQUVDuration(i_seconds)); }

// Builds any combination of the two members, including count 0 without the forever flag, which the
// text writer refuses.
ZEMBaseUnknown_var Repeat(unsigned int i_count, bool i_forever)
{
  ZEMQUVRepeatBehavior r;
  r.SetCount(i_count);
  r.SetForeverFlag(i_forever ? 1 : 0);
  return ZEMBoxingOfZEMQUVRepeatBehavior::Box(r);
}

std::string Written(HRESULT (*i_serializer)(const ZEMBaseUnknown_var&, ZEMUnicodeString&),
                    const ZEMBaseUnknown_var& i_value)
{
  // The initial text shows up in the comparison if a serializer returns S_OK without writing.
  ZEMUnicodeString text("<untouched>");
  EXPECT_EQ(i_serializer(i_value, text), S_OK);
  return Utf8(text);
}
} // namespace

TEST_F(CodecTest, DurationFactoryReadsSecondsOrHoursMinutesSeconds)
{
  // Three parts are hours, minutes and seconds: "1:30:00" is 3600 + 30 * 60 = 5400. Empty parts
  // are skipped, so "1::2:3" still has three and gives 3600 + 120 + 3 = 3723. A single number is
  // read leniently: "12abc" gives 12 and "abc" gives 0.
  const struct
  {
    const char* text;
    float seconds;
  } rows[] = {{"2.5", 2.5f},   {"1:30:00", 5400.0f}, {"0:1:30", 90.0f}, {"abc", 0.0f},  {"12abc", 12.0f},
              {"-3", -3.0f},   {"0:0:30.25", 30.25f}, {" 4 ", 4.0f},   {"1::2:3", 3723.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    auto value = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U(row.text)));
    // ValueOf has already recorded a failure when there is no value, so the loop goes on to the
    // next row.
    if (value) {
      EXPECT_EQ(value->GetValueInSec(), row.seconds);
    }
  }
}

TEST_F(CodecTest, DurationFactoryRefusesBadMemberCountsAndParts)
{
  // One or three parts are accepted, hence two, four or none are a count error, and so is "1 2"
  // with its two blank-separated members. In the three-part form a part that is no number is
  // refused, unlike the lone "abc" read as 0 above. "1e300:0:0" has valid numbers but its total is
  // beyond what a float holds.
  const struct
  {
    const char* text;
    ZEMQUVFactoryResult::ErrorCode code;
  } rows[] = {{"1:30", ZEMQUVFactoryResult::BadNumberOfAttributes},
              {"1:2:3:4", ZEMQUVFactoryResult::BadNumberOfAttributes},
              {"1 2", ZEMQUVFactoryResult::BadNumberOfAttributes},
              {"", ZEMQUVFactoryResult::BadNumberOfAttributes},
              {":", ZEMQUVFactoryResult::BadNumberOfAttributes},
              {"x:1:2", ZEMQUVFactoryResult::InvalidAttributes},
              {"1:2:y", ZEMQUVFactoryResult::InvalidAttributes},
              {"1e300:0:0", ZEMQUVFactoryResult::InvalidAttributes}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    ExpectError(ZEMQUVZEMQUVDurationFactory(U(row.text)), row.code);
  }
}

// One number of seconds is read as the C library's atof reads it, then
// held to the range rule of the three-part form: a number beyond the float
// range (also one beyond the double range) is refused either way.
TEST_F(CodecTest, DurationOfOneNumberIsReadAsAtofReadsIt)
{
  // Hexadecimal is accepted: "0x1.8p1" is 1.5 * 2 = 3 and "0X.8" is 8/16 = 0.5. In "0x" and "0xg"
  // just the leading "0" counts as a number. Two signs make no number and give 0, and "1e-999"
  // underflows to 0 without an error.
  const struct
  {
    std::string text;
    float seconds;
  } read[] = {{"0x10", 16.0f}, {"0x1.8p1", 3.0f}, {"0X.8", 0.5f},   {"0x", 0.0f},     {"0xg", 0.0f},      {"+-5", 0.0f},
              {"-+5", 0.0f},   {"+5", 5.0f},      {"-5e-1", -0.5f}, {"1e-999", 0.0f}, {"7seconds", 7.0f}, {".5", 0.5f}};
  for (const auto& row : read) {
    SCOPED_TRACE(row.text);
    auto value = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U(row.text.c_str())));
    if (value) {
      EXPECT_EQ(value->GetValueInSec(), row.seconds);
    }
  }
  // 5000 nines are far beyond the double range although the text has no exponent.
  const std::string nines(5000, '9');
  // "1e39" fits a double but exceeds the float maximum of about 3.4e38. In "1e308:1e308:0" each
  // part is a finite double, yet 1e308 * 3600 already overflows.
  for (const std::string& refused :
       {std::string("1e999"), std::string("-1e999"), std::string("1e999:0:0"), std::string("0:0:-1e999"),
        std::string("1e39"), std::string("0x1p200"), nines, nines + ":0:0", std::string("1e308:1e308:0")}) {
    // Cut to 20 characters so that the long rows do not flood a failure message.
    SCOPED_TRACE(refused.substr(0, 20));
    ExpectError(ZEMQUVZEMQUVDurationFactory(U(refused.c_str())), ZEMQUVFactoryResult::InvalidAttributes);
  }
  // A written infinity is a duration a float holds.
  auto forever = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U("inf")));
  ASSERT_TRUE(forever);
  EXPECT_EQ(forever->GetValueInSec(), std::numeric_limits<float>::infinity());
}

TEST_F(CodecTest, DurationReadsTheLocalDecimalCharacter)
{
  // With the comma as local character "." is still read as a decimal point, both in a lone number
  // and in the seconds of the three-part form.
  LocalDecimalChar comma(',');
  auto value = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U("2.5")));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->GetValueInSec(), 2.5f);
  auto hms = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U("0:0:1.5")));
  ASSERT_TRUE(hms);
  EXPECT_EQ(hms->GetValueInSec(), 1.5f);
  // Written with "." whatever the locale.
  EXPECT_EQ(Written(&ZEMQUVZEMQUVDurationSerializer, Duration(30.25f)), "0:0:30.25");
}

TEST_F(CodecTest, DurationSerializerWritesHoursMinutesSecondsThatReadBack)
{
  // Hours take whole multiples of 3600 and minutes whole multiples of 60: 3725.5 leaves 125.5
  // after one hour and 5.5 after two more minutes. Hours do not roll over into days, and -5 keeps
  // its sign in the seconds. Parts are not padded with zeros. The chosen values are exact in a
  // float, so the reading back can be compared with EXPECT_EQ.
  const struct
  {
    float seconds;
    const char* text;
  } rows[] = {{90.0f, "0:1:30"},       {5400.0f, "1:30:0"}, {3725.5f, "1:2:5.5"}, {30.25f, "0:0:30.25"},
              {0.0f, "0:0:0"},         {-5.0f, "0:0:-5"},   {60.0f, "0:1:0"},    {86400.0f, "24:0:0"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Written(&ZEMQUVZEMQUVDurationSerializer, Duration(row.seconds)), row.text);
    auto back = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U(row.text)));
    if (back) {
      EXPECT_EQ(back->GetValueInSec(), row.seconds);
    }
  }
  // Both a box of another type and an infinite duration are refused with the text left alone. The
  // reader accepts "inf", so infinity is a value that can be read but not written.
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVZEMQUVDurationSerializer(ZEMBoxingOffloat::Box(1.0f), text), E_FAIL);
  EXPECT_EQ(ZEMQUVZEMQUVDurationSerializer(Duration(std::numeric_limits<float>::infinity()), text), E_FAIL);
  EXPECT_EQ(Utf8(text), "kept");
}

TEST_F(CodecTest, DurationJsonIsMilliseconds)
{
  // 0.25 seconds are written as 250.0. The number must be floating-point even when it is whole, so
  // the kind is checked besides the value.
  json out = "old";
  EXPECT_EQ(ZEMQUVZEMQUVDurationJsonBuilder(Duration(0.25f), out), S_OK);
  EXPECT_TRUE(out.is_number_float());
  EXPECT_EQ(out.get<double>(), 250.0);
  // On a wrong box this builder sets the output to null; the repeat-behaviour builder below leaves
  // its output as it was.
  EXPECT_EQ(ZEMQUVZEMQUVDurationJsonBuilder(ZEMBoxingOffloat::Box(1.0f), out), E_FAIL);
  EXPECT_TRUE(out.is_null());
}

TEST_F(CodecTest, RepeatBehaviorFactoryTable)
{
  // "Count=0" is a valid text, and when both members are given the count wins: "Count=3 Forever"
  // is not forever.
  const struct
  {
    const char* text;
    bool forever;
    unsigned int count;
  } good[] = {{"Forever", true, 0}, {"Count=3", false, 3}, {"Count=0", false, 0}, {"Count=3 Forever", false, 3}};
  for (const auto& row : good) {
    SCOPED_TRACE(row.text);
    auto value = ValueOf<ZEMBoxingOfZEMQUVRepeatBehavior>(ZEMQUVZEMQUVRepeatBehaviorFactory(U(row.text)));
    if (!value) continue;
    EXPECT_EQ(value->GetForeverFlag() != 0, row.forever);
    EXPECT_EQ(value->GetCount(), row.count);
  }
  // Names are matched with their letter case, and "Forever" takes no value. Repeated members count
  // as a wrong number of attributes, not as invalid ones.
  const struct
  {
    const char* text;
    ZEMQUVFactoryResult::ErrorCode code;
  } bad[] = {{"count=3", ZEMQUVFactoryResult::InvalidAttributes},
             {"Count=x", ZEMQUVFactoryResult::InvalidAttributes},
             {"Forever=1", ZEMQUVFactoryResult::InvalidAttributes},
             {"forever", ZEMQUVFactoryResult::InvalidAttributes},
             {"Forever Forever", ZEMQUVFactoryResult::BadNumberOfAttributes},
             {"Count=3 Count=4", ZEMQUVFactoryResult::BadNumberOfAttributes},
             {"", ZEMQUVFactoryResult::BadNumberOfAttributes}};
  for (const auto& row : bad) {
    SCOPED_TRACE(row.text);
    ExpectError(ZEMQUVZEMQUVRepeatBehaviorFactory(U(row.text)), row.code, kRepeatFormat);
  }
}

TEST_F(CodecTest, RepeatBehaviorWriters)
{
  EXPECT_EQ(Written(&ZEMQUVZEMQUVRepeatBehaviorSerializer, Repeat(0, true)), "Forever");
  EXPECT_EQ(Written(&ZEMQUVZEMQUVRepeatBehaviorSerializer, Repeat(3, false)), "Count=3");
  ZEMUnicodeString text("kept");
  // Count 0 without the forever flag has no text form, although the reader produces that value
  // from "Count=0". The JSON builder does write it, as 0.
  EXPECT_EQ(ZEMQUVZEMQUVRepeatBehaviorSerializer(Repeat(0, false), text), E_FAIL);
  EXPECT_EQ(ZEMQUVZEMQUVRepeatBehaviorSerializer(Duration(1.0f), text), E_FAIL);
  EXPECT_EQ(Utf8(text), "kept");

  json out = "kept";
  EXPECT_EQ(ZEMQUVZEMQUVRepeatBehaviorJsonBuilder(Duration(1.0f), out), E_FAIL);
  EXPECT_EQ(out, json("kept"));
  EXPECT_EQ(ZEMQUVZEMQUVRepeatBehaviorJsonBuilder(Repeat(0, true), out), S_OK);
  // Forever is written as -1, which no count can be, since counts are written as unsigned numbers.
  EXPECT_EQ(out, json(-1));
  EXPECT_EQ(ZEMQUVZEMQUVRepeatBehaviorJsonBuilder(Repeat(3, false), out), S_OK);
  EXPECT_TRUE(out.is_number_unsigned());
  EXPECT_EQ(out.get<unsigned int>(), 3u);
  EXPECT_EQ(ZEMQUVZEMQUVRepeatBehaviorJsonBuilder(Repeat(0, false), out), S_OK);
  EXPECT_EQ(out.get<unsigned int>(), 0u);
}

TEST_F(CodecTest, AnimationValueTypesConvertByTypeName)
{
  // The same codecs as above, now found through the dictionary by type name, to show that they are
  // declared and exported under these names.
  auto d = ValueOf<ZEMBoxingOfZEMQUVDuration>(ZEMQUVStream::CreatePropertyFromString(U("ZEMQUVDuration"), U("0:1:0")));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->GetValueInSec(), 60.0f);
  auto r = ValueOf<ZEMBoxingOfZEMQUVRepeatBehavior>(
      ZEMQUVStream::CreatePropertyFromString(U("ZEMQUVRepeatBehavior"), U("Count=2")));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetCount(), 2u);
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("ZEMQUVRepeatBehavior"), Repeat(0, true), text), S_OK);
  EXPECT_EQ(Utf8(text), "Forever");
  json out;
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("ZEMQUVDuration"), Duration(1.5f), out), S_OK);
  EXPECT_EQ(out.get<double>(), 1500.0);
  // No JSON reader.
  EXPECT_EQ(ZEMQUVStream::CreatePropertyFromJSON(U("ZEMQUVDuration"), json(1500.0)).GetErrorCode(),
            ZEMQUVFactoryResult::FactoryNotFound);
}
