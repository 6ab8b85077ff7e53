// The library's own codecs reached by type name through ZEMQUVStream: the
// dictionary names the library, the codecs are resolved by their exported
// names, and their results and errors come back unchanged.
#include <string>

#include "CodecTestSupport.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMTime.h"
#include "ZEMBoxingOfint.h"
#include "ZEMIQUVValues.h"
#include "ZEMQUVStream.h"

using namespace codectest;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// These tests look codecs up by type name, so they need the installed dictionary as well as the
// codecs themselves. The base fixture resets the local decimal character after each test and
// expects that no report was collected.
class CodecsByTypeName : public CodecTest
{
protected:
  // A fatal assertion in SetUp keeps the test body from running, so an unset variable gives this
  // one message instead of a FactoryNotFound for each row.
  void SetUp() override
  {
    ASSERT_NE(ZEMGetEnv("ZEMInstallPath"), nullptr)
        << "run through CTest: ZEMInstallPath names the test installation root";
  }
};

// Asks the boxed object for its value interface and reads the type name from it. An object without
// that interface gives a readable marker, so the comparison fails with a message instead of using
// a null pointer.
std::string TypeOf(const ZEMBaseUnknown_var& i_value)
{
  ZEMIQUVValues_var values(i_value.get());
  return values ? values->GetType() : "<not a value>";
}

struct TextCase
{
  // Used both as the lookup name and as the type name the resulting box must report.
  const char* type;
  const char* text;
  // The text expected back, which differs from the input where the codec normalises: "-1.5e3"
  // comes back as "-1500".
  const char* written;
};

TEST_F(CodecsByTypeName, TextReadsAndWritesEveryTextType)
{
  // Several rows pin a lossy or normalising rule. ZEMUnicodeChar keeps the first character of
  // "xy", the list drops surplus blanks, and ZEMMathVector2Df ignores a third number.
  // ZEMMathDirection divides by the length: 3 0 4 has length 5 and gives 0.6 0 0.8. The line
  // writes its zero members, while the quaternion leaves out the y and z that were not given.
  const TextCase cases[] = {
      {"bool", "0", "false"},
      {"int", "42", "42"},
      {"float", "0.1", "0.1"},
      {"double", "-1.5e3", "-1500"},
      {"ZEMUnicodeChar", "xy", "x"},
      {"ZEMUnicodeString", "a b=c", "a b=c"},
      {"ZEMString", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"ZEMListOfZEMUnicodeString", "red  green ", "red green"},
      {"vector_double", "1 2.5", "1 2.5"},
      {"ZEMMathPoint", "1 2 3", "1 2 3"},
      {"ZEMMathPointf", "1 2 3", "1 2 3"},
      {"ZEMMathPoint2Df", "1 2", "1 2"},
      {"ZEMMathVector", "1 2 3", "1 2 3"},
      {"ZEMMathVectorf", "1 2 3", "1 2 3"},
      {"ZEMMathVector2Df", "1 2 3", "1 2"},
      {"ZEMMathDirection", "3 0 4", "0.6 0 0.8"},
      {"ZEMMathDirectionf", "0 1 0", "0 1 0"},
      {"ZEMMathDirection2Df", "0 1", "0 1"},
      {"ZEMMathLine", "vz=1 x=5", "x=5 y=0 z=0 vx=0 vy=0 vz=1"},
      {"ZEMMathPlane", "nvy=1", "x=0 y=0 z=0 nvx=0 nvy=1 nvz=0"},
      {"ZEMMathQuaternion", "x=1 scal=0.5", "scal=0.5 x=1"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.type);
    // The capture has to end before the first ASSERT below: a failed ASSERT returns at once, and a
    // capture left open would break the next CaptureStderr.
    CaptureStderr();
    const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(U(c.type), U(c.text));
    EXPECT_EQ(GetCapturedStderr(), ""); // every type is declared by the library's dictionary
    ASSERT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::NoError) << ErrorText(result);
    EXPECT_EQ(TypeOf(result.GetObjectW()), c.type);
    ZEMUnicodeString text;
    EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U(c.type), result.GetObjectW(), text), S_OK);
    EXPECT_EQ(Utf8(text), c.written);
    // What is written reads back to an equal value.
    const ZEMQUVFactoryResult again = ZEMQUVStream::CreatePropertyFromString(U(c.type), text);
    ASSERT_EQ(again.GetErrorCode(), ZEMQUVFactoryResult::NoError);
    // Equality is asked of the boxed value itself, so the round trip is checked on the value and
    // not just on its text.
    ZEMIQUVValues_var values(result.GetObjectW().get());
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->Equals(again.GetObjectW()));
  }
}

