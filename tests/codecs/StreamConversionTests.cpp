// Conversion by type name through the library of test codecs
// (BrannoxTestCodecs, named by its dictionary file in the test root): the
// four roles, the type-name prefixes and "::", the cache of codecs and of
// missing codecs, the fall-back of enumerations to the int codec, the
// writers' reports (and, in a process with NO_QUV_ASSERT set, their int
// fall-back), every error code made here, and the dictionary's answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfint.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUVErrorReport.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMSysEnvironment.h"

using nlohmann::json;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Going through std::string lets a failed comparison print the text itself.
std::string Utf8(const ZEMUnicodeString& i_text)
{
  return i_text.ConvertToUTF8();
}
ZEMUnicodeString U(const char* i_text)
{
  return ZEMUnicodeString(i_text);
}

// A result without a report yields a marker instead of a null dereference. Each text expected in
// these tests ends in a newline, so the marker can match none of them.
std::string ErrorText(const ZEMQUVFactoryResult& i_result)
{
  const ZEMQUVErrorReport* pReport = i_result.GetErrorReport();
  return pReport ? Utf8(pReport->ToString()) : "<no report>";
}

// The start value -1 is one that no caller expects, so a value left unset cannot pass for a
// converted one. The check is an EXPECT because an ASSERT needs a function that returns void.
int IntOf(const ZEMQUVFactoryResult& i_result)
{
  int value = -1;
  EXPECT_EQ(ZEMBoxingOfint::Unbox(i_result.GetObjectW(), value), S_OK);
  return value;
}

// Works like IntOf: no test expects the point (-1, -1), so a point that was not filled in shows up
// in the caller's comparison too.
ZEMMathPoint2Df PointOf(const ZEMQUVFactoryResult& i_result)
{
  ZEMMathPoint2Df point(-1, -1);
  EXPECT_EQ(ZEMBoxingOfZEMMathPoint2Df::Unbox(i_result.GetObjectW(), point), S_OK);
  return point;
}

// i_from brings its own full stop, so "a string." ends the sentence before the newline. i_type is
// the name as looked up, without prefix: "bitfield--TestFlags" is reported as TestFlags.
std::string NoFactoryText(const char* i_type, const char* i_from)
{
  return std::string("The property type '") + i_type + "' has NO factory to create the value from " + i_from + "\n";
}

// The text is compared whole with the captured stderr, so an extra line fails a test as surely as
// an absent one. Several warnings are expected by joining these strings in call order.
std::string FromStringWarning(const char* i_type)
{
  return std::string("[W] ZEMQUVStream::CreatePropertyFromString : no library found for Type : ") + i_type + "\n";
}

std::string FromJSONWarning(const char* i_type)
{
  return std::string("[W] ZEMQUVStream::CreatePropertyFromJSON : no library found for Type : ") + i_type + "\n";
}

// Whether the library exports the int codecs yet: the fall-back tests then
// also check the value the int codec makes.
bool HaveIntCodec(const char* i_role)
{
  // The role is the tail of the exported symbol: "Factory" asks for ZEMQUVintFactory and
  // "JsonBuilder" for ZEMQUVintJsonBuilder. The probe asks the loader directly, so it does not go
  // through the conversions under test.
  return ZEMGetEntryPoint("Brannox", (std::string("ZEMQUVint") + i_role).c_str()).function != nullptr;
}

// The conversions are static calls that remember misses, so a test that expects a first-miss
// warning needs a type name not yet looked up in that role. Take a new name when adding such a
// test. The inherited reports object holds the failed checks, apart from what goes to stderr.
class ZEMQUVStreamTest : public ZEMQUVReportTest
{
protected:
  // A fatal failure here makes gtest skip the test body, so a run without the installation root
  // gives one clear message instead of a series of failed lookups.
  void SetUp() override
  {
    ASSERT_NE(ZEMGetEnv("ZEMInstallPath"), nullptr)
        << "run through CTest: ZEMInstallPath names the test installation root";
  }
  // The decimal character is global state. Resetting it here also covers a test that an ASSERT
  // ends early, so a comma cannot leak into the next test.
  void TearDown() override { ZEMSysSetLocalDecimalChar('.'); }
};

