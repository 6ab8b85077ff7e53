// The object connector: registrations of a view applied to a replaceable model.
#include "ZEMQUVObjectConnector.h"

#include "ZEMQUV.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVTrigger.h"
#include "ZEMQUVTriggerBase.h"

namespace {
// Returns a weak reference with a count of its own, or null when there is no object or it offers
// none. The holder must give the count back with Drop.
ZEMSysWeakRef* WeakOf(ZEMBaseUnknown* i_p)
{
  ZEMSysWeakRef* w = i_p ? i_p->GetComponentWeakRef() : nullptr;
  if (w) w->AddRef();
  return w;
}
// Takes a count on a pointer about to be stored, and passes null through. It pairs with Drop in
// the same way as WeakOf.
template <class T>
T* Shared(T* i_p)
{
  if (i_p) i_p->AddRef();
  return i_p;
}
// Clears the pointer after releasing it, so a second Drop on the same field does nothing.
// SetModelObject relies on this after TearDown.
template <class T>
void Drop(T*& io_p)
{
  if (io_p) io_p->Release();
  io_p = nullptr;
}
// The new object gains its count before the old one loses its own. If both are the same object
// with a count of 1, it goes 1, 2, 1; the opposite order would reach 0 and destroy it.
template <class T>
void Exchange(T*& io_mine, T* i_new)
{
  if (i_new) i_new->AddRef();
  Drop(io_mine);
  io_mine = i_new;
}
// Resolves a weak reference to the object it points at, with null for a missing reference. The
// callers here do not release the result, so it is meant for immediate use and not for storing.
ZEMBaseUnknown* Alive(ZEMSysWeakRef* i_pRef) { return i_pRef ? i_pRef->GetObject() : nullptr; }

ZEMQUVIntrospectableAdapter* AdapterOf(ZEMBaseUnknown* i_pObject)
{
  ZEMIQUVIntrospectable_var intro(i_pObject);
  return intro.IsNull() ? nullptr : dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
}

ZEMIQUVIntrospectable_var Intro(ZEMBaseUnknown* i_p) { return ZEMIQUVIntrospectable_var(i_p); }
} // namespace

// Gives back the eight counts taken in RegisterBinding or replaced later through Exchange. A new
// counted field must be added in both places.
ZEMQUVObjectConnector::BindingStruct::~BindingStruct()
{
  Drop(_pSourceWR);
  Drop(_pSourceChildWR);
  Drop(_pGetter);
  Drop(_pAttachedGetter);
  Drop(_pTargetWR);
  Drop(_pTargetChildWR);
  Drop(_pSetter);
  Drop(_pAttachedSetter);
}

// Both ends are weak, so deleting an entry does not remove the handler from the emitter. That
// takes a RemoveHandler call first, as in UnregisterEventListening.
ZEMQUVObjectConnector::EventListeningStruct::~EventListeningStruct()
{
  Drop(_pEmitterWR);
  Drop(_pHandlerWR);
}

ZEMQUVObjectConnector::ZEMQUVObjectConnector(int i_applyAtRegistration, int i_fallbackOptional)
    : _applyAtRegistration(i_applyAtRegistration), _fallbackOptional(i_fallbackOptional)
{
}

// Frees the registrations without disconnecting them from the adapters. An owner that wants the
// links undone has to call DetachViewFromItsModelObject beforehand.
ZEMQUVObjectConnector::~ZEMQUVObjectConnector()
{
  for (int i = 0; i < _bindings.GetLength(); ++i) delete _bindings[i];
  for (int i = 0; i < _eventListenings.GetLength(); ++i) delete _eventListenings[i];
  for (int i = 0; i < _triggers.GetLength(); ++i)
    if (_triggers[i]) _triggers[i]->Release();
  Drop(_pModelObjectWR);
  if (_pModelObjectMetaClass) _pModelObjectMetaClass->Release();
}

