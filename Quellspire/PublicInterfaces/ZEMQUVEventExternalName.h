#pragma once
// An event named in markup or bindings: the bare name of an event of the
// object at hand ("Click"), or a class name and an event name joined by the
// first "." ("Button.Click"). Parsed and validated at construction, resolved
// to the event through a meta-class.
#include "ExportedByBrannox.h"
#include "ZEMUnicodeString.h"

class ZEMQUVEvent;
class ZEMQUVMetaClass;

class ExportedByBrannox ZEMQUVEventExternalName
{
public:
  // On failure both parts stay empty and the message goes to *io_pError when
  // given, else to a check report unless i_silent is not 0. On success
  // *io_pError is emptied.
  ZEMQUVEventExternalName(const ZEMUnicodeString& i_name, ZEMUnicodeString* io_pError, int i_silent);
  ~ZEMQUVEventExternalName();

  const ZEMUnicodeString& GetClassNameW() const { return _className; }
  const ZEMUnicodeString& GetEventFuncName() const { return _eventFuncName; }
  // The event-function part, after the class part and "." when there is one.
  ZEMUnicodeString ToString() const;
  // The event, or null; errors are delivered as by the constructor (on
  // success *io_pError is left as it was). A qualified name resolves through
  // the meta-class of its class part, whatever i_pMetaClass is.
  ZEMQUVEvent* ResolveEvent(const ZEMQUVMetaClass* i_pMetaClass, ZEMUnicodeString* io_pError, int i_silent) const;
  // 1 when the name parses and resolves to an event of the meta-class; never reports.
  static int IsEventExternalName(const ZEMUnicodeString& i_name, const ZEMQUVMetaClass* i_pMetaClass);

private:
  ZEMUnicodeString _className;
  ZEMUnicodeString _eventFuncName;
};
