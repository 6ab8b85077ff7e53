#pragma once
// Handler that calls a member function of a receiver of class R with
// (sender, arguments of class A). How the receiver is reached is left to the
// derived class (GetReceiver).
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVTypedArgEventHandler.h"

template <class R, class A>
class ZEMQUVAbstractMethEventHandler : public ZEMQUVTypedArgEventHandler<A>
{
public:
  typedef void (R::*MemberFunc)(ZEMBaseUnknown* i_pSender, A* i_pArgs);

  explicit ZEMQUVAbstractMethEventHandler(MemberFunc i_pMemberFunc) : _pMemberFunc(i_pMemberFunc) {}

  // Calls the member function on the receiver, when there is one. A null
  // member function is reported and nothing is called.
  void InvokeMember(ZEMBaseUnknown* i_pSender, A* i_pArgs) override
  {
    if (_pMemberFunc == nullptr) {
      Check_TRUE_Failed__("_pMemberFunc != NULL", __FILE__, __LINE__);
      return;
    }
    ZEMInterfaceVar<R> spReceiver = ZEMInterfaceVar<R>::Adopt(GetReceiver());
    if (spReceiver) (spReceiver.get()->*_pMemberFunc)(i_pSender, i_pArgs);
  }

  // The receiver with one reference for the caller, or null.
  virtual R* GetReceiver() = 0;

  MemberFunc GetMemberFunc() const { return _pMemberFunc; }

protected:
  MemberFunc _pMemberFunc;
};
