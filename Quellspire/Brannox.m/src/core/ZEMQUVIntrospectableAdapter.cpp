// The introspectable adapter: access by name, the change dispatch, the
// storage of bindings and the event source of its object.
#include "ZEMQUVIntrospectableAdapter.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMCommand.h"
#include "ZEMIQUVCommandCallbackConnector.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventExternalName.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlersSupport.h"
#include "ZEMQUVEventSubscriberEventListener.h"
#include "ZEMQUVMappingTablePointerToPointer.h"
#include "ZEMQUVMetaClass.h"
#include "core/ZEMQUVMetaClassLookup.h"
#include "core/ZEMQUVPropertyNameTable.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"
#include "ZEMQUVSingleEventPathBuilder.h"
#include "ZEMQUVEventTrigger.h"
#include "ZEMQUVTrigger.h"
#include "ZEMQUVTriggerCollection.h"
#include "ZEMQUVWRefMethEventHandler.h"
#include "ZEMQUVIntrospectableExImpl.h"
#include "ZEMQUVWatchMode.h"
#include "ZEMQUVWatcher.h"
#include "ZEMSysEnvironment.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVIntrospectableAdapter, ZEMMetaClass::Implementation, ZEMIQUVIntrospectable::MetaObject(),
                    "ZEMNull", "Quellspire")

namespace {
// Read once, at load: hooking handlers by event name, SendEvent and event
// triggers are off when the variable is defined.
const int s_usePropagatingEvents = ZEMGetEnv("ZEMQUVIntrospectableAdapter_dontUsePropagatingEvents") ? 0 : 1;

// The bindings table holds either a record or, for an attached property, a
// mapping table whose lowest address bit is set.
constexpr std::uintptr_t kAttachedMark = 1;
bool IsEntry(void* i_value) { return reinterpret_cast<std::uintptr_t>(i_value) > 1; }
bool IsMarked(void* i_value) { return IsEntry(i_value) && (reinterpret_cast<std::uintptr_t>(i_value) & kAttachedMark); }
void* Unmarked(void* i_value)
{
  return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(i_value) & ~kAttachedMark);
}
void* Marked(void* i_value) { return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(i_value) | kAttachedMark); }

bool IsRunTime(const ZEMQUVMetaClass* i_pMeta) { return i_pMeta && i_pMeta->GetClassNameW().IsNull(); }

std::string ClassNameOf(const ZEMQUVMetaClass* i_pMeta)
{
  return i_pMeta ? i_pMeta->GetClassNameW().ConvertToUTF8() : std::string();
}

// A record whose child reference exists but whose child died is dead.
bool ChildDied(ZEMSysWeakRef* i_pChild) { return i_pChild && !i_pChild->GetObject(); }
} // namespace

ZEMQUVIntrospectableAdapter::ZEMQUVIntrospectableAdapter() = default;

ZEMQUVIntrospectableAdapter::~ZEMQUVIntrospectableAdapter()
{
  if (IsRunTime(_pQUVMetaClass)) const_cast<ZEMQUVMetaClass*>(_pQUVMetaClass)->Release();
  _pQUVMetaClass = nullptr;
  _Cleanup();
  delete _pSupport;
  _pSupport = nullptr;
  _propertiesChangedListened = 0;
  _spIntrospectableEx = nullptr;
}

// ---------------------------------------------------------------------------
// The meta-class cache

const ZEMQUVMetaClass* ZEMQUVIntrospectableAdapter::Resolve() const
{
  ZEMBaseUnknown* impl = GetImpl();
  // An adapter that was never linked to an implementation answers itself:
  // it has no implementation to describe.
  if (!impl || impl == this) return nullptr;
  return ZEMQUVMetaClass::ForMetaObject(impl->GetMetaObject());
}

void ZEMQUVIntrospectableAdapter::Exchange(const ZEMQUVMetaClass* i_pMetaClass)
{
  if (i_pMetaClass == _pQUVMetaClass) return;
  if (IsRunTime(_pQUVMetaClass)) const_cast<ZEMQUVMetaClass*>(_pQUVMetaClass)->Release();
  _pQUVMetaClass = i_pMetaClass;
  if (IsRunTime(_pQUVMetaClass)) const_cast<ZEMQUVMetaClass*>(_pQUVMetaClass)->AddRef();
}

void ZEMQUVIntrospectableAdapter::SetQUVMetaClass(ZEMQUVMetaClass* i_pMetaClass)
{
  if (i_pMetaClass != _pQUVMetaClass) {
    Exchange(i_pMetaClass);
    _fixed = 1;
  }
}

void ZEMQUVIntrospectableAdapter::FixQUVMetaClass()
{
  if (_fixed) return;
  Exchange(Resolve());
  _fixed = 1;
}

const ZEMQUVMetaClass* ZEMQUVIntrospectableAdapter::GetUsedMetaClass()
{
  if (_pQUVMetaClass) return _pQUVMetaClass;
  if (_fixed) return nullptr;
  Exchange(Resolve());
  return _pQUVMetaClass;
}

int ZEMQUVIntrospectableAdapter::UpdateQUVMetaClass()
{
  if (_fixed || !GetImpl() || GetImpl() == this) return 0;
  const ZEMQUVMetaClass* resolved = Resolve();
  if (resolved == _pQUVMetaClass) return 0;
  Exchange(resolved);
  return 1;
}

const ZEMQUVMetaClass* ZEMQUVIntrospectableAdapter::_GetQUVMetaClass()
{
  if (_fixed) return _pQUVMetaClass;
  Exchange(Resolve());
  return _pQUVMetaClass;
}

const ZEMQUVMetaClass* ZEMQUVIntrospectableAdapter::GetQUVMetaClass() const
{
  return _fixed ? _pQUVMetaClass : Resolve();
}

const ZEMQUVMetaClass* ZEMQUVIntrospectableAdapter::CurrentMetaClass()
{
  const ZEMQUVMetaClass* meta = GetUsedMetaClass();
  if (!meta) Check_Pointer_Failed__("pQUVMetaClass", __FILE__, __LINE__);
  return meta;
}

// ---------------------------------------------------------------------------
// Access by name

namespace {
// The reports of the access by name, kept out of its fast path.
[[gnu::noinline, gnu::cold]] void ReportNoProperty(const ZEMUnicodeString& i_name, const ZEMQUVMetaClass* i_pMeta,
                                                   const char* i_what, int i_line)
{
  static const bool s_silent = ZEMGetEnv("NO_QUV_ASSERT") != nullptr;
  if (s_silent) return;
  const std::string message = "The property " + i_name.ConvertToUTF8() + i_what + ClassNameOf(i_pMeta);
  CheckFailure__("Introspection error", __FILE__, i_line, message.c_str());
}
} // namespace

void ZEMQUVIntrospectableAdapter::SetProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value)
{
  const ZEMQUVMetaClass* meta = _pQUVMetaClass ? _pQUVMetaClass : CurrentMetaClass();
  if (!meta) return;
  if (const ZEMQUVPropertyDescriptor* property = meta->FindProperty(i_name))
    if (ZEMQUVPropertySetter* setter = property->GetSetterPropertyObject()) {
      setter->Set(GetImpl(), i_value);
      return;
    }
  if (UpdateQUVMetaClass()) {
    SetProperty(i_name, i_value); // one retry with the meta-class resolved now
    return;
  }
  ReportNoProperty(i_name, meta, " can't be found (or is read only) on object of type ", __LINE__);
}

ZEMBaseUnknown_var ZEMQUVIntrospectableAdapter::GetProperty(const ZEMUnicodeString& i_name)
{
  const ZEMQUVMetaClass* meta = _pQUVMetaClass ? _pQUVMetaClass : CurrentMetaClass();
  if (!meta) return ZEMBaseUnknown_var();
  if (const ZEMQUVPropertyDescriptor* property = meta->FindProperty(i_name))
    if (ZEMQUVPropertyGetter* getter = property->GetGetterPropertyObject()) return getter->Get(GetImpl());
  if (UpdateQUVMetaClass()) return GetProperty(i_name);
  ReportNoProperty(i_name, meta, " can't be found on object of type ", __LINE__);
  return ZEMBaseUnknown_var();
}

