#pragma once
// The glue that every introspectable class carries, written once:
//  - its adapter class X + "QUVIntro", derived from ZEMQUVIntrospectableAdapter
//    and adding nothing but its object-model identity;
//  - the adapter's creation function "CreateBOAZEMIQUVIntrospectable" + X + "QUVIntro";
//  - the bodies of the two registration functions (adapter, builder);
//  - the instantiate function;
//  - the static getter and setter functions that the builder rows point to,
//    which box and unbox around the class's native accessors.
#include <functional>
#include <type_traits>

#include "ZEMFillDictionary.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClassBuilder.h"

// In a header or source file, once per class X.
#define ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(X, Export)                                            \
  class Export X##QUVIntro : public ZEMQUVIntrospectableAdapter                                    \
  {                                                                                                \
    ZEM_DECLARE_CLASS(X##QUVIntro)                                                                 \
  public:                                                                                          \
    X##QUVIntro() = default;                                                                       \
    ~X##QUVIntro() override;                                                                       \
    /* The adapter factory: a new adapter with the identity of X's adapter class. */               \
    static ZEMBaseUnknown* CreateAdapter() { return new X##QUVIntro(); }                           \
  };                                                                                               \
  extern "C" Export ZEMBaseUnknown* CreateBOAZEMIQUVIntrospectable##X##QUVIntro(ZEMBaseUnknown* i_pImpl, \
                                                                                ZEMBaseUnknown* i_pSecond)

// In one source file, once per class X. Framework is the name of the UI framework.
#define ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(X, Framework)                                        \
  ZEM_IMPLEMENT_CLASS(X##QUVIntro, ZEMMetaClass::Extension, ZEMQUVIntrospectableAdapter::MetaObject(), #X, \
                      Framework)                                                                    \
  X##QUVIntro::~X##QUVIntro() = default;                                                            \
  ZEMBaseUnknown* CreateBOAZEMIQUVIntrospectable##X##QUVIntro(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond) \
  {                                                                                                 \
    return ToCreateBOA(i_pImpl, i_pSecond, X##QUVIntro::MetaObject(), IID_ZEMIQUVIntrospectable,    \
                       &X##QUVIntro::CreateAdapter);                                                \
  }

// Body of X's adapter registration function; Module is the library's module record.
#define ZEMQUV_ADAPTER_REGISTRATION_BODY(X, Module)                                                  \
  ZEMFillDictionary::Register(X##QUVIntro::MetaObject(), ZEMIQUVIntrospectable::MetaObject(),        \
                              &CreateBOAZEMIQUVIntrospectable##X##QUVIntro, nullptr, 1);             \
  return Module

// Declaration of X's builder creation function "fctCreate" + X + "QUVMetaClassBuilder".
#define ZEMQUV_DECLARE_BUILDER_CREATION(X, Export) \
  extern "C" Export ZEMQUVMetaClassBuilder* fctCreate##X##QUVMetaClassBuilder()

// Body of X's builder registration function.
#define ZEMQUV_BUILDER_REGISTRATION_BODY(X, Module)                                                  \
  ZEMFillDictionary::Register(#X "QUVMetaClassBuilder",                                              \
                              +[]() -> void* { return fctCreate##X##QUVMetaClassBuilder(); });       \
  return Module

// The instantiate function of a default-constructible class.
template <class X>
ZEMBaseUnknown* ZEMQUVInstantiate()
{
  return new X();
}

// The adapter of an implementation when one was made, else null; no
// reference is added. Native setters use it to announce their changes.
inline ZEMQUVIntrospectableAdapter* ZEMQUVExistingAdapter(ZEMBaseUnknown* i_pImpl)
{
  if (!i_pImpl) return nullptr;
  ZEMBaseUnknown* extension = i_pImpl->FindExtension(IID_ZEMIQUVIntrospectable);
  if (!extension) return nullptr;
  // The class glue's adapters declare the adapter base as their parent
  // meta-object: the common answer costs no run-time type search.
  const ZEMMetaClass* meta = extension->GetMetaObject();
  if (meta && meta->GetBaseClass() == ZEMQUVIntrospectableAdapter::MetaObject())
    return static_cast<ZEMQUVIntrospectableAdapter*>(extension);
  return dynamic_cast<ZEMQUVIntrospectableAdapter*>(extension);
}

// What a notifying native setter calls after it stored a new value. The
// dispatch is entered only when something could observe the change.
inline void ZEMQUVNotifyPropertyChange(ZEMBaseUnknown* i_pImpl, const ZEMUnicodeString& i_name)
{
  ZEMQUVIntrospectableAdapter* adapter = ZEMQUVExistingAdapter(i_pImpl);
  if (adapter && adapter->IsChangeObserved()) adapter->DispatchModifyProperty(i_name);
}

// The same for a name given as UTF-8 text (a literal, as setters write it):
// the UTF-16 name is built only when the dispatch runs. Only plain character
// pointers and arrays take this form; every other argument converts to
// ZEMUnicodeString as before.
template <class T, std::enable_if_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                        std::is_same_v<std::decay_t<T>, char*>,
                                    int> = 0>
inline void ZEMQUVNotifyPropertyChange(ZEMBaseUnknown* i_pImpl, T&& i_name)
{
  ZEMQUVIntrospectableAdapter* adapter = ZEMQUVExistingAdapter(i_pImpl);
  if (adapter && adapter->IsChangeObserved()) adapter->DispatchModifyProperty(ZEMUnicodeString(i_name));
}

// Static accessor functions of the builder rows, generated from the class's
// native getters and setters (member function pointers).

// Boxed rows: box the native value with the boxing class Box.
template <class X, class Box, auto Getter>
ZEMBaseUnknown_var ZEMQUVBoxedGetter(ZEMBaseUnknown* i_pImpl)
{
  return Box::Box(std::invoke(Getter, static_cast<X*>(i_pImpl)));
}

// Calls the native setter only when the value unboxes as the box's type.
template <class X, class Box, auto Setter>
void ZEMQUVBoxedSetter(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_value)
{
  typename Box::ValueType value{};
  if (Box::Unbox(i_value, value) == S_OK) std::invoke(Setter, static_cast<X*>(i_pImpl), value);
}

// Component rows (type "ZEMBaseUnknown"): the value passes unchanged.
template <class X, auto Getter>
ZEMBaseUnknown_var ZEMQUVComponentGetter(ZEMBaseUnknown* i_pImpl)
{
  return std::invoke(Getter, static_cast<X*>(i_pImpl));
}
template <class X, auto Setter>
void ZEMQUVComponentSetter(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_value)
{
  std::invoke(Setter, static_cast<X*>(i_pImpl), i_value);
}

// Typed rows (int and ZEMUnicodeString): the native value passes straight on
// (a bool property in an int row receives the int as bool).
template <class X, auto Getter>
int ZEMQUVIntGetter(ZEMBaseUnknown* i_pImpl)
{
  return static_cast<int>(std::invoke(Getter, static_cast<X*>(i_pImpl)));
}
template <class X, auto Setter>
void ZEMQUVIntSetter(ZEMBaseUnknown* i_pImpl, int i_value)
{
  std::invoke(Setter, static_cast<X*>(i_pImpl), i_value);
}
template <class X, auto Getter>
ZEMUnicodeString ZEMQUVStringGetter(ZEMBaseUnknown* i_pImpl)
{
  return std::invoke(Getter, static_cast<X*>(i_pImpl));
}
template <class X, auto Setter>
void ZEMQUVStringSetter(ZEMBaseUnknown* i_pImpl, ZEMUnicodeString i_value)
{
  std::invoke(Setter, static_cast<X*>(i_pImpl), i_value);
}

// Attached rows: (owner instance, attached-to object[, value]).
template <class X, auto Getter>
ZEMBaseUnknown_var ZEMQUVAttachedGetter(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_attachedTo)
{
  return std::invoke(Getter, static_cast<X*>(i_pImpl), i_attachedTo);
}
template <class X, auto Setter>
void ZEMQUVAttachedSetter(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_attachedTo,
                          const ZEMBaseUnknown_var& i_value)
{
  std::invoke(Setter, static_cast<X*>(i_pImpl), i_attachedTo, i_value);
}

// Method rows.
template <class X, auto Method>
ZEMBaseUnknown_var ZEMQUVMethodCall(ZEMBaseUnknown* i_pImpl)
{
  return std::invoke(Method, static_cast<X*>(i_pImpl));
}