TEST_F(ZEMQUVStreamTest, TheFourRolesOfATypeReachItsCodecs)
{
  // The capture spans all four conversions, since each role does its own lookup and could warn on
  // its own.
  CaptureStderr();
  const ZEMQUVFactoryResult fromText = ZEMQUVStream::CreatePropertyFromString(U("TestPoint"), U("1.5 -2"));
  // Fatal, because unboxing the object of a failed conversion would only add misleading failures.
  ASSERT_EQ(fromText.GetErrorCode(), ZEMQUVFactoryResult::NoError);
  // 1.5, -2, 3 and 4.25 are all exact in binary floating point, so the comparisons need no
  // tolerance, not even after the way through float and back.
  EXPECT_EQ(PointOf(fromText), ZEMMathPoint2Df(1.5f, -2.0f));

  const ZEMQUVFactoryResult fromJSON = ZEMQUVStream::CreatePropertyFromJSON(U("TestPoint"), json::array({3, 4.25}));
  ASSERT_EQ(fromJSON.GetErrorCode(), ZEMQUVFactoryResult::NoError);
  EXPECT_EQ(PointOf(fromJSON), ZEMMathPoint2Df(3.0f, 4.25f));

  // Both outputs start with other content to show that a writer replaces what it finds and does
  // not append. The objects are crossed as well: the point read from JSON is written as text, and
  // the one read from text is written as JSON.
  ZEMUnicodeString text("before");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("TestPoint"), fromJSON.GetObjectW(), text), S_OK);
  EXPECT_EQ(Utf8(text), "3 4.25");
  json out = "before";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("TestPoint"), fromText.GetObjectW(), out), S_OK);
  EXPECT_EQ(out, json::array({1.5, -2.0}));
  EXPECT_EQ(GetCapturedStderr(), ""); // a declared type warns of nothing
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ZEMQUVStreamTest, LocalDecimalCharacterIsHonouredByTheCodecs)
{
  // The setting is not symmetric: with ',' in force the reader still takes "0.5 2.75", while the
  // writer turns the same point into "0,5 2,75".
  ZEMSysSetLocalDecimalChar(',');
  const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(U("TestPoint"), U("0.5 2.75"));
  ASSERT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::NoError);
  EXPECT_EQ(PointOf(result), ZEMMathPoint2Df(0.5f, 2.75f));
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("TestPoint"), result.GetObjectW(), text), S_OK);
  EXPECT_EQ(Utf8(text), "0,5 2,75");
}

TEST_F(ZEMQUVStreamTest, CodecFailuresAreTheCodecsOwn)
{
  // One number is a wrong count, while "1 x" has two items of which the second is no number, hence
  // the two different codes. From JSON, an array of one element gives InvalidAttributes and not
  // the count code.
  const ZEMQUVFactoryResult count = ZEMQUVStream::CreatePropertyFromString(U("TestPoint"), U("1"));
  EXPECT_EQ(count.GetErrorCode(), ZEMQUVFactoryResult::BadNumberOfAttributes);
  EXPECT_EQ(ErrorText(count), "two numbers expected\n");
  EXPECT_EQ(ZEMQUVStream::CreatePropertyFromString(U("TestPoint"), U("1 x")).GetErrorCode(),
            ZEMQUVFactoryResult::InvalidAttributes);
  EXPECT_EQ(ZEMQUVStream::CreatePropertyFromJSON(U("TestPoint"), json::array({1})).GetErrorCode(),
            ZEMQUVFactoryResult::InvalidAttributes);
  // An empty JSON string is not empty in the sense of the check: it reaches the codec.
  EXPECT_EQ(ZEMQUVStream::CreatePropertyFromJSON(U("TestPoint"), json("")).GetErrorCode(),
            ZEMQUVFactoryResult::InvalidAttributes);

  // A boxed int given to the point codec makes both writers fail, but they leave different
  // outputs: the text keeps its old content, while the JSON value is set to null.
  const ZEMBaseUnknown_var notAPoint = ZEMBoxingOfint::Box(3);
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("TestPoint"), notAPoint, text), E_FAIL);
  EXPECT_EQ(Utf8(text), "kept");
  json out = 7;
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("TestPoint"), notAPoint, out), E_FAIL);
  EXPECT_TRUE(out.is_null());
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ZEMQUVStreamTest, EmptyTypeNameAndEmptyJSONValue)
{
  // The type name is checked before the value matters: "1 2" would be valid for TestPoint.
  // Captured reports have the form condition, bar, message, and the message is empty here.
  const ZEMQUVFactoryResult noType = ZEMQUVStream::CreatePropertyFromString(U(""), U("1 2"));
  EXPECT_EQ(noType.GetErrorCode(), ZEMQUVFactoryResult::EmptyPropertyString);
  EXPECT_EQ(noType.GetErrorCharacterOffset(), 0);
  EXPECT_EQ(ErrorText(noType), "Empty property string\n");
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_propertyType.GetLengthInChar() != 0|"}));

  // For nlohmann::json, empty() is true for null, {} and [], but false for any string or number.
  for (const json& empty : {json(), json::object(), json::array()}) {
    SCOPED_TRACE(empty.dump());
    // Reports add up within a test. Without this, the type name's report from above, and then
    // those of earlier rounds, would still be in the list.
    reports.Clear();
    const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromJSON(U("TestPoint"), empty);
    EXPECT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::EmptyValueJSONObject);
    EXPECT_EQ(result.GetErrorCharacterOffset(), 0);
    EXPECT_EQ(ErrorText(result), "Empty value JSON object\n");
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"!i_jsonValue.empty()|"}));
  }
}