void ZEMQUVIntrospectableAdapter::SetAttachedProperty(const ZEMBaseUnknown_var& i_object,
                                                      const ZEMUnicodeString& i_name,
                                                      const ZEMBaseUnknown_var& i_value)
{
  const ZEMQUVMetaClass* meta = CurrentMetaClass();
  if (!meta) return;
  if (ZEMQUVAttachedPropertySetter* setter = meta->GetAttachedPropertyDescriptor(i_name).GetSetterPropertyObject()) {
    setter->Set(GetImpl(), i_object, i_value);
    return;
  }
  if (UpdateQUVMetaClass()) SetAttachedProperty(i_object, i_name, i_value);
}

ZEMBaseUnknown_var ZEMQUVIntrospectableAdapter::GetAttachedProperty(const ZEMBaseUnknown_var& i_object,
                                                                    const ZEMUnicodeString& i_name)
{
  const ZEMQUVMetaClass* meta = CurrentMetaClass();
  if (!meta) return ZEMBaseUnknown_var();
  if (ZEMQUVAttachedPropertyGetter* getter = meta->GetAttachedPropertyDescriptor(i_name).GetGetterPropertyObject())
    return getter->Get(GetImpl(), i_object);
  if (UpdateQUVMetaClass()) return GetAttachedProperty(i_object, i_name);
  return ZEMBaseUnknown_var();
}

ZEMQUVEventHandler* ZEMQUVIntrospectableAdapter::GetEventHandler(const ZEMUnicodeString& i_name)
{
  const ZEMQUVMetaClass* meta = CurrentMetaClass();
  if (!meta) return nullptr;
  if (ZEMQUVEventHandlerGetter* getter = meta->GetEventHandlerDescriptor(i_name).GetEventHandlerObject()) {
    ZEMQUVEventHandler* handler = getter->GetEventHandler(GetImpl());
    if (!handler) Check_Pointer_Failed__("pHandler", __FILE__, __LINE__);
    return handler;
  }
  if (UpdateQUVMetaClass()) return GetEventHandler(i_name);
  const std::string title =
      "The event handler " + i_name.ConvertToUTF8() + " can't be found on object of type " + ClassNameOf(meta);
  CheckFailure__(title.c_str(), __FILE__, __LINE__);
  return nullptr;
}

ZEMIQUVIntrospectableEx_var ZEMQUVIntrospectableAdapter::GetIntrospectableEx()
{
  // The extended introspection is made on the first request, for the
  // meta-class current then, and kept.
  if (_spIntrospectableEx.IsNull())
    _spIntrospectableEx = ZEMIQUVIntrospectableEx_var::Adopt(ZEMQUVCreateIntrospectableExImpl(_GetQUVMetaClass()));
  return _spIntrospectableEx;
}

// ---------------------------------------------------------------------------
// Event source

int ZEMQUVIntrospectableAdapter::UsePropagatingEvents() { return s_usePropagatingEvents; }

ZEMQUVEventFactory* ZEMQUVIntrospectableAdapter::GetEventFactory()
{
  static ZEMQUVEventFactory s_factory;
  return &s_factory;
}

ZEMQUVEvent* ZEMQUVIntrospectableAdapter::PropertiesChanged()
{
  static ZEMQUVEvent* const s_pEvent = GetEventFactory()->NewEvent(
      "PropertiesChanged", 1, ZEMQUVPropertiesChangedEventArgs::MetaObject(), ZEMQUVIntrospectableAdapter::MetaObject());
  return s_pEvent;
}

int ZEMQUVIntrospectableAdapter::AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
{
  if (!_pSupport) _pSupport = new ZEMQUVEventHandlersSupport();
  if (i_pEvent && i_pEvent == PropertiesChanged()) _propertiesChangedListened = 1;
  return _pSupport->AddHandler(i_pEvent, i_pHandler, i_flags);
}

int ZEMQUVIntrospectableAdapter::RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
{
  if (!_pSupport) {
    Check_Pointer_Failed__("_pSupport", __FILE__, __LINE__);
    return 0;
  }
  const int removed = _pSupport->RemoveHandler(i_pEvent, i_pHandler);
  if (i_pEvent && i_pEvent == PropertiesChanged() && _pSupport->GetHandlersList(i_pEvent).GetSize() == 0)
    _propertiesChangedListened = 0;
  return removed;
}

int ZEMQUVIntrospectableAdapter::Dispatch(ZEMQUVEventArgs* i_pArgs)
{
  if (!i_pArgs) {
    Check_Pointer_Failed__("i_pArgs", __FILE__, __LINE__);
    return 0;
  }
  if (!_pSupport) return 0;
  ZEMQUVSingleEventPathBuilder path(_pSupport);
  return path.Dispatch(this, i_pArgs);
}

typedef ZEMQUVWRefMethEventHandler<ZEMQUVEventSubscriberEventListener, ZEMQUVPropertiesChangedEventArgs>
    ZEMQUVPropertiesChangedSubscription;

void ZEMQUVIntrospectableAdapter::SubscribeToPropertiesChangedEvent(ZEMQUVEventSubscriberEventListener* i_pListener,
                                                                     ZEMQUVPropertiesChangedMethod i_pMethod)
{
  if (!i_pListener) {
    Check_Pointer_Failed__("i_pCallbackObj", __FILE__, __LINE__);
    return;
  }
  if (!i_pMethod) {
    Check_TRUE_Failed__("i_pCallbackFunc != NULL", __FILE__, __LINE__);
    return;
  }
  ZEMQUVEvent* event = PropertiesChanged();
  if (_pSupport) {
    ZEMQUVEventHandlersList handlers = _pSupport->GetHandlersList(event);
    for (int i = 0; i < handlers.GetSize(); ++i) {
      // Only subscription handlers are read as subscriptions; other handlers
      // of the event are skipped.
      auto* subscription = dynamic_cast<ZEMQUVPropertiesChangedSubscription*>(handlers.Get(i)->GetHandler());
      if (!subscription) continue;
      ZEMQUVEventSubscriberEventListener* receiver = subscription->GetReceiver();
      if (!receiver) continue;
      const bool same = receiver == i_pListener;
      receiver->Release();
      if (same) return; // already subscribed, whatever its member function
    }
  }
  ZEMQUVAddWRefMethEventHandler(this, event, i_pListener, i_pMethod, 0);
}

// ---------------------------------------------------------------------------
// Bindings

namespace {
// Counts every change of any bindings table or target list (UI thread only,
// as the tables): a dispatch that finds it unchanged after a write knows its
// record and its place in the list are still good.
std::uint64_t s_bindingsGeneration = 0;
// Called before any bindings table or target list changes (see below, with
// the change frames).
void NoteBindingsChange();
// Most objects bind one or two names: the table starts with room for those
// and grows when more are bound.
constexpr int kBindingsTableSize = 1;
} // namespace

ZEMQUVBindingSourceData* ZEMQUVIntrospectableAdapter::GetBinding(const ZEMUnicodeString& i_name) const
{
  if (!_pBindings) return nullptr;
  void* value = _pBindings->Locate(i_name);
  if (!IsEntry(value) || IsMarked(value)) return nullptr;
  return static_cast<ZEMQUVBindingSourceData*>(value);
}

ZEMQUVMappingTablePointerToPointer* ZEMQUVIntrospectableAdapter::GetAttachedBindingsTable(
    const ZEMUnicodeString& i_name) const
{
  if (!_pBindings) return nullptr;
  void* value = _pBindings->Locate(i_name);
  if (!IsMarked(value)) return nullptr;
  return static_cast<ZEMQUVMappingTablePointerToPointer*>(Unmarked(value));
}

