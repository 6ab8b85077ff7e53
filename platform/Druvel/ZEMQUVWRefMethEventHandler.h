#pragma once
// Member-function handler that holds its receiver by weak reference: it never
// keeps the receiver alive, and once the receiver is dead it calls nothing
// (and stays registered until removed).
#include "ZEMBaseUnknown_WR.h"
#include "ZEMQUVAbstractMethEventHandler.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVDynamicCast.h"

class ZEMQUVEvent;

template <class R, class A>
class ZEMQUVWRefMethEventHandler : public ZEMQUVAbstractMethEventHandler<R, A>
{
public:
  typedef typename ZEMQUVAbstractMethEventHandler<R, A>::MemberFunc MemberFunc;

  // i_pObj must be its own implementation (not an extension): an extension
  // cannot be held by weak reference. Otherwise the handler holds no receiver.
  ZEMQUVWRefMethEventHandler(R* i_pObj, MemberFunc i_pMemberFunc)
      : ZEMQUVAbstractMethEventHandler<R, A>(i_pMemberFunc)
  {
    if (!i_pObj) {
      Check_Pointer_Failed__("i_pObj", __FILE__, __LINE__);
      return;
    }
    if (i_pObj->GetImpl() == i_pObj)
      _receiver.Set(i_pObj);
    else
      Check_TRUE_Failed__("i_pObj->GetImpl() == i_pObj", __FILE__, __LINE__,
                          "i_pObj may be an extension; referencing an extension with a weak-ref is not possible.");
  }

  int IsReceiverDead() const override { return _receiver.Get() == nullptr; }

  // The receiver with one reference added, null when it is gone. A live
  // object that is not an R is reported ("pObj") and answers null.
  R* GetReceiver() override
  {
    ZEMBaseUnknown* pAlive = _receiver.Get();
    if (!pAlive) return nullptr;
    R* pObj = QUVEventDynamicCast<R>(pAlive);
    if (!pObj) {
      Check_Pointer_Failed__("pObj", __FILE__, __LINE__);
      return nullptr;
    }
    pObj->AddRef();
    return pObj;
  }

private:
  ZEMBaseUnknown_WR _receiver;
};

// Subscribes i_pObj's member function to i_pEvent of i_pSource through the
// source's AddHandler(event, handler, flags): makes the handler, adds it and
// drops the creation reference (the source keeps its own). Answers the
// source's answer; a null source or event is reported and answers 0.
template <class S, class R, class A>
int ZEMQUVAddWRefMethEventHandler(S* i_pSource, ZEMQUVEvent* i_pEvent, R* i_pObj,
                                  void (R::*i_pMemberFunc)(ZEMBaseUnknown*, A*), int i_flags = 0)
{
  if (!i_pSource) {
    Check_Pointer_Failed__("i_pSource", __FILE__, __LINE__);
    return 0;
  }
  if (!i_pEvent) {
    Check_Pointer_Failed__("i_pEvent", __FILE__, __LINE__);
    return 0;
  }
  auto* pHandler = new ZEMQUVWRefMethEventHandler<R, A>(i_pObj, i_pMemberFunc);
  int rc = i_pSource->AddHandler(i_pEvent, pHandler, i_flags);
  pHandler->Release();
  return rc;
}
