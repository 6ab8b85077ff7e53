// The extended introspection of one object: its extended descriptors by
// property name.
#include "ZEMQUVIntrospectableExImpl.h"

#include "ZEMFillDictionary.h"
#include "ZEMQUV.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVPropertyDescriptorEx.h"
#include "editors/ZEMQUVEditorsSupport.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVIntrospectableExImpl, ZEMMetaClass::Implementation, ZEMIQUVIntrospectableEx::MetaObject(),
                    "ZEMNull", "Quellspire")

namespace {
const ZEMListValZEMBaseUnknown_var& EmptyList()
{
  static const ZEMListValZEMBaseUnknown_var s_empty;
  return s_empty;
}
} // namespace

ZEMQUVIntrospectableExImpl::ZEMQUVIntrospectableExImpl(const ZEMQUVMetaClass* i_pQUVMetaClass)
    : _pQUVMetaClass(ZEMQUVHoldMetaClass(i_pQUVMetaClass))
{
}

ZEMQUVIntrospectableExImpl::~ZEMQUVIntrospectableExImpl()
{
  if (_pDescriptors) {
    ZEMQUVHashMapIterator<ZEMUnicodeString, ZEMQUVPropertyDescriptorEx*>* it = _pDescriptors->CreateIterator();
    for (; !it->IsDone(); it->Next())
      if (ZEMQUVPropertyDescriptorEx* descriptor = it->CurrentItem()->GetValue()) descriptor->Release();
    delete it;
    delete _pDescriptors;
    _pDescriptors = nullptr;
  }
  ZEMQUVDropMetaClass(_pQUVMetaClass);
}

ZEMQUVPropertyDescriptorEx* ZEMQUVIntrospectableExImpl::Kept(const ZEMUnicodeString& i_name) const
{
  if (!_pDescriptors) return nullptr;
  ZEMQUVPropertyDescriptorEx* const* found = static_cast<const DescriptorsMap*>(_pDescriptors)->Locate(i_name);
  return found ? *found : nullptr;
}

bool ZEMQUVIntrospectableExImpl::HasMetaClass() const
{
  if (_pQUVMetaClass) return true;
  Check_Pointer_Failed__("_pQUVMetaClass", __FILE__, __LINE__);
  return false;
}

bool ZEMQUVIntrospectableExImpl::Fits(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) const
{
  return i_value.IsNull() || ZEMQUV::IsValueCompatible(i_value, *_pQUVMetaClass, i_name);
}

ZEMQUVPropertyDescriptorEx* ZEMQUVIntrospectableExImpl::GetPropertyDescriptorEx(const ZEMUnicodeString& i_name)
{
  if (ZEMQUVPropertyDescriptorEx* kept = Kept(i_name)) {
    kept->AddRef();
    return kept;
  }
  if (!HasMetaClass()) return nullptr;
  // Only the class's own property names qualify: a lookup by declarative
  // alias finds a descriptor whose name differs, a miss finds the empty one.
  if (i_name.IsNull() || !(_pQUVMetaClass->GetPropertyDescriptor(i_name).GetName() == i_name)) return nullptr;
  auto* descriptor = new ZEMQUVPropertyDescriptorEx(_pQUVMetaClass, i_name);
  if (!_pDescriptors) _pDescriptors = new DescriptorsMap();
  if (!_pDescriptors->Set(i_name, descriptor)) {
    descriptor->Release();
    return nullptr;
  }
  descriptor->AddRef();
  return descriptor;
}

HRESULT ZEMQUVIntrospectableExImpl::SetMinimumValue(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value)
{
  if (!HasMetaClass()) return E_FAIL;
  if (!Fits(i_name, i_value)) return E_FAIL;
  ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx> descriptor =
      ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx>::Adopt(GetPropertyDescriptorEx(i_name));
  if (descriptor.IsNull()) return E_FAIL;
  return descriptor->SetMinimumValue(i_value);
}

