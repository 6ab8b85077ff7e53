#include "ZEMQUVStringUtilities.h"

#include <climits>
#include <cstdint>

#include "ZEMQUVCheck.h"
#include "ZEMSysEnvironment.h"

namespace {
// The decimal point of the attribute texts and the comma, built once (on
// first use, so that other start-up code may already call these functions).
const ZEMUnicodeString& DecimalPoint()
{
  static const ZEMUnicodeString s_decimalPoint(".");
  return s_decimalPoint;
}

const ZEMUnicodeString& Comma()
{
  static const ZEMUnicodeString s_comma(",");
  return s_comma;
}

// Calls i_add with each non-empty piece of i_units between occurrences of
// i_separator (one character); the last piece ends at the end of the text as
// if one more separator closed it. The callers pass a copy of their text: it
// may be an element of the very list or array the pieces go to, which
// appending (or emptying the array first) moves or frees.
template <class Add> void ForEachMember(const std::u16string& i_units, ZEMUnicodeChar i_separator, Add&& i_add)
{
  const size_t n = i_units.size();
  size_t start = 0;
  while (start <= n) {
    size_t end = i_units.find(i_separator, start);
    if (end == std::u16string::npos) end = n;
    if (end > start) i_add(ZEMUnicodeString(i_units.substr(start, end - start)));
    start = end + 1;
  }
}

ZEMUnicodeString LocalDecimalChar()
{
  ZEMUnicodeString decimalChar;
  ZEMSysGetLocalDecimalChar(decimalChar);
  return decimalChar;
}
} // namespace

HRESULT ZEMGetMembers(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_members,
                      const ZEMUnicodeString& i_separator)
{
  if (i_separator.GetLengthInChar() != 1) return E_FAIL;
  const std::u16string text = i_text.Units();
  const ZEMUnicodeChar separator = i_separator[0];
  ForEachMember(text, separator, [&](ZEMUnicodeString&& i_member) { o_members.Append(i_member); });
  return S_OK;
}

void ZEMQUVPutMembersInArray(const ZEMUnicodeString& i_text, ZEMQUVArray<ZEMUnicodeString>& o_members,
                             const ZEMUnicodeString& i_separator)
{
  const std::u16string text = i_text.Units();
  const bool oneCharacter = i_separator.GetLengthInChar() == 1;
  const ZEMUnicodeChar separator = i_separator[0];
  o_members.RemoveAll();
  if (!oneCharacter) return;
  ForEachMember(text, separator, [&](ZEMUnicodeString&& i_member) { o_members.Append(i_member); });
}

void ZEMQUVChangeDecimalPointToLocal(ZEMUnicodeString& io_text)
{
  io_text.ReplaceAll(DecimalPoint(), LocalDecimalChar());
}

void ZEMQUVChangeLocalPointToDecimal(ZEMUnicodeString& io_text)
{
  const ZEMUnicodeString decimalChar = LocalDecimalChar();
  if (io_text.SearchSubString(decimalChar) < 0) io_text.ReplaceAll(Comma(), DecimalPoint());
  io_text.ReplaceAll(decimalChar, DecimalPoint());
}

int ConvertQuvStyleVersionToInt(const ZEMUnicodeString& i_version)
{
  ZEMQUVArray<ZEMUnicodeString> members;
  ZEMQUVPutMembersInArray(i_version, members, DecimalPoint());
  if (members.GetLength() != 2) Check_TRUE_Failed__("members.GetLength()==2", __FILE__, __LINE__);

  // Copies: a bad index answers the array's shared default element.
  const ZEMUnicodeString floorText = members[0];
  const ZEMUnicodeString mantissaText = members[1];
  int floor = 0;
  int mantissa = 0;
  floorText.ConvertToNum(&floor);
  mantissaText.ConvertToNum(&mantissa);

  if (static_cast<unsigned int>(mantissa) >= 100u)
    Check_TRUE_Failed__("mantissa>=0 && mantissa<100", __FILE__, __LINE__);
  if (floor < 0) Check_TRUE_Failed__("floor>=0", __FILE__, __LINE__);

  // Computed wide and bounded, so that a huge floor cannot overflow.
  std::int64_t wide = static_cast<std::int64_t>(floor) * 100 + mantissa;
  if (wide > INT_MAX) wide = INT_MAX;
  if (wide < INT_MIN) wide = INT_MIN;
  const int themeVersion = static_cast<int>(wide);
  if (!(themeVersion > 0)) Check_TRUE_Failed__("themeVersion > 0", __FILE__, __LINE__);
  return themeVersion;
}
