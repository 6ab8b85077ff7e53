#pragma once
// The handlers registered on one event source, by event, in registration
// order. Each registration holds a reference on its handler; the same
// handler may be registered more than once (each registration is called).
// Not thread-safe: used on the UI thread.
#include <vector>
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlersList.h"

class ZEMQUVEvent;

class ExportedByDruvel ZEMQUVEventHandlersSupport
{
public:
  ZEMQUVEventHandlersSupport();
  ~ZEMQUVEventHandlersSupport(); // releases every handler
  ZEMQUVEventHandlersSupport(const ZEMQUVEventHandlersSupport&) = delete;
  ZEMQUVEventHandlersSupport& operator=(const ZEMQUVEventHandlersSupport&) = delete;

  // Registers i_pHandler for i_pEvent, after the handlers already there.
  // i_flags is kept with the registration and handed back in the lists.
  // Answers 1; a null event or handler is reported and answers 0.
  int AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags);
  // Removes the latest registration of i_pHandler for i_pEvent and releases
  // it. Answers 1 when one was removed, else 0 (a null argument is reported).
  int RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler);
  // Removes every registration.
  void RemoveAllHandlers();

  // The registrations of i_pEvent, in registration order (empty for null).
  ZEMQUVEventHandlersList GetHandlersList(ZEMQUVEvent* i_pEvent) const;
  // Every registration, in registration order.
  ZEMQUVEventHandlersList GetAllHandlers() const;
  int GetHandlersCount(ZEMQUVEvent* i_pEvent) const;

private:
  struct Registration
  {
    ZEMQUVEvent* pEvent;
    ZEMInterfaceVar<ZEMQUVEventHandler> spHandler;
    int flags;
  };
  std::vector<Registration> _registrations;
};
