// The extended property descriptor and its introspection glue.
#include "ZEMQUVPropertyDescriptorEx.h"

#include <cmath>

#include "ZEMBoxingOfZEMListValZEMBaseUnknown_var.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMQUV.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"
#include "editors/ZEMQUVEditorsSupport.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVPropertyDescriptorEx, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

namespace {
const ZEMListValZEMBaseUnknown_var& EmptyList()
{
  static const ZEMListValZEMBaseUnknown_var s_empty;
  return s_empty;
}
} // namespace

ZEMQUVPropertyDescriptorEx::ZEMQUVPropertyDescriptorEx(const ZEMQUVMetaClass* i_pQUVMetaClass,
                                                       const ZEMUnicodeString& i_propertyName)
    : _pQUVMetaClass(ZEMQUVHoldMetaClass(i_pQUVMetaClass)), _propertyName(i_propertyName)
{
  if (!i_pQUVMetaClass) Check_Pointer_Failed__("i_pQUVMetaClass", __FILE__, __LINE__);
  if (i_propertyName.IsNull()) Check_TRUE_Failed__("!i_propertyName.IsNull()", __FILE__, __LINE__);
}

ZEMQUVPropertyDescriptorEx::~ZEMQUVPropertyDescriptorEx()
{
  delete _pPossibleValues;
  _pPossibleValues = nullptr;
  _spMinimumValue = nullptr;
  _spMaximumValue = nullptr;
  ZEMQUVDropMetaClass(_pQUVMetaClass);
}

const ZEMQUVPropertyDescriptor& ZEMQUVPropertyDescriptorEx::GetPropertyDescriptor() const
{
  if (!_pQUVMetaClass) {
    Check_Pointer_Failed__("_pQUVMetaClass", __FILE__, __LINE__);
    static const ZEMQUVPropertyDescriptor s_empty;
    return s_empty;
  }
  return _pQUVMetaClass->GetPropertyDescriptor(_propertyName);
}

const ZEMListValZEMBaseUnknown_var& ZEMQUVPropertyDescriptorEx::GetPossibleValues() const
{
  return _pPossibleValues ? *_pPossibleValues : EmptyList();
}

void ZEMQUVPropertyDescriptorEx::Announce(const char* i_rowName)
{
  ZEMQUVAnnounceChange(this, i_rowName, __FILE__, __LINE__);
}

HRESULT ZEMQUVPropertyDescriptorEx::SetBound(ZEMBaseUnknown_var& io_bound, const ZEMBaseUnknown_var& i_value,
                                             const char* i_rowName)
{
  if (!_pQUVMetaClass) {
    Check_Pointer_Failed__("_pQUVMetaClass", __FILE__, __LINE__);
    return E_FAIL;
  }
  if (!i_value.IsNull() && !ZEMQUV::IsValueCompatible(i_value, *_pQUVMetaClass, _propertyName)) return E_FAIL;
  if (ZEMQUV::BoxingObjectsAreEqual(i_value, io_bound)) return S_OK;
  io_bound = i_value;
  Announce(i_rowName);
  return S_OK;
}

HRESULT ZEMQUVPropertyDescriptorEx::SetMinimumValue(const ZEMBaseUnknown_var& i_value)
{
  return SetBound(_spMinimumValue, i_value, "MinimumValue");
}

HRESULT ZEMQUVPropertyDescriptorEx::SetMaximumValue(const ZEMBaseUnknown_var& i_value)
{
  return SetBound(_spMaximumValue, i_value, "MaximumValue");
}

HRESULT ZEMQUVPropertyDescriptorEx::SetSingleStepValue(double i_step)
{
  if (!_pQUVMetaClass) {
    Check_Pointer_Failed__("_pQUVMetaClass", __FILE__, __LINE__);
    return E_FAIL;
  }
  // Zero, negative, NaN and infinite steps would make an editor's step
  // arithmetic loop or produce garbage.
  if (!(i_step > 0.0) || !std::isfinite(i_step)) return E_FAIL;
  if (i_step == _singleStepValue) return S_OK;
  _singleStepValue = i_step;
  Announce("SingleStepValue");
  return S_OK;
}