// Null when no model has been set and also when the model has gone, because the connector holds it
// weakly. Testing _pModelObjectWR alone does not tell these cases apart.
ZEMBaseUnknown* ZEMQUVObjectConnector::GetModelObject() const { return Alive(_pModelObjectWR); }

// ---------------------------------------------------------------------------
// Registrations

void ZEMQUVObjectConnector::RegisterBinding(BindingPosition i_position, ZEMBaseUnknown* i_pSource,
                                            ZEMBaseUnknown* i_pSourceChild, const ZEMUnicodeString& i_sourceName,
                                            ZEMQUVPropertyGetter* i_pGetter,
                                            ZEMQUVAttachedPropertyGetter* i_pAttachedGetter,
                                            ZEMBaseUnknown* i_pTarget, ZEMBaseUnknown* i_pTargetChild,
                                            const ZEMUnicodeString& i_targetName, ZEMQUVPropertySetter* i_pSetter,
                                            ZEMQUVAttachedPropertySetter* i_pAttachedSetter, int i_applyNow,
                                            const ZEMBaseUnknown_var& i_fallbackValue)
{
  auto* b = new BindingStruct();
  // The position says which of the four ends is the model. That end is normally passed in as null
  // and is replaced by the current model each time the binding is applied.
  b->_position = i_position;
  b->_pSourceWR = WeakOf(i_pSource);
  b->_pSourceChildWR = WeakOf(i_pSourceChild);
  b->_pGetter = Shared(i_pGetter);
  b->_pAttachedGetter = Shared(i_pAttachedGetter);
  b->_sourceName = i_sourceName;
  b->_pTargetWR = WeakOf(i_pTarget);
  b->_pTargetChildWR = WeakOf(i_pTargetChild);
  b->_pSetter = Shared(i_pSetter);
  b->_pAttachedSetter = Shared(i_pAttachedSetter);
  b->_targetName = i_targetName;
  b->_applyNow = i_applyNow;
  b->_fallbackValue = i_fallbackValue;
  _bindings.Append(b);
  // The weak reference may be set although the model has died; ApplyBindingToModel then receives
  // null and returns quietly. With refresh false, accessors supplied by the caller are kept and
  // just the missing one is looked up.
  if (_applyAtRegistration && _pModelObjectWR) ApplyBindingToModel(b, GetModelObject(), false);
}

void ZEMQUVObjectConnector::RegisterBindingWithModelObjectAsSource(const ZEMUnicodeString& i_modelProperty,
                                                                   const ZEMUnicodeString& i_targetProperty,
                                                                   const ZEMIQUVIntrospectable_var& i_spTarget,
                                                                   int i_applyNow,
                                                                   const ZEMBaseUnknown_var& i_pValueToSetIfGetterIsNULL)
{
  // A fallback value is compulsory unless the connector was built with a non-zero
  // i_fallbackOptional. It is what the target gets when the model's class lacks the property.
  if (!_fallbackOptional && i_pValueToSetIfGetterIsNULL.IsNull()) {
    Check_Handler_Failed__("i_pValueToSetIfGetterIsNULL", __FILE__, __LINE__);
    return;
  }
  if (i_spTarget.IsNull()) {
    Check_Handler_Failed__("i_spTarget", __FILE__, __LINE__);
    return;
  }
  const ZEMQUVMetaClass* meta = i_spTarget->GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("pMetaClass", __FILE__, __LINE__);
    return;
  }
  // The getter is left null because it depends on the model's class, which may not be known yet;
  // ApplyBindingToModel finds it by name. The target is at hand, so its setter is resolved now.
  RegisterBinding(Source, nullptr, nullptr, i_modelProperty, nullptr, nullptr, i_spTarget->GetImpl(), nullptr,
                  i_targetProperty, meta->GetPropertyDescriptor(i_targetProperty).GetSetterPropertyObject(), nullptr,
                  i_applyNow, i_pValueToSetIfGetterIsNULL);
}

