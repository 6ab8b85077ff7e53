// Making, validating and undoing bindings between introspectable objects.
#include <string>

#include "ZEMQUV.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventExternalName.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"

namespace {
typedef ZEMQUVDescriptorBase D;

std::string Text(const ZEMUnicodeString& i_s) { return i_s.ConvertToUTF8(); }
std::string Q(const ZEMUnicodeString& i_s) { return "'" + i_s.ConvertToUTF8() + "'"; }

// Treats int, bool and enumerations as one interchangeable family. A type name that starts with
// "enum--" counts as an enumeration, so "enum--Color" passes, while "enum-" is too short to match
// the six characters compared. CheckDataBinding uses this to let differing value types through.
bool IntLike(const ZEMUnicodeString& i_type)
{
  const std::string t = i_type.ConvertToUTF8();
  return t == "int" || t == "bool" || t.compare(0, 6, "enum--") == 0;
}

bool IsProperty(int i_kind) { return i_kind == D::Property || i_kind == D::AttachedProperty; }

// Gives null both for a null handle and for an object whose implementation is not an adapter. The
// callers pass the result to CheckPointer, which turns either case into a report.
ZEMQUVIntrospectableAdapter* AdapterOf(const ZEMIQUVIntrospectable_var& i_object)
{
  return i_object.IsNull() ? nullptr : dynamic_cast<ZEMQUVIntrospectableAdapter*>(i_object->GetImpl(1));
}

// Reports a null handle under the given name and returns false, so callers can chain several
// handles with || and stop at the first bad one. It has to run before code that dereferences the
// handle.
bool CheckHandle(const ZEMIQUVIntrospectable_var& i_object, const char* i_name)
{
  if (!i_object.IsNull()) return true;
  Check_Handler_Failed__(i_name, __FILE__, __LINE__);
  return false;
}

// Same contract as CheckHandle, for raw pointers. The file and line reported are those of this
// helper, so i_name is what tells one failed check from another in the report.
template <class T>
bool CheckPointer(T* i_p, const char* i_name)
{
  if (i_p) return true;
  Check_Pointer_Failed__(i_name, __FILE__, __LINE__);
  return false;
}

// Hands its condition back after reporting a false one, which lets checks be joined with && so
// that the first failure ends the chain with a single report.
bool CheckTrue(bool i_ok, const char* i_expression)
{
  if (!i_ok) Check_TRUE_Failed__(i_expression, __FILE__, __LINE__);
  return i_ok;
}
} // namespace

