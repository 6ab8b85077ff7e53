// The trigger base (a trigger's actions as a collection) and the property
// trigger, with their introspection glue.
#include "ZEMQUVTriggerBase.h"

#include "ZEMFillDictionary.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVCollection_helper.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVTrigger.h"
#include "ZEMQUVTriggerAction.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTriggerBase, ZEMMetaClass::Implementation, ZEMIQUVCollection::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(ZEMQUVTrigger, ZEMMetaClass::Implementation, ZEMQUVTriggerBase::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVTriggerBase::~ZEMQUVTriggerBase() = default;

// Callers count from 0 and the list from 1: GetAt(0) reads _actions[1]. Valid indexes run from 0
// to GetCount() - 1.
ZEMBaseUnknown_var ZEMQUVTriggerBase::GetAt(int i_index) { return _actions[i_index + 1]; }

void ZEMQUVTriggerBase::Append(const ZEMListValZEMBaseUnknown_var& i_items)
{
  // The trigger is itself the ZEMIQUVCollection, so it passes itself to the shared helper as the
  // collection to fill.
  ZEMQUVCollection_helper::Append(ZEMIQUVCollection_var(static_cast<ZEMIQUVCollection*>(this)), i_items);
}

void ZEMQUVTriggerBase::Append(const ZEMBaseUnknown_var& i_item)
{
  // Null is dropped without a report. The item's type is not checked here; StartActions skips
  // whatever is not an action.
  if (!i_item.IsNull()) _actions.Append(i_item);
}

void ZEMQUVTriggerBase::AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items)
{
  // Goes through the single-item Append, so a null entry is skipped and the rest are still added.
  for (int i = 0; i < i_items.GetLength(); ++i) Append(i_items[i]);
}

void ZEMQUVTriggerBase::Remove(const ZEMBaseUnknown_var& i_item)
{
  // Null is ignored silently, whereas ZEMQUVTriggerCollection::Remove reports it.
  if (!i_item.IsNull()) _actions.RemoveValue(i_item);
}

void ZEMQUVTriggerBase::RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items)
{
  for (int i = 0; i < i_items.GetLength(); ++i) Remove(i_items[i]);
}

void ZEMQUVTriggerBase::Clear()
{
  ZEMQUVCollection_helper::Clear(ZEMIQUVCollection_var(static_cast<ZEMIQUVCollection*>(this)));
}

int ZEMQUVTriggerBase::Contains(const ZEMBaseUnknown_var& i_item)
{
  return ZEMQUVCollection_helper::Contains(ZEMIQUVCollection_var(static_cast<ZEMIQUVCollection*>(this)), i_item);
}

// Does nothing by default, which suits triggers that do not depend on a property; ZEMQUVTrigger
// has its own version.
void ZEMQUVTriggerBase::ReactOnPropertyChange(const ZEMIQUVValues_var&) {}

// Returns the trigger itself, so editing the Items collection edits the trigger's actions
// directly.
ZEMIQUVCollection_var ZEMQUVTriggerBase::GetItems() { return ZEMIQUVCollection_var(static_cast<ZEMIQUVCollection*>(this)); }

// Event triggers pass true here; the property trigger passes the result of its comparison, so its
// actions can also be stopped.
void ZEMQUVTriggerBase::StartActions(bool i_start)
{
  // An action may edit the list or drop the last outside reference to the trigger.
  ZEMBaseUnknown_var keepAlive(static_cast<ZEMBaseUnknown*>(this));
  // The count is read again on every pass, so a list that an action has shortened is not read past
  // its end.
  for (int i = 0; i < GetCount(); ++i) {
    // The local handle keeps the action alive while it runs, even if it removes itself from the
    // list.
    ZEMBaseUnknown_var item = GetAt(i);
    if (item.IsNull() || !item->GetImpl()) continue;
    // This test is what makes the static_cast below valid, since Append accepts objects of other
    // types.
    if (!item->GetImpl()->IsAKindOf("ZEMQUVTriggerAction")) continue;
    auto* action = static_cast<ZEMQUVTriggerAction*>(item->GetImpl());
    if (i_start)
      action->Start();
    else
      action->Stop();
  }
}

// Setting null releases the held value and takes no new one.
ZEMQUVTrigger::~ZEMQUVTrigger() { SetTriggeringValue(nullptr); }

void ZEMQUVTrigger::SetTriggeringValue(ZEMBaseUnknown* i_pValue)
{
  // The new value is referenced before the old one is released. Setting the same object again with
  // a count of 1 takes it to 2 and back to 1; the other order would destroy it in between.
  if (i_pValue) i_pValue->AddRef();
  ZEMBaseUnknown* old = _pTriggeringValue;
  _pTriggeringValue = i_pValue;
  // The field already holds the new value here, so code run by this release does not find the old
  // pointer in it.
  if (old) old->Release();
}

