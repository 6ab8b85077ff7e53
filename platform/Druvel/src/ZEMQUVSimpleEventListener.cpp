#include "ZEMQUVSimpleEventListener.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVEventHandlersSupport.h"
#include "ZEMQUVSingleEventPathBuilder.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVSimpleEventListener, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Druvel")

ZEMQUVSimpleEventListener::ZEMQUVSimpleEventListener() = default;

ZEMQUVSimpleEventListener::~ZEMQUVSimpleEventListener()
{
  ZEMQUVEventHandlersSupport* pSupport = _pSupport;
  _pSupport = nullptr;
  delete pSupport;
}

ZEMQUVEventFactory* ZEMQUVSimpleEventListener::GetEventFactory()
{
  // Never destroyed: events made here are kept by function-local statics of
  // other libraries and may be used by their exit-time code.
  static ZEMQUVEventFactory* s_pFactory = new ZEMQUVEventFactory();
  return s_pFactory;
}

int ZEMQUVSimpleEventListener::AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
{
  if (!_pSupport) _pSupport = new ZEMQUVEventHandlersSupport();
  return _pSupport->AddHandler(i_pEvent, i_pHandler, i_flags);
}

int ZEMQUVSimpleEventListener::RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
{
  return _pSupport ? _pSupport->RemoveHandler(i_pEvent, i_pHandler) : 0;
}

ZEMQUVEventHandlersList ZEMQUVSimpleEventListener::GetHandlersList(ZEMQUVEvent* i_pEvent) const
{
  return _pSupport ? _pSupport->GetHandlersList(i_pEvent) : ZEMQUVEventHandlersList();
}

int ZEMQUVSimpleEventListener::Dispatch(ZEMQUVEventArgs* i_pArgs)
{
  if (!i_pArgs) {
    Check_Pointer_Failed__("i_pArgs", __FILE__, __LINE__);
    return 0;
  }
  if (!_pSupport) return 1;
  // A handler may drop the last reference to this listener: keep it alive
  // until the walk is over.
  ZEMBaseUnknown_var spSelf(static_cast<ZEMBaseUnknown*>(this));
  return ZEMQUVSingleEventPathBuilder(_pSupport).Dispatch(this, i_pArgs);
}