// Decides whether two named entries may be bound, without touching the objects themselves. A null
// string means the pair is accepted; other results are the text to report. The tests go from
// existence to entry kind to type, and the later ones rely on the earlier ones having ruled kinds
// out.
ZEMUnicodeString ZEMQUV::CheckDataBinding(const ZEMQUVMetaClass& i_sourceMetaClass, const ZEMUnicodeString& i_sourceName,
                                          const ZEMQUVMetaClass& i_targetMetaClass, const ZEMUnicodeString& i_targetName)
{
  const std::string sourceClass = Q(i_sourceMetaClass.GetClassNameW());
  const std::string targetClass = Q(i_targetMetaClass.GetClassNameW());
  const std::string source = Q(i_sourceName);
  const std::string target = Q(i_targetName);
  // Not const, unlike the target's kind: a name that is no entry of the source class may still
  // turn out to be a qualified event name, and is then reclassified as an event below.
  int s = i_sourceMetaClass.GetIntrospectableEntryType(i_sourceName);
  const int t = i_targetMetaClass.GetIntrospectableEntryType(i_targetName);
  auto Result = [](const std::string& i_text) { return ZEMUnicodeString(i_text.c_str()); };
  // Filled early only when the source is a qualified event name. Further down, null means the
  // event still has to be fetched through the source class's own descriptor.
  ZEMQUVEvent* event = nullptr;

  // An unknown source name is an error at once unless propagating events are in use. With them,
  // the name gets a second chance as the qualified name of an event that the source class does not
  // declare.
  if (s == D::NoEntry) {
    if (!ZEMQUVIntrospectableAdapter::UsePropagatingEvents()) {
      // The target's kind picks the wording: if it is an event handler, the missing source was
      // evidently meant to be an event, so the message says so.
      if (t == D::EventHandler) return Result("Unknown event " + source + " on " + sourceClass + ".");
      return Result("Unknown entry " + source + " on " + sourceClass + ".");
    }
    ZEMUnicodeString error;
    ZEMQUVEventExternalName name(i_sourceName, &error, 0);
    if (!error.IsNull()) return error;
    // A name that parses but carries no class part cannot point to an event of another class, so
    // it is refused before resolution is tried.
    if (name.GetClassNameW().IsNull())
      return Result("The source entry " + source + " is neither an entry of the source object " + sourceClass +
                    " nor the qualified name of an event.");
    event = name.ResolveEvent(nullptr, &error, 0);
    if (!event) return error;
    // From here on the resolved event follows the same path as a declared one, including the
    // handler test and the argument type comparison.
    s = D::Event;
  }
  // Tested after the source has been resolved, because the wording depends on the source being an
  // event, including one found through its qualified name.
  if (t == D::NoEntry) {
    if (s == D::Event) return Result("Unknown event handler " + target + " on " + targetClass + ".");
    return Result("Unknown entry " + target + " on " + targetClass + ".");
  }
  // Handlers and methods are refused as sources and events are refused as targets. The branches
  // below can therefore assume that neither combination reaches them.
  if (s == D::EventHandler || s == D::Method)
    return Result("Entry type of " + source + " of " + sourceClass + " can't be bound this way.");
  if (t == D::Event) return Result("Entry type of " + target + " of " + targetClass + " can't be bound this way.");
  // Each path in this block returns, so the code after it can take for granted that the source is
  // not an event.
  if (s == D::Event) {
    if (t != D::EventHandler)
      return Result("The event " + source + " of " + sourceClass + " must be bound with an event handler.");
    if (!event) {
      // A declared event is reached through the function stored in its descriptor. Both that
      // function and the event it returns are checked, since the argument type is read from the
      // event next.
      ZEMQUVPFGetEvent getEvent = i_sourceMetaClass.GetEventDescriptor(i_sourceName).GetEventFunc();
      if (!CheckTrue(getEvent != nullptr, "pGetEvent")) return Result("Internal error");
      event = getEvent();
      if (!CheckTrue(event != nullptr, "pEvent")) return Result("Internal error");
    }
    const ZEMMetaClass* handlerArgs = i_targetMetaClass.GetEventHandlerDescriptor(i_targetName).GetArgsType();
    if (!CheckPointer(handlerArgs, "pHandlerArgumentsClass")) return Result("Internal error");
    const ZEMMetaClass* eventArgs = event->GetArgumentType();
    if (!CheckPointer(eventArgs, "pEventArgumentsClass")) return Result("Internal error");
    // The direction matters: the event's argument class must be the handler's class or derive from
    // it. A handler that expects a base argument class thus accepts an event sending a derived
    // one, but a handler that expects the derived class is refused for an event sending the base.
    if (eventArgs->IsAKindOf(handlerArgs)) return ZEMUnicodeString();
    return Result("The event handler " + target + " of " + targetClass + " expects argument of type '" +
                  handlerArgs->GetClassName() + "' but the event " + source + " of " + sourceClass +
                  " uses arguments of type '" + eventArgs->GetClassName() + "'.");
  }
  // The counterpart of the event test above: an event source has already returned, so a handler
  // reached here is paired with something that cannot trigger it.
  if (t == D::EventHandler)
    return Result("The event handler " + target + " of " + targetClass + " must be bound with an event.");
  if (IsProperty(s)) {
    if (!IsProperty(t))
      return Result("The entry " + target + " of " + targetClass + " must be a Property or an attached property.");
    // Binding writes into the target, so a read-only target property is refused whatever the types
    // are.
    if (i_targetMetaClass.GetPropertyAccess(i_targetName) == ZEMQUVReadOnly) {
      std::string text = "The property " + target + " of " + targetClass + " is read-only, it can't be bound this way.";
      // For target names containing "Items" the message also proposes the reverse binding. With
      // class Tree, target Items and source Nodes, the hint shows a Tree element with Items set to
      // "@Nodes Mode=OneWayToSource". Text is used here instead of Q because the names must appear
      // without quotes.
      if (i_targetName.SearchSubString("Items") >= 0)
        text += "\nMaybe you meant to bind it the other way :\n  <" + Text(i_targetMetaClass.GetClassNameW()) + " " +
                Text(i_targetName) + "=\"@" + Text(i_sourceName) + " Mode=OneWayToSource\" ... />";
      return Result(text);
    }
    const ZEMUnicodeString& sourceType = i_sourceMetaClass.GetPropertyType(i_sourceName);
    const ZEMUnicodeString& targetType = i_targetMetaClass.GetPropertyType(i_targetName);
    // Types are compared only when both properties carry the value type flag; otherwise the pair
    // is accepted here without a type test. Among flagged types, "int" with "enum--Color" passes
    // because both are int-like, while "int" with "double" gives the incompatibility message.
    if (i_sourceMetaClass.GetValueTypeFlag(i_sourceName) && i_targetMetaClass.GetValueTypeFlag(i_targetName) &&
        sourceType != targetType && !(IntLike(sourceType) && IntLike(targetType)))
      return Result("The properties " + source + " of " + sourceClass + " and " + target + " of " + targetClass +
                    " are not compatible.");
    return ZEMUnicodeString();
  }
  // A command notification or command callback source.
  if (IsProperty(t))
    return Result("The entry " + source + " of " + sourceClass + " must be a Property or an attached property.");
  // Reached when neither side is a property, an event or an event handler. Such pairs are accepted
  // on their kinds alone, with no comparison of types.
  return ZEMUnicodeString();
}

