#pragma once
// The event trigger: when its routed event is sent by the object it is
// installed on, it starts every action of its list. It never stops them.
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVTriggerBase.h"
#include "ZEMUnicodeString.h"

class ZEMQUVEventArgs;
class ZEMQUVEventHandler;

class ExportedByBrannox ZEMQUVEventTrigger : public ZEMQUVTriggerBase
{
  ZEM_DECLARE_CLASS(ZEMQUVEventTrigger)
public:
  ZEMQUVEventTrigger() = default;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Only before the first Install: the name is frozen afterwards.
  void SetRoutedEvent(const ZEMUnicodeString& i_name);
  const ZEMUnicodeString& GetRoutedEvent() const { return _routedEvent; }
  // Hooks the trigger on the object that sends the event.
  void Install(ZEMIQUVIntrospectable* i_pSenderObj);
  // Starts every trigger action of the list.
  void ReactOnSendEvent();

  // The member the handler calls (through its weak reference to the trigger).
  void HandlerCallback(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs);

protected:
  // Releases the handler without unregistering it: the sender's handler then
  // reaches no receiver.
  ~ZEMQUVEventTrigger() override;

private:
  ZEMUnicodeString _routedEvent;
  ZEMQUVEventHandler* _pHandler = nullptr;
};
