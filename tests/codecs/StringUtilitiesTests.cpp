// Splitting of texts at a one-character separator, the decimal-point helpers
// (and the string library's number conversions, which honour the same local
// decimal character), and the version conversion with its reports.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ZEMQUVStringUtilities.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMSysDecimalChar.h"
#include "ZEMSysEnvironment.h"

namespace {

// Copies the list into UTF-8 strings in list order, so one EXPECT_EQ checks count, order and
// content together and prints readable text when it fails.
std::vector<std::string> Utf8(const ZEMListValZEMUnicodeString& i_list)
{
  std::vector<std::string> out;
  for (const ZEMUnicodeString& s : i_list)
    out.push_back(s.ConvertToUTF8());
  return out;
}

std::vector<std::string> Utf8(const ZEMQUVArray<ZEMUnicodeString>& i_array)
{
  std::vector<std::string> out;
  for (const ZEMUnicodeString& s : i_array)
    out.push_back(s.ConvertToUTF8());
  return out;
}

// A row is used by both split tests. ZEMGetMembers is held to rc and members;
// ZEMQUVPutMembersInArray is held to members alone.
struct SplitCase
{
  const char* text;
  const char* separator;
  HRESULT rc;
  std::vector<std::string> members;
};

// Runs of separators give no empty members, wherever they stand: "a;;b;" gives "a" and "b". A text
// that yields nothing, such as ";;;", is still S_OK. The two E_FAIL rows have a separator that is
// not exactly one character long, "" and ";;".
const SplitCase kSplitCases[] = {
    {"a;;b;", ";", S_OK, {"a", "b"}},
    {";root1;;root2;", ";", S_OK, {"root1", "root2"}},
    {"", ";", S_OK, {}},
    {";;;", ";", S_OK, {}},
    {"alone", ";", S_OK, {"alone"}},
    {" a  b ", " ", S_OK, {"a", "b"}},
    {"a\tb c", " ", S_OK, {"a\tb", "c"}},   // a tab is an ordinary character
    {"x=1 y=2", " ", S_OK, {"x=1", "y=2"}}, // members keep their characters
    {"\xC3\xA9|\xE2\x82\xAC|\xF0\x9F\x98\x80", "|", S_OK, {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}},
    {"a;b", "", E_FAIL, {}},
    {"a;b", ";;", E_FAIL, {}},
};

TEST(ZEMGetMembers, SplitsAtOneCharacterSeparators)
{
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(std::string("text '") + c.text + "' separator '" + c.separator + "'");
    // The list is made anew for each row because ZEMGetMembers appends; a shared list would carry
    // members from one row to the next.
    ZEMListValZEMUnicodeString members;
    EXPECT_EQ(ZEMGetMembers(ZEMUnicodeString(c.text), members, ZEMUnicodeString(c.separator)), c.rc);
    EXPECT_EQ(Utf8(members), c.members);
  }
}

TEST(ZEMGetMembers, AppendsWithoutEmptyingTheList)
{
  ZEMListValZEMUnicodeString members;
  const ZEMUnicodeString roots(";/opt/a;;/opt/b;");
  ASSERT_EQ(ZEMGetMembers(roots, members, ZEMUnicodeString(";")), S_OK);
  // The second call must add to the first result, so the two roots appear twice, in order, and the
  // size is 4.
  ASSERT_EQ(ZEMGetMembers(roots, members, ZEMUnicodeString(";")), S_OK);
  EXPECT_EQ(Utf8(members), (std::vector<std::string>{"/opt/a", "/opt/b", "/opt/a", "/opt/b"}));
  // A refused separator leaves what was there.
  EXPECT_EQ(ZEMGetMembers(roots, members, ZEMUnicodeString("")), E_FAIL);
  EXPECT_EQ(members.Size(), 4);
}

TEST(ZEMQUVPutMembersInArray, EmptiesTheArrayThenSplits)
{
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(std::string("text '") + c.text + "' separator '" + c.separator + "'");
    ZEMQUVArray<ZEMUnicodeString> members;
    // This element must be gone after every row, the refused separators included: "a;b" split at
    // "" expects an empty array, not one that still holds "earlier".
    members.Append(ZEMUnicodeString("earlier"));
    ZEMQUVPutMembersInArray(ZEMUnicodeString(c.text), members, ZEMUnicodeString(c.separator));
    EXPECT_EQ(Utf8(members), c.members);
    // An empty result has to give its storage back as well, so resetting the count alone would not
    // pass.
    if (c.members.empty()) {
      EXPECT_EQ(members.GetCapacity(), 0); // storage released
    }
  }
}

