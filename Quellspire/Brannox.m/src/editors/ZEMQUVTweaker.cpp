// The tweaker: a property value boxed and as text, and its introspection glue.
#include "ZEMQUVTweaker.h"

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVValues.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVStream.h"
#include "editors/ZEMQUVEditorsSupport.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTweaker, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Quellspire")

ZEMQUVTweaker::ZEMQUVTweaker() = default;
ZEMQUVTweaker::ZEMQUVTweaker(const ZEMUnicodeString& i_readOnlyViewStyleSheet)
    : _readOnlyViewStyleSheet(i_readOnlyViewStyleSheet)
{
}
ZEMQUVTweaker::~ZEMQUVTweaker() = default;
ZEMBaseUnknown* ZEMQUVTweaker::CreateItself()
{
  return new ZEMQUVTweaker();
}

void ZEMQUVTweaker::Announce(const char* i_name)
{
  ZEMQUVAnnounceChange(this, i_name, __FILE__, __LINE__);
}

void ZEMQUVTweaker::SetBoxedValue(const ZEMBaseUnknown_var& i_spValue)
{
  // The very box held changes nothing, even one that equals nothing (a NaN
  // coming back round a cycle of bindings).
  if (i_spValue.get() == _spBoxedValue.get()) return;
  ZEMIQUVValues_var newValue(i_spValue.get());
  ZEMIQUVValues_var currentValue(_spBoxedValue.get());
  if (!newValue.IsNull() && !currentValue.IsNull()) {
    if (newValue->Equals(_spBoxedValue)) return;
  } else if (i_spValue.get() == _spBoxedValue.get()) {
    return;
  }
  _spBoxedValue = i_spValue;
  _textOutOfDate = 1;
  Announce("BoxedValue");
  Announce("ValueAsString");
}

ZEMUnicodeString ZEMQUVTweaker::GetValueAsString()
{
  if (!_textOutOfDate) return _valueAsString;
  HRESULT hr;
  if (_valueType == ZEMUnicodeString("ZEMUnicodeString")) {
    hr = ZEMBoxingOfZEMUnicodeString::Unbox(_spBoxedValue, _valueAsString);
  } else if (_valueType.IsNull()) {
    Check_TRUE_Failed__("_valueType != \"\"", __FILE__, __LINE__);
    return ZEMUnicodeString();
  } else {
    hr = ZEMQUVStream::CreateStringFromProperty(_valueType, _spBoxedValue, _valueAsString);
  }
  if (hr != S_OK) {
    Check_TRUE_Failed__("hr == S_OK", __FILE__, __LINE__);
    return ZEMUnicodeString();
  }
  _textOutOfDate = 0;
  return _valueAsString;
}

void ZEMQUVTweaker::SetValueAsString(ZEMUnicodeString i_text)
{
  if (!_textOutOfDate && i_text == _valueAsString) return;
  if (_valueType.IsNull()) {
    Check_TRUE_Failed__("_valueType != \"\"", __FILE__, __LINE__);
    return;
  }
  ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(_valueType, i_text);
  const bool converted = result.GetErrorCode() == ZEMQUVFactoryResult::NoError;
  if (!converted) Check_TRUE_Failed__("result.GetErrorCode() == ZEMQUVFactoryResult::NoError", __FILE__, __LINE__);
  // The given text stays the up-to-date text unless the value changes, in
  // which case SetBoxedValue marks it out of date again.
  _textOutOfDate = 0;
  _valueAsString = i_text;
  SetBoxedValue(converted ? result.GetObjectW() : ZEMBaseUnknown_var());
}

void ZEMQUVTweaker::SetPropertyLabel(const ZEMUnicodeString& i_label)
{
  if (i_label == _propertyLabel) return;
  _propertyLabel = i_label;
  Announce("PropertyLabel");
}

void ZEMQUVTweaker::_SetValueType(const ZEMUnicodeString& i_type, const ZEMBaseUnknown_var& i_spValue)
{
  if (!_valueType.IsNull()) {
    Check_TRUE_Failed__("_valueType.IsNull()", __FILE__, __LINE__,
                        "You can call ZEMJuqCtlTweakerGenericRepresentation::SetValueType only once");
    return;
  }
  _valueType = i_type;
  _spBoxedValue = i_spValue;
  _textOutOfDate = 1;
  Announce("BoxedValue");
  Announce("ValueAsString");
}

// ---------------------------------------------------------------------------
// Introspection glue

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVTweaker, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVTweaker, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVTweaker, ExportedByBrannox);

ZEMQUVMetaClassBuilder* fctCreateZEMQUVTweakerQUVMetaClassBuilder()
{
  typedef ZEMQUVTweaker T;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVTweaker";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {{"BoxedValue", "", "ZEMBaseUnknown", 0, "", 0,
                                                                &ZEMQUVComponentGetter<T, &T::GetBoxedValue>,
                                                                &ZEMQUVComponentSetter<T, &T::SetBoxedValue>, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"ValueAsString", "", "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<T, &T::GetValueAsString>,
       &ZEMQUVStringSetter<T, &T::SetValueAsString>, 0},
      {"PropertyLabel", "", "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<T, &T::GetPropertyLabel>,
       &ZEMQUVStringSetter<T, &T::SetPropertyLabel>, 0}};
  builder->SetProperties(1, boxed);
  builder->SetProperties_ZEMUnicodeString(2, strings);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVTweaker>, nullptr);
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVTweakerQUVIntro)
{
  ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVTweaker, ZEMQUVBrannoxModule());
}
ZEMQUV_REGISTRATION(ZEMQUVTweakerBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVTweaker, ZEMQUVBrannoxModule());
}