HRESULT ZEMQUVPropertyDescriptorEx::SetPossibleValues(const ZEMListValZEMBaseUnknown_var& i_values)
{
  if (!_pQUVMetaClass) {
    Check_Pointer_Failed__("_pQUVMetaClass", __FILE__, __LINE__);
    return E_FAIL;
  }
  for (const ZEMBaseUnknown_var& item : i_values)
    if (!ZEMQUV::IsValueCompatible(item, *_pQUVMetaClass, _propertyName)) return E_FAIL;
  if (ZEMQUV::BoxingListAreEqual(i_values, GetPossibleValues())) return S_OK; // also: empty while none stored
  // An emptied list keeps its storage, so a reference that a caller took
  // from GetPossibleValues stays valid (it then reads an empty list).
  if (_pPossibleValues)
    *_pPossibleValues = i_values;
  else
    _pPossibleValues = new ZEMListValZEMBaseUnknown_var(i_values);
  Announce("PossibleValues");
  return S_OK;
}

void ZEMQUVPropertyDescriptorEx::SetExhaustiveListFlag(unsigned char i_flag)
{
  if (i_flag == _exhaustiveListFlag) return;
  _exhaustiveListFlag = i_flag;
  Announce("ExhaustiveListFlag");
}

// ---------------------------------------------------------------------------
// Introspection glue

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVPropertyDescriptorEx, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVPropertyDescriptorEx, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVPropertyDescriptorEx, ExportedByBrannox);

namespace {
int GetExhaustiveFlag(ZEMBaseUnknown* i_pImpl)
{
  return static_cast<ZEMQUVPropertyDescriptorEx*>(i_pImpl)->GetExhaustiveListFlag();
}
void SetExhaustiveFlag(ZEMBaseUnknown* i_pImpl, int i_value)
{
  static_cast<ZEMQUVPropertyDescriptorEx*>(i_pImpl)->SetExhaustiveListFlag(static_cast<unsigned char>(i_value));
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVPropertyDescriptorExQUVMetaClassBuilder()
{
  typedef ZEMQUVPropertyDescriptorEx D;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVPropertyDescriptorEx";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"MinimumValue", "", "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<D, &D::GetMinimumValue>,
       &ZEMQUVComponentSetter<D, &D::SetMinimumValue>, 0},
      {"MaximumValue", "", "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<D, &D::GetMaximumValue>,
       &ZEMQUVComponentSetter<D, &D::SetMaximumValue>, 0},
      {"SingleStepValue", "", "double", 0, "", 1, &ZEMQUVBoxedGetter<D, ZEMBoxingOfdouble, &D::GetSingleStepValue>,
       &ZEMQUVBoxedSetter<D, ZEMBoxingOfdouble, &D::SetSingleStepValue>, 0},
      {"PossibleValues", "", "ZEMListValZEMBaseUnknown_var", 0, "", 1,
       &ZEMQUVBoxedGetter<D, ZEMBoxingOfZEMListValZEMBaseUnknown_var, &D::GetPossibleValues>,
       &ZEMQUVBoxedSetter<D, ZEMBoxingOfZEMListValZEMBaseUnknown_var, &D::SetPossibleValues>, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"ExhaustiveListFlag", "", "int", 0, "bool", 1, &GetExhaustiveFlag, &SetExhaustiveFlag, 0}};
  builder->SetProperties(4, boxed);
  builder->SetProperties_int(1, ints);
  builder->CreateMetaClass(nullptr, nullptr);
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVPropertyDescriptorExQUVIntro)
{
  ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVPropertyDescriptorEx, ZEMQUVBrannoxModule());
}
ZEMQUV_REGISTRATION(ZEMQUVPropertyDescriptorExBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVPropertyDescriptorEx, ZEMQUVBrannoxModule());
}
