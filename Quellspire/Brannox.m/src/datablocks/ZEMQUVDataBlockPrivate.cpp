// The event that only data blocks send.
#include "ZEMQUVDataBlockPrivate.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVDataBlockPrivate, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVEvent* ZEMQUVDataBlockPrivate::PrivatePropertiesChanged()
{
  // Created by the first call and then kept, so that the pointer identifies the event: data blocks
  // compare it in AddHandler and RemoveHandler. A null result is kept as well, which is why those
  // two test their event for null before comparing.
  static ZEMQUVEvent* const s_pEvent = []() -> ZEMQUVEvent* {
    ZEMQUVEventFactory* pEventFactory = ZEMQUVIntrospectableAdapter::GetEventFactory();
    if (!pEventFactory) {
      Check_Pointer_Failed__("pEventFactory", __FILE__, __LINE__);
      return nullptr;
    }
    return pEventFactory->NewEvent("PrivatePropertiesChanged", 2, ZEMQUVPropertiesChangedEventArgs::MetaObject(),
                                   ZEMQUVDataBlockPrivate::MetaObject());
  }();
  return s_pEvent;
}
