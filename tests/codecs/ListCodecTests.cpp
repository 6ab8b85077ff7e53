// The codecs of "ZEMListOfZEMUnicodeString", "ZEMListOfInt" and
// "vector_double", called directly.
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "ZEMBoxingOfZEMListOfInt.h"
#include "ZEMBoxingOfZEMListOfZEMUnicodeString.h"
#include "ZEMBoxingOfvector_double.h"
#include "ZEMQUVListCodecs.h"

using namespace codectest;

namespace {

// Expected when a member is present but cannot be used, such as "1 x" or "1e999" for the doubles,
// and for each JSON value the two list readers refuse below.
constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;
// Here this comes only from the text reader of doubles, when a text yields no member at all: "",
// blanks alone, or "=1", whose name is empty.
constexpr ZEMQUVFactoryResult::ErrorCode kBadCount = ZEMQUVFactoryResult::BadNumberOfAttributes;

// Converts each element to UTF-8 in list order, so that EXPECT_EQ can compare whole lists and
// print both on a mismatch.
std::vector<std::string> Strings(const ZEMListValZEMUnicodeString& i_list)
{
  std::vector<std::string> strings;
  for (const ZEMUnicodeString& s : i_list) strings.push_back(Utf8(s));
  return strings;
}

std::vector<int> Ints(const ZEMRawCollint& i_list)
{
  return std::vector<int>(i_list.begin(), i_list.end());
}

// Builds the list in argument order and boxes it. StringList({}) is therefore a box around an
// empty list, not a null value.
ZEMBaseUnknown_var StringList(std::initializer_list<const char*> i_elements)
{
  ZEMListValZEMUnicodeString list;
  for (const char* element : i_elements) list.Append(U(element));
  return ZEMBoxingOfZEMListOfZEMUnicodeString::Box(list);
}

class ListCodecs : public CodecTest
{
};

// ---------------------------------------------------------------------------
// ZEMListOfZEMUnicodeString

TEST_F(ListCodecs, StringListFromText)
{
  // Runs of blanks count as one separator and those at the ends add no empty element, so "red
  // green blue " gives three strings. A single "=" changes how the whole text is read: "x y=z"
  // loses "x" and keeps only the name "y".
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"   ", {}},
      {"red  green blue ", {"red", "green", "blue"}},
      {"one", {"one"}},
      {"caf\xC3\xA9 \xE2\x82\xAC", {"caf\xC3\xA9", "\xE2\x82\xAC"}},
      // A text holding "=" keeps the names of its named members only.
      {"a=1 b=2", {"a", "b"}},
      {"a=1 b", {"a"}},
      {"x y=z", {"y"}},
      {"=1 =2", {}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto list = ValueOf<ZEMBoxingOfZEMListOfZEMUnicodeString>(ZEMQUVZEMListOfZEMUnicodeStringFactory(U(text)));
    // This has to be an ASSERT: it leaves the test on an empty result, where an EXPECT would go on
    // to dereference it in the next check.
    ASSERT_TRUE(list);
    EXPECT_EQ(Strings(*list), expected);
  }
}

TEST_F(ListCodecs, StringListFromJSON)
{
  // JSON elements are taken whole, so "a b" stays one string and "" is kept. The text form can
  // carry neither, since it splits at blanks.
  const auto list = ValueOf<ZEMBoxingOfZEMListOfZEMUnicodeString>(
      ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON(json::array({"a b", "", "caf\xC3\xA9"})));
  ASSERT_TRUE(list);
  EXPECT_EQ(Strings(*list), (std::vector<std::string>{"a b", "", "caf\xC3\xA9"}));
  const auto empty = ValueOf<ZEMBoxingOfZEMListOfZEMUnicodeString>(
      ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON(json::array()));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Size(), 0);

  // One wrong element refuses the whole list: the 1 in ["a", 1] is neither skipped nor turned into
  // text. A bare string is not taken as a list of one.
  for (const json& refused : {json::array({"a", 1}), json::object({{"a", "b"}}), json("a"), json(nullptr),
                              json::array({json::array({"a"})})}) {
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON(refused), kInvalid);
  }
}