int ZEMQUVIntrospectableAdapter::IsAttachedProperty(const ZEMUnicodeString& i_name) const
{
  return _pBindings && IsMarked(_pBindings->Locate(i_name)) ? 1 : 0;
}

ZEMQUVBindingSourceData* ZEMQUVIntrospectableAdapter::GetAttachedBinding(const ZEMUnicodeString& i_name,
                                                                         const ZEMBaseUnknown_var& i_attachedTo)
{
  ZEMQUVMappingTablePointerToPointer* table = GetAttachedBindingsTable(i_name);
  if (!table || i_attachedTo.IsNull()) return nullptr;
  ZEMBaseUnknown* key = i_attachedTo->GetImpl();
  auto* record = static_cast<ZEMQUVBindingSourceData*>(table->Locate(key));
  // A record left by an attached-to object that died (another object may now
  // live at its address) is dropped, never used.
  if (record && ChildDied(record->_pSourceChild)) {
    NoteBindingsChange();
    table->Remove(key);
    delete record;
    return nullptr;
  }
  return record;
}

ZEMQUVBindingSourceData* ZEMQUVIntrospectableAdapter::FindRecord(const ZEMUnicodeString& i_name,
                                                                 const ZEMQUVObjectGet& i_source)
{
  if (i_source._pSourceChild) {
    ZEMBaseUnknown* child = i_source._pSourceChild->GetObject();
    return child ? GetAttachedBinding(i_name, ZEMBaseUnknown_var(child)) : nullptr;
  }
  return GetBinding(i_name);
}

void ZEMQUVIntrospectableAdapter::InsertBinding(const ZEMUnicodeString& i_name, ZEMQUVBindingSourceData* i_pSource,
                                                ZEMQUVBindingTargetData&)
{
  NoteBindingsChange();
  if (!_pBindings) _pBindings = new ZEMHashDico(kBindingsTableSize);
  if (!_pBindings->Insert(i_name, i_pSource)) {
    // The name held an attached table (the callers keep the two apart): the
    // new record is not kept rather than lost in an unreachable place.
    delete i_pSource;
  }
}

void ZEMQUVIntrospectableAdapter::InsertAttachedBinding(const ZEMUnicodeString& i_name,
                                                        const ZEMBaseUnknown_var& i_attachedTo,
                                                        ZEMQUVBindingSourceData* i_pSource)
{
  NoteBindingsChange();
  if (!_pBindings) _pBindings = new ZEMHashDico(kBindingsTableSize);
  ZEMBaseUnknown* key = i_attachedTo->GetImpl(); // a null object raises the null-pointer error
  void* value = _pBindings->Locate(i_name);
  if (IsMarked(value)) {
    auto* table = static_cast<ZEMQUVMappingTablePointerToPointer*>(Unmarked(value));
    if (!table->Insert(key, i_pSource)) delete i_pSource;
    return;
  }
  if (IsEntry(value)) {
    // The name holds an ordinary record; the callers keep the two apart.
    delete i_pSource;
    return;
  }
  auto* table = new ZEMQUVMappingTablePointerToPointer(5);
  table->Insert(key, i_pSource);
  _pBindings->Insert(i_name, Marked(table));
}

void ZEMQUVIntrospectableAdapter::SetBindingTarget(const ZEMUnicodeString& i_name, const ZEMQUVObjectGet& i_source,
                                                   ZEMQUVBindingTargetData& i_target, unsigned char i_applyNow)
{
  // Whether the binding is attached follows the read end's child reference;
  // with a child that is already dead there is nothing to bind.
  ZEMBaseUnknown_var child;
  if (i_source._pSourceChild) {
    child = ZEMBaseUnknown_var(i_source._pSourceChild->GetObject());
    if (child.IsNull()) return;
  }
  ZEMQUVBindingSourceData* record = FindRecord(i_name, i_source);
  NoteBindingsChange();
  if (record) {
    record->GetTargetsList().Append(i_target);
  } else {
    record = new ZEMQUVBindingSourceData(i_source);
    record->GetTargetsList().Append(i_target);
    if (child.IsNull())
      InsertBinding(i_name, record, i_target);
    else
      InsertAttachedBinding(i_name, child, record);
    record = FindRecord(i_name, i_source);
  }
  if (i_applyNow && record) {
    ZEMQUVBindingTargetData target(i_target);
    ApplyProperty(record, target);
  }
}

int ZEMQUVIntrospectableAdapter::IsBound(const ZEMUnicodeString& i_name, const ZEMQUVObjectGet& i_source,
                                         ZEMQUVBindingTargetData& i_target)
{
  if (!_pBindings) return 0;
  ZEMQUVBindingSourceData* record = FindRecord(i_name, i_source);
  if (!record) return 0;
  ZEMBaseUnknown* mine = record->_pSource ? record->_pSource->GetObject() : nullptr;
  ZEMBaseUnknown* theirs = i_source._pSource ? i_source._pSource->GetObject() : nullptr;
  if (mine != theirs) return 0;
  const ZEMQUVDynArray<ZEMQUVBindingTargetData>& targets = record->GetTargets();
  for (int i = 0; i < targets.GetLength(); ++i)
    if (targets[i] == i_target) return 1;
  return 0;
}

namespace {
void RemoveEqualTargets(ZEMQUVDynArray<ZEMQUVBindingTargetData>& io_targets, const ZEMQUVBindingTargetData& i_target)
{
  for (int i = 0; i < io_targets.GetLength();) {
    if (io_targets[i] == i_target)
      io_targets.RemoveAt(i);
    else
      ++i;
  }
}
} // namespace

void ZEMQUVIntrospectableAdapter::RemoveBinding(const ZEMUnicodeString& i_name, ZEMQUVBindingTargetData* i_pTarget)
{
  if (!i_pTarget) return;
  ZEMQUVBindingSourceData* record = GetBinding(i_name);
  if (!record) return;
  const ZEMQUVBindingTargetData target(*i_pTarget); // the caller's record may be one of ours
  NoteBindingsChange();
  RemoveEqualTargets(record->GetTargetsList(), target);
  if (record->GetTargets().GetLength() == 0) {
    _pBindings->Remove(i_name);
    delete record;
  }
}

void ZEMQUVIntrospectableAdapter::RemoveAttachedBinding(const ZEMUnicodeString& i_name,
                                                        const ZEMBaseUnknown_var& i_attachedTo,
                                                        ZEMQUVBindingTargetData* i_pTarget)
{
  if (i_attachedTo.IsNull() || !i_pTarget) return;
  ZEMQUVBindingSourceData* record = GetAttachedBinding(i_name, i_attachedTo);
  if (!record) return;
  const ZEMQUVBindingTargetData target(*i_pTarget);
  NoteBindingsChange();
  RemoveEqualTargets(record->GetTargetsList(), target);
  if (record->GetTargets().GetLength() == 0) {
    // The mapping table and the name's entry stay, even when empty.
    GetAttachedBindingsTable(i_name)->Remove(i_attachedTo->GetImpl());
    delete record;
  }
}

unsigned int ZEMQUVIntrospectableAdapter::GetNbListener(const ZEMUnicodeString& i_name)
{
  if (!_pQUVMetaClass) return 0;
  if (!_pQUVMetaClass->GetAttachedPropertyDescriptor(i_name).GetName().IsNull()) {
    const std::string message =
        "The property '" + i_name.ConvertToUTF8() + "' is an attached property, you can't use this method.";
    Check_TRUE_Failed__("_pQUVMetaClass->GetAttachedPropertyDescriptor(i_name).GetName() == \"\"", __FILE__, __LINE__,
                        message.c_str());
    return 0;
  }
  ZEMQUVBindingSourceData* record = GetBinding(i_name);
  return record ? static_cast<unsigned int>(record->GetTargets().GetLength()) : 0u;
}

