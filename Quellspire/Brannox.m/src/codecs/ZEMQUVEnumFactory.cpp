// The shared body of the enumeration codecs.
#include "ZEMQUVEnumFactory.h"

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfint.h"

// A value is the position of its name in i_names, boxed as an int. Names are tried first and
// compared exactly; only when none matches is the text read as a number, so "2" also selects the
// third name.
ZEMQUVFactoryResult ZEMQUVEnumFactory::Factory(const char* i_exportedName, const ZEMUnicodeString* i_names,
                                               int i_count, const ZEMUnicodeString& i_text)
{
  for (int i = 0; i < i_count; ++i)
    if (i_text == i_names[i]) return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(i));
  int number = 0;
  // The unsigned comparison covers both ends of the range: with three names, 2 passes, 3 fails,
  // and -1 turns into a huge number and fails too.
  if (i_text.ConvertToNum(&number) && static_cast<unsigned int>(number) <= static_cast<unsigned int>(i_count - 1))
    return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(number));

  // An exported name such as "A__B" appears in the message as "A::B".
  ZEMUnicodeString qualified(i_exportedName);
  qualified.ReplaceSubString("__", "::");
  ZEMUnicodeString message("The enum value '");
  message += i_text;
  message += "' is invalid for enum '";
  message += qualified;
  message += "'.\nPossible values :\n";
  for (int i = 0; i < i_count; ++i) {
    message += " * '";
    message += i_names[i];
    message += "'\n";
  }
  message += "Either this value doesn't exist anymore, or you forgot to add it to ZEMQUV_IMPLEMENT_ENUMFACTORY(..).";
  return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::InvalidEnumValue, message);
}

HRESULT ZEMQUVEnumFactory::JsonBuilder(const ZEMUnicodeString* i_names, int i_count, const ZEMBaseUnknown_var& i_value,
                                       nlohmann::json& o_json)
{
  int value = 0;
  if (ZEMBoxingOfint::Unbox(i_value, value) != S_OK) return E_FAIL;
  // The cast turns a negative value into a large one, so one test keeps the index below inside
  // i_names.
  if (static_cast<unsigned int>(value) >= static_cast<unsigned int>(i_count)) return E_FAIL;
  o_json = i_names[value].ConvertToUTF8();
  return S_OK;
}

HRESULT ZEMQUVEnumFactory::Serializer(const ZEMUnicodeString* i_names, int i_count, const ZEMBaseUnknown_var& i_value,
                                      ZEMUnicodeString& o_text)
{
  // Emptied before the value is looked at, so the caller's old text is gone also when E_FAIL is
  // returned.
  o_text = ZEMUnicodeString();
  int value = 0;
  if (ZEMBoxingOfint::Unbox(i_value, value) != S_OK) return E_FAIL;
  if (static_cast<unsigned int>(value) > static_cast<unsigned int>(i_count - 1)) return E_FAIL;
  o_text = i_names[value];
  return S_OK;
}
