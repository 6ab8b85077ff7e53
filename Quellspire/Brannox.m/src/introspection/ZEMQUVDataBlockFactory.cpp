// The handler getter that data blocks use for their event-handler entries.
#include "ZEMQUVCheck.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlerGetter.h"

// Takes over the caller's reference: there is no AddRef here, yet the destructor releases the
// handler.
ZEMQUVGetPointerEventHandler::ZEMQUVGetPointerEventHandler(ZEMQUVEventHandler* i_pEventHandler)
    : _pEventHandler(i_pEventHandler)
{
}

ZEMQUVGetPointerEventHandler::~ZEMQUVGetPointerEventHandler()
{
  if (_pEventHandler) _pEventHandler->Release();
}

ZEMQUVEventHandler* ZEMQUVGetPointerEventHandler::GetEventHandler(ZEMBaseUnknown* i_pImplementation)
{
  if (!i_pImplementation) {
    Check_Pointer_Failed__("i_pImplementation", __FILE__, __LINE__);
    return nullptr;
  }
  if (!_pEventHandler) {
    Check_Pointer_Failed__("_pEventHandler", __FILE__, __LINE__);
    return nullptr;
  }
  // The caller receives a reference of its own and must release it. The implementation is only
  // checked for null and does not influence which handler is returned.
  _pEventHandler->AddRef();
  return _pEventHandler;
}
