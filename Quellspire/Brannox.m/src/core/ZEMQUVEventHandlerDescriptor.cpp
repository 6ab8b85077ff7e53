// The event-handler descriptor and the static event-handler getter.
#include "ZEMQUVEventHandlerDescriptor.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventHandler.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVEventHandlerGetter, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(ZEMQUVStaticEventHandlerGetter, ZEMMetaClass::Implementation,
                    ZEMQUVEventHandlerGetter::MetaObject(), "ZEMNull", "Quellspire")

ZEMQUVStaticEventHandlerGetter::ZEMQUVStaticEventHandlerGetter(Function i_pHandlerGetterFunc)
    : _pHandlerGetterFunc(i_pHandlerGetterFunc)
{
  // A missing function is reported here, at construction, where the faulty registration is easier
  // to trace than at a later lookup.
  if (!i_pHandlerGetterFunc) Check_TRUE_Failed__("NULL != i_pHandlerGetterFunc", __FILE__, __LINE__);
}

ZEMQUVEventHandler* ZEMQUVStaticEventHandlerGetter::GetEventHandler(ZEMBaseUnknown* i_pObj)
{
  if (!i_pObj) {
    Check_Pointer_Failed__("i_pObj", __FILE__, __LINE__);
    return nullptr;
  }
  // A getter built without function (reported then) has nothing to call.
  return _pHandlerGetterFunc ? _pHandlerGetterFunc(i_pObj) : nullptr;
}

ZEMQUVEventHandlerDescriptor::ZEMQUVEventHandlerDescriptor() : ZEMQUVDescriptorBase(EventHandler) {}

// Takes over the caller's reference on the getter: it is stored without AddRef and released by the
// destructor. Both pointers are stored even when a check fails.
ZEMQUVEventHandlerDescriptor::ZEMQUVEventHandlerDescriptor(const ZEMUnicodeString& i_name,
                                                           const ZEMMetaClass* i_pArgsType,
                                                           ZEMQUVEventHandlerGetter* i_pEventHandlerObj,
                                                           const ZEMUnicodeString& i_ownerClassName)
    : ZEMQUVDescriptorBase(EventHandler, i_ownerClassName), _pArgsType(i_pArgsType),
      _pEventHandlerObj(i_pEventHandlerObj)
{
  // Only the first missing argument is reported, and the name is set only when both are present.
  // With both null, just the getter is reported and _name stays unset.
  if (!i_pEventHandlerObj)
    Check_Pointer_Failed__("_pEventHandlerObj", __FILE__, __LINE__);
  else if (!i_pArgsType)
    Check_Pointer_Failed__("_pArgsType", __FILE__, __LINE__);
  else
    _name = i_name;
}

ZEMQUVEventHandlerDescriptor::ZEMQUVEventHandlerDescriptor(const ZEMQUVEventHandlerDescriptor& i_other)
    : ZEMQUVDescriptorBase(i_other), _name(i_other._name), _pArgsType(i_other._pArgsType),
      _pEventHandlerObj(i_other._pEventHandlerObj)
{
  // Balances the release that the copy's destructor will make.
  if (_pEventHandlerObj) _pEventHandlerObj->AddRef();
}

ZEMQUVEventHandlerDescriptor& ZEMQUVEventHandlerDescriptor::operator=(const ZEMQUVEventHandlerDescriptor& i_other)
{
  if (this == &i_other) {
    ZEMQUVDescriptorBase::operator=(i_other);
    return *this;
  }
  // AddRef comes before Release because two descriptors can share one getter; the other order
  // could destroy it before it is stored again.
  if (i_other._pEventHandlerObj) i_other._pEventHandlerObj->AddRef();
  if (_pEventHandlerObj) _pEventHandlerObj->Release();
  ZEMQUVDescriptorBase::operator=(i_other);
  _name = i_other._name;
  _pArgsType = i_other._pArgsType;
  _pEventHandlerObj = i_other._pEventHandlerObj;
  return *this;
}

ZEMQUVEventHandlerDescriptor::~ZEMQUVEventHandlerDescriptor()
{
  // Only the getter is counted. _pArgsType is a plain pointer to a meta-class and is never
  // released here.
  if (_pEventHandlerObj) _pEventHandlerObj->Release();
}