HRESULT ZEMQUVIntrospectableExImpl::SetMaximumValue(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value)
{
  if (!HasMetaClass()) return E_FAIL;
  if (!Fits(i_name, i_value)) return E_FAIL;
  ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx> descriptor =
      ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx>::Adopt(GetPropertyDescriptorEx(i_name));
  if (descriptor.IsNull()) return E_FAIL;
  return descriptor->SetMaximumValue(i_value);
}

ZEMBaseUnknown_var ZEMQUVIntrospectableExImpl::GetMinimumValue(const ZEMUnicodeString& i_name)
{
  ZEMQUVPropertyDescriptorEx* kept = Kept(i_name);
  return kept ? kept->GetMinimumValue() : ZEMBaseUnknown_var();
}

ZEMBaseUnknown_var ZEMQUVIntrospectableExImpl::GetMaximumValue(const ZEMUnicodeString& i_name)
{
  ZEMQUVPropertyDescriptorEx* kept = Kept(i_name);
  return kept ? kept->GetMaximumValue() : ZEMBaseUnknown_var();
}

HRESULT ZEMQUVIntrospectableExImpl::SetSingleStepValue(const ZEMUnicodeString& i_name, double i_step)
{
  if (!HasMetaClass()) return E_FAIL;
  const ZEMUnicodeString& type = _pQUVMetaClass->GetPropertyType(i_name);
  if (!(type == ZEMUnicodeString("int") || type == ZEMUnicodeString("float") || type == ZEMUnicodeString("double")))
    return E_FAIL;
  ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx> descriptor =
      ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx>::Adopt(GetPropertyDescriptorEx(i_name));
  if (descriptor.IsNull()) return E_FAIL;
  return descriptor->SetSingleStepValue(i_step);
}

double ZEMQUVIntrospectableExImpl::GetSingleStepValue(const ZEMUnicodeString& i_name)
{
  ZEMQUVPropertyDescriptorEx* kept = Kept(i_name);
  return kept ? kept->GetSingleStepValue() : 1.0;
}

HRESULT ZEMQUVIntrospectableExImpl::SetPossibleValues(const ZEMUnicodeString& i_name,
                                                      const ZEMListValZEMBaseUnknown_var& i_values,
                                                      unsigned char i_exhaustive)
{
  if (!HasMetaClass()) return E_FAIL;
  for (const ZEMBaseUnknown_var& item : i_values)
    if (!ZEMQUV::IsValueCompatible(item, *_pQUVMetaClass, i_name)) return E_FAIL;
  ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx> descriptor =
      ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx>::Adopt(GetPropertyDescriptorEx(i_name));
  if (descriptor.IsNull()) return E_FAIL;
  descriptor->SetExhaustiveListFlag(i_exhaustive);
  return descriptor->SetPossibleValues(i_values);
}

const ZEMListValZEMBaseUnknown_var& ZEMQUVIntrospectableExImpl::GetPossibleValues(const ZEMUnicodeString& i_name,
                                                                                  unsigned char& o_exhaustive)
{
  ZEMQUVPropertyDescriptorEx* kept = Kept(i_name);
  if (!kept) return EmptyList();
  o_exhaustive = kept->GetExhaustiveListFlag();
  return kept->GetPossibleValues();
}

// ---------------------------------------------------------------------------
// Object-model glue

ZEMIQUVIntrospectableEx* ZEMQUVCreateIntrospectableExImpl(const ZEMQUVMetaClass* i_pQUVMetaClass)
{
  return new ZEMQUVIntrospectableExImpl(i_pQUVMetaClass);
}

ZEMBaseUnknown* CreateBOAZEMIQUVIntrospectableExZEMQUVIntrospectableExImpl(ZEMBaseUnknown* i_pImpl,
                                                                           ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, ZEMQUVIntrospectableExImpl::MetaObject(), IID_ZEMIQUVIntrospectableEx,
                     &ZEMQUVIntrospectableExImpl::CreateItself);
}

ZEMQUV_REGISTRATION(ZEMQUVIntrospectableExImpl)
{
  ZEMFillDictionary::Register(ZEMQUVIntrospectableExImpl::MetaObject(), ZEMIQUVIntrospectableEx::MetaObject(),
                              &CreateBOAZEMIQUVIntrospectableExZEMQUVIntrospectableExImpl, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