// Common body of Connect and UnsafeConnect; i_check decides whether CheckDataBinding runs. The
// null, adapter and meta-class checks run either way, and a failure there returns before anything
// is bound.
void ZEMQUV::Bind(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                  const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName,
                  unsigned char i_applyNow, bool i_check)
{
  if (!CheckHandle(i_spSourceObject, "i_spSourceObject") || !CheckHandle(i_spTargetObject, "i_spTargetObject")) return;
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(i_spSourceObject);
  if (!CheckPointer(adapter, "pAdapter")) return;
  ZEMQUVIntrospectableAdapter* adapter2 = AdapterOf(i_spTargetObject);
  if (!CheckPointer(adapter2, "pAdapter2")) return;
  // The meta-class comes from the adapter, not from the handle, because the adapter's one can be
  // refreshed by UpdateQUVMetaClass when the first validation fails.
  const ZEMQUVMetaClass* sourceMeta = adapter->GetUsedMetaClass();
  if (!CheckPointer(sourceMeta, "pSourceObjectMetaClass")) return;
  const ZEMQUVMetaClass* targetMeta = adapter2->GetUsedMetaClass();
  if (!CheckPointer(targetMeta, "pTargetObjectMetaClass")) return;

  if (i_check) {
    ZEMUnicodeString error = CheckDataBinding(*sourceMeta, i_sourceName, *targetMeta, i_targetName);
    if (!error.IsNull()) {
      // The meta-classes may have been cached before the objects got their
      // final class: try once more with the ones resolved now.
      if (adapter->UpdateQUVMetaClass() || adapter2->UpdateQUVMetaClass()) {
        // The pointers read before the update may be out of date, so both are fetched and checked
        // again. The descriptors further down are then taken from the refreshed classes too.
        sourceMeta = adapter->GetUsedMetaClass();
        if (!CheckPointer(sourceMeta, "pSourceObjectMetaClass")) return;
        targetMeta = adapter2->GetUsedMetaClass();
        if (!CheckPointer(targetMeta, "pTargetObjectMetaClass")) return;
        error = CheckDataBinding(*sourceMeta, i_sourceName, *targetMeta, i_targetName);
      }
      if (!error.IsNull()) {
        const std::string message = error.ConvertToUTF8();
        CheckFailure__("Error in binding", __FILE__, __LINE__, message.c_str());
      }
    }
  }

  const ZEMQUVPropertyDescriptor& sourceDesc = sourceMeta->GetPropertyDescriptor(i_sourceName);
  // Tells an event source from a property source. A name without a getter object that reads as a
  // qualified event name is linked through a handler; otherwise the property path below is taken.
  if (!sourceDesc.GetGetterPropertyObject() && ZEMQUVIntrospectableAdapter::UsePropagatingEvents() &&
      ZEMQUVEventExternalName::IsEventExternalName(i_sourceName, sourceMeta)) {
    ZEMQUVEventHandler* handler = nullptr;
    adapter->AddHandler(i_sourceName, i_spTargetObject->GetImpl(), i_targetName, handler);
    // AddHandler hands back a reference that this function has no use for, so it is released at
    // once. On this route no binding target is set and i_applyNow has no effect.
    if (handler) handler->Release();
    return;
  }
  const ZEMQUVPropertyDescriptor& targetDesc = targetMeta->GetPropertyDescriptor(i_targetName);
  // The get and set records share one layout: object, child object, plain accessor, attached
  // accessor, name. A plain property leaves the child and the attached accessor null; the attached
  // variants fill those two and leave the plain accessor null.
  ZEMQUVObjectGet get(i_spSourceObject->GetImpl(), nullptr, sourceDesc.GetGetterPropertyObject(), nullptr,
                      sourceDesc.GetName());
  ZEMQUVBindingTargetData target(ZEMQUVObjectSet(i_spTargetObject->GetImpl(), nullptr,
                                                 targetDesc.GetSetterPropertyObject(), nullptr, targetDesc.GetName()));
  // The binding is stored with the source's adapter under the source name. Undoing it therefore
  // has to go through the same adapter, with the same name and a matching target record.
  adapter->SetBindingTarget(i_sourceName, get, target, i_applyNow);
}

