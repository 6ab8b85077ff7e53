// Trigger actions and the setter action, with the setter's introspection glue.
#include "ZEMQUVSetter.h"

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVStream.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTriggerAction, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(ZEMQUVSetter, ZEMMetaClass::Implementation, ZEMQUVTriggerAction::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVTriggerAction::~ZEMQUVTriggerAction() = default;

// Only records that the action is running; ZEMQUVSetter::Start adds the write to the target.
bool ZEMQUVTriggerAction::Start()
{
  _currentAction = 1;
  return true;
}

// Clears the flag and nothing else: a value that a setter wrote on Start is not put back here.
void ZEMQUVTriggerAction::Stop() { _currentAction = 0; }

namespace {
// Replaces a weak reference by one to i_pObject (none for null).
void Replace(ZEMSysWeakRef*& io_pRef, ZEMBaseUnknown* i_pObject)
{
  if (io_pRef) io_pRef->Release();
  io_pRef = i_pObject ? i_pObject->GetComponentWeakRef() : nullptr;
  // The setter holds its own count on the weak reference, which the release above returns at the
  // next replacement or at destruction. The object itself is not kept alive by it.
  if (io_pRef) io_pRef->AddRef();
}
ZEMBaseUnknown* Alive(ZEMSysWeakRef* i_pRef) { return i_pRef ? i_pRef->GetObject() : nullptr; }
} // namespace

ZEMQUVSetter::~ZEMQUVSetter()
{
  Replace(_pTarget, nullptr);
  Replace(_pIndex, nullptr);
}

void ZEMQUVSetter::SetProperty(const ZEMUnicodeString& i_name)
{
  if (i_name == _property) return;
  _property = i_name;
  // The property's type decides how a text value is converted, so a text that was set before the
  // name gets its conversion now.
  ReinterpretValue();
}

void ZEMQUVSetter::SetValue(const ZEMBaseUnknown_var& i_value)
{
  if (i_value == _value) return;
  _value = i_value;
  ReinterpretValue();
  // Comes after the conversion so that the target receives the typed value. While the action is
  // not running the value is just stored, and Start writes it later.
  if (GetCurrentActionFlag()) SetValueToTarget(_value);
}

void ZEMQUVSetter::SetTarget(ZEMBaseUnknown* i_pTarget)
{
  Replace(_pTarget, i_pTarget);
  // Property, value and target may be set in any order; whichever comes last completes the set and
  // lets the conversion run.
  if (_pTarget) ReinterpretValue();
}

void ZEMQUVSetter::SetIndex(ZEMBaseUnknown* i_pOwner) { Replace(_pIndex, i_pOwner); }

// Turns a text value into an object of the target property's type and stores it back in _value.
// For example, the text "12" for a numeric property is replaced by the number object that
// CreatePropertyFromString returns. Until target, value and property are all present it returns
// without a report.
void ZEMQUVSetter::ReinterpretValue()
{
  if (!_pTarget || _value.IsNull() || _property.IsNull()) return;
  ZEMUnicodeString text;
  if (ZEMBoxingOfZEMUnicodeString::Unbox(_value, text) != S_OK) return; // other values are used as they are
  ZEMIQUVIntrospectable_var target(Alive(_pTarget));
  // Null when the target is gone or is not introspectable; the text then stays as it is.
  if (target.IsNull()) return;
  const ZEMQUVMetaClass* meta = target->GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("pMetaClass", __FILE__, __LINE__);
    return;
  }
  const ZEMUnicodeString& type = meta->GetPropertyType(_property);
  // The property takes text itself, so the boxed string is already right.
  if (type == ZEMUnicodeString("ZEMUnicodeString")) return;
  ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(type, text);
  // On a failed conversion _value keeps the text, and that text is what Start will write.
  if (result.GetErrorCode() == ZEMQUVFactoryResult::NoError) _value = result.GetObjectW();
}

void ZEMQUVSetter::SetValueToTarget(const ZEMBaseUnknown_var& i_value)
{
  if (!_pTarget) return;
  ZEMIQUVIntrospectable_var target(Alive(_pTarget));
  if (target.IsNull()) return;
  // With an index object set, the value goes to the target as an attached property qualified by
  // that object, not as a plain one.
  if (_pIndex) {
    target->SetAttachedProperty(ZEMBaseUnknown_var(Alive(_pIndex)), _property, i_value);
    return;
  }
  target->SetProperty(_property, i_value);
}

bool ZEMQUVSetter::Start()
{
  // The base call marks the action as running before the value is written.
  ZEMQUVTriggerAction::Start();
  SetValueToTarget(_value);
  return true;
}

// ---------------------------------------------------------------------------
// Introspection glue

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVSetter, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVSetter, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVSetter, ExportedByBrannox);

namespace {
// The cast is unchecked: i_pImpl must be the implementation of a ZEMQUVSetter.
ZEMBaseUnknown_var GetSetterValue(ZEMBaseUnknown* i_pImpl) { return static_cast<ZEMQUVSetter*>(i_pImpl)->GetValue(); }
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVSetterQUVMetaClassBuilder()
{
  typedef ZEMQUVSetter S;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVSetter";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // Value and Property need separate tables because boxed and string properties use different row
  // types. The count given to each SetProperties call must match the rows in its table.
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Value", "", "ZEMBaseUnknown", 0, "", 0, &GetSetterValue, &ZEMQUVComponentSetter<S, &S::SetValue>, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Property", "", "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<S, &S::GetProperty>,
       &ZEMQUVStringSetter<S, &S::SetProperty>, 0}};
  builder->SetProperties(1, boxed);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVSetter>, nullptr);
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVSetterQUVIntro) { ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVSetter, ZEMQUVBrannoxModule()); }
ZEMQUV_REGISTRATION(ZEMQUVSetterBuilder) { ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVSetter, ZEMQUVBrannoxModule()); }
