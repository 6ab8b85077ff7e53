#pragma once
// A component that is an event source of its own: clients add handlers for
// its events on it, and Dispatch sends arguments to the handlers of their
// event, with the listener as sender. Its events are made with the shared
// factory of GetEventFactory.
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown.h"
#include "ZEMQUVEventHandlersList.h"

class ZEMQUVEvent;
class ZEMQUVEventArgs;
class ZEMQUVEventFactory;
class ZEMQUVEventHandler;
class ZEMQUVEventHandlersSupport;

class ExportedByDruvel ZEMQUVSimpleEventListener : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVSimpleEventListener)
public:
  ZEMQUVSimpleEventListener();
  ~ZEMQUVSimpleEventListener() override; // releases the handlers

  // The process-wide factory of listener events; never null, never destroyed.
  static ZEMQUVEventFactory* GetEventFactory();

  // As ZEMQUVEventHandlersSupport.
  virtual int AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags);
  virtual int RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler);
  ZEMQUVEventHandlersList GetHandlersList(ZEMQUVEvent* i_pEvent) const;

  // Runs the handlers of i_pArgs' event with this listener as sender. Answers
  // 1 (also when no handler is registered); null arguments are reported and
  // answer 0.
  int Dispatch(ZEMQUVEventArgs* i_pArgs);

private:
  ZEMQUVEventHandlersSupport* _pSupport = nullptr; // made at the first AddHandler
};
