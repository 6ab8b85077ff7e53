#include "ZEMQUVAttributeString.h"

#include "ZEMQUVStringUtilities.h"

namespace {
// The character between a member's name and its value.
constexpr ZEMUnicodeChar kNameValueSeparator = u'=';
} // namespace

HRESULT ParseAttributeString(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_names,
                             ZEMListValZEMUnicodeString& o_values, const ZEMUnicodeString& i_separator)
{
  if (i_text.SearchChar(kNameValueSeparator) < 0) return ZEMGetMembers(i_text, o_names, i_separator);

  ZEMListValZEMUnicodeString members;
  HRESULT result = ZEMGetMembers(i_text, members, i_separator);
  for (const ZEMUnicodeString& member : members) {
    const int position = member.SearchChar(kNameValueSeparator);
    if (position > 0) {
      o_names.Append(member.SubString(0, position));
      o_values.Append(member.SubString(position + 1));
    } else {
      // No name: the member is dropped, the others are still read.
      result = E_FAIL;
    }
  }
  return result;
}
