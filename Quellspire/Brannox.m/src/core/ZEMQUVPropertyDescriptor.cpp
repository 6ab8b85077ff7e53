// Accessor objects: the abstract bases' defaults and the static accessors.
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVStaticAccessors.h"
#include "values/ZEMQUVIntBoxes.h"

ZEMQUVPropertyGetter::~ZEMQUVPropertyGetter() = default;
int ZEMQUVPropertyGetter::Get_int(ZEMBaseUnknown*) { return 0; }
ZEMUnicodeString ZEMQUVPropertyGetter::Get_ZEMUnicodeString(ZEMBaseUnknown*) { return ZEMUnicodeString(); }
ZEMQUVPropertyTypeCode ZEMQUVPropertyGetter::GetPropertyType() { return ZEMQUVUnknownPropertyType; }

ZEMQUVPropertySetter::~ZEMQUVPropertySetter() = default;
void ZEMQUVPropertySetter::Set_int(ZEMBaseUnknown*, int) {}
void ZEMQUVPropertySetter::Set_ZEMUnicodeString(ZEMBaseUnknown*, const ZEMUnicodeString&) {}
ZEMQUVPropertyTypeCode ZEMQUVPropertySetter::GetPropertyType() { return ZEMQUVUnknownPropertyType; }

ZEMQUVAttachedPropertyGetter::~ZEMQUVAttachedPropertyGetter() = default;
int ZEMQUVAttachedPropertyGetter::Get_int(ZEMBaseUnknown*, const ZEMBaseUnknown_var&) { return 0; }
ZEMUnicodeString ZEMQUVAttachedPropertyGetter::Get_ZEMUnicodeString(ZEMBaseUnknown*, const ZEMBaseUnknown_var&)
{
  return ZEMUnicodeString();
}
ZEMQUVPropertyTypeCode ZEMQUVAttachedPropertyGetter::GetPropertyType() { return ZEMQUVUnknownPropertyType; }

ZEMQUVAttachedPropertySetter::~ZEMQUVAttachedPropertySetter() = default;
void ZEMQUVAttachedPropertySetter::Set_int(ZEMBaseUnknown*, const ZEMBaseUnknown_var&, int) {}
void ZEMQUVAttachedPropertySetter::Set_ZEMUnicodeString(ZEMBaseUnknown*, const ZEMBaseUnknown_var&,
                                                        const ZEMUnicodeString&)
{
}
ZEMQUVPropertyTypeCode ZEMQUVAttachedPropertySetter::GetPropertyType() { return ZEMQUVUnknownPropertyType; }

ZEMQUVMethodCaller::~ZEMQUVMethodCaller() = default;

namespace {
// A null function is reported; the accessor is built all the same, and then
// answers the neutral value (a null value, 0, "") and writes nothing.
template <class F>
F CheckedGetter(F i_pFunc)
{
  if (!i_pFunc) Check_TRUE_Failed__("NULL != _pGetterFunc", __FILE__, __LINE__);
  return i_pFunc;
}
template <class F>
F CheckedSetter(F i_pFunc)
{
  if (!i_pFunc) Check_TRUE_Failed__("NULL != _pSetterFunc", __FILE__, __LINE__);
  return i_pFunc;
}
bool CheckedObject(ZEMBaseUnknown* i_pImplementation)
{
  if (i_pImplementation) return true;
  Check_Pointer_Failed__("i_pImplementation", __FILE__, __LINE__);
  return false;
}
} // namespace

ZEMQUVStaticPropertyGetter::ZEMQUVStaticPropertyGetter(Function i_pGetterFunc) : _pGetterFunc(CheckedGetter(i_pGetterFunc))
{
}
ZEMBaseUnknown_var ZEMQUVStaticPropertyGetter::Get(ZEMBaseUnknown* i_pImplementation)
{
  if (!CheckedObject(i_pImplementation) || !_pGetterFunc) return ZEMBaseUnknown_var();
  return _pGetterFunc(i_pImplementation);
}

ZEMQUVStaticPropertyGetter_int::ZEMQUVStaticPropertyGetter_int(Function i_pGetterFunc)
    : _pGetterFunc(CheckedGetter(i_pGetterFunc))
{
}
ZEMBaseUnknown_var ZEMQUVStaticPropertyGetter_int::Get(ZEMBaseUnknown* i_pImplementation)
{
  if (!CheckedObject(i_pImplementation) || !_pGetterFunc) return ZEMBaseUnknown_var();
  return ZEMQUVBoxInt(_pGetterFunc(i_pImplementation));
}

