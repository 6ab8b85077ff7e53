/*
 * Makes objects through the library loader and lets a suite read and bind them without knowing
 * their classes. Values travel as boxes: a suite gets one from a property through Intro, and IntOf
 * or TextOf turns it into something a test can compare. For bindings, the struct at the end looks
 * up getters and setters in the meta-classes, packs them into source and target records and hands
 * these to the source's adapter.
 */
#pragma once
// What the introspection suites share: objects of the test library made by
// name, their introspection interface, and access to the adapter's binding
// operations (which the binding API calls).
#include <gtest/gtest.h>

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"

// Makes an object of the test library (loaded by name).
inline ZEMBaseUnknown_var MakeTestObject(const char* i_className)
{
  LibraryHandler h = ZEMGetEntryPoint("BrannoxIntroTestClasses", "BrannoxIntroTestCreate");
  if (!h.function) return ZEMBaseUnknown_var();
  // The loader gives an untyped entry point, so nothing checks this signature; it must match the
  // exported function.
  auto create = reinterpret_cast<ZEMBaseUnknown* (*)(const char*)>(h.function);
  // Adopt takes over the reference the new object comes with instead of adding one.
  return ZEMBaseUnknown_var::Adopt(create(i_className));
}

inline ZEMIQUVIntrospectable_var Intro(const ZEMBaseUnknown_var& i_object)
{
  return ZEMIQUVIntrospectable_var(i_object.get());
}

inline ZEMQUVIntrospectableAdapter* AdapterOf(const ZEMBaseUnknown_var& i_object)
{
  ZEMIQUVIntrospectable_var intro(i_object.get());
  // Null both for an object without the interface and for one whose implementation is no adapter.
  // The result is a raw pointer and intro lets go of its reference on return, so the caller keeps
  // the object alive.
  return intro.IsNull() ? nullptr : dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
}

inline int IntOf(const ZEMBaseUnknown_var& i_value)
{
  // The result of Unbox is not looked at; if it leaves v alone, -12345 shows up in the failed
  // comparison.
  int v = -12345;
  ZEMBoxingOfint::Unbox(i_value, v);
  return v;
}

inline std::string TextOf(const ZEMBaseUnknown_var& i_value)
{
  // Tells a value that was not unboxed from an empty text.
  ZEMUnicodeString s("<none>");
  ZEMBoxingOfZEMUnicodeString::Unbox(i_value, s);
  return s.ConvertToUTF8();
}

struct ZEMQUVIntrospectableAdapterAccess
{
  // Binds i_source.i_sourceName to i_target.i_targetName as the binding API does.
  static void Bind(const ZEMBaseUnknown_var& i_source, const char* i_sourceName, const ZEMBaseUnknown_var& i_target,
                   const char* i_targetName, bool i_applyNow = false)
  {
    const ZEMQUVMetaClass* sm = Intro(i_source)->GetQUVMetaClass();
    const ZEMQUVMetaClass* tm = Intro(i_target)->GetQUVMetaClass();
    ZEMQUVObjectGet get(i_source.get(), nullptr, sm->GetPropertyDescriptor(i_sourceName).GetGetterPropertyObject(),
                        nullptr, i_sourceName);
    ZEMQUVBindingTargetData target(ZEMQUVObjectSet(
        i_target.get(), nullptr, tm->GetPropertyDescriptor(i_targetName).GetSetterPropertyObject(), nullptr,
        i_targetName));
    // The source's adapter takes the binding. Nothing here compares the two types, so an int
    // source can be bound to a string target.
    AdapterOf(i_source)->SetBindingTarget(i_sourceName, get, target, i_applyNow ? 1 : 0);
  }
  static ZEMQUVBindingTargetData Target(const ZEMBaseUnknown_var& i_target, const char* i_targetName,
                                        ZEMQUVPropertySetter* i_pSetter = nullptr)
  {
    const ZEMQUVMetaClass* tm = Intro(i_target)->GetQUVMetaClass();
    // i_pSetter replaces the property's own setter, which lets a test run code in the middle of a
    // dispatch. A second target built from the same object and name can be passed to RemoveBinding
    // in place of the first.
    return ZEMQUVBindingTargetData(ZEMQUVObjectSet(
        i_target.get(), nullptr, i_pSetter ? i_pSetter : tm->GetPropertyDescriptor(i_targetName).GetSetterPropertyObject(),
        nullptr, i_targetName));
  }
  static void SetBindingTarget(ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_name,
                               const ZEMQUVObjectGet& i_source, ZEMQUVBindingTargetData& i_target,
                               unsigned char i_applyNow)
  {
    i_pAdapter->SetBindingTarget(i_name, i_source, i_target, i_applyNow);
  }
  static void RemoveBinding(ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_name,
                            ZEMQUVBindingTargetData* i_pTarget)
  {
    i_pAdapter->RemoveBinding(i_name, i_pTarget);
  }
  static void AddHandler(ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_eventName,
                         ZEMBaseUnknown* i_pTarget, const ZEMUnicodeString& i_handlerName,
                         ZEMQUVEventHandler*& o_pHandler)
  {
    i_pAdapter->AddHandler(i_eventName, i_pTarget, i_handlerName, o_pHandler);
  }
  static void RemoveHandler(ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_eventName,
                            ZEMBaseUnknown* i_pTarget, const ZEMUnicodeString& i_handlerName,
                            ZEMQUVEventHandler* i_pHandler)
  {
    i_pAdapter->RemoveHandler(i_eventName, i_pTarget, i_handlerName, i_pHandler);
  }
  static void RemoveAttachedBinding(ZEMQUVIntrospectableAdapter* i_pAdapter, const ZEMUnicodeString& i_name,
                                    const ZEMBaseUnknown_var& i_attachedTo, ZEMQUVBindingTargetData* i_pTarget)
  {
    i_pAdapter->RemoveAttachedBinding(i_name, i_attachedTo, i_pTarget);
  }
};
