#pragma once
// An event of the UI core: a name, a routing mode, the class of the arguments
// it is sent with and the class that owns it. Events are made by an event
// factory (ZEMQUVEventFactory::NewEvent), live as long as that factory and are
// compared by identity: two events with the same name are two events.
#include <string>
#include "ExportedByDruvel.h"

class ZEMMetaClass;
class ZEMUnicodeString;
class ZEMQUVEventFactory;

class ExportedByDruvel ZEMQUVEvent
{
public:
  ZEMQUVEvent(const ZEMQUVEvent&) = delete;
  ZEMQUVEvent& operator=(const ZEMQUVEvent&) = delete;

  const char* GetName() const { return _name.c_str(); }
  // The routing mode given at creation (1 for change notifications, 2 for the
  // other events). A single-event path ignores it.
  int GetPropagation() const { return _propagation; }
  // The object-model meta-object of the arguments the event is sent with.
  const ZEMMetaClass* GetArgumentType() const { return _pArgumentType; }
  // The object-model meta-object of the class that declares the event.
  const ZEMMetaClass* GetOwnerType() const { return _pOwnerType; }

  // Nonzero when i_name is this event's name (0 for null).
  int CheckEventName(const char* i_name) const;

  // Validates the text of an event name (or of the class part of a qualified
  // one): null when it is acceptable, else a static text saying what is wrong.
  // Acceptable: the empty text, or a letter or '_' followed by letters,
  // digits and '_' (ASCII).
  static const char* CheckEventName(const ZEMUnicodeString& i_name);

private:
  friend class ZEMQUVEventFactory;
  ZEMQUVEvent(const char* i_name, int i_propagation, const ZEMMetaClass* i_pArgumentType,
              const ZEMMetaClass* i_pOwnerType);
  ~ZEMQUVEvent();

  std::string _name;
  int _propagation;
  const ZEMMetaClass* _pArgumentType;
  const ZEMMetaClass* _pOwnerType;
};