TEST_F(ZEMQUVStreamTest, UndeclaredTypeWarnsOnceThenHitsTheMissingMarker)
{
  for (int call = 1; call <= 3; ++call) {
    SCOPED_TRACE(call);
    CaptureStderr();
    // The two readers remember their misses separately: in the first round the JSON reader still
    // warns although the text reader has just missed the same name. Rounds two and three must be
    // silent.
    const ZEMQUVFactoryResult text = ZEMQUVStream::CreatePropertyFromString(U("TestUndeclared"), U("1"));
    const ZEMQUVFactoryResult js = ZEMQUVStream::CreatePropertyFromJSON(U("TestUndeclared"), json(1));
    EXPECT_EQ(GetCapturedStderr(),
              call == 1 ? FromStringWarning("TestUndeclared") + FromJSONWarning("TestUndeclared") : "");
    // Only the warning is given once. Code, offset and report text are the same whether the miss
    // is new or remembered.
    EXPECT_EQ(text.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
    EXPECT_EQ(text.GetErrorCharacterOffset(), 0);
    EXPECT_EQ(ErrorText(text), NoFactoryText("TestUndeclared", "a string."));
    EXPECT_EQ(js.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
    EXPECT_EQ(ErrorText(js), NoFactoryText("TestUndeclared", "a JSON object."));
  }
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ZEMQUVStreamTest, DeclaredTypesWithoutCodecGiveCodeOneSilently)
{
  // No such symbol in the library; a library that does not load. The
  // conversion says nothing; only the loader tells, once per library name,
  // why a library that a dictionary names does not load.
  for (const char* type : {"TestNoSymbol", "TestMissingLibrary"}) {
    SCOPED_TRACE(type);
    CaptureStderr();
    for (int call = 0; call < 2; ++call) {
      const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(U(type), U("x"));
      EXPECT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
      EXPECT_EQ(ErrorText(result), NoFactoryText(type, "a string."));
    }
    // One capture covers both calls, so a message repeated by the second call would show up here.
    const std::string err = GetCapturedStderr();
    if (std::string(type) == "TestNoSymbol") {
      EXPECT_EQ(err, "");
    } else if (!err.empty()) { // empty when an earlier test of this process loaded it
      // rfind with position 0 is a test for a prefix. The rest of the line is the system's own
      // reason and varies, so it is not compared; the next check only requires that the first
      // newline is also the last character, which means a single line.
      EXPECT_EQ(err.rfind("[W] ZEMSysLoadLibrary : cannot load library BrannoxNoSuchLibrary : ", 0), 0u) << err;
      EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    }
  }
}

TEST_F(ZEMQUVStreamTest, LibraryNamedByAPathIsNeverLoaded)
{
  // The dictionary answers with an empty library name, the same answer as for an undeclared type.
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestPathLibrary"))), "");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestDotsLibrary"))), "");
  // The library exports a reader for it, but it is never asked.
  CaptureStderr();
  const ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(U("TestPathLibrary"), U("x"));
  // Because the library name comes back empty, the type takes the undeclared path: the warning
  // appears, unlike for a declared type whose library fails to load.
  EXPECT_EQ(GetCapturedStderr(), FromStringWarning("TestPathLibrary"));
  EXPECT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
}

