#pragma once
// Components that hand out the event handler of an event-handler entry for
// an object. The object model cannot create them by name.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"

class ZEMQUVEventHandler;

class ExportedByBrannox ZEMQUVEventHandlerGetter : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVEventHandlerGetter)
public:
  static ZEMBaseUnknown* CreateItself() { return nullptr; }
  virtual ZEMQUVEventHandler* GetEventHandler(ZEMBaseUnknown* i_pObj) = 0;
};

// Calls a function of the class's glue for each object.
class ExportedByBrannox ZEMQUVStaticEventHandlerGetter : public ZEMQUVEventHandlerGetter
{
  ZEM_DECLARE_CLASS(ZEMQUVStaticEventHandlerGetter)
public:
  typedef ZEMQUVEventHandler* (*Function)(ZEMBaseUnknown*);
  // A null function is reported and kept; GetEventHandler then answers null.
  explicit ZEMQUVStaticEventHandlerGetter(Function i_pHandlerGetterFunc);
  static ZEMBaseUnknown* CreateItself() { return nullptr; }
  // The function's result for the object, as it comes; null for a null object.
  ZEMQUVEventHandler* GetEventHandler(ZEMBaseUnknown* i_pObj) override;

private:
  Function _pHandlerGetterFunc;
};

// Hands out one handler for every object. It answers the meta-object queries
// of ZEMQUVEventHandlerGetter.
class ExportedByBrannox ZEMQUVGetPointerEventHandler : public ZEMQUVEventHandlerGetter
{
public:
  // Keeps the caller's reference on the handler.
  explicit ZEMQUVGetPointerEventHandler(ZEMQUVEventHandler* i_pEventHandler);
  ~ZEMQUVGetPointerEventHandler() override;
  // The handler, with a reference added for the caller; null for a null object or handler.
  ZEMQUVEventHandler* GetEventHandler(ZEMBaseUnknown* i_pImplementation) override;

private:
  ZEMQUVEventHandler* _pEventHandler;
};
