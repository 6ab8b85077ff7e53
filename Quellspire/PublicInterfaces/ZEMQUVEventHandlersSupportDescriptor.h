#pragma once
// The three named functions through which handlers are added to, removed
// from and dispatched on an instance of a class.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMUnicodeString.h"

class ZEMQUVEvent;
class ZEMQUVEventArgs;
class ZEMQUVEventHandler;

class ExportedByBrannox ZEMQUVEventHandlersSupportDescriptor
{
public:
  typedef int (*AddHandlerFunc)(ZEMBaseUnknown* i_pObject, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler,
                                int i_flags);
  typedef int (*RemoveHandlerFunc)(ZEMBaseUnknown* i_pObject, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler);
  typedef int (*DispatchFunc)(ZEMBaseUnknown* i_pObject, ZEMQUVEventArgs* i_pArgs);

  ZEMQUVEventHandlersSupportDescriptor() = default;
  // Stores all six; null add or remove functions, and a null dispatch
  // function with a dispatch name, are reported (nothing is refused).
  ZEMQUVEventHandlersSupportDescriptor(const ZEMUnicodeString& i_addHandlerName, AddHandlerFunc i_pAddHandlerFunc,
                                       const ZEMUnicodeString& i_removeHandlerName,
                                       RemoveHandlerFunc i_pRemoveHandlerFunc,
                                       const ZEMUnicodeString& i_dispatchName, DispatchFunc i_pDispatchFunc);

  const ZEMUnicodeString& GetAddHandlerName() const { return _addHandlerName; }
  const ZEMUnicodeString& GetRemoveHandlerName() const { return _removeHandlerName; }
  const ZEMUnicodeString& GetDispatchName() const { return _dispatchName; }
  AddHandlerFunc GetAddHandlerFunc() const { return _pAddHandlerFunc; }
  RemoveHandlerFunc GetRemoveHandlerFunc() const { return _pRemoveHandlerFunc; }
  DispatchFunc GetDispatchFunc() const { return _pDispatchFunc; }

private:
  ZEMUnicodeString _addHandlerName;
  ZEMUnicodeString _removeHandlerName;
  ZEMUnicodeString _dispatchName;
  AddHandlerFunc _pAddHandlerFunc = nullptr;
  RemoveHandlerFunc _pRemoveHandlerFunc = nullptr;
  DispatchFunc _pDispatchFunc = nullptr;
};
