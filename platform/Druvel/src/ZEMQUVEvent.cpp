/*
 * Gives an event its identity and checks event names. The CheckEventName overloads answer in
 * opposite senses: with a char pointer, nonzero means the name matches; with a ZEMUnicodeString,
 * null means the name is acceptable and text gives the reason it is not.
 */
#include "ZEMQUVEvent.h"

#include <cstring>

#include "ZEMUnicodeString.h"

ZEMQUVEvent::ZEMQUVEvent(const char* i_name, int i_propagation, const ZEMMetaClass* i_pArgumentType,
                         const ZEMMetaClass* i_pOwnerType)
    : _name(i_name ? i_name : ""), _propagation(i_propagation), _pArgumentType(i_pArgumentType),
      _pOwnerType(i_pOwnerType)
{
}

ZEMQUVEvent::~ZEMQUVEvent() = default;

int ZEMQUVEvent::CheckEventName(const char* i_name) const
{
  return (i_name && _name == i_name) ? 1 : 0;
}

namespace {
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
} // namespace

const char* ZEMQUVEvent::CheckEventName(const ZEMUnicodeString& i_name)
{
  const std::u16string& units = i_name.Units();
  // An empty name is accepted here, which also keeps units[0] below within bounds.
  if (units.empty()) return nullptr;
  // "_a1" passes, while "1a" gets the digit message.
  if (!IsLetter(units[0]))
    return IsDigit(units[0]) ? "a name cannot start with a digit" : "a name must start with a letter or '_'";
  for (char16_t c : units)
    if (!IsLetter(c) && !IsDigit(c)) return "a name may only hold letters, digits and '_'";
  return nullptr;
}