// Input and expected output are both JSON text; the input is parsed before the call and the output
// is compared in dumped form.
struct JsonCase
{
  const char* type;
  const char* in;
  const char* out;
};

TEST_F(CodecsByTypeName, JSONReadsAndWritesEveryJSONType)
{
  // The rows pin the conversions: 2.9 is cut to the int 2, true counts as 1, and a
  // ZEMUnicodeString given an array takes the array's JSON text. ZEMMathDirection scales [0,0,2]
  // to length one, whereas ZEMMathDirectionf hands [0,2,0] back unscaled.
  const JsonCase cases[] = {
      {"bool", "true", "true"},
      {"int", "2.9", "2"},
      {"float", "true", "1.0"},
      {"double", "2", "2.0"},
      {"ZEMUnicodeChar", "\"xy\"", "\"x\""},
      {"ZEMUnicodeString", "[1,2]", "\"[1,2]\""},
      {"ZEMString", "\"s\"", "\"s\""},
      {"ZEMListOfZEMUnicodeString", "[\"a b\",\"c\"]", "[\"a b\",\"c\"]"},
      {"ZEMListOfInt", "[true,2.7,-3]", "[1,2,-3]"},
      {"ZEMMathPoint", "[1,2,3]", "[1.0,2.0,3.0]"},
      {"ZEMMathPointf", "[true,0,0]", "[1.0,0.0,0.0]"},
      {"ZEMMathPoint2Df", "[1,2]", "[1.0,2.0]"},
      {"ZEMMathVector", "[1,2,3]", "[1.0,2.0,3.0]"},
      {"ZEMMathVectorf", "[1,2,3]", "[1.0,2.0,3.0]"},
      {"ZEMMathVector2Df", "[1,2]", "[1.0,2.0]"},
      {"ZEMMathDirection", "[0,0,2]", "[0.0,0.0,1.0]"},
      {"ZEMMathDirectionf", "[0,2,0]", "[0.0,2.0,0.0]"},
      {"ZEMMathDirection2Df", "[0,1]", "[0.0,1.0]"},
      {"ZEMMathLine", R"({"origin":[1,2,3],"vector":[0,0,1]})", R"({"origin":[1.0,2.0,3.0],"vector":[0.0,0.0,1.0]})"},
      {"ZEMMathPlane", R"({"normal":[0,1,0],"origin":[0,0,0]})", R"({"normal":[0.0,1.0,0.0],"origin":[0.0,0.0,0.0]})"},
  };
  for (const JsonCase& c : cases) {
    SCOPED_TRACE(c.type);
    const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromJSON(U(c.type), json::parse(c.in));
    ASSERT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::NoError) << ErrorText(result);
    EXPECT_EQ(TypeOf(result.GetObjectW()), c.type);
    // Starts with a value no row expects, so a builder that returned S_OK without writing would be
    // noticed.
    json out = "before";
    EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U(c.type), result.GetObjectW(), out), S_OK);
    // Comparing the dumped text tells 2.0 from 2, which json's own equality treats as the same
    // number. Object keys are dumped in sorted order, so "normal" comes before "origin".
    EXPECT_EQ(out.dump(), c.out);
  }
}

