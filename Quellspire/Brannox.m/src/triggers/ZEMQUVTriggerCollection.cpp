// The trigger collection of an introspectable object, its TIE object and
// its introspection glue.
#include "ZEMQUVTriggerCollection.h"

#include "ZEMFillDictionary.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVCollection_helper.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVEventTrigger.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVTrigger.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTriggerCollection, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(TIEZEMIQUVCollectionZEMQUVTriggerCollection, ZEMMetaClass::Extension,
                    ZEMIQUVCollection::MetaObject(), "ZEMQUVTriggerCollection", "Quellspire")

namespace {
const char* const kNotFullySupported = "Remove of triggers not fully supported!";

// Unlike the trigger base, this class does not derive from ZEMIQUVCollection. The handle is
// obtained through the TIE registered at the end, so the methods that use Self depend on that
// registration.
ZEMIQUVCollection_var Self(ZEMQUVTriggerCollection* i_pCollection) { return ZEMIQUVCollection_var(i_pCollection); }

// The event trigger behind an item, null when it is none.
ZEMQUVEventTrigger* AsEventTrigger(const ZEMBaseUnknown_var& i_item)
{
  if (i_item.IsNull()) return nullptr;
  ZEMBaseUnknown* impl = i_item->GetImpl();
  return static_cast<ZEMQUVEventTrigger*>(ZEMSysDynamicCast(ZEMQUVEventTrigger::MetaObject(), impl, nullptr));
}
} // namespace

ZEMQUVTriggerCollection::~ZEMQUVTriggerCollection() = default;

// Shifts the caller's index from 0 to the list's start at 1: GetAt(2) reads _triggers[3].
ZEMBaseUnknown_var ZEMQUVTriggerCollection::GetAt(int i_index) { return _triggers[i_index + 1]; }

void ZEMQUVTriggerCollection::Append(const ZEMListValZEMBaseUnknown_var& i_items)
{
  ZEMQUVCollection_helper::Append(Self(this), i_items);
}

void ZEMQUVTriggerCollection::Append(const ZEMBaseUnknown_var& i_item)
{
  if (i_item.IsNull() || !i_item->GetImpl()) return;
  // Property triggers and event triggers both pass, as both derive from the trigger base. Any
  // other object is dropped without a report, so the loops below meet only triggers.
  if (i_item->GetImpl()->IsAKindOf("ZEMQUVTriggerBase")) _triggers.Append(i_item);
}

void ZEMQUVTriggerCollection::AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items)
{
  for (int i = 0; i < i_items.GetLength(); ++i) Append(i_items[i]);
}

void ZEMQUVTriggerCollection::Remove(const ZEMBaseUnknown_var& i_item)
{
  // Tested before the null check because AsEventTrigger accepts null and returns null for it. An
  // event trigger is reported and stays in the list.
  if (AsEventTrigger(i_item)) {
    Check_TRUE_Failed__("NULL == pEventTrigger", __FILE__, __LINE__,
                        "As of today, Event Trigger can't be removed from an introspectable.");
    return;
  }
  if (i_item.IsNull()) {
    Check_Handler_Failed__("i_object", __FILE__, __LINE__);
    return;
  }
  _triggers.RemoveValue(i_item);
}

void ZEMQUVTriggerCollection::RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items)
{
  // Only a report: the loop still runs, so property triggers are removed while each event trigger
  // is refused by Remove with a report of its own.
  CheckFailure__(kNotFullySupported, __FILE__, __LINE__);
  for (int i = 0; i < i_items.GetLength(); ++i) Remove(i_items[i]);
}

void ZEMQUVTriggerCollection::Clear()
{
  CheckFailure__(kNotFullySupported, __FILE__, __LINE__);
  // The report above does not stop the call; the clearing is still handed to the shared helper.
  ZEMQUVCollection_helper::Clear(Self(this));
}

int ZEMQUVTriggerCollection::Contains(const ZEMBaseUnknown_var& i_item)
{
  return ZEMQUVCollection_helper::Contains(Self(this), i_item);
}

ZEMIQUVCollection_var ZEMQUVTriggerCollection::GetItems() { return Self(this); }