ZEMQUVStaticPropertyGetter_bool::ZEMQUVStaticPropertyGetter_bool(Function i_pGetterFunc)
    : _pGetterFunc(CheckedGetter(i_pGetterFunc))
{
}
ZEMBaseUnknown_var ZEMQUVStaticPropertyGetter_bool::Get(ZEMBaseUnknown* i_pImplementation)
{
  if (!CheckedObject(i_pImplementation) || !_pGetterFunc) return ZEMBaseUnknown_var();
  return ZEMBoxingOfbool::Box(_pGetterFunc(i_pImplementation));
}

ZEMQUVStaticPropertyGetter_ZEMUnicodeString::ZEMQUVStaticPropertyGetter_ZEMUnicodeString(Function i_pGetterFunc)
    : _pGetterFunc(CheckedGetter(i_pGetterFunc))
{
}
ZEMBaseUnknown_var ZEMQUVStaticPropertyGetter_ZEMUnicodeString::Get(ZEMBaseUnknown* i_pImplementation)
{
  if (!CheckedObject(i_pImplementation) || !_pGetterFunc) return ZEMBaseUnknown_var();
  return ZEMBoxingOfZEMUnicodeString::Box(_pGetterFunc(i_pImplementation));
}

ZEMQUVStaticPropertySetter::ZEMQUVStaticPropertySetter(Function i_pSetterFunc) : _pSetterFunc(CheckedSetter(i_pSetterFunc))
{
}
void ZEMQUVStaticPropertySetter::Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value)
{
  if (CheckedObject(i_pImplementation) && _pSetterFunc) _pSetterFunc(i_pImplementation, i_value);
}

ZEMQUVStaticPropertySetter_int::ZEMQUVStaticPropertySetter_int(Function i_pSetterFunc)
    : _pSetterFunc(CheckedSetter(i_pSetterFunc))
{
}
void ZEMQUVStaticPropertySetter_int::Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value)
{
  int value = 0;
  if (_pSetterFunc && ZEMBoxingOfint::Unbox(i_value, value) == S_OK) _pSetterFunc(i_pImplementation, value);
}

ZEMQUVStaticPropertySetter_bool::ZEMQUVStaticPropertySetter_bool(Function i_pSetterFunc)
    : _pSetterFunc(CheckedSetter(i_pSetterFunc))
{
}
void ZEMQUVStaticPropertySetter_bool::Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value)
{
  bool value = false;
  if (_pSetterFunc && ZEMBoxingOfbool::Unbox(i_value, value) == S_OK) _pSetterFunc(i_pImplementation, value);
}

ZEMQUVStaticPropertySetter_ZEMUnicodeString::ZEMQUVStaticPropertySetter_ZEMUnicodeString(Function i_pSetterFunc)
    : _pSetterFunc(CheckedSetter(i_pSetterFunc))
{
}
void ZEMQUVStaticPropertySetter_ZEMUnicodeString::Set(ZEMBaseUnknown* i_pImplementation,
                                                      const ZEMBaseUnknown_var& i_value)
{
  ZEMUnicodeString value;
  if (_pSetterFunc && ZEMBoxingOfZEMUnicodeString::Unbox(i_value, value) == S_OK)
    _pSetterFunc(i_pImplementation, value);
}

ZEMQUVStaticAttachedPropertyGetter::ZEMQUVStaticAttachedPropertyGetter(Function i_pGetterFunc)
    : _pGetterFunc(CheckedGetter(i_pGetterFunc))
{
}
ZEMBaseUnknown_var ZEMQUVStaticAttachedPropertyGetter::Get(ZEMBaseUnknown* i_pImplementation,
                                                           const ZEMBaseUnknown_var& i_attachedTo)
{
  if (!CheckedObject(i_pImplementation) || !_pGetterFunc) return ZEMBaseUnknown_var();
  return _pGetterFunc(i_pImplementation, i_attachedTo);
}

ZEMQUVStaticAttachedPropertySetter::ZEMQUVStaticAttachedPropertySetter(Function i_pSetterFunc)
    : _pSetterFunc(CheckedSetter(i_pSetterFunc))
{
}
void ZEMQUVStaticAttachedPropertySetter::Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo,
                                             const ZEMBaseUnknown_var& i_value)
{
  if (CheckedObject(i_pImplementation) && _pSetterFunc) _pSetterFunc(i_pImplementation, i_attachedTo, i_value);
}

ZEMQUVStaticMethodCaller::ZEMQUVStaticMethodCaller(Function i_pCallerFunc) : _pCallerFunc(i_pCallerFunc)
{
  if (!i_pCallerFunc) Check_TRUE_Failed__("NULL != _pCallerFunc", __FILE__, __LINE__);
}
ZEMBaseUnknown_var ZEMQUVStaticMethodCaller::Call(ZEMBaseUnknown* i_pImplementation)
{
  if (!CheckedObject(i_pImplementation) || !_pCallerFunc) return ZEMBaseUnknown_var();
  return _pCallerFunc(i_pImplementation);
}