TEST_F(CodecsByTypeName, RolesATypeDoesNotHaveAnswerFactoryNotFound)
{
  // Declared by the dictionary, these types export no codec of the role.
  const std::pair<const char*, bool> readers[] = {
      {"ZEMTime", false}, {"ZEMListOfInt", false}, {"vector_double", true}, {"ZEMMathQuaternion", true}, {"ZEMTime", true},
  };
  for (const auto& [type, fromJSON] : readers) {
    SCOPED_TRACE(type);
    CaptureStderr();
    // The input hardly matters here, since the lookup is expected to fail before any codec could
    // read it.
    const ZEMQUVFactoryResult result = fromJSON ? ZEMQUVStream::CreatePropertyFromJSON(U(type), json::array({1, 2}))
                                                : ZEMQUVStream::CreatePropertyFromString(U(type), U("1 2"));
    // A declared type that lacks the role is answered quietly; the error code is the sole sign.
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
  }
  json out = 1;
  // ZEMTime has a text writer but no JSON writer. On this failure the old content of the output is
  // replaced by null.
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("ZEMTime"), ZEMBoxingOfZEMTime::Box(ZEMTime(0)), out), E_FAIL);
  EXPECT_TRUE(out.is_null());
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("ZEMListOfInt"), ZEMBaseUnknown_var(), text), E_FAIL);

  // The value types without any text or JSON codec: not even declared.
  for (const char* type : {"ZEMAngle", "ZEMBinary", "ZEMLONG64", "ZEMULONG64", "ZEMQUVProperties", "ZEMListOfDouble",
                           "ZEMListOfZEMString", "ZEMMathAxis", "ZEMMathPoint2D", "ZEMMathTransformation"}) {
    SCOPED_TRACE(type);
    // Whatever is printed for an undeclared type is captured and dropped unchecked, which keeps
    // the test log readable.
    CaptureStderr();
    EXPECT_EQ(ZEMQUVStream::CreatePropertyFromString(U(type), U("1")).GetErrorCode(),
              ZEMQUVFactoryResult::FactoryNotFound);
    GetCapturedStderr();
  }
}

TEST_F(CodecsByTypeName, CodecErrorsComeBackUnchanged)
{
  ExpectError(ZEMQUVStream::CreatePropertyFromString(U("ZEMMathPoint"), U("1 2")),
              ZEMQUVFactoryResult::BadNumberOfAttributes);
  ExpectError(ZEMQUVStream::CreatePropertyFromString(U("double"), U("nan")), ZEMQUVFactoryResult::InvalidAttributes);
  // json("3") is a JSON string, not the number 3, and the int reader does not parse strings.
  ExpectError(ZEMQUVStream::CreatePropertyFromJSON(U("int"), json("3")), ZEMQUVFactoryResult::InvalidAttributes);
  ExpectError(ZEMQUVStream::CreatePropertyFromJSON(U("ZEMListOfInt"), json::object({{"a", 1}})),
              ZEMQUVFactoryResult::InvalidAttributes);
  // A writer given a value of another type.
  ZEMUnicodeString text("kept");
  // An int box is not converted for the double writer: the call fails and the text keeps its old
  // content. The JSON call below differs, as its output becomes null.
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("double"), ZEMBoxingOfint::Box(4), text), E_FAIL);
  EXPECT_EQ(Utf8(text), "kept");
  json out = "kept";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("ZEMMathLine"), ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint()), out),
            E_FAIL);
  EXPECT_TRUE(out.is_null());
}

TEST_F(CodecsByTypeName, TimeThroughTheStream)
{
  ZEMUnicodeString text;
  // The text holds month, day and two-digit year; the time of day is not written. A leap day shows
  // that the date passes through intact.
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("ZEMTime"), ZEMBoxingOfZEMTime::Box(ZEMTime(2020, 2, 29, 12, 0, 0)),
                                                   text),
            S_OK);
  EXPECT_EQ(Utf8(text), "02/29/20");
}

TEST_F(CodecsByTypeName, LocalDecimalCommaThroughTheStream)
{
  // Has to stay alive over the reading, as its destructor sets "." again.
  const LocalDecimalChar comma(',');
  // Both decimal characters are accepted within one text: "0.5" and "1,5" are two numbers, since
  // the blank separates them.
  const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(U("vector_double"), U("0.5 1,5"));
  ASSERT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::NoError);
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("vector_double"), result.GetObjectW(), text), S_OK);
  // The writer uses "." even while the comma is still set.
  EXPECT_EQ(Utf8(text), "0.5 1.5");
}

} // namespace