TEST_F(ZEMQUVStreamTest, TextWriterOutputOnAMiss)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(1);
  ZEMUnicodeString text("kept");
  // The first miss leaves the text; once the miss is cached it empties it.
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("TestWriterMiss"), value, text), E_FAIL);
  // Callers cannot rely on the text after E_FAIL: it is unchanged after the first miss and empty
  // after later ones. The JSON writer gives null both times.
  EXPECT_EQ(Utf8(text), "kept");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("TestWriterMiss"), value, text), E_FAIL);
  EXPECT_EQ(Utf8(text), "");
  json out = "kept";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("TestWriterMiss"), value, out), E_FAIL);
  EXPECT_TRUE(out.is_null());
  // Set again so that the null seen below must come from the second call.
  out = "kept";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("TestWriterMiss"), value, out), E_FAIL);
  EXPECT_TRUE(out.is_null());
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ZEMQUVStreamTest, EnumerationPrefixAndQualifiedNames)
{
  // The prefix is removed before the codec is looked up, and the codec gives the enumerator as a
  // boxed int: Green is 1 and, in the writing direction below, 2 is Blue.
  const ZEMQUVFactoryResult green = ZEMQUVStream::CreatePropertyFromString(U("enum--TestColor"), U("Green"));
  ASSERT_EQ(green.GetErrorCode(), ZEMQUVFactoryResult::NoError);
  EXPECT_EQ(IntOf(green), 1);
  // The codec was found and refused the name, so its own code comes back; the int codec takes over
  // only when there is no reader at all.
  const ZEMQUVFactoryResult purple = ZEMQUVStream::CreatePropertyFromString(U("enum--TestColor"), U("Purple"));
  EXPECT_EQ(purple.GetErrorCode(), ZEMQUVFactoryResult::InvalidEnumValue);
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("enum--TestColor"), ZEMBoxingOfint::Box(2), text), S_OK);
  EXPECT_EQ(Utf8(text), "Blue");

  // "::" is written "__" in the codec's name; both spellings, with or
  // without the prefix, reach the same codec.
  for (const char* type :
       {"enum--TestShapes::Kind", "TestShapes::Kind", "enum--TestShapes__Kind", "TestShapes__Kind"}) {
    SCOPED_TRACE(type);
    const ZEMQUVFactoryResult square = ZEMQUVStream::CreatePropertyFromString(U(type), U("Square"));
    ASSERT_EQ(square.GetErrorCode(), ZEMQUVFactoryResult::NoError);
    EXPECT_EQ(IntOf(square), 1);
    // The previous round left "Circle" here, which would hide a writer that does nothing.
    text = U("");
    EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U(type), ZEMBoxingOfint::Box(0), text), S_OK);
    EXPECT_EQ(Utf8(text), "Circle");
  }

  // Every "::" of a name is written "__".
  CaptureStderr();
  // Only the warning matters, as it shows the name after translation. Three parts are needed to
  // prove that the second "::" is replaced too.
  ZEMQUVStream::CreatePropertyFromString(U("TestOuter::Inner::Kind"), U("x"));
  EXPECT_EQ(GetCapturedStderr(), FromStringWarning("TestOuter__Inner__Kind"));
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ZEMQUVStreamTest, BitFieldPrefix)
{
  // The names joined by '|' are combined into one int, 5 for A and C. A single unknown name, such
  // as D below, makes the whole text fail.
  const ZEMQUVFactoryResult flags = ZEMQUVStream::CreatePropertyFromString(U("bitfield--TestFlags"), U("A|C"));
  ASSERT_EQ(flags.GetErrorCode(), ZEMQUVFactoryResult::NoError);
  EXPECT_EQ(IntOf(flags), 5);
  EXPECT_EQ(ZEMQUVStream::CreatePropertyFromString(U("bitfield--TestFlags"), U("A|D")).GetErrorCode(),
            ZEMQUVFactoryResult::InvalidBitFieldValue);
  // Bit fields have no int fall-back when reading: a missing reader is a miss.
  const ZEMQUVFactoryResult fromJSON = ZEMQUVStream::CreatePropertyFromJSON(U("bitfield--TestFlags"), json(5));
  // The same JSON value 5 with an "enum--" prefix would be handed to the int codec.
  EXPECT_EQ(fromJSON.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
  EXPECT_EQ(ErrorText(fromJSON), NoFactoryText("TestFlags", "a JSON object."));
  // A name that only begins like the prefix keeps its characters.
  CaptureStderr();
  // With one hyphen instead of two nothing is removed, so each warning shows the full name. With
  // the prefix removed, the lookup would have found TestFlags and its text reader.
  ZEMQUVStream::CreatePropertyFromString(U("bitfield-TestFlags"), U("A"));
  ZEMQUVStream::CreatePropertyFromString(U("enum-TestFlags"), U("A"));
  EXPECT_EQ(GetCapturedStderr(), FromStringWarning("bitfield-TestFlags") + FromStringWarning("enum-TestFlags"));
}

// Compares a fall-back result with the int conversion's own.
void ExpectSameAsInt(const ZEMQUVFactoryResult& i_result, const ZEMQUVFactoryResult& i_int, bool i_haveInt, int i_value)
{
  // Whether or not the int codec exists, the fall-back must end like a direct int conversion. The
  // value is checked only if there is one; otherwise both must report FactoryNotFound. The ASSERT
  // leaves only this helper, not the calling test.
  EXPECT_EQ(i_result.GetErrorCode(), i_int.GetErrorCode());
  if (i_haveInt) {
    ASSERT_EQ(i_result.GetErrorCode(), ZEMQUVFactoryResult::NoError);
    EXPECT_EQ(IntOf(i_result), i_value);
  } else {
    EXPECT_EQ(i_result.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
  }
}

TEST_F(ZEMQUVStreamTest, EnumerationWithoutReaderFallsBackToTheIntCodec)
{
  const bool haveInt = HaveIntCodec("Factory");
  // Done before the capture starts, so that nothing the int lookup might print mixes with the
  // enumeration's warning.
  const ZEMQUVFactoryResult asInt = ZEMQUVStream::CreatePropertyFromString(U("int"), U("2"));

  CaptureStderr();
  const ZEMQUVFactoryResult first = ZEMQUVStream::CreatePropertyFromString(U("enum--TestUnknownEnum"), U("2"));
  EXPECT_EQ(GetCapturedStderr(), FromStringWarning("TestUnknownEnum")); // "int" is declared
  ExpectSameAsInt(first, asInt, haveInt, 2);

  CaptureStderr();
  const ZEMQUVFactoryResult second = ZEMQUVStream::CreatePropertyFromString(U("enum--TestUnknownEnum"), U("2"));
  EXPECT_EQ(GetCapturedStderr(), "");
  // The second call is silent because the int codec is now stored under the enumeration's name, so
  // no new lookup takes place.
  EXPECT_EQ(second.GetErrorCode(), first.GetErrorCode());
  // The enumeration's name now stands for the int codec, with the prefix or without.
  const ZEMQUVFactoryResult plain = ZEMQUVStream::CreatePropertyFromString(U("TestUnknownEnum"), U("2"));
  EXPECT_EQ(plain.GetErrorCode(), first.GetErrorCode());
  if (haveInt) {
    EXPECT_EQ(IntOf(plain), 2);
  }

  // Reading from JSON: an enumeration with codecs but no JSON reader.
  const bool haveIntJSON = HaveIntCodec("FactoryFromJSON");
  // As above, the plain int conversion runs outside the capture and serves as the reference.
  const ZEMQUVFactoryResult intJSON = ZEMQUVStream::CreatePropertyFromJSON(U("int"), json(1));
  CaptureStderr();
  // The fall-back is decided for each role: TestColor has its own text reader but still uses the
  // int codec for JSON. As the type is declared, no warning is expected, unlike for
  // TestUnknownEnum.
  const ZEMQUVFactoryResult colorJSON = ZEMQUVStream::CreatePropertyFromJSON(U("enum--TestColor"), json(1));
  EXPECT_EQ(GetCapturedStderr(), "");
  ExpectSameAsInt(colorJSON, intJSON, haveIntJSON, 1);
  EXPECT_TRUE(reports.Texts().empty());
}

// Compared character for character, including the blank line at the end. The name appears without
// its "enum--" prefix.
const char* const kNoEnumMessage = "No enum serializer have been declared for enum TestColor\n"
                                   "Maybe you didn't call its declare/implement macros\n"
                                   "Or you forgot to declare your enum in <framework>.ZEMFactory\n"
                                   "(Add : 'TestColor libMyDll' )\n\n";
// The text and JSON writers share this message, so it is expected twice in each round.
const char* const kNoBitFieldMessage = "No bitfield factory have been declared for bitfield TestFlags\n"
                                       "Maybe you didn't call its declare/implement macros\n"
                                       "Or you forgot to declare your bitfield in <framework>.ZEMFactory\n"
                                       "(Add : 'TestFlags libMyDll' )\n\n";

TEST_F(ZEMQUVStreamTest, WritersReportMissingEnumAndBitFieldCodecsAtEveryCall)
{
  // With the variable set the writers fall back to int instead of reporting, which
  // ZEMQUVStreamNoQuvAssert covers.
  if (ZEMGetEnv("NO_QUV_ASSERT")) GTEST_SKIP() << "the reports are silenced by NO_QUV_ASSERT";
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(1);
  // Two rounds show that these reports, unlike the readers' warnings, are not limited to the first
  // miss.
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    reports.Clear();
    json out = "kept";
    EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("enum--TestColor"), value, out), E_FAIL);
    EXPECT_TRUE(out.is_null());
    ZEMUnicodeString text("kept");
    EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("bitfield--TestFlags"), value, text), E_FAIL);
    // The text is kept in the second round too, whereas a plain type's remembered miss empties it.
    EXPECT_EQ(Utf8(text), "kept");
    out = "kept";
    EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("bitfield--TestFlags"), value, out), E_FAIL);
    EXPECT_TRUE(out.is_null());
    // The entries follow the order of the three calls: enum to JSON, bit field to text, bit field
    // to JSON.
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{std::string("No enum factory|") + kNoEnumMessage,
                                                         std::string("No bitfield factory|") + kNoBitFieldMessage,
                                                         std::string("No bitfield factory|") + kNoBitFieldMessage}));
    for (const ZEMQUVCapturedReport& report : reports.Reports())
      EXPECT_EQ(report.kind, ZEMQUVCheckKind::Failure);
  }
}

