// URL values: splitting, part rules and their error entries, the rebuilt
// text, the two shapes under copy and assignment, equality, the box and the
// JSON writer.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ZEMBoxingOfZEMQUVUrl.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVValues.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCodedInputStream.h"
#include "ZEMQUVCodedOutputStream.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVUrl.h"
#include "ZEMQUVUrlCodecs.h"

namespace {

typedef ZEMQUVUrl::URLPart Part;
// The part's enumerator value also indexes Expected::parts, so the seven texts in each expectation
// have to be written in this order: scheme, user information, host, port, path, query, fragment.
const Part kParts[] = {ZEMQUVUrl::SCHEME, ZEMQUVUrl::USERINFO, ZEMQUVUrl::HOST,    ZEMQUVUrl::PORT,
                       ZEMQUVUrl::PATH,   ZEMQUVUrl::QUERY,    ZEMQUVUrl::FRAGMENT};

std::string U8(const ZEMUnicodeString& i_text)
{
  return i_text.ConvertToUTF8();
}
// Decoding is explicitly from UTF-8, so an escape pair such as "\xc3\xa9" arrives as one character
// and not as two.
ZEMUnicodeString U(const std::string& i_utf8)
{
  return ZEMUnicodeString::BuildFromUTF8(i_utf8);
}

// SD and UR are the character lists quoted inside the longer messages. They are spelled out here
// so that a changed wording in the messages makes the tests fail.
const std::string SD =
    "any character among \"!\", \"$\", \"&\", \"'\", \"(\", \")\", \"*\", \"+\", \",\", \";\", \"=\".";
const std::string UR = "alphanumerical character or any character among \"-\", \".\", \"_\", \"~\".";
// The next three messages concern the URL as a whole. They start with a line break but have no tab
// and no part name, and they appear in GetErrorMsg without an entry in any part's own message.
const std::string kNotEntirelyParsed = "\nURL parsing cannot continue. URL not entirely parsed.";
const std::string kNoScheme = "\nNo scheme delimiter \":\" found.";
const std::string kEmptyAuthority = "\n\"//\" cannot be present if authority is empty.";

// A part error entry as the error text holds it.
std::string Entry(const std::string& i_name, const std::string& i_text, const std::string& i_message)
{
  // The leading line break and tab belong to the entry. The full error text is therefore the plain
  // concatenation of entries, and the tests below build it with +.
  return "\n\t" + i_name + " [" + i_text + "] : " + i_message;
}

// What a URL with part tables must answer.
struct Expected
{
  std::string url;
  // An empty string here also means that IsValid must answer 1.
  std::string error;
  // A refused part is written as "", because its text is not kept; the refused text survives in
  // its error entry.
  std::array<std::string, 7> parts;
  std::map<Part, std::string> partErrors; // parts without entry have none
};

void CheckUrl(const ZEMQUVUrl& i_url, const Expected& i_expected)
{
  EXPECT_EQ(U8(i_url.GetURL()), i_expected.url);
  EXPECT_EQ(U8(i_url.GetErrorMsg()), i_expected.error);
  // Validity is not listed separately in the expectation: it has to agree with the error text, and
  // the same holds for each part below.
  EXPECT_EQ(i_url.IsValid(), i_expected.error.empty() ? 1 : 0);
  for (Part part : kParts) {
    SCOPED_TRACE(static_cast<int>(part));
    const std::string& text = i_expected.parts[part];
    EXPECT_EQ(U8(i_url.GetPart(part)), text);
    // HasPart is tied to the stored text, so it answers 0 for an absent part and for a refused one
    // alike. IsPartValid tells the two apart.
    EXPECT_EQ(i_url.HasPart(part), text.empty() ? 0 : 1);
    auto found = i_expected.partErrors.find(part);
    const std::string error = found == i_expected.partErrors.end() ? "" : found->second;
    EXPECT_EQ(U8(i_url.GetPartErrorMsg(part)), error);
    // An absent part without an entry counts as valid. "s:" for example has no host, yet its host
    // is valid.
    EXPECT_EQ(i_url.IsPartValid(part), error.empty() ? 1 : 0);
  }
}

// A URL without part tables: every part empty and refused as "URL is empty.".
void CheckWithoutTables(const ZEMQUVUrl& i_url, const std::string& i_error)
{
  EXPECT_EQ(U8(i_url.GetURL()), "");
  EXPECT_EQ(U8(i_url.GetErrorMsg()), i_error);
  // The whole can be valid while each part is refused: a default URL has no error text, but its
  // parts still answer "URL is empty.".
  EXPECT_EQ(i_url.IsValid(), i_error.empty() ? 1 : 0);
  for (Part part : kParts) {
    EXPECT_EQ(U8(i_url.GetPart(part)), "");
    EXPECT_EQ(i_url.HasPart(part), 0);
    // The part message has no leading line break, unlike the "\nURL is empty." that GetErrorMsg
    // gives for an empty text.
    EXPECT_EQ(U8(i_url.GetPartErrorMsg(part)), "URL is empty.");
    EXPECT_EQ(i_url.IsPartValid(part), 0);
  }
  // The two slashes are returned even though there is nothing to put after them, while the
  // relative URL is empty.
  EXPECT_EQ(U8(i_url.GetAuthority()), "//");
  EXPECT_EQ(U8(i_url.GetRelativeURL()), "");
}

// Everything observable of two URLs is the same.
void CheckSame(const ZEMQUVUrl& i_a, const ZEMQUVUrl& i_b)
{
  // Comparing the texts alone would miss differences in the error entries, which operator== does
  // not look at either.
  EXPECT_EQ(U8(i_a.GetURL()), U8(i_b.GetURL()));
  EXPECT_EQ(U8(i_a.GetErrorMsg()), U8(i_b.GetErrorMsg()));
  for (Part part : kParts) {
    EXPECT_EQ(U8(i_a.GetPart(part)), U8(i_b.GetPart(part)));
    EXPECT_EQ(U8(i_a.GetPartErrorMsg(part)), U8(i_b.GetPartErrorMsg(part)));
  }
}

struct TextCase
{
  std::string text;
  Expected expected;
};

void CheckTextCases(const std::vector<TextCase>& i_cases)
{
  for (const TextCase& c : i_cases) {
    SCOPED_TRACE("URL text: " + c.text);
    ZEMQUVUrl url(U(c.text));
    CheckUrl(url, c.expected);
    if (url.IsValid()) {
      // The canonical text reads back to the same parts.
      ZEMQUVUrl again(url.GetURL());
      CheckSame(url, again);
    }
  }
}

// --- Splitting and canonical text -----------------------------------------

TEST(UrlFromText, SplitsIntoSevenPartsAndRebuildsTheCanonicalText)
{
  CheckTextCases({
      {"scheme://user@host:8080/a/b?x=1#frag",
       {"scheme://user@host:8080/a/b?x=1#frag", "", {"scheme", "user", "host", "8080", "/a/b", "x=1", "frag"}, {}}},
      // Empty user information, port, query or fragment lose their delimiter.
      {"scheme://@host/", {"scheme://host/", "", {"scheme", "", "host", "", "/", "", ""}, {}}},
      {"s://host:", {"s://host", "", {"s", "", "host", "", "", "", ""}, {}}},
      {"s://h/p?#", {"s://h/p", "", {"s", "", "h", "", "/p", "", ""}, {}}},
      {"s:?#", {"s:", "", {"s", "", "", "", "", "", ""}, {}}},
      {"s://@", {"s:", "", {"s", "", "", "", "", "", ""}, {}}},
      {"s://:", {"s:", "", {"s", "", "", "", "", "", ""}, {}}},
      // The query's "/" does not end the authority.
      {"scheme://host?a=/b", {"scheme://host?a=/b", "", {"scheme", "", "host", "", "", "a=/b", ""}, {}}},
      {"scheme://[::1]:80/", {"scheme://[::1]:80/", "", {"scheme", "", "[::1]", "80", "/", "", ""}, {}}},
      {"s://[::1]", {"s://[::1]", "", {"s", "", "[::1]", "", "", "", ""}, {}}},
      {"s://[1:2:3:4:5:6::]/", {"s://[1:2:3:4:5:6::]/", "", {"s", "", "[1:2:3:4:5:6::]", "", "/", "", ""}, {}}},
      {"s://[v7.a:b]/", {"s://[v7.a:b]/", "", {"s", "", "[v7.a:b]", "", "/", "", ""}, {}}},
      {"s://1.2.3.4:1/", {"s://1.2.3.4:1/", "", {"s", "", "1.2.3.4", "1", "/", "", ""}, {}}},
      // Port without host, user information without host.
      {"s://:80/p", {"s://:80/p", "", {"s", "", "", "80", "/p", "", ""}, {}}},
      {"s://u:pw@", {"s://u:pw@", "", {"s", "u:pw", "", "", "", "", ""}, {}}},
      // No authority: the path may hold ":" and "@"; the scheme keeps its case.
      {"Mail+To.x-y:a:b@c", {"Mail+To.x-y:a:b@c", "", {"Mail+To.x-y", "", "", "", "a:b@c", "", ""}, {}}},
      {"s:a//b", {"s:a//b", "", {"s", "", "", "", "a//b", "", ""}, {}}},
      {"s:", {"s:", "", {"s", "", "", "", "", "", ""}, {}}},
      {"s:#a?b/c", {"s:#a?b/c", "", {"s", "", "", "", "", "", "a?b/c"}, {}}},
      {"s:/%41%7e", {"s:/%41%7e", "", {"s", "", "", "", "/%41%7e", "", ""}, {}}},
      // A port has no range limit.
      {"s://h:99999999999999999999999999/",
       {"s://h:99999999999999999999999999/", "", {"s", "", "h", "99999999999999999999999999", "/", "", ""}, {}}},
  });
}

TEST(UrlFromText, AuthorityAndRelativeUrl)
{
  ZEMQUVUrl full(U("scheme://user@host:8080/a/b?x=1#frag"));
  // The authority is put together from the accepted parts with their delimiters, and includes the
  // leading "//".
  EXPECT_EQ(U8(full.GetAuthority()), "//user@host:8080");
  // The relative URL is the URL text without the scheme and its ":".
  EXPECT_EQ(U8(full.GetRelativeURL()), "//user@host:8080/a/b?x=1#frag");

  EXPECT_EQ(U8(ZEMQUVUrl(U("scheme://@host/")).GetAuthority()), "//host");
  EXPECT_EQ(U8(ZEMQUVUrl(U("s://u@/")).GetAuthority()), "//u@");
  EXPECT_EQ(U8(ZEMQUVUrl(U("s://:1")).GetAuthority()), "//:1");
  // Without an authority the answer is still "//".
  EXPECT_EQ(U8(ZEMQUVUrl(U("s:/p")).GetAuthority()), "//");
  EXPECT_EQ(U8(ZEMQUVUrl(U("s:/p")).GetRelativeURL()), "/p");
  // A refused port is left out; the URL text stays as received.
  ZEMQUVUrl badPort(U("s://u@h:x/"));
  EXPECT_EQ(U8(badPort.GetAuthority()), "//u@h");
  // The authority and the relative URL come from different sources: "x" is missing from the first,
  // built from parts, but present in the second, cut from the received text.
  EXPECT_EQ(U8(badPort.GetRelativeURL()), "//u@h:x/");
  // Without a stored scheme the relative URL is the whole text.
  EXPECT_EQ(U8(ZEMQUVUrl(U("1s:x")).GetRelativeURL()), "1s:x");
  // A refused scheme is not stored, so "1s:" could not be cut off above. Here there is no ":" at
  // all, with the same effect.
  EXPECT_EQ(U8(ZEMQUVUrl(U("no/delimiter")).GetRelativeURL()), "no/delimiter");
}

// --- Refusals and their error entries -------------------------------------

TEST(UrlFromText, SchemeErrors)
{
  // A refused scheme does not stop the reading: "1s:x" still yields the path "x". An empty scheme,
  // as in ":x", gets an entry for the scheme part, whereas a text without ":" gets the general
  // message and leaves the scheme part without an error.
  CheckTextCases({
      {"1s:x",
       {"1s:x",
        Entry("SHEME", "1s", "First character must be alphabetic."),
        {"", "", "", "", "x", "", ""},
        {{ZEMQUVUrl::SCHEME, Entry("SHEME", "1s", "First character must be alphabetic.")}}}},
      {":x",
       {":x",
        Entry("SHEME", "", "A non-empty scheme is required."),
        {"", "", "", "", "x", "", ""},
        {{ZEMQUVUrl::SCHEME, Entry("SHEME", "", "A non-empty scheme is required.")}}}},
      {"s_x:y",
       {"s_x:y",
        Entry("SHEME", "s_x", "Characters must be alphabetic, digital, \"+\", \"-\" or \".\"."),
        {"", "", "", "", "y", "", ""},
        {{ZEMQUVUrl::SCHEME,
          Entry("SHEME", "s_x", "Characters must be alphabetic, digital, \"+\", \"-\" or \".\".")}}}},
      // Without ":" there is no scheme to refuse; the rest is still read.
      {"no-delimiter/path", {"no-delimiter/path", kNoScheme, {"", "", "", "", "no-delimiter/path", "", ""}, {}}},
      {"//h/p", {"//h/p", kNoScheme, {"", "", "h", "", "/p", "", ""}, {}}},
  });
}

TEST(UrlFromText, AuthorityErrors)
{
  // The piece begins with the quote that closes the refused character. The caller supplies the
  // opening quote and the character, here a space.
  const std::string userChars = "\". Characters must be subdelimiters (" + SD + "), unreserved characters (" + UR +
                                "), \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  // This introduction goes into the URL's error text only. The host's own message starts with the
  // detailed entry that follows it.
  const std::string hostIntro = "Your hostname or IPV4 address is not correct. If you meant to provide an IPV6 or "
                                "higher address, please use \"[...]\"";
  const std::string hostChars = "\" in hostname. Characters must be subdelimiters (" + SD +
                                "), unreserved characters (" + UR +
                                "), \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  // A name like "host" is accepted although it is no IPv4 address, so the octet message shows up
  // only when the hostname check has failed too. The two messages are joined without a space or
  // line break.
  const std::string hostError =
      Entry("HOST", "ho st", "0th octet must end with \".\" in \"ho st\"Unauthorized character \" " + hostChars);
  // An IPv6 address has eight sets; "1:2:3" supplies three and has no "::" to stand for the
  // others, so 8 - 3 = 5 are reported.
  const std::string ipv6Error =
      Entry("HOST", "[1:2:3]",
            "The IPV6 address \"1:2:3\" is too short: 5 sets of four hexadecimals (with possible omissions) are "
            "missed.");
  // Nothing stands between "v" and "." here, so the version number is absent. "[v7.a:b]" in the
  // splitting test is the accepted counterpart.
  const std::string futureError =
      Entry("HOST", "[v.a]",
            "IPVFuture address must contain the version number after the initial \"v\". This address does not: "
            "\"v.a\".");
  // Digits are the sole condition on a port; its size is not checked, as the long port in the
  // splitting test shows.
  const std::string portError = Entry("PORT", "ab", "Port must contain only digits.");

  CheckTextCases({
      {"scheme://", {"scheme://", kEmptyAuthority, {"scheme", "", "", "", "", "", ""}, {}}},
      {"s://us er@h/",
       {"s://us er@h/",
        Entry("USERINFO", "us er", "Unauthorized character \" " + userChars),
        {"s", "", "h", "", "/", "", ""},
        {{ZEMQUVUrl::USERINFO, Entry("USERINFO", "us er", "Unauthorized character \" " + userChars)}}}},
      {"s://u%4@h",
       {"s://u%4@h",
        Entry("USERINFO", "u%4", "Character \"%\" must be followed by two hexadecimal numbers in \"%4\"."),
        {"s", "", "h", "", "", "", ""},
        {{ZEMQUVUrl::USERINFO,
          Entry("USERINFO", "u%4", "Character \"%\" must be followed by two hexadecimal numbers in \"%4\".")}}}},
      // Two entries: the introduction, then both validators' messages run together.
      {"s://ho st/",
       {"s://ho st/",
        Entry("HOST", "ho st", hostIntro) + hostError,
        {"s", "", "", "", "/", "", ""},
        {{ZEMQUVUrl::HOST, hostError}}}},
      {"s://[1:2:3]/",
       {"s://[1:2:3]/",
        Entry("HOST", "[1:2:3]", "You did not provide a correct IPV6 address in your \"[...]\".") + ipv6Error,
        {"s", "", "", "", "/", "", ""},
        {{ZEMQUVUrl::HOST, ipv6Error}}}},
      {"s://[v.a]/",
       {"s://[v.a]/",
        Entry("HOST", "[v.a]", "You did not provide a correct IP version N, N>6 address in your \"[v...]\".") +
            futureError,
        {"s", "", "", "", "/", "", ""},
        {{ZEMQUVUrl::HOST, futureError}}}},
      // A refused port: the path still sees the accepted host.
      {"scheme://host:ab/",
       {"scheme://host:ab/", portError, {"scheme", "", "host", "", "/", "", ""}, {{ZEMQUVUrl::PORT, portError}}}},
      // "[" without "]": parsing stops after the host, the path is not read.
      {"s://[::1/p",
       {"s://[::1/p",
        "\nAn host that begins with \"[\" must finish with \"]\"." + kNotEntirelyParsed,
        {"s", "", "", "", "", "", ""},
        {}}},
      {"s://[::1",
       {"s://[::1", "\nAn host that begins with \"[\" must finish with \"]\".", {"s", "", "", "", "", "", ""}, {}}},
  });
}

TEST(UrlFromText, BracketedHostFollowedByAnythingButAPortIsRefused)
{
  // The character after "]" is not silently dropped: the text cannot be read
  // as host and port, so parsing stops with the general error.
  CheckTextCases({
      {"s://[::1]x80/", {"s://[::1]x80/", kNotEntirelyParsed, {"s", "", "[::1]", "", "", "", ""}, {}}},
      {"s://[::1]x", {"s://[::1]x", kNotEntirelyParsed, {"s", "", "[::1]", "", "", "", ""}, {}}},
      {"s://u@[::1]]:1", {"s://u@[::1]]:1", kNotEntirelyParsed, {"s", "u", "[::1]", "", "", "", ""}, {}}},
      // Nothing after "]": no port at all, nothing refused.
      {"s://[::1]?q", {"s://[::1]?q", "", {"s", "", "[::1]", "", "", "q", ""}, {}}},
      {"s://[::1]:", {"s://[::1]", "", {"s", "", "[::1]", "", "", "", ""}, {}}},
  });
}

TEST(UrlFromText, PathQueryAndFragmentErrors)
{
  const std::string pathChars = "\". Characters must be subdelimiters (" + SD + "), unreserved characters (" + UR +
                                "), \"/\", \"@\", \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  // Query and fragment share this wording. In their messages a full stop follows the refused
  // character directly, so this piece starts with "." where pathChars starts with a closing quote.
  const std::string queryChars = ". Characters must be subdelimiters (" + SD + "), unreserved characters (" + UR +
                                 "), \":\", \"/\", \"?\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  const std::string noAuthority =
      "The path of the URL cannot begin with \"//\" if the authority (user info, host and port) is empty.";
  const std::string pathSpace = Entry("PATH", "/a b", "Unauthorized character \" " + pathChars);
  const std::string pathPercent =
      Entry("PATH", "/a%zz", "Character \"%\" must be followed by two hexadecimal numbers in \"%zz\".");
  const std::string queryAt = Entry("QUERY", "a@b", "Unauthorized character \"@" + queryChars);
  // The fragment starts at the first "#" and runs to the end, so the second "#" is part of its
  // text and is refused there.
  const std::string fragmentHash = Entry("FRAGMENT", "a#b", "Unauthorized character \"#" + queryChars);

  // The last row shows that checking goes on after each refusal. Its error text holds entries for
  // scheme, host (two), port, path, query and fragment, in the order of the parts. The
  // empty-authority message is absent: the authority text was not empty, even though its host and
  // port were refused.
  CheckTextCases({
      {"s:////x",
       {"s:////x",
        kEmptyAuthority + Entry("PATH", "//x", noAuthority),
        {"s", "", "", "", "", "", ""},
        {{ZEMQUVUrl::PATH, Entry("PATH", "//x", noAuthority)}}}},
      {"s:/a b", {"s:/a b", pathSpace, {"s", "", "", "", "", "", ""}, {{ZEMQUVUrl::PATH, pathSpace}}}},
      {"s:/a%zz", {"s:/a%zz", pathPercent, {"s", "", "", "", "", "", ""}, {{ZEMQUVUrl::PATH, pathPercent}}}},
      {"s:?a@b", {"s:?a@b", queryAt, {"s", "", "", "", "", "", ""}, {{ZEMQUVUrl::QUERY, queryAt}}}},
      {"s:#a#b", {"s:#a#b", fragmentHash, {"s", "", "", "", "", "", ""}, {{ZEMQUVUrl::FRAGMENT, fragmentHash}}}},
      // Several refused parts: every entry in order, each part keeps its own.
      {"1://ho st:x/a b?a@b#a#b",
       {"1://ho st:x/a b?a@b#a#b",
        Entry("SHEME", "1", "First character must be alphabetic.") +
            Entry("HOST", "ho st",
                  "Your hostname or IPV4 address is not correct. If you meant to provide an IPV6 or higher address, "
                  "please use \"[...]\"") +
            Entry("HOST", "ho st",
                  "0th octet must end with \".\" in \"ho st\"Unauthorized character \" \" in hostname. Characters "
                  "must be subdelimiters (" +
                      SD + "), unreserved characters (" + UR +
                      "), \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.") +
            Entry("PORT", "x", "Port must contain only digits.") + pathSpace + queryAt + fragmentHash,
        {"", "", "", "", "", "", ""},
        {{ZEMQUVUrl::SCHEME, Entry("SHEME", "1", "First character must be alphabetic.")},
         {ZEMQUVUrl::HOST,
          Entry("HOST", "ho st",
                "0th octet must end with \".\" in \"ho st\"Unauthorized character \" \" in hostname. Characters "
                "must be subdelimiters (" +
                    SD + "), unreserved characters (" + UR +
                    "), \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.")},
         {ZEMQUVUrl::PORT, Entry("PORT", "x", "Port must contain only digits.")},
         {ZEMQUVUrl::PATH, pathSpace},
         {ZEMQUVUrl::QUERY, queryAt},
         {ZEMQUVUrl::FRAGMENT, fragmentHash}}}},
  });
}

TEST(UrlFromText, OutsideInputNeverBreaksConstruction)
{
  const std::string pathChars = "\". Characters must be subdelimiters (" + SD + "), unreserved characters (" + UR +
                                "), \"/\", \"@\", \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  // This prefix ends with an opening quote. What follows is the "%" with at most two more
  // characters, so "%" alone is quoted as "%" and "s:%4" as "%4".
  const std::string percent = "Character \"%\" must be followed by two hexadecimal numbers in \"";
  // In ":///?#" the authority between "//" and the next "/" is empty, the path is "/", and query
  // and fragment are empty without being an error. The last rows expect a non-ASCII character to
  // be quoted whole, including one outside the Basic Multilingual Plane, which takes two units in
  // UTF-16.
  CheckTextCases({
      // Lone delimiters.
      {":",
       {":",
        Entry("SHEME", "", "A non-empty scheme is required."),
        {"", "", "", "", "", "", ""},
        {{ZEMQUVUrl::SCHEME, Entry("SHEME", "", "A non-empty scheme is required.")}}}},
      {"/", {"/", kNoScheme, {"", "", "", "", "/", "", ""}, {}}},
      {"?", {"?", kNoScheme, {"", "", "", "", "", "", ""}, {}}},
      {"#", {"#", kNoScheme, {"", "", "", "", "", "", ""}, {}}},
      {"@", {"@", kNoScheme, {"", "", "", "", "@", "", ""}, {}}},
      {"//", {"//", kNoScheme + kEmptyAuthority, {"", "", "", "", "", "", ""}, {}}},
      {"[",
       {"[",
        kNoScheme + Entry("PATH", "[", "Unauthorized character \"[" + pathChars),
        {"", "", "", "", "", "", ""},
        {{ZEMQUVUrl::PATH, Entry("PATH", "[", "Unauthorized character \"[" + pathChars)}}}},
      // Every component empty.
      {":///?#",
       {":///?#",
        Entry("SHEME", "", "A non-empty scheme is required.") + kEmptyAuthority,
        {"", "", "", "", "/", "", ""},
        {{ZEMQUVUrl::SCHEME, Entry("SHEME", "", "A non-empty scheme is required.")}}}},
      // Truncated percent escapes quote what there is, never past the end.
      {"%",
       {"%",
        kNoScheme + Entry("PATH", "%", percent + "%\"."),
        {"", "", "", "", "", "", ""},
        {{ZEMQUVUrl::PATH, Entry("PATH", "%", percent + "%\".")}}}},
      {"s:%4",
       {"s:%4",
        Entry("PATH", "%4", percent + "%4\"."),
        {"s", "", "", "", "", "", ""},
        {{ZEMQUVUrl::PATH, Entry("PATH", "%4", percent + "%4\".")}}}},
      {"s://u%@h",
       {"s://u%@h",
        Entry("USERINFO", "u%", percent + "%\"."),
        {"s", "", "h", "", "", "", ""},
        {{ZEMQUVUrl::USERINFO, Entry("USERINFO", "u%", percent + "%\".")}}}},
      // Non-ASCII characters are refused where they stand.
      {"\xc3\xa9:x",
       {"\xc3\xa9:x",
        Entry("SHEME", "\xc3\xa9", "First character must be alphabetic."),
        {"", "", "", "", "x", "", ""},
        {{ZEMQUVUrl::SCHEME, Entry("SHEME", "\xc3\xa9", "First character must be alphabetic.")}}}},
      {"s:/\xf0\x9f\x98\x80",
       {"s:/\xf0\x9f\x98\x80",
        Entry("PATH", "/\xf0\x9f\x98\x80", "Unauthorized character \"\xf0\x9f\x98\x80" + pathChars),
        {"s", "", "", "", "", "", ""},
        {{ZEMQUVUrl::PATH,
          Entry("PATH", "/\xf0\x9f\x98\x80", "Unauthorized character \"\xf0\x9f\x98\x80" + pathChars)}}}},
  });

  // A non-ASCII host only needs to be refused with a readable entry.
  ZEMQUVUrl host(U("s://h\xc3\xa9/"));
  EXPECT_EQ(host.IsValid(), 0);
  EXPECT_EQ(host.IsPartValid(ZEMQUVUrl::HOST), 0);
  EXPECT_EQ(U8(host.GetPart(ZEMQUVUrl::HOST)), "");
  // Only the hostname message is searched for, so the wording that the IPv4 check puts before it
  // is not fixed by this test.
  EXPECT_NE(U8(host.GetPartErrorMsg(ZEMQUVUrl::HOST)).find("Unauthorized character \"\xc3\xa9\" in hostname."),
            std::string::npos);
}

TEST(UrlFromText, EmptyTextHasNoPartTables)
{
  // The braces are needed: with parentheses the line would declare a function named url instead of
  // an object.
  ZEMQUVUrl url{ZEMUnicodeString()};
  CheckWithoutTables(url, "\nURL is empty.");
}

// --- From seven parts -------------------------------------------------------

TEST(UrlFromParts, BuildsTheTextFromAcceptedParts)
{
  // The seven arguments follow the same order as kParts. The text is assembled from them, and must
  // be the one that parsing would accept and keep unchanged.
  ZEMQUVUrl full("s", "u", "h", "80", "/p", "q", "f");
  CheckUrl(full, {"s://u@h:80/p?q#f", "", {"s", "u", "h", "80", "/p", "q", "f"}, {}});
  EXPECT_EQ(full, ZEMQUVUrl(U("s://u@h:80/p?q#f")));

  CheckUrl(ZEMQUVUrl("s", "", "", "", "", "", ""), {"s:", "", {"s", "", "", "", "", "", ""}, {}});
  // A port is enough to make an authority, so "//" is written before ":80" although there is no
  // host. With only a scheme, as in the line above, no "//" appears.
  CheckUrl(ZEMQUVUrl("s", "", "", "80", "", "", ""), {"s://:80", "", {"s", "", "", "80", "", "", ""}, {}});
  // A path starting with "//" is accepted because the host separates it from the authority's own
  // slashes.
  CheckUrl(ZEMQUVUrl("s", "", "h", "", "//x", "", ""), {"s://h//x", "", {"s", "", "h", "", "//x", "", ""}, {}});
}

// Parts given one by one have no received text to fall back on. One refused part therefore leaves
// GetURL empty, while the accepted parts can still be read.
TEST(UrlFromParts, RefusedPartsLeaveTheTextEmpty)
{
  const std::string schemeError = Entry("SHEME", "", "A non-empty scheme is required.");
  CheckUrl(ZEMQUVUrl("", "", "h", "", "", "", ""),
           {"", schemeError, {"", "", "h", "", "", "", ""}, {{ZEMQUVUrl::SCHEME, schemeError}}});

  const std::string pathNeedsSlash = Entry("PATH", "p",
                                           "The path of the URL must begin with \"/\" or be empty if there is an "
                                           "authority (user info, host or port).");
  CheckUrl(ZEMQUVUrl("s", "", "h", "", "p", "", ""),
           {"", pathNeedsSlash, {"s", "", "h", "", "", "", ""}, {{ZEMQUVUrl::PATH, pathNeedsSlash}}});

  // A bracket error from parts is a single entry for the host, equal in the URL's and the part's
  // message. The parser uses a general message for the same text and may stop there.
  const std::string bracket = Entry("HOST", "[::1", "If host begins with \"[\", it must finish with \"]\".");
  CheckUrl(ZEMQUVUrl("s", "", "[::1", "", "", "", ""),
           {"", bracket, {"s", "", "", "", "", "", ""}, {{ZEMQUVUrl::HOST, bracket}}});
  // A single "[" is both first and last character, and must not be taken for a closed pair.
  const std::string lone = Entry("HOST", "[", "If host begins with \"[\", it must finish with \"]\".");
  CheckUrl(ZEMQUVUrl("s", "", "[", "", "", "", ""),
           {"", lone, {"s", "", "", "", "", "", ""}, {{ZEMQUVUrl::HOST, lone}}});

  // The path rule sees only accepted parts: with the host refused there is
  // no authority, so a relative path is accepted.
  ZEMQUVUrl refusedHost("s", "", "a b", "", "p", "", "");
  // The checks here are on single parts instead of CheckUrl, since the host's message is not the
  // point of this case.
  EXPECT_EQ(refusedHost.IsPartValid(ZEMQUVUrl::HOST), 0);
  EXPECT_EQ(refusedHost.IsPartValid(ZEMQUVUrl::PATH), 1);
  EXPECT_EQ(U8(refusedHost.GetPart(ZEMQUVUrl::PATH)), "p");
  EXPECT_EQ(U8(refusedHost.GetURL()), "");
}

TEST(UrlFromParts, SevenEmptyPartsHaveNoPartTables)
{
  // All parts empty is treated like an empty text, not as a missing scheme: the parts answer "URL
  // is empty." and there is no scheme entry.
  ZEMQUVUrl url("", "", "", "", "", "", "");
  CheckWithoutTables(url, "\nURL is empty.");
}

// --- Value semantics ----------------------------------------------------------

TEST(UrlValue, DefaultUrlIsValidWithoutPartTables)
{
  // It has the same shape as a URL made from an empty text, but with no error: having no value yet
  // is valid, receiving an empty text is not.
  ZEMQUVUrl url;
  CheckWithoutTables(url, "");
}

TEST(UrlValue, CopyAndAssignmentKeepTheShape)
{
  // The port "x" is refused on purpose, so that copies have an error entry to carry over besides
  // the part texts.
  const ZEMQUVUrl parsed(U("s://u@h:x/p?q#f"));
  const ZEMQUVUrl empty;

  ZEMQUVUrl copy(parsed);
  CheckSame(copy, parsed);
  ZEMQUVUrl copyOfEmpty(empty);
  CheckWithoutTables(copyOfEmpty, "");

  // A parsed URL assigned a default one loses its part tables, and back.
  ZEMQUVUrl target(U("a://b/"));
  // The target had part tables and the source has none, so they must go. A leftover table would
  // still answer with "a" or "b".
  target = empty;
  CheckWithoutTables(target, "");
  target = parsed;
  CheckSame(target, parsed);

  // Assignment between two URLs with tables replaces every part.
  ZEMQUVUrl other(U("x://y:1/z"));
  other = parsed;
  CheckSame(other, parsed);
  // The old port "1" has to be cleared although the source's port is empty. An assignment that
  // skipped empty parts would leave it behind.
  EXPECT_EQ(U8(other.GetPart(ZEMQUVUrl::PORT)), "");

  // Going through a reference makes this a self-assignment that compilers do not warn about. An
  // assignment that freed its old content before copying would lose the value here.
  ZEMQUVUrl& self = other;
  other = self;
  CheckSame(other, parsed);

  // A copy owns its strings and tables.
  ZEMQUVUrl* pSource = new ZEMQUVUrl(U("s://h/p"));
  ZEMQUVUrl kept(*pSource);
  // The source is destroyed before the copy is read, so a copy that merely shared its pointers
  // would now read freed memory.
  delete pSource;
  CheckUrl(kept, {"s://h/p", "", {"s", "", "h", "", "/p", "", ""}, {}});
}

TEST(UrlValue, EqualityComparesTheTextsOnly)
{
  // A default URL equals a URL made from refused parts: both texts are empty.
  EXPECT_EQ(ZEMQUVUrl() == ZEMQUVUrl("", "", "a b", "", "", "", ""), 1);
  // operator!= is checked on the same pair, so that the two operators are seen to give opposite
  // answers.
  EXPECT_EQ(ZEMQUVUrl() != ZEMQUVUrl("", "", "a b", "", "", "", ""), 0);
  // Different texts with the same canonical form.
  EXPECT_EQ(ZEMQUVUrl(U("s://@h/")) == ZEMQUVUrl(U("s://h/")), 1);
  // Refused texts stay as received.
  EXPECT_EQ(ZEMQUVUrl(U("s://h:x")) == ZEMQUVUrl(U("s://h:y")), 0);
  EXPECT_EQ(ZEMQUVUrl(U("s://h:x")) != ZEMQUVUrl(U("s://h:y")), 1);
  // The scheme keeps its case, so does the comparison.
  EXPECT_EQ(ZEMQUVUrl(U("S:x")) == ZEMQUVUrl(U("s:x")), 0);
}

// --- Box and JSON writer ------------------------------------------------------

class UrlBoxTest : public ZEMQUVReportTest
{
};

TEST_F(UrlBoxTest, BoxHoldsACopyAndComparesTexts)
{
  // The refused port gives the URL an error entry, which CheckSame below expects to survive boxing
  // and unboxing.
  const ZEMQUVUrl url(U("s://u@h:x/p"));
  ZEMBaseUnknown_var box = ZEMBoxingOfZEMQUVUrl::Box(url);
  ASSERT_TRUE(box);

  ZEMQUVUrl out;
  EXPECT_EQ(ZEMBoxingOfZEMQUVUrl::Unbox(box, out), S_OK);
  CheckSame(out, url);

  // box stays in scope for as long as the raw pointer pBox is used.
  ZEMBoxingOfZEMQUVUrl* pBox = ZEMBoxingOfZEMQUVUrl::Cast(box.get());
  ASSERT_NE(pBox, nullptr);
  EXPECT_STREQ(pBox->GetType(), "ZEMQUVUrl");
  ZEMIQUVValues_var values(box.get());
  ASSERT_TRUE(values);
  EXPECT_STREQ(values->GetType(), "ZEMQUVUrl");
  EXPECT_TRUE(box->IsAKindOf("ZEMIQUVValues"));
  // The argument is a separate box made from the same text, so a comparison of object identity
  // would fail here.
  EXPECT_EQ(pBox->Equals(ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl(U("s://u@h:x/p")))), 1);
  EXPECT_EQ(pBox->Equals(ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl(U("s://u@h:y/p")))), 0);
  // Same text, other class: not equal.
  EXPECT_EQ(pBox->Equals(ZEMBoxingOfZEMUnicodeString::Box(U("s://u@h:x/p"))), 0);
  // An empty handle is a permitted argument and simply compares as not equal.
  EXPECT_EQ(pBox->Equals(ZEMBaseUnknown_var()), 0);

  // A string box does not unbox as a URL; the output is untouched.
  ZEMQUVUrl untouched(U("k:eep"));
  EXPECT_EQ(ZEMBoxingOfZEMQUVUrl::Unbox(ZEMBoxingOfZEMUnicodeString::Box(U("s:x")), untouched), E_FAIL);
  EXPECT_EQ(ZEMBoxingOfZEMQUVUrl::Unbox(ZEMBaseUnknown_var(), untouched), E_FAIL);
  EXPECT_EQ(U8(untouched.GetURL()), "k:eep");
  // A wrong or empty box is answered by the return code alone; none of the calls above may have
  // produced a report.
  EXPECT_EQ(reports.Count(), 0u);
}

