#pragma once
// Weak reference to a component: keeps it from nothing, converts to a
// ZEMBaseUnknown_var that is null once the component is dead.
#include "ZEMBaseUnknown_var.h"
#include "ZEMSysWeakRef.h"

class ExportedByOstrel ZEMBaseUnknown_WR
{
public:
  ZEMBaseUnknown_WR() = default;
  ZEMBaseUnknown_WR(ZEMBaseUnknown* i_p) { Set(i_p); }
  template <class I>
  ZEMBaseUnknown_WR(const ZEMInterfaceVar<I>& i_v) { Set(i_v.get()); }
  ZEMBaseUnknown_WR(const ZEMBaseUnknown_WR& i_o) : _pRef(i_o._pRef), _pObject(i_o._pObject)
  {
    if (_pRef) _pRef->AddRef();
  }
  ZEMBaseUnknown_WR& operator=(const ZEMBaseUnknown_WR& i_o)
  {
    if (i_o._pRef) i_o._pRef->AddRef();
    if (_pRef) _pRef->Release();
    _pRef = i_o._pRef;
    _pObject = i_o._pObject;
    return *this;
  }
  ZEMBaseUnknown_WR& operator=(ZEMBaseUnknown* i_p)
  {
    Set(i_p);
    return *this;
  }
  ~ZEMBaseUnknown_WR()
  {
    if (_pRef) _pRef->Release();
  }

  void Set(ZEMBaseUnknown* i_p);
  // The component (as it was given: an extension stays the extension), or
  // null once dead. No reference is added.
  ZEMBaseUnknown* Get() const;
  operator ZEMBaseUnknown_var() const { return ZEMBaseUnknown_var(Get()); }
  ZEMBaseUnknown_var GetVar() const { return ZEMBaseUnknown_var(Get()); }
  int IsNull() const { return Get() == nullptr; }
  // Whether a component was ever set (alive or not).
  int IsSet() const { return _pRef != nullptr; }
  ZEMSysWeakRef* GetWeakRef() const { return _pRef; }

private:
  ZEMSysWeakRef* _pRef = nullptr;
  ZEMBaseUnknown* _pObject = nullptr; // as given; valid only while the weak reference is alive
};