void ZEMQUV::Connect(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                     const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName,
                     unsigned char i_applyNow)
{
  Bind(i_spSourceObject, i_sourceName, i_spTargetObject, i_targetName, i_applyNow, true);
}

// Skips CheckDataBinding, so unknown names, wrong entry kinds and incompatible types are not
// reported here. The caller must already know that the pair fits.
void ZEMQUV::UnsafeConnect(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                           const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName,
                           unsigned char i_applyNow)
{
  Bind(i_spSourceObject, i_sourceName, i_spTargetObject, i_targetName, i_applyNow, false);
}

namespace {
// The checks the attached variants share; false after the report.
bool CheckEntries(const ZEMQUVMetaClass* i_pSource, const ZEMUnicodeString& i_sourceName,
                  const ZEMQUVMetaClass* i_pTarget, const ZEMUnicodeString& i_targetName)
{
  const int sourcePropertyType = i_pSource->GetIntrospectableEntryType(i_sourceName);
  const int targetPropertyType = i_pTarget->GetIntrospectableEntryType(i_targetName);
  // Unlike CheckDataBinding, this accepts properties and attached properties only; events and
  // handlers fail. The chain stops at the first failure, so a pair with two bad ends gives one
  // report, for the source.
  return CheckTrue(IsProperty(sourcePropertyType),
                   "sourcePropertyType == ZEMQUVDescriptorBase::Property || sourcePropertyType == "
                   "ZEMQUVDescriptorBase::AttachedProperty") &&
         CheckTrue(IsProperty(targetPropertyType),
                   "targetPropertyType == ZEMQUVDescriptorBase::Property || targetPropertyType == "
                   "ZEMQUVDescriptorBase::AttachedProperty");
}

// Stricter than CheckDataBinding: the types must be equal, with no allowance for int-like pairs or
// for types without the value type flag. The read-only test comes first and hides a type mismatch
// when both apply.
bool CheckTargetAndTypes(const ZEMQUVPropertyDescriptorBase& i_sourcePropertyDesc,
                         const ZEMQUVPropertyDescriptorBase& i_targetPropertyDesc)
{
  return CheckTrue(i_targetPropertyDesc.GetAccess() != ZEMQUVPropertyDescriptor::ReadOnly,
                   "targetPropertyDesc.GetAccess()!=ZEMQUVPropertyDescriptor::ReadOnly") &&
         CheckTrue(i_sourcePropertyDesc.GetType() == i_targetPropertyDesc.GetType(),
                   "sourcePropertyDesc.GetType()==targetPropertyDesc.GetType()");
}

// Handles, adapter and meta-classes of the attached variants, in their order.
struct AttachedEnds
{
  // These pointers are borrowed: the functions that fill them take no reference and the struct
  // releases nothing, so they are meant for use within a single call while the caller's handles
  // hold the objects.
  ZEMQUVIntrospectableAdapter* adapter = nullptr;
  const ZEMQUVMetaClass* sourceMeta = nullptr;
  const ZEMQUVMetaClass* targetMeta = nullptr;
};

// Only the source needs an adapter here, since that is where the binding is kept; Bind asks for
// one on both sides. The meta-classes come straight from the handles, without the refresh and
// retry that Bind performs.
bool AttachedSourceEnds(const ZEMIQUVIntrospectable_var& i_source, const ZEMIQUVIntrospectable_var& i_child,
                        const ZEMIQUVIntrospectable_var& i_target, AttachedEnds& o_ends)
{
  if (!CheckHandle(i_source, "i_spSourceObject") || !CheckHandle(i_target, "i_spTargetObject") ||
      !CheckHandle(i_child, "i_spSourceChildObject"))
    return false;
  o_ends.adapter = AdapterOf(i_source);
  if (!CheckPointer(o_ends.adapter, "pAdapter")) return false;
  o_ends.sourceMeta = i_source->GetQUVMetaClass();
  if (!CheckPointer(o_ends.sourceMeta, "pSourceObjectMetaClass")) return false;
  o_ends.targetMeta = i_target->GetQUVMetaClass();
  return CheckPointer(o_ends.targetMeta, "pTargetObjectMetaClass");
}

// Looks up the adapter last, where AttachedSourceEnds does it before the meta-classes. This
// changes which problem is reported: a source lacking both gives "pSourceObjectMetaClass" here and
// "pAdapter" there.
bool AttachedTargetEnds(const ZEMIQUVIntrospectable_var& i_source, const ZEMIQUVIntrospectable_var& i_target,
                        const ZEMIQUVIntrospectable_var& i_child, AttachedEnds& o_ends)
{
  if (!CheckHandle(i_source, "i_spSourceObject") || !CheckHandle(i_target, "i_spTargetObject") ||
      !CheckHandle(i_child, "i_spTargetChildObject"))
    return false;
  o_ends.sourceMeta = i_source->GetQUVMetaClass();
  if (!CheckPointer(o_ends.sourceMeta, "pSourceObjectMetaClass")) return false;
  o_ends.targetMeta = i_target->GetQUVMetaClass();
  if (!CheckPointer(o_ends.targetMeta, "pTargetObjectMetaClass")) return false;
  o_ends.adapter = AdapterOf(i_source);
  return CheckPointer(o_ends.adapter, "pAdapter");
}

// The attached-source form (a source attached property into a target
// property): the checks in their order, the descriptors and the target
// record; false after a report.
bool AttachedSourceForm(const ZEMIQUVIntrospectable_var& i_source, const ZEMUnicodeString& i_sourceName,
                        const ZEMIQUVIntrospectable_var& i_child, const ZEMIQUVIntrospectable_var& i_target,
                        const ZEMUnicodeString& i_targetName, AttachedEnds& o_ends,
                        const ZEMQUVAttachedPropertyDescriptor*& o_pSourceDesc, ZEMQUVBindingTargetData& o_target)
{
  // The ends must be filled before CheckEntries, which dereferences both meta-classes without
  // testing them. When a step fails, the outputs may be only partly set and must not be used.
  if (!AttachedSourceEnds(i_source, i_child, i_target, o_ends)) return false;
  if (!CheckEntries(o_ends.sourceMeta, i_sourceName, o_ends.targetMeta, i_targetName)) return false;
  // The output points at the descriptor the meta-class returned, not at a copy, so the caller
  // neither owns nor deletes it.
  o_pSourceDesc = &o_ends.sourceMeta->GetAttachedPropertyDescriptor(i_sourceName);
  const ZEMQUVPropertyDescriptor& targetDesc = o_ends.targetMeta->GetPropertyDescriptor(i_targetName);
  if (!CheckTargetAndTypes(*o_pSourceDesc, targetDesc)) return false;
  // The target is a plain property here, so the child slot stays null. The source child does not
  // belong in this record; the callers pass it on separately.
  o_target = ZEMQUVBindingTargetData(
      ZEMQUVObjectSet(i_target->GetImpl(), nullptr, targetDesc.GetSetterPropertyObject(), nullptr, targetDesc.GetName()));
  return true;
}

// The attached-target form (a source property into a target attached property).
bool AttachedTargetForm(const ZEMIQUVIntrospectable_var& i_source, const ZEMUnicodeString& i_sourceName,
                        const ZEMIQUVIntrospectable_var& i_target, const ZEMUnicodeString& i_targetName,
                        const ZEMIQUVIntrospectable_var& i_child, AttachedEnds& o_ends,
                        const ZEMQUVPropertyDescriptor*& o_pSourceDesc, ZEMQUVBindingTargetData& o_target)
{
  if (!AttachedTargetEnds(i_source, i_target, i_child, o_ends)) return false;
  if (!CheckEntries(o_ends.sourceMeta, i_sourceName, o_ends.targetMeta, i_targetName)) return false;
  o_pSourceDesc = &o_ends.sourceMeta->GetPropertyDescriptor(i_sourceName);
  const ZEMQUVAttachedPropertyDescriptor& targetDesc = o_ends.targetMeta->GetAttachedPropertyDescriptor(i_targetName);
  if (!CheckTargetAndTypes(*o_pSourceDesc, targetDesc)) return false;
  // Mirror image of the source form: the target child and the attached setter are filled and the
  // plain setter slot is null. The child thus travels inside the target record.
  o_target = ZEMQUVBindingTargetData(ZEMQUVObjectSet(i_target->GetImpl(), i_child->GetImpl(), nullptr,
                                                     targetDesc.GetSetterPropertyObject(), targetDesc.GetName()));
  return true;
}
} // namespace