// The text (or the separator) split may be an element of the very list or
// array that receives the pieces: appending moves the list's elements and
// emptying the array frees them, so the split works on copies.
TEST(ZEMGetMembers, SplitsAnElementOfTheListItAppendsTo)
{
  ZEMListValZEMUnicodeString members;
  members.Append(ZEMUnicodeString("first;second;third;fourth;fifth;sixth;seventh;eighth"));
  // List positions start at 1, so members[1] is the text itself. It stays in front of its eight
  // pieces because the list is not emptied.
  ASSERT_EQ(ZEMGetMembers(members[1], members, ZEMUnicodeString(";")), S_OK);
  EXPECT_EQ(Utf8(members),
            (std::vector<std::string>{"first;second;third;fourth;fifth;sixth;seventh;eighth", "first", "second",
                                      "third", "fourth", "fifth", "sixth", "seventh", "eighth"}));

  ZEMListValZEMUnicodeString withSeparator;
  withSeparator.Append(ZEMUnicodeString("|"));
  withSeparator.Append(ZEMUnicodeString("alpha|beta|gamma|delta|epsilon|zeta|eta|theta"));
  // Text and separator are both elements of the list that grows during the call: [2] is the text
  // and [1] is "|".
  ASSERT_EQ(ZEMGetMembers(withSeparator[2], withSeparator, withSeparator[1]), S_OK);
  EXPECT_EQ(Utf8(withSeparator),
            (std::vector<std::string>{"|", "alpha|beta|gamma|delta|epsilon|zeta|eta|theta", "alpha", "beta", "gamma",
                                      "delta", "epsilon", "zeta", "eta", "theta"}));
}

TEST(ZEMQUVPutMembersInArray, SplitsAnElementOfTheArrayItEmpties)
{
  ZEMQUVArray<ZEMUnicodeString> members;
  members.Append(ZEMUnicodeString("one two three four five six seven eight"));
  members.Append(ZEMUnicodeString(" "));
  // Array positions start at 0, unlike the list's. The text and the separator are removed by the
  // emptying, so only the eight pieces are expected.
  ZEMQUVPutMembersInArray(members[0], members, ZEMUnicodeString(" "));
  EXPECT_EQ(Utf8(members), (std::vector<std::string>{"one", "two", "three", "four", "five", "six", "seven", "eight"}));

  // The separator taken from the array too.
  ZEMQUVArray<ZEMUnicodeString> again;
  again.Append(ZEMUnicodeString("north,south,east,west,up,down"));
  again.Append(ZEMUnicodeString(","));
  ZEMQUVPutMembersInArray(again[0], again, again[1]);
  EXPECT_EQ(Utf8(again), (std::vector<std::string>{"north", "south", "east", "west", "up", "down"}));
}

// Sets the local decimal character for one test and restores '.'.
class DecimalCharTest : public ::testing::Test
{
protected:
  // gtest also runs TearDown after a failed ASSERT, so a ',' set by one test cannot reach the next
  // one in the same process.
  void TearDown() override { ZEMSysSetLocalDecimalChar('.'); }
};

// Both expected texts are derived from text itself; toDecimal is not the conversion of toLocal.
struct DecimalCase
{
  char local;
  const char* text;
  const char* toLocal;
  const char* toDecimal;
};

TEST_F(DecimalCharTest, PointToLocalAndBack)
{
  // A swap changes every occurrence, as "-0.25 3.75" shows. Going back, a text without the local
  // character has its ',' changed to '.', so with local '.' the text "1,5" becomes "1.5".
  const DecimalCase cases[] = {
      {',', "1.5", "1,5", "1.5"},
      {',', "-0.25 3.75", "-0,25 3,75", "-0.25 3.75"},
      {',', "1,5", "1,5", "1.5"},
      {',', "1.234,5", "1,234,5", "1.234.5"}, // the text holds the local character: "," is not swapped first
      {',', "42", "42", "42"},
      {'.', "1.5", "1.5", "1.5"},
      {'.', "1,5", "1,5", "1.5"},
      {'.', "1,234.5", "1,234.5", "1,234.5"}, // already holds a point: its comma stays
      {'.', "", "", ""},
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(std::string("local '") + c.local + "' text '" + c.text + "'");
    ZEMSysSetLocalDecimalChar(c.local);
    // The helpers change their argument in place, so each one starts from a fresh string.
    ZEMUnicodeString toLocal(c.text);
    ZEMQUVChangeDecimalPointToLocal(toLocal);
    EXPECT_EQ(toLocal.ConvertToUTF8(), c.toLocal);
    ZEMUnicodeString toDecimal(c.text);
    ZEMQUVChangeLocalPointToDecimal(toDecimal);
    EXPECT_EQ(toDecimal.ConvertToUTF8(), c.toDecimal);
  }
}