unsigned int ZEMQUVIntrospectableAdapter::GetNbListener(const ZEMUnicodeString& i_name,
                                                        const ZEMBaseUnknown_var& i_attachedTo)
{
  if (!_pQUVMetaClass) return 0;
  if (_pQUVMetaClass->GetAttachedPropertyDescriptor(i_name).GetName().IsNull()) {
    const std::string message =
        "The property '" + i_name.ConvertToUTF8() + "' is not an attached property, you can't use this method.";
    Check_TRUE_Failed__("_pQUVMetaClass->GetAttachedPropertyDescriptor(i_name).GetName() != \"\"", __FILE__, __LINE__,
                        message.c_str());
    return 0;
  }
  ZEMQUVBindingSourceData* record = GetAttachedBinding(i_name, i_attachedTo);
  return record ? static_cast<unsigned int>(record->GetTargets().GetLength()) : 0u;
}

// ---------------------------------------------------------------------------
// Cycles of bindings
//
// While the bindings of a property are applied, the dispatch marks the
// property with a frame on its stack; the frames of one thread are chained,
// innermost first. A change of a marked property (it came back round a cycle
// of bindings, or a setter or handler corrected it meanwhile) does not apply
// those bindings again from inside: the running dispatch learns of it and,
// when the value differs from the one it was carrying, applies its bindings
// for one more round once the current round is done. So a two-way pair, whose
// setters may announce every write, settles in one round, and a corrected
// value still reaches every target. A cycle whose setters change the value at
// every pass would never settle: its rounds are bounded, and the first frame
// that runs out of rounds reports the property and stops every enclosing
// frame from starting another round.
namespace {
// A target by the pointers that make it (its name is not compared: one setter
// serves one property).
// TargetPointers() is all null; a default-initialised one (a change frame's)
// is only read once it was set.
struct TargetPointers
{
  const ZEMSysWeakRef* target;
  const ZEMQUVPropertySetter* setter;
  const ZEMQUVAttachedPropertySetter* attachedSetter;
  const ZEMSysWeakRef* child;
  TargetPointers() = default;
  explicit TargetPointers(const ZEMQUVBindingTargetData& i_t)
      : target(i_t._pTarget), setter(i_t._pSetter), attachedSetter(i_t._pAttachedSetter), child(i_t._pTargetChild)
  {
  }
  bool Match(const ZEMQUVBindingTargetData& i_t) const
  {
    return i_t._pTarget == target && i_t._pSetter == setter && i_t._pAttachedSetter == attachedSetter &&
           i_t._pTargetChild == child;
  }
};

} // namespace

struct ZEMQUVChangeFrame
{
  enum Carried : unsigned char
  {
    Nothing,
    Int,
    Text,
    Box
  };

  ZEMQUVChangeFrame(ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_name,
                    ZEMBaseUnknown* i_pAttachedTo)
      : adapter(i_pAdapter), name(&i_name), attachedTo(i_pAttachedTo)
  {
  }

  ZEMQUVIntrospectableAdapter* adapter;
  const ZEMUnicodeString* name;
  ZEMBaseUnknown* attachedTo; // implementation of the attached-to object; null for an ordinary property
  ZEMQUVChangeFrame* outer = nullptr;
  // The value on its way to a target while ApplyProperty writes it.
  Carried carried = Nothing;
  bool pending = false;
  int intValue = 0;
  const ZEMUnicodeString* text = nullptr;
  ZEMBaseUnknown* box = nullptr;
  // The record being applied: its read type, asked once, and its source
  // object, held from its first write to the end of the binding step. When
  // the source is not the adapter's own object, that object is held too:
  // the step goes on using the adapter whatever the setters release.
  const ZEMQUVBindingSourceData* record = nullptr;
  ZEMQUVPropertyTypeCode sourceType = ZEMQUVUnknownPropertyType;
  ZEMBaseUnknown_var source;
  ZEMBaseUnknown_var self;
  // The last target setter found to take ints, held by the frame: the
  // targets that share it (one property of one class) are written without
  // asking its type or taking a reference of their own again.
  ZEMQUVPropertySetter* intSetter = nullptr;
  // The entry being written and whether another one follows it. The first
  // change of any bindings during that write notes both by their pointers
  // (applied, next) before anything moves, and clears step.
  const ZEMQUVBindingTargetData* step = nullptr;
  bool stepHasNext = false;
  TargetPointers applied;
  TargetPointers next;

  ZEMQUVChangeFrame(const ZEMQUVChangeFrame&) = delete;
  ZEMQUVChangeFrame& operator=(const ZEMQUVChangeFrame&) = delete;
  ~ZEMQUVChangeFrame()
  {
    if (intSetter) intSetter->Release();
  }
};