// Shares AttachedSourceForm with DisconnectAttachedProperty, so connecting and disconnecting apply
// the same checks and build the target record the same way. A change to that record belongs in the
// shared function, to keep the two in step.
void ZEMQUV::ConnectAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                     const ZEMUnicodeString& i_sourceName,
                                     const ZEMIQUVIntrospectable_var& i_spSourceChildObject,
                                     const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                     const ZEMUnicodeString& i_targetName, unsigned char i_applyNow)
{
  AttachedEnds e;
  const ZEMQUVAttachedPropertyDescriptor* sourceDesc = nullptr;
  ZEMQUVBindingTargetData target;
  if (!AttachedSourceForm(i_spSourceObject, i_sourceName, i_spSourceChildObject, i_spTargetObject, i_targetName, e,
                          sourceDesc, target))
    return;
  // The source child and the attached getter go into the second and fourth slots, because the
  // value is read from the source on behalf of that child.
  ZEMQUVObjectGet get(i_spSourceObject->GetImpl(), i_spSourceChildObject->GetImpl(), nullptr,
                      sourceDesc->GetGetterPropertyObject(), sourceDesc->GetName());
  e.adapter->SetBindingTarget(i_sourceName, get, target, i_applyNow);
}

// The target child is part of the target record built by AttachedTargetForm, so the getter record
// is the plain one Bind uses, with null child and attached accessor.
void ZEMQUV::ConnectPropertyToAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                               const ZEMUnicodeString& i_sourceName,
                                               const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                               const ZEMUnicodeString& i_targetName,
                                               const ZEMIQUVIntrospectable_var& i_spTargetChildObject,
                                               unsigned char i_applyNow)
{
  AttachedEnds e;
  const ZEMQUVPropertyDescriptor* sourceDesc = nullptr;
  ZEMQUVBindingTargetData target;
  if (!AttachedTargetForm(i_spSourceObject, i_sourceName, i_spTargetObject, i_targetName, i_spTargetChildObject, e,
                          sourceDesc, target))
    return;
  ZEMQUVObjectGet get(i_spSourceObject->GetImpl(), nullptr, sourceDesc->GetGetterPropertyObject(), nullptr,
                      sourceDesc->GetName());
  e.adapter->SetBindingTarget(i_sourceName, get, target, i_applyNow);
}