void ZEMQUVTrigger::ReactOnPropertyChange(const ZEMIQUVValues_var& i_value)
{
  if (i_value.IsNull()) {
    Check_Handler_Failed__("spValue", __FILE__, __LINE__);
    return;
  }
  // Null when no triggering value is set or when it does not offer ZEMIQUVValues; neither can be
  // compared, so both are reported and no action is started or stopped.
  ZEMIQUVValues_var triggering(_pTriggeringValue);
  if (triggering.IsNull()) {
    Check_Handler_Failed__("spInputValue", __FILE__, __LINE__);
    return;
  }
  // Equal starts the actions and any other value stops them. With a triggering value of 5, a
  // change to 5 starts them and a change to 7 stops them, even if they were not running.
  StartActions(i_value->Equals(ZEMBaseUnknown_var(triggering.get())) != 0);
}

// ---------------------------------------------------------------------------
// Introspection glue

ExportedByBrannoxC ZEMBaseUnknown* CreateBOAZEMIQUVCollectionZEMQUVTriggerBase(ZEMBaseUnknown* i_pObject,
                                                                              ZEMBaseUnknown* i_pOuter)
{
  return ToCreateBOA(i_pObject, i_pOuter, ZEMQUVTriggerBase::MetaObject(), IID_ZEMIQUVCollection,
                     &ZEMQUVTriggerBase::CreateItself);
}

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVTriggerBase, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVTriggerBase, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVTriggerBase, ExportedByBrannox);
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVTrigger, ExportedByBrannox);

namespace {
ZEMBaseUnknown_var GetItems(ZEMBaseUnknown* i_pImpl)
{
  // GetItems gives a ZEMIQUVCollection handle, while the property table needs a ZEMBaseUnknown
  // one, so the pointer is wrapped again.
  ZEMIQUVCollection_var items = static_cast<ZEMQUVTriggerBase*>(i_pImpl)->GetItems();
  return ZEMBaseUnknown_var(items.get());
}
ZEMBaseUnknown_var GetTriggeringValue(ZEMBaseUnknown* i_pImpl)
{
  return ZEMBaseUnknown_var(static_cast<ZEMQUVTrigger*>(i_pImpl)->GetTriggeringValue());
}
void SetTriggeringValue(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_value)
{
  // A null handle clears the triggering value; otherwise the trigger takes its own reference, so
  // the caller's handle may go away.
  static_cast<ZEMQUVTrigger*>(i_pImpl)->SetTriggeringValue(i_value.get());
}

// Sets the names shared by both builders below. The caller still has to add the property tables
// and then call CreateMetaClass.
ZEMQUVMetaClassBuilder* NewBuilder(const char* i_className)
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = i_className;
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  return builder;
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVTriggerBaseQUVMetaClassBuilder()
{
  ZEMQUVMetaClassBuilder* builder = NewBuilder("ZEMQUVTriggerBase");
  // The null setter makes Items read-only as a property; its content is changed through the
  // collection it returns.
  static const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      {"Items", "", "ZEMIQUVCollection", 1, "", 0, &GetItems, nullptr, 0}};
  builder->SetProperties(1, rows);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVTriggerBase>, nullptr);
  return builder;
}

ZEMQUVMetaClassBuilder* fctCreateZEMQUVTriggerQUVMetaClassBuilder()
{
  typedef ZEMQUVTrigger T;
  ZEMQUVMetaClassBuilder* builder = NewBuilder("ZEMQUVTrigger");
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"TriggeringValue", "", "ZEMBaseUnknown", 0, "", 0, &GetTriggeringValue, &SetTriggeringValue, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Property", "", "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<T, &T::GetProperty>,
       &ZEMQUVStringSetter<T, &T::SetProperty>, 0}};
  builder->SetProperties(1, boxed);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  // Names the trigger base as the parent, so Items is not listed again in the tables above.
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVTrigger>, "ZEMQUVTriggerBase");
  return builder;
}

// Links ZEMQUVTriggerBase and ZEMIQUVCollection to the creation function above, through which the
// interface is obtained for a trigger.
ZEMQUV_REGISTRATION(ZEMQUVTriggerBaseCollection)
{
  ZEMFillDictionary::Register(ZEMQUVTriggerBase::MetaObject(), ZEMIQUVCollection::MetaObject(),
                              &CreateBOAZEMIQUVCollectionZEMQUVTriggerBase, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
ZEMQUV_REGISTRATION(ZEMQUVTriggerBaseQUVIntro)
{
  ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVTriggerBase, ZEMQUVBrannoxModule());
}
ZEMQUV_REGISTRATION(ZEMQUVTriggerBaseBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVTriggerBase, ZEMQUVBrannoxModule());
}
// Only a builder is registered for this class; its collection interface and introspection adapter
// come from the base's registrations above.
ZEMQUV_REGISTRATION(ZEMQUVTriggerBuilder) { ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVTrigger, ZEMQUVBrannoxModule()); }