void ZEMQUVObjectConnector::RegisterBindingWithModelObjectAsTarget(const ZEMUnicodeString& i_sourceProperty,
                                                                   const ZEMIQUVIntrospectable_var& i_spSource,
                                                                   const ZEMUnicodeString& i_modelProperty,
                                                                   int i_applyNow)
{
  if (i_spSource.IsNull()) {
    Check_Handler_Failed__("i_spSource", __FILE__, __LINE__);
    return;
  }
  const ZEMQUVMetaClass* meta = i_spSource->GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("pMetaClass", __FILE__, __LINE__);
    return;
  }
  // Here the getter is resolved at once and the setter waits for the model. No fallback is passed,
  // so a model without the property leaves the binding unapplied and nothing is written.
  RegisterBinding(Target, i_spSource->GetImpl(), nullptr, i_sourceProperty,
                  meta->GetPropertyDescriptor(i_sourceProperty).GetGetterPropertyObject(), nullptr, nullptr, nullptr,
                  i_modelProperty, nullptr, nullptr, i_applyNow, ZEMBaseUnknown_var());
}

void ZEMQUVObjectConnector::RegisterEventListening(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pEmitter,
                                                   const ZEMUnicodeString& i_handlerName,
                                                   ZEMQUVEventHandler* i_pHandler)
{
  for (int i = 0; i < _eventListenings.GetLength(); ++i) {
    EventListeningStruct* l = _eventListenings[i];
    if (!l) {
      Check_Pointer_Failed__("pLoopEventListeningStruct", __FILE__, __LINE__);
      return;
    }
    ZEMBaseUnknown* emitter = Alive(l->_pEmitterWR);
    // One listening is kept per emitter and event, whatever the handler name. Registering "Click"
    // of one emitter for OnA and then for OnB leaves OnA in place. Entries whose emitter has died
    // do not count as duplicates.
    if (emitter && i_pEmitter && emitter->GetImpl() == i_pEmitter->GetImpl() && l->_eventName == i_eventName) return;
  }
  auto* l = new EventListeningStruct();
  l->_pEmitterWR = WeakOf(i_pEmitter);
  l->_eventName = i_eventName;
  l->_handlerName = i_handlerName;
  l->_pHandlerWR = WeakOf(i_pHandler);
  _eventListenings.Append(l);
  // The entry is stored before it is applied, so it remains registered for later models even when
  // there is none now or the emitter has no adapter.
  if (_applyAtRegistration && _pModelObjectWR) ApplyEventListening(l, GetModelObject());
}

void ZEMQUVObjectConnector::UnregisterEventListening(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pEmitter)
{
  ZEMBaseUnknown* model = GetModelObject();
  // Without a live model nothing happens and the entry stays registered, so it would be applied to
  // the next model.
  if (!model) return;
  for (int i = 0; i < _eventListenings.GetLength(); ++i) {
    EventListeningStruct* l = _eventListenings[i];
    if (!l) {
      Check_Pointer_Failed__("pEventListeningStruct", __FILE__, __LINE__);
      return;
    }
    ZEMBaseUnknown* emitter = Alive(l->_pEmitterWR);
    if (!emitter || !i_pEmitter || emitter->GetImpl() != i_pEmitter->GetImpl() || !(l->_eventName == i_eventName))
      continue;
    if (ZEMQUVIntrospectableAdapter* adapter = AdapterOf(emitter)) {
      // The handler must be removed before the entry is deleted, since the call reads the event
      // name, the handler name and the weak handler from it.
      adapter->RemoveHandler(l->_eventName, model, l->_handlerName,
                             static_cast<ZEMQUVEventHandler*>(Alive(l->_pHandlerWR)));
      delete l;
      _eventListenings.RemoveAt(i);
    }
    // Stops at the first match, which is enough because registration refuses duplicates. It also
    // keeps the loop from going on with an index that RemoveAt has shifted.
    return;
  }
}

