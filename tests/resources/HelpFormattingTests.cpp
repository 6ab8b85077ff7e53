// Help-markup formatting of tooltip texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ResourcesTestSupport.h"
#include "ZEMQUV.h"

namespace {
std::string Format(const std::string& i_text)
{
  ZEMUnicodeString text = ZEMUnicodeString::BuildFromUTF8(i_text);
  ZEMQUV::FormatNLSResource(text);
  return text.ConvertToUTF8();
}

struct FormatCase
{
  const char* input;
  const char* output;
};

const FormatCase kCases[] = {
    // Whitespace: line breaks and tabs become blanks, runs of blanks one
    // blank, one blank trimmed at each end.
    {"  Save  the\tfile ", "Save the file"},
    {"a\n\n\tb", "a b"},
    {"", ""},
    {" ", ""},
    // Paragraphs.
    {"<p>First</p><p>Second</p>", "First\nSecond"},
    {"One<p/>Two", "One\nTwo"},
    {"x <p> y", "x \ny"},
    {"a <?\?>b<?\?>c", "abc"},
    {"a?\?b", "a/pb"},
    // Lists: blanks around list tags stay, except the one right after the
    // end of a list.
    {"<ul><li>One</li><li>Two</li></ul>", "- One\n- Two\n"},
    {"<ul> <li>One</li> </ul> end", " \n- One \nend"},
    {"<ol><li>A</li></ol>  after", "- A\nafter"},
    // "\n\n" is folded once, not repeatedly.
    {"a<p><p><p>b", "a\n\nb"},
    {"<p><p>x", "x"},
    // Menu paths and dropped markup.
    {"Click <uicontrol>File</uicontrol><uicontrol>Save</uicontrol>", "Click File > Save"},
    {"<ph>Use</ph> <parmname>x</parmname> <sub>1</sub><sup>2</sup> <image></image><xref>ref</xref>",
     "Use x 12 ref"},
    {"<wintitle>W</wintitle> <userinput>u</userinput> <menucascade>m</menucascade> <msgph>p</msgph>",
     "W u m p"},
    {"<indexterm>i</indexterm><object>o</object>", "io"},
    {"&lt;none>", "<none>"},
    // Unknown tags and other entities stay.
    {"<b>bold</b> &amp;", "<b>bold</b> &amp;"},
    // Non-ASCII text passes unchanged.
    {"Größe <p>übernehmen", "Größe \nübernehmen"},
};
} // namespace

TEST(HelpFormatting, TableOfTexts)
{
  for (const FormatCase& c : kCases) EXPECT_EQ(Format(c.input), c.output) << "input: \"" << c.input << "\"";
}

class HelpFormattingCatalog : public CatalogTest
{
};

TEST_F(HelpFormattingCatalog, SubscriptTwoComesFromTheCatalog)
{
  EXPECT_EQ(Format("CO&#8322; level"), "CO level"); // no catalog: removed
  Messages("NonUnicodeTooltips", "NonUnicode.2.index = _2\n");
  EXPECT_EQ(Format("CO&#8322; and H&#8322;O"), "CO_2 and H_2O");
}

// With ZEMNlsTest set at load (a run of its own).
TEST(ResourcesNlsTest, FormattedTextsCarryTheMarker)
{
  if (!std::getenv("ZEMNlsTest")) GTEST_SKIP() << "needs ZEMNlsTest";
  EXPECT_EQ(Format("Open"), "Open [NlsTest: xml resource]");
  EXPECT_EQ(Format("<p>Open</p>"), "Open [NlsTest: xml resource]");
  EXPECT_EQ(Format(""), "");
}

// With QUV_NLS_RESOURCES set before the first formatting (a run of its own).
TEST(ResourcesNlsTrace, TracesTheTextBeforeAndAfter)
{
  if (!std::getenv("QUV_NLS_RESOURCES")) GTEST_SKIP() << "needs QUV_NLS_RESOURCES";
  testing::internal::CaptureStdout();
  EXPECT_EQ(Format(""), "");
  EXPECT_EQ(Format("<p>Hi</p>"), "Hi");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "text to format for JUQ NLS resource : \"<p>Hi</p>\"text formatted : \"Hi\"");
}