namespace {
// UI thread only, as the bindings tables themselves.
ZEMQUVChangeFrame* s_pChangeFrames = nullptr;
// Set when a frame ran out of rounds; cleared when the outermost frame ends.
bool s_cycleStopped = false;
constexpr int kMaxBindingRounds = 64;

// Every change of a bindings table or target list is announced here before
// it is made: it counts in the generation, and each running dispatch that is
// in the middle of a write notes where it stands.
void NoteBindingsChange()
{
  ++s_bindingsGeneration;
  for (ZEMQUVChangeFrame* f = s_pChangeFrames; f; f = f->outer) {
    if (!f->step) continue;
    f->applied = TargetPointers(f->step[0]);
    f->next = f->stepHasNext ? TargetPointers(f->step[1]) : TargetPointers();
    f->step = nullptr;
  }
}

ZEMQUVChangeFrame* FindChangeFrame(const ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_name,
                                   const ZEMBaseUnknown* i_pAttachedTo)
{
  for (ZEMQUVChangeFrame* f = s_pChangeFrames; f; f = f->outer)
    if (f->adapter == i_pAdapter && f->attachedTo == i_pAttachedTo && (f->name == &i_name || *f->name == i_name))
      return f;
  return nullptr;
}

// Pushes a frame for the life of the binding step, also when a setter throws.
class ChangeFrameScope
{
public:
  explicit ChangeFrameScope(ZEMQUVChangeFrame& io_frame) : _frame(io_frame)
  {
    _frame.outer = s_pChangeFrames;
    s_pChangeFrames = &_frame;
  }
  ~ChangeFrameScope()
  {
    s_pChangeFrames = _frame.outer;
    if (!_frame.outer) s_cycleStopped = false;
  }
  ChangeFrameScope(const ChangeFrameScope&) = delete;
  ChangeFrameScope& operator=(const ChangeFrameScope&) = delete;

private:
  ZEMQUVChangeFrame& _frame;
};

// Holds one reference on an accessor (or nothing) for a scope.
template <class T> class Hold
{
public:
  explicit Hold(T* i_p) : _p(i_p)
  {
    if (_p) _p->AddRef();
  }
  ~Hold()
  {
    if (_p) _p->Release();
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

private:
  T* _p;
};

int FindTarget(const ZEMQUVDynArray<ZEMQUVBindingTargetData>& i_targets, const TargetPointers& i_which)
{
  for (int j = 0; j < i_targets.GetLength(); ++j)
    if (i_which.Match(i_targets[j])) return j;
  return -1;
}

// The common step of a change dispatch, once the frame holds the source and
// its read type is int: a plain int getter into a plain int setter, exactly
// as ApplyProperty writes it, without its general checks. Answers 1 when it
// wrote, 0 for a dead target and -1 when the target needs ApplyProperty.
int ApplyIntStep(ZEMQUVChangeFrame& io_frame, ZEMQUVPropertyGetter* i_pGetter, ZEMQUVBindingTargetData& i_target)
{
  ZEMBaseUnknown* targetObject = i_target._pTarget ? i_target._pTarget->GetObject() : nullptr;
  if (!targetObject || ChildDied(i_target._pTargetChild)) return 0;
  ZEMQUVPropertySetter* setter = i_target._pSetter;
  if (!setter) return -1;
  if (setter != io_frame.intSetter) {
    if (setter->GetPropertyType() != ZEMQUVIntPropertyType) return -1;
    setter->AddRef();
    if (io_frame.intSetter) io_frame.intSetter->Release();
    io_frame.intSetter = setter;
  }
  // As in ApplyProperty: the target, its setters and (by the frame) the
  // setter and the source stay alive through the write; i_target is not used
  // after it.
  ZEMBaseUnknown_var keepTarget(targetObject);
  Hold<ZEMQUVAttachedPropertySetter> keepAttachedSetter(i_target._pAttachedSetter);
  const int value = i_pGetter->Get_int(io_frame.source.get());
  io_frame.carried = ZEMQUVChangeFrame::Int;
  io_frame.intValue = value;
  setter->Set_int(targetObject, value);
  io_frame.carried = ZEMQUVChangeFrame::Nothing;
  return 1;
}

// Whether a value read back from the source is the one that was carried:
// the same object, equal boxes, the same component, or two boxes of one
// class that both equal nothing, not even themselves (a NaN, which Equals
// can never match).
bool SameCarriedValue(const ZEMBaseUnknown_var& i_now, ZEMBaseUnknown* i_pCarried)
{
  if (i_now.get() == i_pCarried) return true;
  if (i_now.IsNull() || !i_pCarried) return false;
  ZEMIQUVValues_var now(i_now.get());
  ZEMBaseUnknown_var carried(i_pCarried);
  ZEMIQUVValues_var was(i_pCarried);
  if (now.IsNull() || was.IsNull()) return i_now->GetImpl() == i_pCarried->GetImpl();
  if (now->Equals(carried)) return true;
  return i_now->GetImpl()->GetMetaObject() == i_pCarried->GetImpl()->GetMetaObject() && !now->Equals(i_now) &&
         !was->Equals(carried);
}
} // namespace

int ZEMQUVIntrospectableAdapter::ApplyProperty(ZEMQUVBindingSourceData* i_pSource, ZEMQUVBindingTargetData& i_target)
{
  return ApplyProperty(i_pSource, i_target, nullptr);
}

// With a frame, i_target may be the record's own entry: the write may remove
// it, so nothing of it is used once the setter was called, and the setter
// itself is held through the call.
int ZEMQUVIntrospectableAdapter::ApplyProperty(ZEMQUVBindingSourceData* i_pSource, ZEMQUVBindingTargetData& i_target,
                                               ZEMQUVChangeFrame* io_pFrame)
{
  if (!i_pSource) {
    Check_Pointer_Failed__("i_pSource", __FILE__, __LINE__);
    return 0;
  }
  // A target whose object, or whose attached-to object, died is dead.
  ZEMBaseUnknown* targetObject = i_target._pTarget ? i_target._pTarget->GetObject() : nullptr;
  if (!targetObject || ChildDied(i_target._pTargetChild)) return 0;
  // Both ends stay alive through the write, whatever the setters do: the
  // target here, the source here or, in the change dispatch, by the frame
  // from the record's first write on.
  ZEMBaseUnknown_var keepTarget(targetObject);
  ZEMBaseUnknown_var keepSource;
  ZEMBaseUnknown* sourceObject;
  ZEMQUVPropertyTypeCode sourceType;
  if (io_pFrame && io_pFrame->record == i_pSource && !io_pFrame->source.IsNull()) {
    sourceObject = io_pFrame->source.get();
    sourceType = io_pFrame->sourceType;
  } else {
    sourceObject = i_pSource->_pSource ? i_pSource->_pSource->GetObject() : nullptr;
    sourceType = i_pSource->GetPropertyType();
    if (io_pFrame) {
      io_pFrame->record = i_pSource;
      io_pFrame->sourceType = sourceType;
      io_pFrame->source = sourceObject;
    } else {
      keepSource = sourceObject;
    }
  }
  ZEMQUVPropertySetter* setter = i_target._pSetter;
  Hold<ZEMQUVPropertySetter> keepSetter(setter);
  Hold<ZEMQUVAttachedPropertySetter> keepAttachedSetter(i_target._pAttachedSetter);
  // A plain getter of a live source and a plain setter are called directly;
  // every other case goes through the records' reads and writes.
  ZEMQUVPropertyGetter* getter = sourceObject ? i_pSource->_pGetter : nullptr;
  const ZEMQUVPropertyTypeCode targetType = setter ? setter->GetPropertyType() : i_target.GetPropertyType();
  if (sourceType == ZEMQUVIntPropertyType && targetType == ZEMQUVIntPropertyType) {
    const int value = getter ? getter->Get_int(sourceObject) : i_pSource->Get_int();
    if (io_pFrame) {
      io_pFrame->carried = ZEMQUVChangeFrame::Int;
      io_pFrame->intValue = value;
    }
    if (setter)
      setter->Set_int(targetObject, value);
    else
      i_target.Set_int(value);
  } else if (sourceType == ZEMQUVUnicodeStringPropertyType && targetType == ZEMQUVUnicodeStringPropertyType) {
    const ZEMUnicodeString value =
        getter ? getter->Get_ZEMUnicodeString(sourceObject) : i_pSource->Get_ZEMUnicodeString();
    if (io_pFrame) {
      io_pFrame->carried = ZEMQUVChangeFrame::Text;
      io_pFrame->text = &value;
    }
    if (setter)
      setter->Set_ZEMUnicodeString(targetObject, value);
    else
      i_target.Set_ZEMUnicodeString(value);
  } else {
    const ZEMBaseUnknown_var value = getter ? getter->Get(sourceObject) : i_pSource->Get();
    if (io_pFrame) {
      io_pFrame->carried = ZEMQUVChangeFrame::Box;
      io_pFrame->box = value.get();
    }
    if (setter)
      setter->Set(targetObject, value);
    else
      i_target.Set(value);
  }
  if (io_pFrame) io_pFrame->carried = ZEMQUVChangeFrame::Nothing;
  return 1;
}

void ZEMQUVIntrospectableAdapter::ApplyBindings(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var* i_pAttachedTo)
{
  ApplyBindings(i_name, i_pAttachedTo, i_pAttachedTo ? GetAttachedBinding(i_name, *i_pAttachedTo) : GetBinding(i_name));
}

void ZEMQUVIntrospectableAdapter::ApplyBindings(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var* i_pAttachedTo,
                                                ZEMQUVBindingSourceData* i_pRecord, bool i_thenTheRest)
{
  ZEMQUVBindingSourceData* record = i_pRecord;
  if (!record) return;
  ZEMBaseUnknown* attachedTo = i_pAttachedTo ? (*i_pAttachedTo)->GetImpl() : nullptr;

  if (ZEMQUVChangeFrame* running = FindChangeFrame(this, i_name, attachedTo)) {
    // The bindings of this property are being applied further up. Another
    // round is needed only when the value is not the one being carried.
    if (running->pending) return;
    switch (running->carried) {
    case ZEMQUVChangeFrame::Int:
      running->pending = record->Get_int() != running->intValue;
      break;
    case ZEMQUVChangeFrame::Text:
      running->pending = !(record->Get_ZEMUnicodeString() == *running->text);
      break;
    case ZEMQUVChangeFrame::Box:
      running->pending = !SameCarriedValue(record->Get(), running->box);
      break;
    default:
      running->pending = true; // changed between two writes: send it again
      break;
    }
    return;
  }

  ZEMQUVChangeFrame frame(this, i_name, attachedTo);
  auto lookUp = [&]() { return i_pAttachedTo ? GetAttachedBinding(i_name, *i_pAttachedTo) : GetBinding(i_name); };
  {
    ChangeFrameScope scope(frame);
    // Makes the frame hold the record's source and its read type, as the
    // record's first write does: from here to the end of the binding step the
    // source stays alive whatever the targets' setters do.
    // Whether the record's targets take the short int step (a live source
    // read by a plain int getter): fixed until the record is looked up again.
    bool intStep = false;
    ZEMBaseUnknown* const self = GetImpl();
    auto takeSource = [&frame, &intStep, self](const ZEMQUVBindingSourceData* i_pRecord) {
      ZEMBaseUnknown* sourceObject = i_pRecord->_pSource ? i_pRecord->_pSource->GetObject() : nullptr;
      // Held before the source may change: the old source may have been the
      // only thing keeping this object alive.
      if (sourceObject != self && frame.self.IsNull()) frame.self = self;
      frame.record = i_pRecord;
      ZEMQUVPropertyGetter* getter = i_pRecord->_pGetter;
      frame.sourceType = getter ? getter->GetPropertyType() : i_pRecord->GetPropertyType();
      frame.source = sourceObject;
      intStep = sourceObject && getter && frame.sourceType == ZEMQUVIntPropertyType;
    };
    for (int round = 1;; ++round) {
      frame.pending = false;
      // The record is looked up again whenever a step changed any bindings (a
      // target setter may add or remove bindings of this very name); while
      // nothing changed, the record and the place in its list stay good.
      std::uint64_t generation = s_bindingsGeneration;
      for (int i = 0; record;) {
        ZEMQUVDynArray<ZEMQUVBindingTargetData>& targets = record->GetTargetsList();
        const int count = targets.GetLength();
        if (i >= count) break;
        ZEMQUVBindingTargetData& target = targets.begin()[i];
        // The target after this one is what to go on from when this step
        // changes the list (noted, with this one, by NoteBindingsChange).
        const bool hasNext = i + 1 < count;
        int written = -1;
        frame.step = &target;
        frame.stepHasNext = hasNext;
        if (frame.record != record) takeSource(record);
        if (intStep) written = ApplyIntStep(frame, record->_pGetter, target);
        if (written < 0) written = ApplyProperty(record, target, &frame);
        frame.step = nullptr;
        if (!written) {
          // A dead target is dropped; the later ones move down into its place.
          NoteBindingsChange();
          targets.RemoveAt(i);
          generation = s_bindingsGeneration;
          continue;
        }
        if (generation == s_bindingsGeneration) {
          ++i;
          continue;
        }
        // The write changed bindings: find the record again, and the target
        // that followed this one wherever it is now, so that no target still
        // bound misses the change.
        generation = s_bindingsGeneration;
        frame.record = nullptr; // another record may now live at the same address
        record = lookUp();
        if (!record) break;
        const ZEMQUVDynArray<ZEMQUVBindingTargetData>& now = record->GetTargets();
        if (i < now.GetLength() && frame.applied.Match(now[i])) {
          ++i;
          continue;
        }
        int at = hasNext ? FindTarget(now, frame.next) : -1;
        if (at < 0) {
          // No follower to find: after this target when it is still bound,
          // else at its place.
          const int place = FindTarget(now, frame.applied);
          if (place >= 0) at = place + 1;
        }
        if (at >= 0) i = at;
      }
      if (!frame.pending || s_cycleStopped) break;
      if (round == kMaxBindingRounds) {
        s_cycleStopped = true;
        const std::string message = "The property '" + i_name.ConvertToUTF8() + "' of '" + GetImpl()->IsA() +
                                    "' still changed after " + std::to_string(kMaxBindingRounds) +
                                    " rounds of its bindings (a cycle of bindings that never settles); its targets "
                                    "may not hold its last value.";
        CheckFailure__("Binding cycle", __FILE__, __LINE__, message.c_str());
        break;
      }
      frame.record = nullptr;
      record = lookUp();
    }
  }
  // The frame is off the stack, as after DispatchModify's binding step, and
  // still holds this object when any setter ran.
  if (i_thenTheRest && IsChangeObservedBesidesBindings()) DispatchAfterBindings(i_name, 1);
}

namespace {
// The last change announced as UTF-8 text on this thread whose object has
// bindings: the same object announcing the same text again (a value being
// dragged, a property set in a loop) finds its name and its bindings record
// without a lookup. Good while no bindings table changed since (the
// generation), and only for the text it was found for, compared in full.
struct LastNotice
{
  const ZEMQUVIntrospectableAdapter* adapter;
  const char* text;
  const ZEMQUVPropertyNameTable::Name* entry;
  ZEMQUVBindingSourceData* record;
  std::uint64_t generation;
};
__attribute__((tls_model("initial-exec"))) constinit thread_local LastNotice t_lastNotice = {};

// The last notice of this thread when it was for this object and this text
// address and no bindings changed since; its text is still to be compared.
const LastNotice* RepeatedNotice(const ZEMQUVIntrospectableAdapter* i_pAdapter, const char* i_name)
{
  const LastNotice& last = t_lastNotice;
  if (last.adapter == i_pAdapter && last.text == i_name && last.generation == s_bindingsGeneration && i_name)
    return &last;
  return nullptr;
}

template <class T> T Load(const char* i_p)
{
  T value;
  std::memcpy(&value, i_p, sizeof value);
  return value;
}

// Whether the text i_text, which lies in an array of i_room characters, is
// i_known: its bytes up to and including the known text's NUL must all lie
// in the array and be the same. Up to 16 bytes are compared as two words
// that may overlap.
bool SameTextInArray(const std::string& i_known, const char* i_text, std::size_t i_room)
{
  const std::size_t n = i_known.size() + 1;
  if (n > i_room) return false;
  const char* known = i_known.c_str();
  if (n >= 8 && n <= 16)
    return Load<std::uint64_t>(known) == Load<std::uint64_t>(i_text) &&
           Load<std::uint64_t>(known + n - 8) == Load<std::uint64_t>(i_text + n - 8);
  if (n >= 4 && n < 8)
    return Load<std::uint32_t>(known) == Load<std::uint32_t>(i_text) &&
           Load<std::uint32_t>(known + n - 4) == Load<std::uint32_t>(i_text + n - 4);
  return std::memcmp(known, i_text, n) == 0;
}
} // namespace

void ZEMQUVIntrospectableAdapter::DispatchModifyPropertyUTF8(const char* i_name)
{
  // Nothing to see the change: the name is not even looked up.
  if (!IsChangeObserved()) return;
  if (_pBindings)
    if (const LastNotice* last = RepeatedNotice(this, i_name))
      if (std::strcmp(last->entry->text.c_str(), i_name) == 0) {
        DispatchNotice(last->entry->name, last->record);
        return;
      }
  DispatchNewNotice(i_name);
}

void ZEMQUVIntrospectableAdapter::DispatchModifyPropertyUTF8(const char* i_name, std::size_t i_room)
{
  if (!IsChangeObserved()) return;
  if (_pBindings)
    if (const LastNotice* last = RepeatedNotice(this, i_name))
      if (SameTextInArray(last->entry->text, i_name, i_room)) {
        DispatchNotice(last->entry->name, last->record);
        return;
      }
  DispatchNewNotice(i_name);
}

void ZEMQUVIntrospectableAdapter::DispatchNotice(const ZEMUnicodeString& i_name, ZEMQUVBindingSourceData* i_pRecord)
{
  if (IsChangeObservedBesidesBindings()) {
    DispatchModify(i_name, 1, i_pRecord, true);
    return;
  }
  // Only bindings to see it: the binding step keeps this object alive
  // through its writes itself, and runs the steps after the bindings when a
  // setter made anything else observe it.
  ApplyBindings(i_name, nullptr, i_pRecord, true);
}

// Out of line: the repeated notice's path then needs no saved registers.
[[gnu::noinline]] void ZEMQUVIntrospectableAdapter::DispatchNewNotice(const char* i_name)
{
  if (!_pBindings) {
    if (const ZEMQUVPropertyNameTable::Name* entry = ZEMQUVPropertyNameTable::Find(i_name))
      DispatchModify(entry->name, 1, nullptr, false);
    else
      DispatchModifyProperty(ZEMUnicodeString(i_name));
    return;
  }
  const ZEMQUVPropertyNameTable::Name* entry = ZEMQUVPropertyNameTable::Find(i_name);
  if (!entry) {
    DispatchModifyProperty(ZEMUnicodeString(i_name));
    return;
  }
  ZEMQUVBindingSourceData* record = GetBinding(entry->name);
  t_lastNotice = LastNotice{this, i_name, entry, record, s_bindingsGeneration};
  DispatchModify(entry->name, 1, record, true);
}

void ZEMQUVIntrospectableAdapter::DispatchModifyProperty(const ZEMUnicodeString& i_name, unsigned char i_sendEvent)
{
  DispatchModify(i_name, i_sendEvent, nullptr, false);
}

void ZEMQUVIntrospectableAdapter::DispatchModify(const ZEMUnicodeString& i_name, unsigned char i_sendEvent,
                                                 ZEMQUVBindingSourceData* i_pRecord, bool i_recordKnown)
{
  // Nothing bound, no trigger, no event to send and no watch mode: every
  // step below would do nothing (the common case of a bound target's own
  // notification).
  if (!_pBindings && !_pTriggerCollection && !(_propertiesChangedListened && i_sendEvent) && !ZEMQUVIsWatchModeOn()) return;

  // The setters run below may drop the last outside reference to this object.
  ZEMBaseUnknown_var keepAlive(static_cast<ZEMBaseUnknown*>(this));

  // 1. Bindings.
  if (_pBindings) ApplyBindings(i_name, nullptr, i_recordKnown ? i_pRecord : GetBinding(i_name));
  DispatchAfterBindings(i_name, i_sendEvent);
}

void ZEMQUVIntrospectableAdapter::DispatchAfterBindings(const ZEMUnicodeString& i_name, unsigned char i_sendEvent)
{
  // 2. Triggers watching the property.
  if (_pTriggerCollection) ReactTriggers(i_name, nullptr);

  // In watch mode the change is logged for tooling. Whatever the watcher
  // answers, the dispatch goes on; a dump model that the watcher cannot read
  // (the JSON library's errors) must not cost the change its notification.
  if (ZEMQUVIsWatchModeOn()) {
    try {
      ZEMQUVWatcher::LogPropertyValueChange(GetImpl(), i_name.ConvertToUTF8(), "DefaultStack");
    } catch (const std::exception&) {
    }
  }

  // 3. "PropertiesChanged", when listened to and asked for.
  if (!_propertiesChangedListened || !i_sendEvent) return;
  const ZEMQUVMetaClass* meta = CurrentMetaClass();
  if (!meta) return;
  if (!meta->GetPropertyDescriptor(i_name).GetGetterPropertyObject()) return;
  ZEMQUVPropertiesChangedEventArgs::PropertiesMap changed;
  changed.Set(i_name, GetProperty(i_name));
  auto args =
      ZEMInterfaceVar<ZEMQUVPropertiesChangedEventArgs>::Adopt(new ZEMQUVPropertiesChangedEventArgs(PropertiesChanged(), changed));
  int dispatched = 0;
  if (_pSupport) {
    ZEMQUVSingleEventPathBuilder path(_pSupport);
    dispatched = path.Dispatch(this, args.get());
  }
  if (!dispatched) Check_TRUE_Failed__("Dispatch(pArgs)", __FILE__, __LINE__);
}

void ZEMQUVIntrospectableAdapter::DispatchModifyAttachedProperty(const ZEMUnicodeString& i_name,
                                                                 const ZEMBaseUnknown_var& i_attachedTo)
{
  if (i_attachedTo.IsNull()) return;
  ZEMBaseUnknown_var keepAlive(static_cast<ZEMBaseUnknown*>(this));
  // The dispatch works on its own copy of the attached-to object: the
  // caller's variable may be pointed elsewhere by a setter run below.
  const ZEMBaseUnknown_var attachedTo(i_attachedTo);
  ApplyBindings(i_name, &attachedTo);
  ReactTriggers(i_name, &attachedTo);
}

void ZEMQUVIntrospectableAdapter::_Cleanup()
{
  if (_pBindings) {
    NoteBindingsChange();
    ZEMHashCodeIter it(*_pBindings);
    while (void* value = it.Next()) {
      if (!IsEntry(value)) continue;
      if (IsMarked(value)) {
        auto* table = static_cast<ZEMQUVMappingTablePointerToPointer*>(Unmarked(value));
        for (int i = 0; i < table->Size(); ++i) {
          void* key = nullptr;
          void* record = nullptr;
          table->Get(i, key, record);
          delete static_cast<ZEMQUVBindingSourceData*>(record);
        }
        delete table;
      } else {
        delete static_cast<ZEMQUVBindingSourceData*>(value);
      }
    }
    delete _pBindings;
    _pBindings = nullptr;
  }
  if (_pTriggerCollection) {
    _pTriggerCollection->Release();
    _pTriggerCollection = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Handlers by event name, command callbacks and named events

ZEMQUVEvent* ZEMQUVIntrospectableAdapter::ResolveForHandlers(const ZEMUnicodeString& i_eventName,
                                                             ZEMBaseUnknown* i_pTarget, bool i_add,
                                                             const ZEMQUVEventHandlersSupportDescriptor*& o_pSupport)
{
  o_pSupport = nullptr;
  if (!s_usePropagatingEvents) {
    Check_TRUE_Failed__("usePropagatingEvents", __FILE__, __LINE__);
    return nullptr;
  }
  const ZEMQUVMetaClass* meta = CurrentMetaClass();
  if (!meta) return nullptr;
  if (!i_pTarget) {
    Check_Pointer_Failed__("i_pTarget", __FILE__, __LINE__);
    return nullptr;
  }
  const ZEMQUVEventHandlersSupportDescriptor* support = meta->GetEventHandlersSupportDescriptor();
  if (!support) {
    const std::string message = "No event handlers support available on class " + ClassNameOf(meta);
    Check_Pointer_Failed__("pSupportDescriptor", __FILE__, __LINE__, message.c_str());
    return nullptr;
  }
  if (i_add ? !support->GetAddHandlerFunc() : !support->GetRemoveHandlerFunc()) {
    Check_TRUE_Failed__(i_add ? "pAddHanderFunc != NULL" : "pRemoveHanderFunc != NULL", __FILE__, __LINE__);
    return nullptr;
  }
  ZEMUnicodeString parsingError;
  ZEMQUVEventExternalName name(i_eventName, &parsingError, 0);
  if (parsingError.GetLengthInChar() != 0) {
    const std::string message = parsingError.ConvertToUTF8();
    Check_TRUE_Failed__("parsingError.GetLengthInChar() == 0", __FILE__, __LINE__, message.c_str());
    return nullptr;
  }
  ZEMUnicodeString resolutionError;
  ZEMQUVEvent* event = name.ResolveEvent(meta, &resolutionError, 0);
  if (!event) {
    const std::string message = resolutionError.ConvertToUTF8();
    Check_Pointer_Failed__("pEvent", __FILE__, __LINE__, message.c_str());
    return nullptr;
  }
  o_pSupport = support;
  return event;
}

void ZEMQUVIntrospectableAdapter::AddHandler(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pTarget,
                                             const ZEMUnicodeString& i_handlerName, ZEMQUVEventHandler*& o_pHandler)
{
  const ZEMQUVEventHandlersSupportDescriptor* support = nullptr;
  ZEMQUVEvent* event = ResolveForHandlers(i_eventName, i_pTarget, true, support);
  if (!event) return;
  ZEMIQUVIntrospectable_var target(i_pTarget);
  if (target.IsNull()) {
    Check_Handler_Failed__("spTarget", __FILE__, __LINE__);
    return;
  }
  o_pHandler = target->GetEventHandler(i_handlerName); // the caller receives its reference
  if (!o_pHandler) {
    Check_Pointer_Failed__("opHandler", __FILE__, __LINE__);
    return;
  }
  if (!support->GetAddHandlerFunc()(GetImpl(), event, o_pHandler, 0))
    Check_TRUE_Failed__("pAddHanderFunc(GetImpl(), pEvent, opHandler, 0)", __FILE__, __LINE__);
}

void ZEMQUVIntrospectableAdapter::RemoveHandler(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pTarget,
                                                const ZEMUnicodeString& i_handlerName, ZEMQUVEventHandler* i_pHandler)
{
  const ZEMQUVEventHandlersSupportDescriptor* support = nullptr;
  ZEMQUVEvent* event = ResolveForHandlers(i_eventName, i_pTarget, false, support);
  if (!event) return;
  ZEMQUVEventHandler* handler = i_pHandler;
  ZEMQUVEventHandler* obtained = nullptr;
  if (!handler) {
    ZEMIQUVIntrospectable_var target(i_pTarget);
    if (target.IsNull()) {
      Check_Handler_Failed__("spTarget", __FILE__, __LINE__);
      return;
    }
    handler = obtained = target->GetEventHandler(i_handlerName);
    if (!handler) {
      Check_Pointer_Failed__("pEventHandler", __FILE__, __LINE__);
      return;
    }
  }
  support->GetRemoveHandlerFunc()(GetImpl(), event, handler);
  if (obtained) obtained->Release();
}

void ZEMQUVIntrospectableAdapter::AddCommandCallback(const ZEMIQUVIntrospectable_var& i_spTemplateTarget,
                                                     const ZEMUnicodeString& i_notificationName,
                                                     const ZEMUnicodeString& i_callbackName)
{
  const ZEMQUVMetaClass* meta = CurrentMetaClass();
  if (!meta) return;
  if (i_spTemplateTarget.IsNull()) {
    Check_Handler_Failed__("i_spTemplateTarget", __FILE__, __LINE__);
    return;
  }
  auto* command = static_cast<ZEMCommand*>(ZEMSysDynamicCast(nullptr, GetImpl(), "ZEMCommand"));
  ZEMInterfaceVar<ZEMIQUVCommandCallbackConnector> connector(i_spTemplateTarget.get());
  const ZEMQUVMetaClass* targetMeta = i_spTemplateTarget->GetQUVMetaClass();
  if (connector.IsNull()) {
    const std::string target = ClassNameOf(targetMeta);
    const std::string message = "It seems the template target class '" + target +
                                "' does not implement ZEMIQUVCommandCallbackConnector correctly. Check that "
                                "ZEMIQUVCommandCallbackConnector is well implemented or that your target '" +
                                target + "' derives from a class that provides an implementation of it.";
    Check_Pointer_Failed__("pConnector", __FILE__, __LINE__, message.c_str());
    return;
  }
  const std::string notificationClass =
      meta->GetCommandNotificationDescriptor(i_notificationName).GetCommandNotificationClassName().ConvertToUTF8();
  ZEMQUVCommandCallbackFunc callback =
      targetMeta ? targetMeta->GetCommandCallbackDescriptor(i_callbackName).GetCommandCallbackFunc() : nullptr;
  connector->ConnectCommandCallback(command, notificationClass.c_str(), callback);
}

void ZEMQUVIntrospectableAdapter::SendEvent(const ZEMUnicodeString& i_eventName, const ZEMQUVProperties&)
{
  if (!s_usePropagatingEvents) return;
  for (;;) {
    const ZEMQUVMetaClass* meta = CurrentMetaClass();
    if (!meta) return;
    const std::string className = ClassNameOf(meta);
    const ZEMQUVEventHandlersSupportDescriptor* support = meta->GetEventHandlersSupportDescriptor();
    if (!support) {
      const std::string message = "No event handlers support available on class " + className;
      Check_Pointer_Failed__("pSupportDescriptor", __FILE__, __LINE__, message.c_str());
      return;
    }
    if (!support->GetDispatchFunc()) {
      const std::string message =
          "The class " + className + " does not expose a Dispatch method on its event handlers support.";
      Check_TRUE_Failed__("pDispatchFunc != NULL", __FILE__, __LINE__, message.c_str());
      return;
    }
    if (ZEMQUVPFGetEvent eventFunc = meta->GetEventDescriptor(i_eventName).GetEventFunc()) {
      ZEMQUVEvent* event = eventFunc();
      if (!event) {
        Check_Pointer_Failed__("pEvent", __FILE__, __LINE__);
        return;
      }
      auto args = ZEMInterfaceVar<ZEMQUVEventArgs>::Adopt(new ZEMQUVEventArgs(event));
      if (!support->GetDispatchFunc()(GetImpl(), args.get()))
        Check_TRUE_Failed__("pDispatchFunc(GetImpl(), pArgs)", __FILE__, __LINE__);
      return;
    }
    if (UpdateQUVMetaClass()) continue; // once more with the meta-class resolved now
    const std::string title = "Event " + i_eventName.ConvertToUTF8() + " not found on class " + className;
    CheckFailure__(title.c_str(), __FILE__, __LINE__);
    return;
  }
}

// ---------------------------------------------------------------------------
// Triggers

ZEMQUVTriggerCollection* ZEMQUVIntrospectableAdapter::GetTriggerCollection()
{
  if (_pTriggerCollection) _pTriggerCollection->AddRef();
  return _pTriggerCollection;
}

void ZEMQUVIntrospectableAdapter::AddTrigger(ZEMQUVTriggerBase* i_pTrigger)
{
  if (!_pTriggerCollection) _pTriggerCollection = new ZEMQUVTriggerCollection(); // keeps the creation reference
  ZEMIQUVCollection_var collection(static_cast<ZEMBaseUnknown*>(_pTriggerCollection));
  if (!collection.IsNull()) collection->Append(ZEMBaseUnknown_var(static_cast<ZEMBaseUnknown*>(i_pTrigger)));
  if (!s_usePropagatingEvents || !i_pTrigger) return;
  if (ZEMSysDynamicCast(nullptr, i_pTrigger, "ZEMQUVEventTrigger"))
    static_cast<ZEMQUVEventTrigger*>(static_cast<ZEMBaseUnknown*>(i_pTrigger))->Install(this);
}

void ZEMQUVIntrospectableAdapter::RemoveTrigger(ZEMQUVTriggerBase* i_pTrigger)
{
  if (i_pTrigger && ZEMSysDynamicCast(nullptr, i_pTrigger, "ZEMQUVEventTrigger")) {
    Check_TRUE_Failed__("NULL == pEventTrigger", __FILE__, __LINE__,
                        "As of today, Event Trigger can't be removed from an introspectable.");
    return;
  }
  if (!_pTriggerCollection) {
    Check_Pointer_Failed__("_pTriggerCollection", __FILE__, __LINE__);
    return;
  }
  ZEMIQUVCollection_var collection(static_cast<ZEMBaseUnknown*>(_pTriggerCollection));
  if (!collection.IsNull()) collection->Remove(ZEMBaseUnknown_var(static_cast<ZEMBaseUnknown*>(i_pTrigger)));
}

void ZEMQUVIntrospectableAdapter::ReactTriggers(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var* i_pAttachedTo)
{
  if (!_pTriggerCollection) return;
  // The collection stays alive while its triggers run their actions.
  ZEMInterfaceVar<ZEMQUVTriggerCollection> collection(_pTriggerCollection);
  for (int i = 0; i < collection->GetCount(); ++i) {
    ZEMBaseUnknown_var item = collection->GetAt(i);
    ZEMBaseUnknown* impl = item.IsNull() ? nullptr : item->GetImpl();
    auto* trigger = static_cast<ZEMQUVTrigger*>(ZEMSysDynamicCast(nullptr, impl, "ZEMQUVTrigger"));
    if (!trigger || !(trigger->GetProperty() == i_name)) continue;
    ZEMBaseUnknown_var value = i_pAttachedTo ? GetAttachedProperty(*i_pAttachedTo, i_name) : GetProperty(i_name);
    trigger->ReactOnPropertyChange(ZEMIQUVValues_var(value.get()));
  }
}
