// The tokenizer of attribute text: members at one separator, names and values
// at the first "=", dropped members, appending to the caller's lists.
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "ZEMQUVAttributeString.h"

using namespace codectest;

namespace {

// Copies the list into a vector of UTF-8 strings, so that a test can compare it with a literal and
// a mismatch prints readable text.
std::vector<std::string> Strings(const ZEMListValZEMUnicodeString& i_list)
{
  std::vector<std::string> strings;
  for (const ZEMUnicodeString& s : i_list) strings.push_back(Utf8(s));
  return strings;
}

// Names and values are held apart because their counts can differ: "red green" gives two names and
// no value.
struct ParseCase
{
  const char* text;
  std::vector<std::string> names;
  std::vector<std::string> values;
  HRESULT result;
};

class AttributeString : public CodecTest
{
};

TEST_F(AttributeString, SplitsAtBlanksAndAtTheFirstEquals)
{
  // Whether a bare word is accepted depends on the rest of the text. With no "=" at all the words
  // are names and the result is S_OK; once one member has "=", bare words are dropped and the
  // result is E_FAIL. So "a b=c d" leaves only b, and the last row fails because of its bare
  // second member, not because of its characters.
  const ParseCase cases[] = {
      {"", {}, {}, S_OK},
      {" a ", {"a"}, {}, S_OK},
      {"a  b", {"a", "b"}, {}, S_OK},
      {"red  green blue ", {"red", "green", "blue"}, {}, S_OK},
      {"a\tb c", {"a\tb", "c"}, {}, S_OK}, // a tab is an ordinary character
      {"x=1 y=2", {"x", "y"}, {"1", "2"}, S_OK},
      {"a=b=c", {"a"}, {"b=c"}, S_OK},
      {"a=", {"a"}, {""}, S_OK},
      {"a= b=2", {"a", "b"}, {"", "2"}, S_OK},
      // Members without a name are dropped, the others still read.
      {"a b=c d", {"b"}, {"c"}, E_FAIL},
      {"=x", {}, {}, E_FAIL},
      {"=x y=1 =", {"y"}, {"1"}, E_FAIL},
      {"x=1 extra", {"x"}, {"1"}, E_FAIL},
      // Non-ASCII text is split like any other.
      {"caf\xC3\xA9=\xE2\x82\xAC \xF0\x9F\x98\x80", {"caf\xC3\xA9"}, {"\xE2\x82\xAC"}, E_FAIL},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Fresh lists for each case, since the parser appends and would otherwise carry names over.
    ZEMListValZEMUnicodeString names;
    ZEMListValZEMUnicodeString values;
    EXPECT_EQ(ParseAttributeString(U(c.text), names, values, U(" ")), c.result);
    EXPECT_EQ(Strings(names), c.names);
    EXPECT_EQ(Strings(values), c.values);
  }
}

TEST_F(AttributeString, AppendsToTheCallersLists)
{
  // The lists grow independently. "p q" adds two names and no value (3 and 1), then "k=v" adds one
  // to each (4 and 2), so equal positions in the two lists need not belong together.
  ZEMListValZEMUnicodeString names{U("kept")};
  ZEMListValZEMUnicodeString values{U("kept too")};
  EXPECT_EQ(ParseAttributeString(U("p q"), names, values, U(" ")), S_OK);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"kept", "p", "q"}));
  EXPECT_EQ(ParseAttributeString(U("k=v"), names, values, U(" ")), S_OK);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"kept", "p", "q", "k"}));
  EXPECT_EQ(Strings(values), (std::vector<std::string>{"kept too", "v"}));
}

TEST_F(AttributeString, OtherSeparatorsAndSeparatorsThatAreNotOneCharacter)
{
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  // The doubled and the trailing separator produce no empty members, just as repeated blanks do
  // not.
  EXPECT_EQ(ParseAttributeString(U("a=1;;b=2;"), names, values, U(";")), S_OK);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Strings(values), (std::vector<std::string>{"1", "2"}));

  // Here the separator itself is refused: even well-formed text fails and nothing is appended,
  // whereas a nameless member only costs that member.
  for (const char* separator : {"", "  ", ", "}) {
    SCOPED_TRACE(separator);
    for (const char* text : {"a b", "a=1 b=2"}) {
      ZEMListValZEMUnicodeString n;
      ZEMListValZEMUnicodeString v;
      EXPECT_EQ(ParseAttributeString(U(text), n, v, U(separator)), E_FAIL);
      EXPECT_EQ(n.Size(), 0);
      EXPECT_EQ(v.Size(), 0);
    }
  }
}

TEST_F(AttributeString, LongTextsAndZeroCharacters)
{
  // Many members, and a member that holds a zero character (kept whole).
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + " ";
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  EXPECT_EQ(ParseAttributeString(U(text.c_str()), names, values, U(" ")), S_OK);
  // An ASSERT, because the element reads below need the list to be this long.
  ASSERT_EQ(names.Size(), 5000);
  // List indices start at 1, so element 5000 is the last one, made by i = 4999.
  EXPECT_EQ(Utf8(names[5000]), "k4999");
  EXPECT_EQ(Utf8(values[5000]), "4999");

  ZEMListValZEMUnicodeString n;
  ZEMListValZEMUnicodeString v;
  // The explicit length 7 keeps both zero characters; without it the string would end at the first
  // zero and hold just "a". The checks compare code units with explicit lengths for the same
  // reason.
  EXPECT_EQ(ParseAttributeString(ZEMUnicodeString(std::u16string(u"a\0b=c\0d", 7)), n, v, U(" ")), S_OK);
  ASSERT_EQ(n.Size(), 1);
  EXPECT_EQ(n[1].Units(), std::u16string(u"a\0b", 3));
  EXPECT_EQ(v[1].Units(), std::u16string(u"c\0d", 3));
}

} // namespace