void ZEMQUVObjectConnector::RegisterTrigger(ZEMQUVTriggerBase* i_pTrigger)
{
  if (!i_pTrigger) {
    Check_Pointer_Failed__("i_pTrigger", __FILE__, __LINE__);
    return;
  }
  // Triggers are held by a real reference, unlike the emitters and bound objects, which are held
  // weakly. The destructor gives it back.
  i_pTrigger->AddRef();
  _triggers.Append(i_pTrigger);
  if (_applyAtRegistration && _pModelObjectWR) ApplyTriggerAdd(i_pTrigger, GetModelObject());
}

void ZEMQUVObjectConnector::GetEventEmitterList(const ZEMUnicodeString& i_eventName,
                                                ZEMQUVDynArray<ZEMSysWeakRef*>& o_emitters) const
{
  o_emitters.RemoveAll();
  for (int i = 0; i < _eventListenings.GetLength(); ++i) {
    EventListeningStruct* l = _eventListenings[i];
    if (!l) {
      Check_Pointer_Failed__("pEventListeningStruct", __FILE__, __LINE__);
      return;
    }
    // The list receives the connector's own weak references without an added count, so the caller
    // must not release them or keep them beyond the life of the entry. Emitters that have died are
    // not filtered out.
    if (l->_pEmitterWR && l->_eventName == i_eventName) o_emitters.Append(l->_pEmitterWR);
  }
}

// ---------------------------------------------------------------------------
// Applying to a model

void ZEMQUVObjectConnector::ApplyBindingToModel(BindingStruct* b, ZEMBaseUnknown* i_pModel, bool i_refresh)
{
  if (!b) {
    Check_Pointer_Failed__("pBindingStruct", __FILE__, __LINE__);
    return;
  }
  // The accessors are looked up in this meta-class, so SetModelObject has to store it before it
  // applies a binding.
  if (!_pModelObjectMetaClass) {
    Check_Pointer_Failed__("_pModelObjectMetaClass", __FILE__, __LINE__);
    return;
  }
  if (!i_pModel) return;
  ZEMBaseUnknown* source = b->_position == Source ? i_pModel : Alive(b->_pSourceWR);
  ZEMBaseUnknown* target = b->_position == Target ? i_pModel : Alive(b->_pTargetWR);
  const ZEMQUVMetaClass* meta = _pModelObjectMetaClass;
  // Finds the accessor on the model's side. It is cached in the binding and looked up again only
  // if missing or on refresh, that is when the model's class has changed. Going through models of
  // class A, A and B, the lookup happens for the first and the third.
  switch (b->_position) {
  case Source:
    if (i_refresh || !b->_pGetter) Exchange(b->_pGetter, meta->GetPropertyDescriptor(b->_sourceName).GetGetterPropertyObject());
    break;
  case SourceChild:
    if (i_refresh || !b->_pAttachedGetter)
      Exchange(b->_pAttachedGetter, meta->GetAttachedPropertyDescriptor(b->_sourceName).GetGetterPropertyObject());
    break;
  case Target:
    if (i_refresh || !b->_pSetter) Exchange(b->_pSetter, meta->GetPropertyDescriptor(b->_targetName).GetSetterPropertyObject());
    break;
  case TargetChild:
    if (i_refresh || !b->_pAttachedSetter)
      Exchange(b->_pAttachedSetter, meta->GetAttachedPropertyDescriptor(b->_targetName).GetSetterPropertyObject());
    break;
  }
  // With a missing accessor there is nothing to connect, so this is not reported as an error. The
  // fallback needs a setter, a non-null value and a target that is still alive.
  if ((b->_position == Source || b->_position == Target) && (!b->_pGetter || !b->_pSetter)) {
    // The model lacks the bound property: the fallback value, when there is one, is written once.
    if (b->_pSetter && !b->_fallbackValue.IsNull() && target) b->_pSetter->Set(target, b->_fallbackValue);
    return;
  }
  ZEMIQUVIntrospectable_var intro = Intro(source);
  if (intro.IsNull()) {
    Check_Handler_Failed__("spIntro", __FILE__, __LINE__);
    return;
  }
  auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
  if (!adapter) {
    Check_Pointer_Failed__("spBindingSourceObjectIntroAdapter", __FILE__, __LINE__);
    return;
  }
  // The registration stores an int but the adapter takes one byte, so the low eight bits are kept:
  // 1 stays 1, 257 becomes 1 and 256 becomes 0.
  const unsigned char applyNow = static_cast<unsigned char>(b->_applyNow & 0xFF);
  // Which attached accessor is present selects the form of the binding: none for property to
  // property, the setter for an attached target, the getter for an attached source. TearDown makes
  // the same choice, and the two must agree for a binding to be undone.
  if (!b->_pAttachedGetter && !b->_pAttachedSetter) {
    ZEMQUVObjectGet get(source, nullptr, b->_pGetter, nullptr, b->_sourceName);
    ZEMQUVBindingTargetData t(ZEMQUVObjectSet(target, nullptr, b->_pSetter, nullptr, b->_targetName));
    adapter->SetBindingTarget(b->_sourceName, get, t, applyNow);
  } else if (!b->_pAttachedGetter) {
    if (!b->_pTargetChildWR) {
      Check_Pointer_Failed__("pBindingStruct->_pTargetChildWR", __FILE__, __LINE__);
      return;
    }
    ZEMQUVObjectGet get(source, nullptr, b->_pGetter, nullptr, b->_sourceName);
    ZEMQUVBindingTargetData t(
        ZEMQUVObjectSet(target, Alive(b->_pTargetChildWR), nullptr, b->_pAttachedSetter, b->_targetName));
    adapter->SetBindingTarget(b->_sourceName, get, t, applyNow);
  } else {
    if (!b->_pSourceChildWR) {
      Check_Pointer_Failed__("pBindingStruct->_pSourceChildWR", __FILE__, __LINE__);
      return;
    }
    ZEMQUVObjectGet get(source, Alive(b->_pSourceChildWR), nullptr, b->_pAttachedGetter, b->_sourceName);
    ZEMQUVBindingTargetData t(ZEMQUVObjectSet(target, nullptr, b->_pSetter, nullptr, b->_targetName));
    adapter->SetBindingTarget(b->_sourceName, get, t, applyNow);
  }
}

