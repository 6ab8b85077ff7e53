// The URL component validators: character classes, address pieces and the
// grammars, each with the exact explanation it appends on failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMQUVUrl.h"

namespace {

std::string U8(const ZEMUnicodeString& i_text)
{
  return i_text.ConvertToUTF8();
}
ZEMUnicodeString U(const std::string& i_utf8)
{
  return ZEMUnicodeString::BuildFromUTF8(i_utf8);
}

// The two class descriptions as messages quote them.
const std::string SD =
    "any character among \"!\", \"$\", \"&\", \"'\", \"(\", \")\", \"*\", \"+\", \",\", \";\", \"=\".";
const std::string UR = "alphanumerical character or any character among \"-\", \".\", \"_\", \"~\".";

// One grammar case: the text, whether it is accepted, and the explanation
// appended to an empty error string (empty when accepted).
struct GrammarCase
{
  std::string text;
  bool valid;
  std::string message;
};

typedef unsigned char (*Grammar)(const ZEMUnicodeString&, ZEMUnicodeString&);

void CheckGrammar(Grammar i_grammar, const std::vector<GrammarCase>& i_cases)
{
  for (const GrammarCase& c : i_cases) {
    SCOPED_TRACE(c.text);
    ZEMUnicodeString error;
    EXPECT_EQ(i_grammar(U(c.text), error), c.valid ? 1 : 0);
    EXPECT_EQ(U8(error), c.message);
  }
}

TEST(UrlCharacterClasses, SubDelimitersAreExactlyTheElevenCharacters)
{
  const std::u16string all = u"!$&'()*+,;=";
  for (char16_t c = 0; c < 0x180; ++c) {
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_EQ(ZEMQUVUrl::IsSubDelim(c), all.find(c) != std::u16string::npos ? 1 : 0);
  }
}

TEST(UrlCharacterClasses, UnreservedAreAsciiLettersDigitsAndFourMarks)
{
  for (char16_t c = 0; c < 0x180; ++c) {
    SCOPED_TRACE(static_cast<int>(c));
    const bool expected = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                          c == u'-' || c == u'.' || c == u'_' || c == u'~';
    EXPECT_EQ(ZEMQUVUrl::IsUnreserved(c), expected ? 1 : 0);
  }
  // Letters and digits of other scripts must come percent-encoded.
  EXPECT_EQ(ZEMQUVUrl::IsUnreserved(u'\u00e9'), 0);
  EXPECT_EQ(ZEMQUVUrl::IsUnreserved(u'\u0661'), 0);
  EXPECT_EQ(ZEMQUVUrl::IsUnreserved(u'\uff21'), 0);
}

TEST(UrlCharacterClasses, HexadecimalsAreDigitsAndAToFInBothCases)
{
  for (char16_t c = 0; c < 0x180; ++c) {
    SCOPED_TRACE(static_cast<int>(c));
    const bool expected = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    EXPECT_EQ(ZEMQUVUrl::IsHexadecimal(c), expected ? 1 : 0);
  }
  EXPECT_EQ(ZEMQUVUrl::IsHexadecimal(u'\uff10'), 0); // fullwidth zero
}

TEST(UrlAddressPieces, DecOctet)
{
  for (const char* text : {"0", "9", "10", "99", "199", "249", "255"})
    EXPECT_EQ(ZEMQUVUrl::IsDecOctet(text), 1) << text;
  for (const char* text : {"", "256", "300", "999", "01", "00", "001", "1000", "-1", "+1", " 1", "1 ", "1a", "0x1"})
    EXPECT_EQ(ZEMQUVUrl::IsDecOctet(text), 0) << text;
}

TEST(UrlAddressPieces, H16)
{
  struct Case
  {
    const char* text;
    unsigned char allowShort;
    unsigned char expected;
  };
  const Case cases[] = {{"12ab", 0, 1}, {"ABCD", 0, 1},  {"abc", 0, 0},   {"abc", 1, 1},  {"a", 1, 1},   {"", 1, 0},
                        {"", 0, 0},     {"12345", 1, 0}, {"12345", 0, 0}, {"12g4", 0, 0}, {"12g", 1, 0}, {":1", 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ZEMQUVUrl::IsH16(c.text, c.allowShort), c.expected) << c.text << " " << int(c.allowShort);
}

TEST(UrlAddressPieces, LS32IsAnIPV4AddressOrTwoFullGroups)
{
  for (const char* text : {"1.2.3.4", "255.0.0.255", "abcd:EF01", "0000:0000"})
    EXPECT_EQ(ZEMQUVUrl::IsLS32(text), 1) << text;
  for (const char* text : {"", "1.2.3", "256.1.1.1", "abc:ef01", "abcd:ef0", "abcd:ef01:1", ":", "abcd:"})
    EXPECT_EQ(ZEMQUVUrl::IsLS32(text), 0) << text;
}

TEST(UrlGrammars, IPV4Address)
{
  CheckGrammar(&ZEMQUVUrl::IsIPV4Address, {
                                              {"1.2.3.4", true, ""},
                                              {"0.0.0.0", true, ""},
                                              {"255.255.255.255", true, ""},
                                              {"", false, "0th octet must end with \".\" in \"\""},
                                              {"1", false, "0th octet must end with \".\" in \"1\""},
                                              {"1.2", false, "1th octet must end with \".\" in \"1.2\""},
                                              {"1.2.3", false, "2th octet must end with \".\" in \"1.2.3\""},
                                              {"01.2.3.4", false, "0th octet is wrong in \"01.2.3.4\""},
                                              {"1.256.3.4", false, "1th octet is wrong in \"1.256.3.4\""},
                                              {"1.2..4", false, "2th octet is wrong in \"1.2..4\""},
                                              {"1.2.3.", false, "Last octet is wrong in \"1.2.3.\""},
                                              {"1.2.3.4.5", false, "Last octet is wrong in \"1.2.3.4.5\""},
                                              {"1.2.3.x", false, "Last octet is wrong in \"1.2.3.x\""},
                                          });
}

TEST(UrlGrammars, IPV6Address)
{
  const std::string endWrong = "The end of your IPV6 address, after the last \":\", is wrong: it must be either a set "
                               "of four hexadecimals or an IPV4 address. Currently, it is \"";
  CheckGrammar(
      &ZEMQUVUrl::IsIPV6Address,
      {
          {"::1", true, ""},
          {"1::", true, ""},
          {"::", true, ""},
          {"1:2:3:4:5:6:7:8", true, ""},
          {"abcd:EF01:0:0:0:0:0:ffff", true, ""},
          {"1:2:3:4:5:6:1.2.3.4", true, ""},
          {"::ffff:1.2.3.4", true, ""},
          {"fe80::1:2", true, ""},
          {"::1:2:3:4:5:6", true, ""},
          {"1:2:3:4:5::", true, ""},
          // A final omission after six groups stands for the last two.
          {"1:2:3:4:5:6::", true, ""},
          {"::2:3:4:5:6:7", true, ""},
          {"1:2:3:4::1.2.3.4", true, ""},
          // Too short, with the count of missing groups.
          {"1:2:3", false,
           "The IPV6 address \"1:2:3\" is too short: 5 sets of four hexadecimals (with possible omissions) are "
           "missed."},
          {"1", false,
           "The IPV6 address \"1\" is too short: 7 sets of four hexadecimals (with possible omissions) are "
           "missed."},
          {"1.2.3.4", false,
           "The IPV6 address \"1.2.3.4\" is too short: 6 sets of four hexadecimals (with possible omissions) "
           "are missed."},
          // Omissions.
          {"1::2::3", false, "There cannot be more than one omission, ie. one \"::\" in the IPV6 address \"1::2::3\"."},
          {":::", false, "There cannot be more than one omission, ie. one \"::\" in the IPV6 address \":::\"."},
          {":1:2", false,
           "The IPV6 address \":1:2\" begins with an omission, so its second character should be \":\", as in "
           "\"::1234:A312\"."},
          {":1", false,
           "The IPV6 address \":1\" begins with an omission, so its second character should be \":\", as in "
           "\"::1234:A312\"."},
          // "::" must stand for at least two groups.
          {"1:2:3:4:5:6::7", false,
           "The IPV6 address \"1:2:3:4:5:6::7\" is too long: erase the omission sign \"::\" or a set of four "
           "decimals."},
          {"1:2:3:4:5:6:7::", false,
           "The IPV6 address \"1:2:3:4:5:6:7::\" is too long: erase the omission sign \"::\" or a set of four "
           "decimals."},
          {"::1:2:3:4:5:1.2.3.4", false,
           "The IPV6 address \"::1:2:3:4:5:1.2.3.4\" is too long: erase the omission sign \"::\" or a set of "
           "four decimals."},
          // More groups than an address holds, without an omission.
          {"1:2:3:4:5:6:7:8:9", false,
           "The IPV6 address \"1:2:3:4:5:6:7:8:9\" is too long: \"8:\" has not been parsed."},
          {"1:2:3:4:5:6:7:8:9:10", false,
           "The IPV6 address \"1:2:3:4:5:6:7:8:9:10\" is too long: \"8:9:\" has not been parsed."},
          {"1:2:3:4:5:6:7:1.2.3.4", false,
           "The IPV6 address \"1:2:3:4:5:6:7:1.2.3.4\" is too long: \"7:\" has not been parsed."},
          {"1:2:3:4:5:6:7:8::", false,
           "The IPV6 address \"1:2:3:4:5:6:7:8::\" is too long: erase the omission sign \"::\" or a set of four "
           "decimals."},
          {"1:2:3:4:5:6:7:8:9::", false,
           "The IPV6 address \"1:2:3:4:5:6:7:8:9::\" is too long: \"9::\" has not been parsed."},
          // Bad tail.
          {"1:2:3:4:5:6:7:g", false, endWrong + "g\"."},
          {"1::12345", false, "0th octet must end with \".\" in \"12345\" " + endWrong + "12345\"."},
          {"::1.2.3.256", false, "Last octet is wrong in \"1.2.3.256\" " + endWrong + "1.2.3.256\"."},
          {"1:", false,
           "The IPV6 address \"1:\" must end with a set of four hexadecimals (zeroes omission possible) or "
           "with \"::\"."},
          {"", false,
           "The IPV6 address \"\" must end with a set of four hexadecimals (zeroes omission possible) or with "
           "\"::\"."},
          // Bad group, counted from 0 (from 1 after a leading omission).
          {"1:zz:3:4:5:6:7:8", false, "1th set of four hexadecimals, \"zz\", is wrong in \"1:zz:3:4:5:6:7:8\""},
          {"12345::1", false, "0th set of four hexadecimals, \"12345\", is wrong in \"12345::1\""},
          {"::g:1", false, "1th set of four hexadecimals, \"g\", is wrong in \"::g:1\""},
      });
}

TEST(UrlGrammars, IPVFutureAddress)
{
  CheckGrammar(
      &ZEMQUVUrl::IsIPVFutureAddress,
      {
          {"v1.a", true, ""},
          {"v12.a-b:c~!", true, ""},
          {"v", false, "IPVFuture address cannot be shorter than 2 characters. Currently it is \"v\"."},
          {"", false, "IPVFuture address cannot be shorter than 2 characters. Currently it is \"\"."},
          {"x1.a", false, "IPVFuture address "},
          {"V1.a", false, "IPVFuture address "},
          {"v1a", false,
           "IPVFuture address must contain a \".\" separator after the initial \"v\" + version number. This "
           "address does not: \"v1a\"."},
          {"v.a", false,
           "IPVFuture address must contain the version number after the initial \"v\". This address does not: "
           "\"v.a\"."},
          {"v1x.a", false, "Version number is not correct in IPVFuture address \"v1x.a\"."},
          {"v1.", false, "Adress is missing in IPVFuture address \"v1.\" after version number and \".\" separator."},
          {"v1.a/b", false,
           "4th character is wrong in IPVFuture address \"v1.a/b\". It must be an unreserved character (" + UR +
               ") or a subdelimiter (" + SD + ") or a \":\"."},
      });
}

TEST(UrlGrammars, Hostname)
{
  const std::string unauthorized = "\" in hostname. Characters must be subdelimiters (" + SD +
                                   "), unreserved characters (" + UR +
                                   "), \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  const std::string percent = "Character \"%\" must be followed by two hexadecimal numbers in \"";
  CheckGrammar(&ZEMQUVUrl::IsHostname,
               {
                   {"", true, ""},
                   {"%41bc", true, ""},
                   {"example.com", true, ""},
                   {"a!$&'()*+,;=b-._~", true, ""},
                   {"999.1.1.1", true, ""},
                   // Percent sequences quote up to three characters from the "%".
                   {"ab%4", false, percent + "%4\"."},
                   {"ab%", false, percent + "%\"."},
                   {"%", false, percent + "%\"."},
                   {"a%zz", false, percent + "%zz\"."},
                   {"a%4gb", false, percent + "%4g\"."},
                   {"%%41", false, percent + "%%4\"."},
                   // Anything else, ":" included.
                   {"a:b", false, "Unauthorized character \":" + unauthorized},
                   {"a b", false, "Unauthorized character \" " + unauthorized},
                   {"a@b", false, "Unauthorized character \"@" + unauthorized},
                   {"caf\xc3\xa9", false, "Unauthorized character \"\xc3\xa9" + unauthorized},
                   // A character outside the basic plane is quoted whole.
                   {"a\xf0\x9f\x98\x80", false, "Unauthorized character \"\xf0\x9f\x98\x80" + unauthorized},
               });
}

TEST(UrlGrammars, QueryAndFragment)
{
  const std::string unauthorized = ". Characters must be subdelimiters (" + SD + "), unreserved characters (" + UR +
                                   "), \":\", \"/\", \"?\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  const std::string percent = "Character \"%\" must be followed by two hexadecimal numbers in hostname \"";
  CheckGrammar(&ZEMQUVUrl::IsQueryAndFragment, {
                                                   {"", true, ""},
                                                   {"a=b&c=d/e?f:g", true, ""},
                                                   {"%20x%7E", true, ""},
                                                   {"a@b", false, "Unauthorized character \"@" + unauthorized},
                                                   {"a#b", false, "Unauthorized character \"#" + unauthorized},
                                                   {"[x]", false, "Unauthorized character \"[" + unauthorized},
                                                   {"%4", false, percent + "%4\"."},
                                                   {"x%", false, percent + "%\"."},
                                               });
}

TEST(UrlGrammars, MessagesAreAppendedWithoutSeparator)
{
  ZEMUnicodeString error("before|");
  EXPECT_EQ(ZEMQUVUrl::IsIPV4Address("1.2", error), 0);
  EXPECT_EQ(ZEMQUVUrl::IsIPVFutureAddress("x1.a", error), 0);
  EXPECT_EQ(ZEMQUVUrl::IsHostname("ok", error), 1);
  EXPECT_EQ(U8(error), "before|1th octet must end with \".\" in \"1.2\"IPVFuture address ");
}

} // namespace