TEST_F(ZEMQUVStreamTest, DictionaryAnswers)
{
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestPoint"))), "BrannoxTestCodecs");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("int"))), "Brannox");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("ZEMQUVTrigger"))), "Brannox");
  // A nested type is listed under its "__" spelling.
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("ZEMQUVEasingController__EasingMode"))), "Brannox");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestNotDeclaredAnywhere"))), "");

  // The second argument is also an output: the declarative name TestDeclarative is replaced by the
  // object name TestDeclaredClass, which has a dictionary entry of its own.
  ZEMUnicodeString resolved("TestDeclarative");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestDeclarative"), resolved)), "BrannoxTestCodecs");
  EXPECT_EQ(Utf8(resolved), "TestDeclaredClass");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestDeclaredClass"))), "BrannoxTestCodecs");
  // The one-argument form knows object names only.
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestDeclarative"))), "");

  // A name that already is an object name resolves to itself.
  resolved = U("TestPoint");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestPoint"), resolved)), "BrannoxTestCodecs");
  EXPECT_EQ(Utf8(resolved), "TestPoint");
  // Starts with a text different from the name asked for, to show that an unknown type does not
  // write to the argument at all.
  resolved = U("untouched");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(U("TestNotDeclaredAnywhere"), resolved)), "");
  EXPECT_EQ(Utf8(resolved), "untouched");
}

