/*
 * Parses the external name of an event, either "Class.Function" or just "Function", and resolves
 * it to an event object. The constructor splits and checks the text, leaving both name fields null
 * when it is invalid. ResolveEvent relies on that state, picks a meta-class and calls the event
 * function found there. Failures in both steps go through Deliver, so they follow the same
 * reporting rules.
 */
#include "ZEMQUVEventExternalName.h"

#include <string>

#include "ZEMQUVCheck.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVMetaClass.h"

namespace {
const ZEMUnicodeString& Separator()
{
  static const ZEMUnicodeString s_separator(".");
  return s_separator;
}

// Delivers a message: to the caller's string, else to a report unless silent.
void Deliver(const std::string& i_message, ZEMUnicodeString* io_pError, int i_silent)
{
  // The caller's string wins over i_silent: it is filled even in silent mode. With no string and
  // i_silent set, the message is dropped.
  if (io_pError) {
    *io_pError = ZEMUnicodeString(i_message.c_str());
  } else if (!i_silent) {
    CheckFailure__(i_message.c_str(), __FILE__, __LINE__);
  }
}

std::string Quoted(const ZEMUnicodeString& i_text) { return "\"" + i_text.ConvertToUTF8() + "\""; }
} // namespace

ZEMQUVEventExternalName::ZEMQUVEventExternalName(const ZEMUnicodeString& i_name, ZEMUnicodeString* io_pError,
                                                 int i_silent)
{
  std::string message;
  const int dot = i_name.SearchSubString(Separator());
  // A dot at index 0 also counts as qualified. For "Slider.Moved" the dot is at 6, so the class is
  // "Slider" and the function, from index 7, is "Moved".
  if (dot >= 0) {
    const ZEMUnicodeString classText = i_name.SubString(0, dot);
    const ZEMUnicodeString functionText = i_name.SubString(dot + 1);
    if (const char* error = ZEMQUVEvent::CheckEventName(classText)) {
      message = "External name " + Quoted(i_name) + " is qualified and the name of the class is invalid: " + error + ".";
    } else if (const char* error2 = ZEMQUVEvent::CheckEventName(functionText)) {
      message = "External name " + Quoted(i_name) + " is qualified and the name of the function is invalid: " + error2 +
                ".";
    } else {
      _className = classText;
      _eventFuncName = functionText;
    }
  } else if (const char* error = ZEMQUVEvent::CheckEventName(i_name)) {
    message = "External name " + Quoted(i_name) + " is unqualified and the name of the function is invalid: " + error +
              ".";
  } else {
    _eventFuncName = i_name;
    if (_eventFuncName.IsNull()) Check_TRUE_Failed__("!_eventFuncName.IsNull()", __FILE__, __LINE__);
  }
  // The message doubles as the failure flag. Resetting both names lets ResolveEvent recognise a
  // failed parse, and success clears the caller's string so that no old error text remains.
  if (!message.empty()) {
    _className.Reset();
    _eventFuncName.Reset();
    Deliver(message, io_pError, i_silent);
  } else if (io_pError) {
    io_pError->Reset();
  }
}

ZEMQUVEventExternalName::~ZEMQUVEventExternalName() = default;

ZEMUnicodeString ZEMQUVEventExternalName::ToString() const
{
  if (_className.IsNull()) return _eventFuncName;
  return _className + Separator() + _eventFuncName;
}

ZEMQUVEvent* ZEMQUVEventExternalName::ResolveEvent(const ZEMQUVMetaClass* i_pMetaClass, ZEMUnicodeString* io_pError,
                                                   int i_silent) const
{
  if (_eventFuncName.IsNull()) {
    Deliver("Invalid external name", io_pError, i_silent);
    return nullptr;
  }
  // The caller's meta-class serves only unqualified names; a class in the name replaces it, even
  // when i_pMetaClass is given.
  const ZEMQUVMetaClass* meta = i_pMetaClass;
  if (!_className.IsNull()) {
    meta = ZEMQUVMetaClass::ForName(_className);
    if (!meta) {
      Deliver("Failed to find meta-class of " + _className.ConvertToUTF8() + " while resolving external name " +
                  Quoted(ToString()) + ".",
              io_pError, i_silent);
      return nullptr;
    }
  } else if (!meta) {
    Deliver("External name " + Quoted(ToString()) + " is unqualified and i_pMetaClass is NULL.", io_pError, i_silent);
    return nullptr;
  }
  const std::string className = meta->GetClassNameW().ConvertToUTF8();
  ZEMQUVPFGetEvent eventFunc = meta->GetEventDescriptor(_eventFuncName).GetEventFunc();
  if (!eventFunc) {
    Deliver("Failed to find event " + _eventFuncName.ConvertToUTF8() + " on meta-class of " + className +
                " while resolving external name " + Quoted(ToString()) + ".",
            io_pError, i_silent);
    return nullptr;
  }
  // The function may itself answer null; that is reported, and the null is then returned below.
  ZEMQUVEvent* event = eventFunc();
  if (!event) {
    Deliver("Event function failed for event " + _eventFuncName.ConvertToUTF8() + " on meta-class of " + className +
                " while resolving external name " + Quoted(ToString()) + ".",
            io_pError, i_silent);
  }
  return event;
}

int ZEMQUVEventExternalName::IsEventExternalName(const ZEMUnicodeString& i_name, const ZEMQUVMetaClass* i_pMetaClass)
{
  // Both steps run silently and without an error string. An invalid name needs no test here, since
  // ResolveEvent answers null for it. A valid one does run the event function.
  ZEMQUVEventExternalName name(i_name, nullptr, 1);
  return name.ResolveEvent(i_pMetaClass, nullptr, 1) ? 1 : 0;
}
