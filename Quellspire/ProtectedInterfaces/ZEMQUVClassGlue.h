#pragma once
// The glue that every introspectable class carries, written once:
//  - its adapter class X + "QUVIntro", derived from ZEMQUVIntrospectableAdapter
//    and adding nothing but its object-model identity;
//  - the adapter's creation function "CreateBOAZEMIQUVIntrospectable" + X + "QUVIntro";
//  - the bodies of the two registration functions (adapter, builder);
//  - the instantiate function;
//  - the static getter and setter functions that the builder rows point to,
//    which box and unbox around the class's native accessors.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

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

namespace ZEMQUVGlueDetail {
// The dynamic types of extensions found to be introspectable adapters (at the
// extension's own address), by a hash of their type information: a native
// setter's look-up of its adapter then costs no call. An entry is only ever
// a type that was checked; a type missing from it takes the full check.
inline constexpr std::size_t kAdapterTypeSlots = 64;
inline std::atomic<const std::type_info*> s_adapterTypes[kAdapterTypeSlots];
inline std::size_t AdapterTypeSlot(const std::type_info* i_pType)
{
  const auto bits = reinterpret_cast<std::uintptr_t>(i_pType);
  return ((bits >> 3) ^ (bits >> 9)) & (kAdapterTypeSlots - 1);
}

// The full check of an extension of a type not in the table yet; an adapter's
// type is entered. Out of line: the setters' inlined part stays small.
[[gnu::noinline]] inline ZEMQUVIntrospectableAdapter* CheckedAdapter(ZEMBaseUnknown* i_pExtension,
                                                                     const std::type_info* i_pType)
{
  // The class glue's adapters declare the adapter base as their parent
  // meta-object: the common answer costs no run-time type search.
  ZEMQUVIntrospectableAdapter* adapter = nullptr;
  const ZEMMetaClass* meta = i_pExtension->GetMetaObject();
  if (meta && meta->GetBaseClass() == ZEMQUVIntrospectableAdapter::MetaObject())
    adapter = static_cast<ZEMQUVIntrospectableAdapter*>(i_pExtension);
  else
    adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(i_pExtension);
  if (adapter && static_cast<ZEMBaseUnknown*>(adapter) == i_pExtension)
    s_adapterTypes[AdapterTypeSlot(i_pType)].store(i_pType, std::memory_order_relaxed);
  return adapter;
}
} // namespace ZEMQUVGlueDetail

// The adapter of an implementation when one was made, else null; no
// reference is added. Native setters use it to announce their changes.
inline ZEMQUVIntrospectableAdapter* ZEMQUVExistingAdapter(ZEMBaseUnknown* i_pImpl)
{
  if (!i_pImpl) return nullptr;
  ZEMBaseUnknown* extension = i_pImpl->FindExtension(IID_ZEMIQUVIntrospectable);
  if (!extension) return nullptr;
  const std::type_info* type = &typeid(*extension);
  if (ZEMQUVGlueDetail::s_adapterTypes[ZEMQUVGlueDetail::AdapterTypeSlot(type)].load(std::memory_order_relaxed) == type)
    return static_cast<ZEMQUVIntrospectableAdapter*>(extension);
  return ZEMQUVGlueDetail::CheckedAdapter(extension, type);
}

// What a notifying native setter calls after it stored a new value. The
// dispatch is entered only when something could observe the change.
inline void ZEMQUVNotifyPropertyChange(ZEMBaseUnknown* i_pImpl, const ZEMUnicodeString& i_name)
{
  ZEMQUVIntrospectableAdapter* adapter = ZEMQUVExistingAdapter(i_pImpl);
  if (adapter && adapter->IsChangeObserved()) adapter->DispatchModifyProperty(i_name);
}

// The same for a name given as UTF-8 text (a literal, as setters write it):
// the UTF-16 name is looked up only when the dispatch runs, and converted
// once per process. Only plain character pointers and arrays take this form;
// every other argument converts to ZEMUnicodeString as before. An array
// passes its size along.
template <class T, std::enable_if_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                        std::is_same_v<std::decay_t<T>, char*>,
                                    int> = 0>