void ZEMQUVObjectConnector::ApplyEventListening(EventListeningStruct* l, ZEMBaseUnknown* i_pModel)
{
  if (!l) {
    Check_Pointer_Failed__("i_pEventListeningStruct", __FILE__, __LINE__);
    return;
  }
  ZEMBaseUnknown* emitter = Alive(l->_pEmitterWR);
  // A missing model or a dead emitter is an ordinary situation and is passed over without a
  // report. The entry stays in the list.
  if (!i_pModel || !emitter) return;
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(emitter);
  if (!adapter) return;
  ZEMQUVEventHandler* handler = nullptr;
  adapter->AddHandler(l->_eventName, i_pModel, l->_handlerName, handler);
  if (!handler) {
    Check_Pointer_Failed__("pEventhandler", __FILE__, __LINE__);
    return;
  }
  Drop(l->_pHandlerWR);
  // The new handler replaces the one remembered for the previous model, so that TearDown and
  // UnregisterEventListening can name the right one. The weak reference is taken while the local
  // count still holds the handler, hence before the Release.
  l->_pHandlerWR = WeakOf(handler);
  handler->Release(); // the support keeps the handler; the listening only remembers it
}

void ZEMQUVObjectConnector::ApplyTriggerAdd(ZEMQUVTriggerBase* i_pTrigger, ZEMBaseUnknown* i_pModel)
{
  if (!i_pTrigger) {
    Check_Pointer_Failed__("i_pTrigger", __FILE__, __LINE__);
    return;
  }
  if (!i_pModel) return;
  ZEMIQUVIntrospectable_var intro = Intro(i_pModel);
  if (intro.IsNull()) {
    Check_Handler_Failed__("spIntro", __FILE__, __LINE__);
    return;
  }
  auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
  if (!adapter) {
    Check_Pointer_Failed__("pAdapter", __FILE__, __LINE__);
    return;
  }
  // The cast gives null for other kinds of trigger. Those are added to the adapter without this
  // initial reaction.
  if (auto* trigger = static_cast<ZEMQUVTrigger*>(ZEMSysDynamicCast(nullptr, i_pTrigger, "ZEMQUVTrigger"))) {
    // The trigger's actions follow the model's present state at once.
    ZEMBaseUnknown_var value = intro->GetProperty(trigger->GetProperty());
    trigger->ReactOnPropertyChange(ZEMIQUVValues_var(value.get()));
  }
  adapter->AddTrigger(i_pTrigger);
}

