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

// Calls i_add with each non-empty piece of i_text between occurrences of
// i_separator (one character). The text is walked in place: the last piece
// ends at the end of the text as if one more separator closed it.
template <class Add> void ForEachMember(const ZEMUnicodeString& i_text, ZEMUnicodeChar i_separator, Add&& i_add)
{
  const std::u16string& units = i_text.Units();
  const size_t n = units.size();
  size_t start = 0;
  while (start <= n) {
    size_t end = units.find(i_separator, start);
    if (end == std::u16string::npos) end = n;
    if (end > start) i_add(ZEMUnicodeString(units.substr(start, end - start)));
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
  ForEachMember(i_text, i_separator[0], [&](ZEMUnicodeString&& i_member) { o_members.Append(i_member); });
  return S_OK;
}

void ZEMQUVPutMembersInArray(const ZEMUnicodeString& i_text, ZEMQUVArray<ZEMUnicodeString>& o_members,
                             const ZEMUnicodeString& i_separator)
{
  o_members.RemoveAll();
  if (i_separator.GetLengthInChar() != 1) return;
  ForEachMember(i_text, i_separator[0], [&](ZEMUnicodeString&& i_member) { o_members.Append(i_member); });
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