// Passes a changed property to every trigger that watches that name, and each compares the value
// itself. With two triggers on one property, for true and for false, a change to true starts the
// actions of the first and stops those of the second.
void ZEMQUVTriggerCollection::ReactOnPropertyChange(const ZEMUnicodeString& i_name, const ZEMIQUVValues_var& i_value)
{
  // Reads the list directly, so positions run from 1 to Size() inclusive, unlike the loop over
  // GetAt below.
  for (int position = 1; position <= _triggers.Size(); ++position) {
    ZEMBaseUnknown_var item = _triggers[position];
    // The cast gives null for an event trigger, which has no property to compare, and the test
    // below skips it.
    auto* trigger = static_cast<ZEMQUVTrigger*>(
        ZEMSysDynamicCast(ZEMQUVTrigger::MetaObject(), item.get() ? item->GetImpl() : nullptr, nullptr));
    if (trigger && trigger->GetProperty() == i_name) trigger->ReactOnPropertyChange(i_value);
  }
}

// Starts the event triggers by name, without the handler that ZEMQUVEventTrigger::Install
// registers. The name must equal the trigger's RoutedEvent text, since no event is resolved here.
void ZEMQUVTriggerCollection::ReactOnSendEvent(const ZEMUnicodeString& i_eventName)
{
  for (int i = 0; i < GetCount(); ++i) {
    ZEMBaseUnknown_var item = GetAt(i);
    // Property triggers share the list and are passed over here; the kind test also makes the
    // static_cast below valid.
    if (item.IsNull() || !item->GetImpl() || !item->GetImpl()->IsAKindOf("ZEMQUVEventTrigger")) continue;
    auto* trigger = static_cast<ZEMQUVEventTrigger*>(item->GetImpl());
    if (trigger->GetRoutedEvent() == i_eventName) trigger->ReactOnSendEvent();
  }
}

// ---------------------------------------------------------------------------
// Glue

ExportedByBrannoxC ZEMBaseUnknown* CreateTIEZEMIQUVCollectionZEMQUVTriggerCollection(ZEMBaseUnknown* i_pObject,
                                                                                    ZEMBaseUnknown*)
{
  if (!i_pObject) return nullptr;
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  // Reuses the TIE already attached to the object, so that repeated requests do not build a second
  // one. The AddRef is for the caller, who receives a reference of its own.
  if (ZEMBaseUnknown* existing = impl->FindExtension(IID_ZEMIQUVCollection)) {
    existing->AddRef();
    return existing;
  }
  // Binds a new TIE to the implementation object rather than to the pointer that was passed in,
  // which may be another interface of it.
  return Tie_Construct(new TIEZEMIQUVCollectionZEMQUVTriggerCollection(), impl, IID_ZEMIQUVCollection);
}

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVTriggerCollection, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVTriggerCollection, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVTriggerCollection, ExportedByBrannox);

namespace {
ZEMBaseUnknown_var GetCollectionItems(ZEMBaseUnknown* i_pImpl)
{
  // Asks the object for ZEMIQUVCollection, which leads to the TIE, since the implementation class
  // does not have that interface itself.
  ZEMIQUVCollection_var items(i_pImpl);
  return ZEMBaseUnknown_var(items.get());
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVTriggerCollectionQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVTriggerCollection";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // Items has a getter and no setter, so the collection cannot be replaced, only edited through
  // the returned interface.
  static const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      {"Items", "", "ZEMIQUVCollection", 1, "", 0, &GetCollectionItems, nullptr, 0}};
  builder->SetProperties(1, rows);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVTriggerCollection>, nullptr);
  return builder;
}

// Makes the TIE creation function known for this class and ZEMIQUVCollection. Self and
// GetCollectionItems rely on this entry to get their handles.
ZEMQUV_REGISTRATION(ZEMQUVTriggerCollectionCollection)
{
  ZEMFillDictionary::Register(ZEMQUVTriggerCollection::MetaObject(), ZEMIQUVCollection::MetaObject(),
                              &CreateTIEZEMIQUVCollectionZEMQUVTriggerCollection, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
ZEMQUV_REGISTRATION(ZEMQUVTriggerCollectionQUVIntro)
{
  ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVTriggerCollection, ZEMQUVBrannoxModule());
}
ZEMQUV_REGISTRATION(ZEMQUVTriggerCollectionBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVTriggerCollection, ZEMQUVBrannoxModule());
}