// Undoes what was applied to the given model but keeps the registrations and their cached
// accessors for the next one. It returns false at the first null entry or missing adapter, and the
// model reference is then still set.
bool ZEMQUVObjectConnector::TearDown(ZEMBaseUnknown* i_pModel)
{
  for (int i = 0; i < _bindings.GetLength(); ++i) {
    BindingStruct* b = _bindings[i];
    if (!b) {
      Check_Pointer_Failed__("pBindingStruct", __FILE__, __LINE__);
      return false;
    }
    ZEMBaseUnknown* objects[4] = {Alive(b->_pSourceWR), Alive(b->_pSourceChildWR), Alive(b->_pTargetWR),
                                  Alive(b->_pTargetChildWR)};
    // The model takes the slot given by the position, so the array order must match the numbering
    // of BindingPosition: source, source child, target, target child. Reordering one without the
    // other would disconnect the wrong ends.
    objects[b->_position] = i_pModel;
    ZEMIQUVIntrospectable_var source = Intro(objects[0]), sourceChild = Intro(objects[1]), target = Intro(objects[2]),
                              targetChild = Intro(objects[3]);
    if (!b->_pAttachedGetter && !b->_pAttachedSetter)
      ZEMQUV::Disconnect(source, b->_sourceName, target, b->_targetName);
    else if (!b->_pAttachedGetter)
      ZEMQUV::DisconnectPropertyToAttachedProperty(source, b->_sourceName, target, b->_targetName, targetChild);
    else
      ZEMQUV::DisconnectAttachedProperty(source, b->_sourceName, sourceChild, target, b->_targetName);
  }
  for (int i = 0; i < _eventListenings.GetLength(); ++i) {
    EventListeningStruct* l = _eventListenings[i];
    if (!l) {
      Check_Pointer_Failed__("pEventListeningStruct", __FILE__, __LINE__);
      return false;
    }
    ZEMBaseUnknown* emitter = Alive(l->_pEmitterWR);
    ZEMQUVIntrospectableAdapter* adapter = emitter ? AdapterOf(emitter) : nullptr;
    // An emitter that has died is skipped, as there is no adapter left to remove a handler from.
    // The entry itself is not deleted.
    if (adapter)
      adapter->RemoveHandler(l->_eventName, i_pModel, l->_handlerName,
                             static_cast<ZEMQUVEventHandler*>(Alive(l->_pHandlerWR)));
  }
  // The model's own adapter is needed for triggers alone, so a model without one is no obstacle
  // when no trigger is registered.
  if (_triggers.GetLength() > 0) {
    ZEMIQUVIntrospectable_var intro = Intro(i_pModel);
    if (intro.IsNull()) {
      Check_Handler_Failed__("spIntro", __FILE__, __LINE__);
      return false;
    }
    auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
    if (!adapter) {
      Check_Pointer_Failed__("pAdapter", __FILE__, __LINE__);
      return false;
    }
    for (int i = 0; i < _triggers.GetLength(); ++i) {
      if (!_triggers[i]) {
        Check_Pointer_Failed__("pTrigger", __FILE__, __LINE__);
        return false;
      }
      adapter->RemoveTrigger(_triggers[i]);
    }
  }
  Drop(_pModelObjectWR);
  return true;
}