inline void ZEMQUVNotifyPropertyChange(ZEMBaseUnknown* i_pImpl, T&& i_name)
{
  ZEMQUVIntrospectableAdapter* adapter = ZEMQUVExistingAdapter(i_pImpl);
  if (!adapter || !adapter->IsChangeObserved()) return;
  using Text = std::remove_reference_t<T>;
  if constexpr (std::is_array_v<Text> && std::extent_v<Text> != 0)
    adapter->DispatchModifyPropertyUTF8(i_name, std::extent_v<Text>);
  else
    adapter->DispatchModifyPropertyUTF8(i_name);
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

// ---------------------------------------------------------------------------
// The short form: one declaration and one definition per class. They make
// the same adapter, creation functions, rows, registrations and module
// record as the macros above, written out by hand.
//
//   // In the header, after the class (which has ZEM_DECLARE_CLASS(Slider)):
//   ZEMQUV_DECLARE_INTROSPECTABLE(Slider, MY_EXPORT);
//
//   // In one source file: the class, its object-model base, the framework
//   // name and one row per entry.
//   ZEMQUV_DEFINE_INTROSPECTABLE(Slider, ZEMBaseUnknown, "MyFramework",
//       Property<&Slider::GetValue, &Slider::SetValue>("Value").Declarative("value"),
//       Property<&Slider::GetCaption>("Caption"),
//       Event("Moved", &Slider::MovedEvent),
//       HandlersSupport<&Slider::_handlers>());
//
// A property row takes the name and the native accessors; its kind and type
// name follow from the getter's result: int (an int row, "int"),
// ZEMUnicodeString (a string row), ZEMBaseUnknown_var (a component row,
// "ZEMBaseUnknown", value-type flag 0), bool, double and float (boxed rows);
// any other type names its boxing class first: Property<ZEMBoxingOfZEMMathPoint,
// &X::GetOrigin, &X::SetOrigin>("Origin"). Defaults: no declarative name,
// read-write with a setter and read-only without one, no tweak type,
// value-type flag 1, UI priority 1; the row's methods change them.
//
// The parent meta-class is the base's, unless the base is ZEMBaseUnknown or
// a Parent row says otherwise. A default-constructible class can be
// instantiated by name. The two registrations (adapter, then builder) sit in
// a "kwoom" table of the class's own with its own module record.

#include <cstring>
#include <vector>

#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVEventHandlersSupport.h"
#include "ZEMQUVEventHandlersSupportDescriptor.h"
#include "ZEMQUVSingleEventPathBuilder.h"

namespace ZEMQUVGlue {

// The boxing class of a property's native type when the row names none.
// Specialise it for a type of your own.
template <class T>
struct DefaultBox
{
  using type = void;
};
template <>
struct DefaultBox<bool>
{
  using type = ZEMBoxingOfbool;
};
template <>
struct DefaultBox<double>
{
  using type = ZEMBoxingOfdouble;
};
template <>
struct DefaultBox<float>
{
  using type = ZEMBoxingOffloat;
};

// The native result type of a getter (a member function pointer).
template <class F>
struct GetterResult;
template <class R, class C>
struct GetterResult<R (C::*)() const>
{
  using type = std::remove_cvref_t<R>;
};
template <class R, class C>
struct GetterResult<R (C::*)()>
{
  using type = std::remove_cvref_t<R>;
};
template <class R, class C>
struct GetterResult<R (C::*)() const noexcept>
{
  using type = std::remove_cvref_t<R>;
};
template <class R, class C>
struct GetterResult<R (C::*)() noexcept>
{
  using type = std::remove_cvref_t<R>;
};

// Row kinds that need no boxing class.
struct IntRow;
struct StringRow;
struct ComponentRow;

// What every property-like row shares; unset fields take the defaults.
template <class Self>
struct RowFields
{
  const char* name = nullptr;
  const char* declarativeName = nullptr;
  const char* type = nullptr;
  int access = -1;
  const char* tweakType = "";
  int valueTypeFlag = -1;
  int uiPriority = 1;

  Self Declarative(const char* i_name) const { return With([&](Self& s) { s.declarativeName = i_name; }); }
  Self Type(const char* i_type) const { return With([&](Self& s) { s.type = i_type; }); }
  Self ReadOnly() const { return With([](Self& s) { s.access = 1; }); }
  Self Access(int i_access) const { return With([&](Self& s) { s.access = i_access; }); }
  Self Tweak(const char* i_tweakType) const { return With([&](Self& s) { s.tweakType = i_tweakType; }); }
  Self ValueTypeFlag(int i_flag) const { return With([&](Self& s) { s.valueTypeFlag = i_flag; }); }
  Self Priority(int i_priority) const { return With([&](Self& s) { s.uiPriority = i_priority; }); }

private:
  template <class F>
  Self With(F i_change) const
  {
    Self copy = static_cast<const Self&>(*this);
    i_change(copy);
    return copy;
  }
};

template <class Kind, auto Getter, auto Setter>
struct PropertyRow : RowFields<PropertyRow<Kind, Getter, Setter>>
{
};

template <auto Getter, auto Setter>
struct AttachedRow : RowFields<AttachedRow<Getter, Setter>>
{
};

template <auto Setter>
inline constexpr bool kHasSetter = !std::is_null_pointer_v<decltype(Setter)>;

template <auto Method>
struct MethodRow
{
  const char* name;
  const char* type;
  const char* declarativeName = nullptr;
  int valueTypeFlag = 1;
  MethodRow Declarative(const char* i_name) const
  {
    MethodRow copy = *this;
    copy.declarativeName = i_name;
    return copy;
  }
  MethodRow ValueTypeFlag(int i_flag) const
  {
    MethodRow copy = *this;
    copy.valueTypeFlag = i_flag;
    return copy;
  }
};

struct EventRow
{
  ZEMQUVMetaClassBuilderEventStruct row;
};
struct EventHandlerRow
{
  ZEMQUVMetaClassBuilderEventHandlerStruct row;
};
struct CommandCallbackRow
{
  ZEMQUVMetaClassBuilderCommandCallbackStruct row;
};
struct CommandNotificationRow
{
  ZEMQUVMetaClassBuilderCommandNotificationStruct row;
};
struct HandlersSupportRow
{
  ZEMQUVEventHandlersSupportDescriptor support;
};
struct DeclarativeNameRow
{
  const char* name;
};
struct ParentRow
{
  const char* name; // null: no parent meta-class
};

// A property: Property<&X::Get[, &X::Set]>("Name") or, naming the boxing
// class, Property<Box, &X::Get[, &X::Set]>("Name").
template <auto Getter, auto Setter = nullptr>
auto Property(const char* i_name)
{
  using T = typename GetterResult<decltype(Getter)>::type;
  if constexpr (std::is_same_v<T, int>) {
    PropertyRow<IntRow, Getter, Setter> row;
    row.name = i_name;
    return row;
  } else if constexpr (std::is_same_v<T, ZEMUnicodeString>) {
    PropertyRow<StringRow, Getter, Setter> row;
    row.name = i_name;
    return row;
  } else if constexpr (std::is_same_v<T, ZEMBaseUnknown_var>) {
    PropertyRow<ComponentRow, Getter, Setter> row;
    row.name = i_name;
    return row;
  } else {
    using Box = typename DefaultBox<T>::type;
    static_assert(!std::is_void_v<Box>, "name the boxing class: Property<ZEMBoxingOfT, &X::Get, &X::Set>(\"Name\")");
    PropertyRow<Box, Getter, Setter> row;
    row.name = i_name;
    return row;
  }
}
template <class Box, auto Getter, auto Setter = nullptr>
PropertyRow<Box, Getter, Setter> Property(const char* i_name)
{
  PropertyRow<Box, Getter, Setter> row;
  row.name = i_name;
  return row;
}

// An attached property: Attached<&X::Get[, &X::Set]>("Name", "type").
template <auto Getter, auto Setter = nullptr>
AttachedRow<Getter, Setter> Attached(const char* i_name, const char* i_type)
{
  AttachedRow<Getter, Setter> row;
  row.name = i_name;
  row.type = i_type;
  return row;
}

// A method: Method<&X::Call>("Name", "result type").
template <auto Call>
MethodRow<Call> Method(const char* i_name, const char* i_type)
{
  return MethodRow<Call>{i_name, i_type};
}

// An event: its name and the function answering the event object.
inline EventRow Event(const char* i_name, ZEMQUVPFGetEvent i_pEventFunc) { return {{i_name, i_pEventFunc}}; }

// An event handler: its name, the class of the arguments it takes, and the
// function making a handler for an instance.
inline EventHandlerRow Handler(const char* i_name, const ZEMMetaClass* i_pArgumentsClass,
                               ZEMQUVEventHandler* (*i_pHandlerFunc)(ZEMBaseUnknown*))
{
  return {{i_name, i_pArgumentsClass, i_pHandlerFunc}};
}

// A command callback (a member function of the class) and a command notification.
template <class X>
CommandCallbackRow Callback(const char* i_name, void (X::*i_pCallback)(ZEMCommand*, ZEMNotification*, void*))
{
  return {{i_name, static_cast<ZEMQUVCommandCallbackFunc>(i_pCallback)}};
}
inline CommandNotificationRow Notification(const char* i_name, const char* i_notificationClassName)
{
  return {{i_name, i_notificationClassName}};
}

// The event-handlers support of the class: the three named functions ...
inline HandlersSupportRow HandlersSupport(const char* i_addName,
                                          ZEMQUVEventHandlersSupportDescriptor::AddHandlerFunc i_add,
                                          const char* i_removeName,
                                          ZEMQUVEventHandlersSupportDescriptor::RemoveHandlerFunc i_remove,
                                          const char* i_dispatchName,
                                          ZEMQUVEventHandlersSupportDescriptor::DispatchFunc i_dispatch)
{
  return {ZEMQUVEventHandlersSupportDescriptor(i_addName, i_add, i_removeName, i_remove, i_dispatchName, i_dispatch)};
}

// ... or made from a ZEMQUVEventHandlersSupport member of the class
// ("AddHandler", "RemoveHandler", "DispatchEvent").
template <auto Member>
struct MemberSupport;
template <class X, ZEMQUVEventHandlersSupport X::*Member>
struct MemberSupport<Member>
{
  static int Add(ZEMBaseUnknown* i_pObject, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
  {
    return (static_cast<X*>(i_pObject)->*Member).AddHandler(i_pEvent, i_pHandler, i_flags);
  }
  static int Remove(ZEMBaseUnknown* i_pObject, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
  {
    return (static_cast<X*>(i_pObject)->*Member).RemoveHandler(i_pEvent, i_pHandler);
  }
  static int Dispatch(ZEMBaseUnknown* i_pObject, ZEMQUVEventArgs* i_pArgs)
  {
    ZEMQUVSingleEventPathBuilder path(&(static_cast<X*>(i_pObject)->*Member));
    return path.Dispatch(i_pObject, i_pArgs);
  }
};
template <auto Member>
HandlersSupportRow HandlersSupport()
{
  using S = MemberSupport<Member>;
  return HandlersSupport("AddHandler", &S::Add, "RemoveHandler", &S::Remove, "DispatchEvent", &S::Dispatch);
}

// The class's declarative name, and its parent meta-class when it is not
// that of the object-model base.
inline DeclarativeNameRow DeclarativeName(const char* i_name) { return {i_name}; }
inline ParentRow Parent(const char* i_className) { return {i_className}; }

// The rows of one class, gathered by kind in the builder's row structs.
template <class X>
struct ClassRows
{
  std::vector<ZEMQUVMetaClassBuilderPropertyStruct> boxed;
  std::vector<ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString> strings;
  std::vector<ZEMQUVMetaClassBuilderPropertyStruct_int> ints;
  std::vector<ZEMQUVMetaClassBuilderAttachedPropertyStruct> attached;
  std::vector<ZEMQUVMetaClassBuilderMethodStruct> methods;
  std::vector<ZEMQUVMetaClassBuilderEventStruct> events;
  std::vector<ZEMQUVMetaClassBuilderEventHandlerStruct> handlers;
  std::vector<ZEMQUVMetaClassBuilderCommandCallbackStruct> callbacks;
  std::vector<ZEMQUVMetaClassBuilderCommandNotificationStruct> notifications;
  bool hasSupport = false;
  ZEMQUVEventHandlersSupportDescriptor support;
  const char* declarativeClassName = "";
  bool hasParent = false;
  const char* parentName = nullptr;

  template <class Kind, auto Getter, auto Setter>
  void Add(const PropertyRow<Kind, Getter, Setter>& i_row)
  {
    if constexpr (std::is_same_v<Kind, IntRow>) {
      ZEMQUVMetaClassBuilderPropertyStruct_int r{};
      Fill(r, i_row, "int", 1, kHasSetter<Setter>);
      r.getter = &ZEMQUVIntGetter<X, Getter>;
      if constexpr (kHasSetter<Setter>) r.setter = &ZEMQUVIntSetter<X, Setter>;
      ints.push_back(r);
    } else if constexpr (std::is_same_v<Kind, StringRow>) {
      ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString r{};
      Fill(r, i_row, "ZEMUnicodeString", 1, kHasSetter<Setter>);
      r.getter = &ZEMQUVStringGetter<X, Getter>;
      if constexpr (kHasSetter<Setter>) r.setter = &ZEMQUVStringSetter<X, Setter>;
      strings.push_back(r);
    } else if constexpr (std::is_same_v<Kind, ComponentRow>) {
      ZEMQUVMetaClassBuilderPropertyStruct r{};
      Fill(r, i_row, "ZEMBaseUnknown", 0, kHasSetter<Setter>);
      r.getter = &ZEMQUVComponentGetter<X, Getter>;
      if constexpr (kHasSetter<Setter>) r.setter = &ZEMQUVComponentSetter<X, Setter>;
      boxed.push_back(r);
    } else {
      // The type name of a box is its class name without "ZEMBoxingOf".
      ZEMQUVMetaClassBuilderPropertyStruct r{};
      Fill(r, i_row, Kind::ClassName() + std::strlen("ZEMBoxingOf"), 1, kHasSetter<Setter>);
      r.getter = &ZEMQUVBoxedGetter<X, Kind, Getter>;
      if constexpr (kHasSetter<Setter>) r.setter = &ZEMQUVBoxedSetter<X, Kind, Setter>;
      boxed.push_back(r);
    }
  }
  template <auto Getter, auto Setter>
  void Add(const AttachedRow<Getter, Setter>& i_row)
  {
    ZEMQUVMetaClassBuilderAttachedPropertyStruct r{};
    Fill(r, i_row, "", 1, kHasSetter<Setter>);
    r.getter = &ZEMQUVAttachedGetter<X, Getter>;
    if constexpr (kHasSetter<Setter>) r.setter = &ZEMQUVAttachedSetter<X, Setter>;
    attached.push_back(r);
  }
  template <auto Call>
  void Add(const MethodRow<Call>& i_row)
  {
    methods.push_back({i_row.name, i_row.declarativeName, i_row.type, i_row.valueTypeFlag, &ZEMQUVMethodCall<X, Call>});
  }
  void Add(const EventRow& i_row) { events.push_back(i_row.row); }
  void Add(const EventHandlerRow& i_row) { handlers.push_back(i_row.row); }
  void Add(const CommandCallbackRow& i_row) { callbacks.push_back(i_row.row); }
  void Add(const CommandNotificationRow& i_row) { notifications.push_back(i_row.row); }
  void Add(const HandlersSupportRow& i_row)
  {
    hasSupport = true;
    support = i_row.support;
  }
  void Add(const DeclarativeNameRow& i_row) { declarativeClassName = i_row.name; }
  void Add(const ParentRow& i_row)
  {
    hasParent = true;
    parentName = i_row.name;
  }

  template <class Struct, class Row>
  static void Fill(Struct& o_struct, const Row& i_row, const char* i_type, int i_valueTypeFlag, bool i_hasSetter)
  {
    o_struct.name = i_row.name;
    o_struct.declarativeName = i_row.declarativeName;
    o_struct.type = i_row.type ? i_row.type : i_type;
    o_struct.access = i_row.access >= 0 ? i_row.access : (i_hasSetter ? 0 : 1);
    o_struct.tweakType = i_row.tweakType;
    o_struct.valueTypeFlag = i_row.valueTypeFlag >= 0 ? i_row.valueTypeFlag : i_valueTypeFlag;
    o_struct.uiPriority = i_row.uiPriority;
  }

  // Fills a new builder as a hand-written builder creation function does.
  ZEMQUVMetaClassBuilder* Build(const char* i_className, const char* i_baseParentName)
  {
    auto* builder = new ZEMQUVMetaClassBuilder();
    builder->_className = i_className;
    builder->_declarativeClassName = declarativeClassName;
    builder->_aliasClassNamespace = "";
    if (!boxed.empty()) builder->SetProperties(static_cast<int>(boxed.size()), boxed.data());
    if (!strings.empty()) builder->SetProperties_ZEMUnicodeString(static_cast<int>(strings.size()), strings.data());
    if (!ints.empty()) builder->SetProperties_int(static_cast<int>(ints.size()), ints.data());
    if (!attached.empty()) builder->SetAttachedProperties(static_cast<int>(attached.size()), attached.data());
    if (!methods.empty()) builder->SetMethods(static_cast<int>(methods.size()), methods.data());
    if (!events.empty()) builder->SetEvents(static_cast<int>(events.size()), events.data());
    if (!handlers.empty()) builder->SetEventHandlers(static_cast<int>(handlers.size()), handlers.data());
    if (!callbacks.empty()) builder->SetCommandCallbacks(static_cast<int>(callbacks.size()), callbacks.data());
    if (!notifications.empty())
      builder->SetCommandNotifications(static_cast<int>(notifications.size()), notifications.data());
    ZEMQUVMetaClass::InstantiateFunc instantiate = nullptr;
    if constexpr (requires { new X(); }) instantiate = &ZEMQUVInstantiate<X>;
    const char* parent = hasParent ? parentName : i_baseParentName;
    if (hasSupport) builder->CreateMetaClass(instantiate, parent, &support);
    else builder->CreateMetaClass(instantiate, parent);
    return builder;
  }
};

template <class X, class... Rows>
ClassRows<X> Gather(const Rows&... i_rows)
{
  ClassRows<X> rows;
  (rows.Add(i_rows), ...);
  return rows;
}

// The parent meta-class name that an object-model base stands for.
template <class Base>
const char* ParentNameOf()
{
  if constexpr (std::is_same_v<Base, ZEMBaseUnknown>) return nullptr;
  else return Base::ClassName();
}

} // namespace ZEMQUVGlue

// An event object for a class's event, made once by the caller (keep it in
// a function-local static): ZEMQUVNewEvent<X>("Moved").
template <class X, class Args = ZEMQUVEventArgs>
ZEMQUVEvent* ZEMQUVNewEvent(const char* i_name, int i_propagation = 2)
{
  return ZEMQUVIntrospectableAdapter::GetEventFactory()->NewEvent(i_name, i_propagation, Args::MetaObject(),
                                                                 X::MetaObject());
}

// Sends an event of i_pSender to the handlers of its support; answers what
// the dispatch answers.
inline int ZEMQUVRaiseEvent(ZEMBaseUnknown* i_pSender, ZEMQUVEventHandlersSupport& io_support, ZEMQUVEvent* i_pEvent)
{
  auto args = ZEMInterfaceVar<ZEMQUVEventArgs>::Adopt(new ZEMQUVEventArgs(i_pEvent));
  ZEMQUVSingleEventPathBuilder path(&io_support);
  return path.Dispatch(i_pSender, args.get());
}

// In a header, once per class X.
#define ZEMQUV_DECLARE_INTROSPECTABLE(X, Export)   \
  ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(X, Export); \
  ZEMQUV_DECLARE_BUILDER_CREATION(X, Export)

// In one source file, once per class X: its object-model identity, its
// adapter, its builder from the rows, its registrations and module record.
#define ZEMQUV_DEFINE_INTROSPECTABLE(X, Base, Framework, ...)                                           \
  ZEM_IMPLEMENT_CLASS(X, ZEMMetaClass::Implementation, Base::MetaObject(), "ZEMNull", Framework)        \
  ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(X, Framework)                                                 \
  ZEMQUVMetaClassBuilder* fctCreate##X##QUVMetaClassBuilder()                                           \
  {                                                                                                     \
    using namespace ZEMQUVGlue;                                                                         \
    static ZEMQUVGlue::ClassRows<X> s_rows = ZEMQUVGlue::Gather<X>(__VA_ARGS__);                        \
    return s_rows.Build(#X, ZEMQUVGlue::ParentNameOf<Base>());                                          \
  }                                                                                                     \
  namespace {                                                                                           \
  ZEMOMModule* ZEMQUVGlueModule##X();                                                                   \
  ZEMOMModule* ZEMQUVGlueRegisterAdapter##X() { ZEMQUV_ADAPTER_REGISTRATION_BODY(X, ZEMQUVGlueModule##X()); } \
  ZEMOMModule* ZEMQUVGlueRegisterBuilder##X() { ZEMQUV_BUILDER_REGISTRATION_BODY(X, ZEMQUVGlueModule##X()); } \
  ZEM_REGISTRATION_SECTION const ZEMPFRegister ZEMQUVGlueTable##X[] = {                                 \
      nullptr, &ZEMQUVGlueRegisterAdapter##X, &ZEMQUVGlueRegisterBuilder##X, nullptr};                  \
  ZEMOMModule ZEMQUVGlueModuleRecord##X(ZEMOMModuleInfo{&ZEMQUVGlueTable##X[0], &ZEMQUVGlueTable##X[3]}); \
  ZEMOMModule* ZEMQUVGlueModule##X() { return &ZEMQUVGlueModuleRecord##X; }                             \
  }                                                                                                     \
  static_assert(true, "")