TEST_F(ZEMQUVStreamTest, JSONFromUnicodeStringIsValidUtf8)
{
  json out;
  // The literals are UTF-8 bytes: a two-byte and a three-byte character must come through
  // unchanged.
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromZEMUnicodeString(U("caf\xC3\xA9 \xE2\x82\xAC"), out), S_OK);
  EXPECT_EQ(out, json("caf\xC3\xA9 \xE2\x82\xAC"));
  // An unpaired surrogate becomes U+FFFD: the value dumps without an exception.
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromZEMUnicodeString(ZEMUnicodeString(std::u16string(u"a\xD800z")), out), S_OK);
  // EF BF BD is U+FFFD in UTF-8. By default dump() throws on invalid UTF-8, so the lone surrogate
  // has to be replaced when the value is made.
  EXPECT_EQ(out.dump(), "\"a\xEF\xBF\xBDz\"");
}

TEST_F(ZEMQUVStreamTest, TypeNameWithAZeroCharacterNamesNoCodec)
{
  // "TestPoint" followed by a zero character and more: its narrow form would
  // be cut at the zero and name TestPoint's codec.
  CaptureStderr();
  // The length is given because a pointer alone would end at the zero: 9 characters, the zero and
  // 4 more make 14. The value "1 2" is valid for TestPoint, so a cut name would convert without
  // error and fail the check below.
  const ZEMQUVFactoryResult result =
      ZEMQUVStream::CreatePropertyFromString(ZEMUnicodeString(std::u16string(u"TestPoint\0Evil", 14)), U("1 2"));
  // Only ends the capture; what was printed is not checked.
  GetCapturedStderr();
  EXPECT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::FactoryNotFound);
}