// Leaves the connector reusable: registrations and the stored meta-class survive, so a later model
// of the same class is attached without a new accessor lookup.
void ZEMQUVObjectConnector::DetachViewFromItsModelObject()
{
  if (ZEMBaseUnknown* model = GetModelObject()) TearDown(model);
}

// Replaces the model in a fixed order: store the new meta-class, tear down the old model, then
// apply bindings, listenings and triggers to the new one. Passing null detaches the current model
// and leaves the registrations in place.
void ZEMQUVObjectConnector::SetModelObject(ZEMBaseUnknown* i_pModelObject)
{
  ZEMBaseUnknown* current = GetModelObject();
  // The implementations are compared as well as the pointers, because two interface pointers may
  // lead to the same object. Setting the present model again is thus a no-op, as is setting null
  // when there is none.
  if (i_pModelObject == current || (i_pModelObject && current && i_pModelObject->GetImpl() == current->GetImpl())) return;
  // Hold the new model through the teardown of the old one.
  ZEMBaseUnknown_var keep(i_pModelObject);
  bool refresh = false;
  if (!_pModelObjectMetaClass) {
    if (!i_pModelObject) {
      Check_Pointer_Failed__("i_pModelObject", __FILE__, __LINE__);
      return;
    }
    ZEMIQUVIntrospectable_var intro = Intro(i_pModelObject);
    if (intro.IsNull()) {
      Check_Handler_Failed__("spIntro", __FILE__, __LINE__);
      return;
    }
    auto* meta = const_cast<ZEMQUVMetaClass*>(intro->GetQUVMetaClass());
    if (!meta) {
      Check_Pointer_Failed__("_pModelObjectMetaClass", __FILE__, __LINE__);
      return;
    }
    // The connector keeps its own count on the meta-class, because it outlives the model that
    // supplied it; the destructor releases it.
    meta->AddRef();
    _pModelObjectMetaClass = meta;
    refresh = true;
  } else if (i_pModelObject) {
    // A new model that is not introspectable is turned away before TearDown, so the old one stays
    // attached.
    ZEMIQUVIntrospectable_var intro = Intro(i_pModelObject);
    if (intro.IsNull()) {
      Check_Handler_Failed__("spIntro", __FILE__, __LINE__);
      return;
    }
    auto* meta = const_cast<ZEMQUVMetaClass*>(intro->GetQUVMetaClass());
    if (meta != _pModelObjectMetaClass) {
      _pModelObjectMetaClass->Release();
      _pModelObjectMetaClass = meta;
      if (!meta) {
        Check_Pointer_Failed__("_pModelObjectMetaClass", __FILE__, __LINE__);
        return;
      }
      meta->AddRef();
      refresh = true;
    }
  }
  // The old links must go before the new ones are made, or the view would be bound to both models.
  // A model that has already died gives null here and is not torn down.
  if (current) TearDown(current);
  // After a complete TearDown this does nothing. It matters when TearDown stopped early or was
  // skipped because the old model had died.
  Drop(_pModelObjectWR);
  if (!i_pModelObject) return;
  // Set before the registrations are applied, so GetModelObject already returns the new model
  // while they run. The reference is weak: once this function ends, the connector does not keep
  // the model alive.
  _pModelObjectWR = WeakOf(i_pModelObject);
  for (int i = 0; i < _bindings.GetLength(); ++i) ApplyBindingToModel(_bindings[i], i_pModelObject, refresh);
  for (int i = 0; i < _eventListenings.GetLength(); ++i) {
    if (!_eventListenings[i]) {
      Check_Pointer_Failed__("pEventListeningStruct", __FILE__, __LINE__);
      return;
    }
    ApplyEventListening(_eventListenings[i], i_pModelObject);
  }
  // Triggers come last, so a trigger that reacts at once to the model's present state does so with
  // the bindings and listenings already applied.
  for (int i = 0; i < _triggers.GetLength(); ++i) ApplyTriggerAdd(_triggers[i], i_pModelObject);
}