// Neither binary direction is available for URL boxes. Writing returns 0 and reading returns a
// null pointer, and each makes exactly one report, with different wording.
TEST_F(UrlBoxTest, BinaryStubsReport)
{
  ZEMBaseUnknown_var box = ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl(U("s:x")));
  ZEMQUVArrayOutputStream bytes;
  ZEMQUVCodedOutputStream out(&bytes);
  EXPECT_EQ(ZEMBoxingOfZEMQUVUrl::Cast(box.get())->BinaryStream(out), 0);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].message, "Not impl");

  // The reader is reached by its exported name, as a lookup at run time would do it, and not
  // through a declaration in a header.
  LibraryHandler h = ZEMGetEntryPoint("Brannox", "ZEMQUVZEMQUVUrlBinaryUnstreamer");
  ASSERT_NE(h.function, nullptr);
  // An empty source is sufficient, because the call is expected to return null whatever the stream
  // holds.
  ZEMQUVArrayInputStream source(nullptr, 0, ZEMQUVArrayInputStream::Copy);
  ZEMQUVCodedInputStream in(&source);
  // The report from BinaryStream is still in the collector and would make the count below 2.
  reports.Clear();
  // The lookup yields an untyped address, so this cast has to match the exported function's real
  // signature; the compiler cannot check it.
  auto unstream = reinterpret_cast<ZEMBoxingOfZEMQUVUrl* (*)(ZEMQUVCodedInputStream&)>(h.function);
  EXPECT_EQ(unstream(in), nullptr);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].message, "Not yet implemented");
  EXPECT_NE(ZEMGetEntryPoint("Brannox", "CreateBOAZEMIQUVValuesZEMBoxingOfZEMQUVUrl").function, nullptr);
}

