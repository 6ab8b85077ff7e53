#pragma once
// Handler of events whose arguments are of class A (a component class with
// its own meta-object, derived from ZEMQUVEventArgs). Arguments of another
// class are reported ("pArgs") and ignored.
#include "ZEMQUVCheck.h"
#include "ZEMQUVDynamicCast.h"
#include "ZEMQUVEventHandler.h"

template <class A>
class ZEMQUVTypedArgEventHandler : public ZEMQUVEventHandler
{
public:
  void HandleEvent(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs) override
  {
    A* pArgs = QUVDynamicCast<A>(i_pArgs);
    if (!pArgs) {
      Check_Pointer_Failed__("pArgs", __FILE__, __LINE__);
      return;
    }
    InvokeMember(i_pSender, pArgs);
  }
  const ZEMMetaClass* GetArgsMetaClass() const override { return A::MetaObject(); }

  // Called with arguments known to be of class A.
  virtual void InvokeMember(ZEMBaseUnknown* i_pSender, A* i_pArgs) = 0;
};