// Undoes a property binding made by Bind: it rebuilds the same target record and asks the source's
// adapter to remove the match. The names are not validated with CheckDataBinding.
void ZEMQUV::Disconnect(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                        const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName)
{
  if (!CheckHandle(i_spSourceObject, "i_spSourceObject") || !CheckHandle(i_spTargetObject, "i_spTargetObject")) return;
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(i_spSourceObject);
  if (!CheckPointer(adapter, "pAdapter")) return;
  ZEMQUVIntrospectableAdapter* adapter2 = AdapterOf(i_spTargetObject);
  if (!CheckPointer(adapter2, "pAdapter2")) return;
  const ZEMQUVMetaClass* sourceMeta = adapter->GetUsedMetaClass();
  if (!CheckPointer(sourceMeta, "pSourceObjectMetaClass")) return;
  const ZEMQUVMetaClass* targetMeta = adapter2->GetUsedMetaClass();
  if (!CheckPointer(targetMeta, "pTargetObjectMetaClass")) return;
  const ZEMQUVPropertyDescriptor& sourceDesc = sourceMeta->GetPropertyDescriptor(i_sourceName);
  const ZEMQUVPropertyDescriptor& targetDesc = targetMeta->GetPropertyDescriptor(i_targetName);
  // Returns without a report when either name has no getter object. Links that Bind made through
  // AddHandler start from such a source name, so they are not removed by this function.
  if (!sourceDesc.GetGetterPropertyObject() || !targetDesc.GetGetterPropertyObject()) return;
  ZEMQUVBindingTargetData target(ZEMQUVObjectSet(i_spTargetObject->GetImpl(), nullptr,
                                                 targetDesc.GetSetterPropertyObject(), nullptr, targetDesc.GetName()));
  adapter->RemoveBinding(i_sourceName, &target);
}