TEST(UrlJsonBuilder, WritesTheUrlTextOfAUrlBoxOnly)
{
  LibraryHandler h = ZEMGetEntryPoint("Brannox", "ZEMQUVUrlJsonBuilder");
  ASSERT_NE(h.function, nullptr);
  // The name must lead to the very function this test calls directly, so the direct calls below
  // also speak for the exported one.
  EXPECT_EQ(h.function, reinterpret_cast<void*>(&ZEMQUVUrlJsonBuilder));

  // The old object lets the test see that the writer replaces the output and does not add to it.
  nlohmann::json out = {{"old", 1}};
  EXPECT_EQ(ZEMQUVUrlJsonBuilder(ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl(U("s://@h\xc3\xa9/"))), out), S_OK);
  // A refused URL keeps its text as received, UTF-8 in JSON.
  EXPECT_EQ(out, nlohmann::json("s://@h\xc3\xa9/"));
  // This host is accepted, so the canonical text is written and the empty user information loses
  // its "@". In the refused URL above the "@" stays.
  EXPECT_EQ(ZEMQUVUrlJsonBuilder(ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl(U("s://@h/"))), out), S_OK);
  EXPECT_EQ(out, nlohmann::json("s://h/"));
  // A default URL becomes an empty JSON string, not null.
  EXPECT_EQ(ZEMQUVUrlJsonBuilder(ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl()), out), S_OK);
  EXPECT_EQ(out, nlohmann::json(""));

  // Anything but a URL box: failure, output untouched.
  nlohmann::json kept = {{"old", 1}};
  EXPECT_EQ(ZEMQUVUrlJsonBuilder(ZEMBoxingOfZEMUnicodeString::Box(U("s:x")), kept), E_FAIL);
  EXPECT_EQ(ZEMQUVUrlJsonBuilder(ZEMBaseUnknown_var(), kept), E_FAIL);
  EXPECT_EQ(kept, (nlohmann::json{{"old", 1}}));
}