TEST_F(ListCodecs, StringListWriters)
{
  // The text starts non-empty to show that this serializer replaces what the caller passed in.
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVZEMListOfZEMUnicodeStringSerializer(StringList({"red", "green", "blue"}), text), S_OK);
  EXPECT_EQ(Utf8(text), "red green blue");
  EXPECT_EQ(ZEMQUVZEMListOfZEMUnicodeStringSerializer(StringList({"alone"}), text), S_OK);
  EXPECT_EQ(Utf8(text), "alone");
  // Empty elements keep their separators.
  EXPECT_EQ(ZEMQUVZEMListOfZEMUnicodeStringSerializer(StringList({"", "b"}), text), S_OK);
  // Text does not bring empty elements back: " b" would be read as the single string "b", because
  // leading blanks are dropped.
  EXPECT_EQ(Utf8(text), " b");

  json out = "kept";
  EXPECT_EQ(ZEMQUVZEMListOfZEMUnicodeStringJsonBuilder(StringList({"a b", "caf\xC3\xA9"}), out), S_OK);
  EXPECT_EQ(out, json::array({"a b", "caf\xC3\xA9"}));
}

TEST_F(ListCodecs, EmptyStringListIsWrittenAsEmptyTextAndEmptyArray)
{
  // What the caller's text held before is no part of the value; the array
  // reads back through the list's own reader.
  ZEMUnicodeString text("stale text");
  EXPECT_EQ(ZEMQUVZEMListOfZEMUnicodeStringSerializer(StringList({}), text), S_OK);
  EXPECT_EQ(Utf8(text), "");
  json out = "kept";
  EXPECT_EQ(ZEMQUVZEMListOfZEMUnicodeStringJsonBuilder(StringList({}), out), S_OK);
  EXPECT_EQ(out, json::array());
  // Reading the written value back also rules out null as the form of an empty list, since the
  // reader refuses null.
  const auto back = ValueOf<ZEMBoxingOfZEMListOfZEMUnicodeString>(ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON(out));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Size(), 0);
}

// ---------------------------------------------------------------------------
// ZEMListOfInt

TEST_F(ListCodecs, IntListFromJSON)
{
  // Fractions are cut towards zero, so 2.7 gives 2 and -2.7 gives -2. Booleans count as 1 and 0,
  // and 2147483647, the largest 32-bit int, still fits.
  const std::pair<json, std::vector<int>> cases[] = {
      {json::array({true, 2.7, -3}), {1, 2, -3}},
      {json::array(), {}},
      {json::array({false, -2.7, 2147483647, 5u}), {0, -2, 2147483647, 5}},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value.dump());
    const auto list = ValueOf<ZEMBoxingOfZEMListOfInt>(ZEMQUVZEMListOfIntFactoryFromJSON(value));
    ASSERT_TRUE(list);
    EXPECT_EQ(Ints(*list), expected);
  }
  // 3e9 is beyond a 32-bit int and is refused, not wrapped or clamped. The string "2" is not
  // parsed as a number.
  for (const json& refused : {json::array({1, "2"}), json::array({1, nullptr}), json::array({3e9}),
                              json::array({json::array({1})}), json::object({{"a", 1}}), json(1), json(nullptr)}) {
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVZEMListOfIntFactoryFromJSON(refused), kInvalid);
  }
}

TEST_F(ListCodecs, IntListWriter)
{
  ZEMRawCollint list;
  list.Append(4);
  list.Append(-1);
  json out = "kept";
  EXPECT_EQ(ZEMQUVZEMListOfIntJsonBuilder(ZEMBoxingOfZEMListOfInt::Box(list), out), S_OK);
  EXPECT_EQ(out, json::array({4, -1}));
  // The comparison above cannot tell 4 from 4.0, because json compares numbers by value, so the
  // stored kind is checked separately.
  EXPECT_TRUE(out[0].is_number_integer());
  // The empty list is an empty array, which reads back.
  EXPECT_EQ(ZEMQUVZEMListOfIntJsonBuilder(ZEMBoxingOfZEMListOfInt::Box(ZEMRawCollint()), out), S_OK);
  EXPECT_EQ(out, json::array());
  const auto back = ValueOf<ZEMBoxingOfZEMListOfInt>(ZEMQUVZEMListOfIntFactoryFromJSON(out));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Size(), 0);
}