void ZEMQUV::DisconnectAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                        const ZEMUnicodeString& i_sourceName,
                                        const ZEMIQUVIntrospectable_var& i_spSourceChildObject,
                                        const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                        const ZEMUnicodeString& i_targetName)
{
  AttachedEnds e;
  const ZEMQUVAttachedPropertyDescriptor* sourceDesc = nullptr;
  ZEMQUVBindingTargetData target;
  if (!AttachedSourceForm(i_spSourceObject, i_sourceName, i_spSourceChildObject, i_spTargetObject, i_targetName, e,
                          sourceDesc, target))
    return;
  // The attached source needs its child to be identified, as the source name alone does not say
  // which child the value was read for. The child is therefore passed next to the target record.
  e.adapter->RemoveAttachedBinding(i_sourceName, ZEMBaseUnknown_var(i_spSourceChildObject->GetImpl()), &target);
}

void ZEMQUV::DisconnectPropertyToAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                                  const ZEMUnicodeString& i_sourceName,
                                                  const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                                  const ZEMUnicodeString& i_targetName,
                                                  const ZEMIQUVIntrospectable_var& i_spTargetChildObject)
{
  AttachedEnds e;
  const ZEMQUVPropertyDescriptor* sourceDesc = nullptr;
  ZEMQUVBindingTargetData target;
  if (!AttachedTargetForm(i_spSourceObject, i_sourceName, i_spTargetObject, i_targetName, i_spTargetChildObject, e,
                          sourceDesc, target))
    return;
  // The ordinary RemoveBinding is enough here, because the source is a plain property and the
  // target record already names the child.
  e.adapter->RemoveBinding(i_sourceName, &target);
}
