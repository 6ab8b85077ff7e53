#include "ZEMBaseUnknown_WR.h"

void ZEMBaseUnknown_WR::Set(ZEMBaseUnknown* i_p)
{
  ZEMSysWeakRef* ref = i_p ? i_p->GetComponentWeakRef() : nullptr;
  if (ref) ref->AddRef();
  if (_pRef) _pRef->Release();
  _pRef = ref;
  _pObject = ref ? i_p : nullptr;
}

ZEMBaseUnknown* ZEMBaseUnknown_WR::Get() const
{
  return (_pRef && _pRef->GetObject()) ? _pObject : nullptr;
}