// A URL property is written to JSON by the type its box reports, which the
// dictionary declares; the writer stays exported under "Url" as well.
TEST(UrlJsonBuilder, IsFoundByTheTypeNameOfUrlBoxes)
{
  // The assertion ends the test early with a hint on how to run it, instead of letting the lookups
  // below fail for want of the variable.
  ASSERT_NE(std::getenv("ZEMInstallPath"), nullptr) << "run through CTest: ZEMInstallPath names the test root";
  const ZEMBaseUnknown_var box = ZEMBoxingOfZEMQUVUrl::Box(ZEMQUVUrl(U("https://example.org/a?b=c")));
  const ZEMIQUVValues_var values(box.get());
  ASSERT_FALSE(values.IsNull());
  // The name reported by the box is used for all lookups below, so the test follows the path from
  // a boxed value to its writer instead of assuming the name.
  const std::string type = values->GetType();
  EXPECT_EQ(type, "ZEMQUVUrl");
  // The type name first has to resolve to the library that holds the writer.
  EXPECT_EQ(ZEMQUVStream::GetLibFactory(U(type.c_str())).ConvertToUTF8(), "Brannox");

  nlohmann::json out = "old";
  // The same result as from a direct call is expected, now with the writer found through the type
  // name.
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U(type.c_str()), box, out), S_OK);
  EXPECT_EQ(out, nlohmann::json("https://example.org/a?b=c"));
  // Another value under the URL type: the writer's failure, JSON null.
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(U(type.c_str()), ZEMBoxingOfZEMUnicodeString::Box(U("x")), out),
            E_FAIL);
  // Here a failure does overwrite the output: "old" must not survive and the URL from the call
  // before must not either. The writer called directly leaves its output untouched.
  EXPECT_TRUE(out.is_null());

  // Both export names have to stay available, since a lookup by either one must find a function.
  EXPECT_NE(ZEMGetEntryPoint("Brannox", "ZEMQUVUrlJsonBuilder").function, nullptr);
  EXPECT_NE(ZEMGetEntryPoint("Brannox", "ZEMQUVZEMQUVUrlJsonBuilder").function, nullptr);
}

} // namespace
