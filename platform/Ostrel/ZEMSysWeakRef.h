#pragma once
// The weak reference of a component: a small ref-counted record whose object
// pointer turns null when the component starts dying.
#include <cstdint>
#include "ExportedByOstrel.h"

class ZEMBaseUnknown;

class ExportedByOstrel ZEMSysWeakRef
{
public:
  explicit ZEMSysWeakRef(ZEMBaseUnknown* i_pObject) : _pObject(i_pObject) {}
  ZEMSysWeakRef(const ZEMSysWeakRef&) = delete;
  ZEMSysWeakRef& operator=(const ZEMSysWeakRef&) = delete;

  std::uint32_t AddRef() { return ++_cRef; }
  std::uint32_t Release()
  {
    std::uint32_t n = --_cRef;
    if (n == 0) delete this;
    return n;
  }
  // The component, null once it is dying or dead. No reference is added.
  ZEMBaseUnknown* GetObject() const { return _pObject; }

private:
  friend class ZEMBaseUnknown;
  ~ZEMSysWeakRef() = default;
  ZEMBaseUnknown* _pObject;
  std::uint32_t _cRef = 1;
};