// ---------------------------------------------------------------------------
// vector_double

TEST_F(ListCodecs, VectorDoubleFromText)
{
  const std::pair<const char*, std::vector<double>> cases[] = {
      {"1 2.5 -3e2", {1.0, 2.5, -300.0}},
      {"  7  ", {7.0}},
      {"0.1 0.2", {0.1, 0.2}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfvector_double>(ZEMQUVvector_doubleFactory(U(text))), expected);
  }
  // One named member spoils the whole text, even beside a usable number as in "1 b=2". "1,5" is
  // refused here but would be read under a local decimal comma.
  const std::pair<const char*, ZEMQUVFactoryResult::ErrorCode> errors[] = {
      {"", kBadCount},   {"   ", kBadCount}, {"1 x", kInvalid}, {"a=1", kInvalid},
      {"1 b=2", kInvalid}, {"=1", kBadCount}, {"1 nan", kInvalid}, {"1e999", kInvalid}, {"1,5", kInvalid},
  };
  for (const auto& [text, code] : errors) {
    SCOPED_TRACE(text);
    ExpectError(ZEMQUVvector_doubleFactory(U(text)), code);
  }
}

TEST_F(ListCodecs, VectorDoubleWritersAndTheAppendingSerializer)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfvector_double::Box({1.0, 2.5, -300.0});
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVvector_doubleSerializer(value, text), S_OK);
  EXPECT_EQ(Utf8(text), "1 2.5 -300");
  // The numbers are appended to the caller's text.
  text = U("v:");
  // The string list's serializer replaces the text, while this one adds to it. That is why the
  // text is assigned anew before each further call.
  EXPECT_EQ(ZEMQUVvector_doubleSerializer(value, text), S_OK);
  EXPECT_EQ(Utf8(text), "v:1 2.5 -300");
  // An empty vector appends nothing and still succeeds, so the caller's text stays as it was.
  text = U("kept");
  EXPECT_EQ(ZEMQUVvector_doubleSerializer(ZEMBoxingOfvector_double::Box({}), text), S_OK);
  EXPECT_EQ(Utf8(text), "kept");

  json out = "kept";
  EXPECT_EQ(ZEMQUVvector_doubleJsonBuilder(value, out), S_OK);
  EXPECT_EQ(out, json::array({1.0, 2.5, -300.0}));
  EXPECT_TRUE(out[0].is_number_float());
  // Unlike the serializer, the JSON builder replaces its output: the three numbers from the call
  // before are gone.
  EXPECT_EQ(ZEMQUVvector_doubleJsonBuilder(ZEMBoxingOfvector_double::Box({}), out), S_OK);
  EXPECT_EQ(out, json::array());
}

TEST_F(ListCodecs, VectorDoubleWithALocalDecimalComma)
{
  // The object needs a name to live until the end of the test. An unnamed temporary would be
  // destroyed before the reader runs.
  const LocalDecimalChar comma(',');
  // With the comma set, both marks are read, even side by side in one text.
  EXPECT_EQ(ValueOf<ZEMBoxingOfvector_double>(ZEMQUVvector_doubleFactory(U("0.5 1,25"))),
            (std::vector<double>{0.5, 1.25}));
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVvector_doubleSerializer(ZEMBoxingOfvector_double::Box({0.5, 1.25}), text), S_OK);
  // Writing keeps the point whatever the local mark is, so the text can be read back under either
  // setting.
  EXPECT_EQ(Utf8(text), "0.5 1.25");
}

} // namespace