// Writers in a process where NO_QUV_ASSERT is set (CTest test CodecsTests.NoQuvAssert).
class ZEMQUVStreamNoQuvAssert : public ZEMQUVStreamTest
{
protected:
  // A skip in SetUp also skips the test body. This is the reverse of the condition in the report
  // test, so in any one process only one of the two runs.
  void SetUp() override
  {
    if (!ZEMGetEnv("NO_QUV_ASSERT")) GTEST_SKIP() << "needs NO_QUV_ASSERT (CTest test CodecsTests.NoQuvAssert)";
    ZEMQUVStreamTest::SetUp();
  }
};

TEST_F(ZEMQUVStreamNoQuvAssert, EnumAndBitFieldWritersFallBackToTheIntCodec)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(6);
  // The int writers' answers once resolved (a miss empties the text only
  // once it is cached, so the second answer is the one to compare with).
  ZEMUnicodeString intText("kept");
  // This first answer is thrown away: it only makes a possible miss a remembered one. If the int
  // writer is absent, the repeated call gives E_FAIL and an empty text.
  ZEMQUVStream::CreateStringFromProperty(U("int"), value, intText);
  intText = U("kept");
  const HRESULT intTextRc = ZEMQUVStream::CreateStringFromProperty(U("int"), value, intText);
  json intJSON;
  // One call is enough here, because the JSON writer gives null on a first miss as well as on
  // later ones.
  const HRESULT intJSONRc = ZEMQUVStream::CreateJSONFromProperty(U("int"), value, intJSON);
  // Without the int writer the test still holds: the fall-backs are then compared with the int
  // conversion's failure instead of "6".
  if (HaveIntCodec("Serializer")) {
    EXPECT_EQ(Utf8(intText), "6");
  }
  if (HaveIntCodec("JsonBuilder")) {
    EXPECT_EQ(intJSON, json(6));
  }

  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    ZEMUnicodeString text("kept");
    // Starting from "kept", the first round must already give the int writer's resolved answer,
    // since the calls above settled the int lookup.
    EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("bitfield--TestFlags"), value, text), intTextRc);
    EXPECT_EQ(Utf8(text), Utf8(intText));
    json out = "kept";
    EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("enum--TestColor"), value, out), intJSONRc);
    EXPECT_EQ(out, intJSON);
    out = "kept";
    EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U("bitfield--TestFlags"), value, out), intJSONRc);
    EXPECT_EQ(out, intJSON);
  }
  // The bit field's name now stands for the int writer, with the prefix or without.
  ZEMUnicodeString text("kept");
  // Without the prefix there would be no reason to fall back, so an int answer here comes from
  // what the prefixed calls stored.
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(U("TestFlags"), value, text), intTextRc);
  EXPECT_TRUE(reports.Texts().empty());
}

} // namespace