TEST_F(DecimalCharTest, LocalCharacterIsAskedAtEveryCall)
{
  ZEMUnicodeString text("2.5");
  ZEMSysSetLocalDecimalChar(',');
  ZEMQUVChangeDecimalPointToLocal(text);
  EXPECT_EQ(text.ConvertToUTF8(), "2,5");
  // With ',' remembered from the earlier call this step would prove nothing new; ';' makes the
  // helper take its other path.
  ZEMSysSetLocalDecimalChar(';');
  ZEMQUVChangeLocalPointToDecimal(text); // no ';' in it: its ',' becomes '.'
  EXPECT_EQ(text.ConvertToUTF8(), "2.5");
}

TEST_F(DecimalCharTest, StringNumberConversionsUseTheSameCharacter)
{
  ZEMSysSetLocalDecimalChar(',');
  EXPECT_EQ(ZEMSysGetDecimalChar(), u',');
  ZEMUnicodeString local;
  ZEMSysGetLocalDecimalChar(local);
  EXPECT_EQ(local.ConvertToUTF8(), ",");

  // The -1 marks an untouched output: a refused conversion returns 0 and must not write to value.
  double value = -1;
  EXPECT_EQ(ZEMUnicodeString("1,5").ConvertToNum(&value), 1);
  // The values 1.5 and 0.125 are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(value, 1.5);
  value = -1;
  EXPECT_EQ(ZEMUnicodeString("1.5").ConvertToNum(&value), 0); // a '.' is no decimal point here
  EXPECT_EQ(value, -1);
  ZEMUnicodeString written;
  // %g keeps six significant digits, so 1234567 is rounded to 1.23457e+06 before the local
  // character shows in it.
  written.BuildFromNum(1234567.0, "%g");
  EXPECT_EQ(written.ConvertToUTF8(), "1,23457e+06");
  written.BuildFromNum(42, "%d");
  EXPECT_EQ(written.ConvertToUTF8(), "42");

  // A text made ready by the helper converts.
  ZEMUnicodeString text("0.125");
  ZEMQUVChangeDecimalPointToLocal(text);
  EXPECT_EQ(text.ConvertToNum(&value), 1);
  EXPECT_EQ(value, 0.125);

  ZEMSysSetLocalDecimalChar('.');
  EXPECT_EQ(ZEMUnicodeString("1.5").ConvertToNum(&value), 1);
  EXPECT_EQ(ZEMUnicodeString("1,5").ConvertToNum(&value), 0);
  written.BuildFromNum(0.5, "%g");
  EXPECT_EQ(written.ConvertToUTF8(), "0.5");
  ZEMSysSetLocalDecimalChar('\0'); // restores '.'
  EXPECT_EQ(ZEMSysGetLocalDecimalChar(), '.');
}

// A malformed version still gives a number, so result and reports are both checked on each row.
struct VersionCase
{
  const char* version;
  int result;
  std::vector<std::string> reports;
};

class ConvertQuvStyleVersionToIntTest : public ZEMQUVReportTest
{
};

TEST_F(ConvertQuvStyleVersionToIntTest, ReadsFloorAndMantissaAndReportsMalformedVersions)
{
  // This text is expected once per member read past the end: "3" lacks the second member and gives
  // one, "" lacks both and gives two.
  const std::string badIndex = "(i_index>=0 && i_index<_length)|";
  // The result is floor * 100 + mantissa, so "3.2" gives 302. Reports do not stop the sum: "2.100"
  // gives 200 + 100 = 300 and "-1.5" gives -100 + 5 = -95. Missing or non-numeric members count as
  // 0. For "99999999.1" the product would be 9999999900, above INT_MAX, hence the bound.
  const VersionCase cases[] = {
      {"3.2", 302, {}},
      {"1.15", 115, {}},
      {"10.99", 1099, {}},
      {"2.100", 300, {"mantissa>=0 && mantissa<100|"}},
      {"0.0", 0, {"themeVersion > 0|"}},
      {"3", 300, {"members.GetLength()==2|", badIndex}},
      {"", 0, {"members.GetLength()==2|", badIndex, badIndex, "themeVersion > 0|"}},
      {"1.2.3", 102, {"members.GetLength()==2|"}},
      {"1..2", 102, {}}, // empty members are skipped
      {"-1.5", -95, {"floor>=0|", "themeVersion > 0|"}},
      {"1.-5", 95, {"mantissa>=0 && mantissa<100|"}},
      {"x.y", 0, {"themeVersion > 0|"}},
      {"99999999.1", INT_MAX, {}}, // bounded to the int range, no overflow
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(std::string("version '") + c.version + "'");
    // The collector lasts for the whole test, so reports of the previous row must go before the
    // next conversion.
    reports.Clear();
    EXPECT_EQ(ConvertQuvStyleVersionToInt(ZEMUnicodeString(c.version)), c.result);
    EXPECT_EQ(reports.Texts(), c.reports);
  }
}

} // namespace
