// Help-markup formatting: the help catalogs write tooltip titles and help
// texts in a small XML-like markup; a tooltip shows plain text with line
// breaks, "- " bullets and menu paths joined by " > ".
#include <cstdio>

#include "ZEMMsgCatalog.h"
#include "ZEMQUV.h"
#include "ZEMSysEnvironment.h"

namespace {
// Set at load: formatted texts carry a marker so that testers can tell the
// texts that went through the help formatting.
const bool s_nlsTestMarker = ZEMGetEnv("ZEMNlsTest") != nullptr;

void Replace(ZEMUnicodeString& io_text, const char* i_old, const char* i_new)
{
  io_text.ReplaceAll(ZEMUnicodeString(i_old), ZEMUnicodeString(i_new));
}

void Remove(ZEMUnicodeString& io_text, const char* i_old) { io_text.ReplaceAll(ZEMUnicodeString(i_old), ZEMUnicodeString()); }

// Replaces i_old by i_new for as long as the text holds i_old (i_new must be
// shorter, so that this ends).
void ReplaceWhileFound(ZEMUnicodeString& io_text, const char* i_old, const char* i_new)
{
  const ZEMUnicodeString oldText(i_old), newText(i_new);
  while (io_text.SearchSubString(oldText) >= 0) io_text.ReplaceAll(oldText, newText);
}

const char* const kDroppedTags[] = {"<image>",  "</image>",  "<indexterm>", "</indexterm>", "<menucascade>",
                                    "</menucascade>", "<msgph>", "</msgph>", "<object>", "</object>",
                                    "<parmname>", "</parmname>", "<ph>", "</ph>", "<sub>", "</sub>",
                                    "<sup>", "</sup>"};
const char* const kDroppedInlineTags[] = {"<uicontrol>", "</uicontrol>", "<userinput>", "</userinput>",
                                          "<wintitle>",  "</wintitle>",  "<xref>",      "</xref>"};
} // namespace

void ZEMQUV::FormatNLSResource(ZEMUnicodeString& io_text)
{
  static const bool s_trace = ZEMGetEnv("QUV_NLS_RESOURCES") != nullptr;
  if (io_text.IsNull()) return;
  if (s_trace) std::printf("text to format for JUQ NLS resource : \"%s\"", io_text.ConvertToUTF8().c_str());

  ZEMUnicodeString text(io_text);
  // Whitespace: one blank between words, none at either end.
  Replace(text, "\n", " ");
  Replace(text, "\t", " ");
  ReplaceWhileFound(text, "  ", " ");
  if (text[0] == u' ') text = text.SubString(1);
  if (text.GetLengthInChar() > 0 && text[text.GetLengthInChar() - 1] == u' ')
    text = text.SubString(0, text.GetLengthInChar() - 1);

  // Paragraphs.
  Replace(text, "<p>", "\n");
  Replace(text, "\n ", "\n");
  Remove(text, "</p>");
  Remove(text, " <?\?>");
  Remove(text, "<?\?>");
  Replace(text, "?\?", "/p");

  // Unordered and ordered lists.
  Replace(text, "<li>", "\n- ");
  Remove(text, "</li>");
  Remove(text, "<ul>");
  ReplaceWhileFound(text, "</ul> ", "</ul>");
  Replace(text, "</ul>", "\n");
  Remove(text, "<ol>");
  ReplaceWhileFound(text, "</ol> ", "</ol>");
  Replace(text, "</ol>", "\n");

  Replace(text, "\n\n", "\n");
  while (text[0] == u'\n') text = text.SubString(1);
  Replace(text, "<p/>", "\n");

  for (const char* tag : kDroppedTags) Remove(text, tag);
  // Consecutive controls form a menu path.
  Replace(text, "</uicontrol><uicontrol>", " > ");
  for (const char* tag : kDroppedInlineTags) Remove(text, tag);
  Replace(text, "&lt;", "<");

  // The subscript two has no glyph in every tooltip font: the catalog says
  // what stands for it. Asked only when the text needs it.
  const ZEMUnicodeString subscriptTwo("&#8322;");
  if (text.SearchSubString(subscriptTwo) >= 0)
    text.ReplaceAll(subscriptTwo, ZEMMsgCatalog::BuildMessage("NonUnicodeTooltips", "NonUnicode.2.index", nullptr, 0,
                                                              ZEMUnicodeString(), nullptr));

  io_text = text;
  if (s_nlsTestMarker) io_text.Append(ZEMUnicodeString(" [NlsTest: xml resource]"));
  if (s_trace) std::printf("text formatted : \"%s\"", io_text.ConvertToUTF8().c_str());
}
