// Meta-classes and the process-wide meta-class registry.
#include "ZEMQUVMetaClass.h"
#include "core/ZEMQUVMetaClassLookup.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "ZEMFillDictionary.h"
#include "ZEMMetaClass.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVMetaClassBuilder.h"
#include "ZEMQUVStream.h"

// ---------------------------------------------------------------------------
// The shared empty descriptors, one per lookup kind, answered by every miss.

namespace {
// The static gives each descriptor type one instance, built on first use, so that a miss can be
// returned by reference. Callers recognise a miss by its null name, as GetPropertyAccess does.
template <class D>
const D& Empty()
{
  static const D s_empty;
  return s_empty;
}
} // namespace

// ---------------------------------------------------------------------------
// The registry

struct ZEMQUVMetaClassRegistry
{
  // A stored null is an answer too: the name was tried and gave nothing, and ForName returns it
  // without trying again.
  ZEMQUVHashMap<ZEMUnicodeString, ZEMQUVMetaClass*> names;
  ZEMQUVHashMap<const ZEMMetaClass*, ZEMQUVMetaClass*> pointers;
  // Holds one reference per element, taken over from the builder in Load or added in Register, and
  // given back in the destructor.
  ZEMQUVDynArray<ZEMQUVMetaClass*> owned;

  ~ZEMQUVMetaClassRegistry()
  {
    // At unload: every owned meta-class is released, then the tables go (they
    // hold no references), and last the storage of the owned list.
    for (int i = 0; i < owned.GetLength(); ++i)
      if (ZEMQUVMetaClass* m = owned[i]) m->Release();
    names.RemoveAll();
    pointers.RemoveAll();
  }

  static ZEMQUVMetaClass* ForName(const ZEMUnicodeString& i_name, bool i_allowDeclarative);
  static ZEMQUVMetaClass* ForMetaObject(const ZEMMetaClass* i_metaObject, bool i_allowDeclarative);
  static ZEMQUVMetaClass* Load(const ZEMUnicodeString& i_name, bool i_allowDeclarative);
  static void Record(const ZEMUnicodeString& i_name, ZEMQUVMetaClass* i_pMeta)
  {
    Registry().names.Set(i_name, i_pMeta);
  }
  static ZEMQUVMetaClassRegistry& Registry();
};

ZEMQUVMetaClassRegistry& ZEMQUVMetaClassRegistry::Registry()
{
  static ZEMQUVMetaClassRegistry s_registry;
  return s_registry;
}

namespace {
// Built at load, as the library's start-up creates the empty tables.
const bool s_registryBuilt = (ZEMQUVMetaClassRegistry::Registry(), true);
} // namespace

// No reference is added for the caller; the registry's owned list is what keeps the returned
// meta-class alive.
ZEMQUVMetaClass* ZEMQUVMetaClass::ForName(const ZEMUnicodeString& i_classNameOrDeclarativeName)
{
  return ZEMQUVMetaClassRegistry::ForName(i_classNameOrDeclarativeName, true);
}

// Tries the recorded names, then a class object of that name, then the builder directly. Only the
// class object route can fall back to an ancestor, because Load knows no base class.
ZEMQUVMetaClass* ZEMQUVMetaClassRegistry::ForName(const ZEMUnicodeString& i_name, bool i_allowDeclarative)
{
  if (i_name.IsNull()) {
    Check_TRUE_Failed__("!i_classNameOrDeclarativeName.IsNull()", __FILE__, __LINE__);
    return nullptr;
  }
  if (ZEMQUVMetaClass* const* known = Registry().names.Locate(i_name)) return *known;
  const std::string narrow = i_name.ConvertToUTF8();
  if (const ZEMMetaClass* classObject = QueryMetaObject(narrow.c_str()))
    return ForMetaObject(classObject, i_allowDeclarative);
  return Load(i_name, i_allowDeclarative);
}

ZEMQUVMetaClass* ZEMQUVMetaClass::ForMetaObject(const ZEMMetaClass* i_metaObject)
{
  return ZEMQUVMetaClassRegistry::ForMetaObject(i_metaObject, true);
}

// i_allowDeclarative is false once a declarative name was resolved: the class
// and its ancestors then load only under their own names, so that classes
// whose names the dictionary makes each other's declarative names end.
ZEMQUVMetaClass* ZEMQUVMetaClassRegistry::ForMetaObject(const ZEMMetaClass* i_metaObject, bool i_allowDeclarative)
{
  if (!i_metaObject) {
    Check_Pointer_Failed__("i_metaObject", __FILE__, __LINE__);
    return nullptr;
  }
  ZEMQUVMetaClassRegistry& r = ZEMQUVMetaClassRegistry::Registry();
  if (ZEMQUVMetaClass* const* cached = r.pointers.Locate(i_metaObject)) return *cached;
  const ZEMUnicodeString name(i_metaObject->GetClassName());
  if (ZEMQUVMetaClass* const* known = r.names.Locate(name)) {
    r.pointers.Set(i_metaObject, *known);
    return *known;
  }
  ZEMQUVMetaClass* result = Load(name, i_allowDeclarative);
  // A class without a builder of its own answers with its nearest ancestor's.
  if (!result && i_metaObject->GetBaseClass()) result = ForMetaObject(i_metaObject->GetBaseClass(), i_allowDeclarative);
  // Recorded after the ancestor search so that its answer wins. With B derived from A and only A
  // having a builder, Load first records null under B, the recursion returns A's meta-class, and
  // both tables then map B to it, replacing that null.
  r.pointers.Set(i_metaObject, result);
  r.names.Set(name, result);
  return result;
}

ZEMQUVMetaClass* ZEMQUVMetaClassRegistry::Load(const ZEMUnicodeString& i_name, bool i_allowDeclarative)
{
  ZEMUnicodeString resolved = i_name;
  const ZEMUnicodeString library = ZEMQUVStream::GetLibFactory(i_name, resolved);
  if (resolved != i_name) {
    // A declarative name stands for its class; nothing is recorded under it.
    // A declarative name that resolves to another declarative name answers
    // null: two names standing for each other would otherwise recurse
    // without end.
    if (!i_allowDeclarative) return nullptr;
    return ForName(resolved, false);
  }
  ZEMQUVMetaClass* meta = nullptr;
  // The builder is found by name alone: a class Foo needs an external object called
  // FooQUVMetaClassBuilder in the library given by GetLibFactory.
  const std::string builderName = i_name.ConvertToUTF8() + "QUVMetaClassBuilder";
  const std::string libraryName = library.ConvertToUTF8();
  auto* builder = static_cast<ZEMQUVMetaClassBuilder*>(
      ZEMCreateExternalObject(builderName.c_str(), nullptr, libraryName.c_str(), nullptr));
  if (builder) {
    meta = builder->GetMetaClass();
    delete builder;
    // The creation reference is the owned list's.
    if (meta) Registry().owned.Append(meta);
  }
  // Runs for a failed load too. The null stored here stops ForName from trying the builder again,
  // unless ForMetaObject then overwrites it with an ancestor's answer.
  Record(i_name, meta);
  return meta;
}

void ZEMQUVMetaClass::Register(ZEMQUVMetaClass* i_pMetaClass)
{
  if (!i_pMetaClass) {
    Check_Pointer_Failed__("i_pMetaClass", __FILE__, __LINE__);
    return;
  }
  // This reference is the registry's, and its destructor drops it; the caller keeps its own.
  // Nothing enters the name or pointer tables, so registering alone does not let ForName find the
  // class.
  i_pMetaClass->AddRef();
  ZEMQUVMetaClassRegistry::Registry().owned.Append(i_pMetaClass);
}

// ---------------------------------------------------------------------------
// The resolved entries: what a walk from the class up through its parents
// would find, per (name, kind), in one open-addressing table. Keys point at
// the entries maps' own keys. Any change of an entries map in use makes every
// table stale (a process-wide generation), and the table is rebuilt at the
// next lookup.

std::uint64_t ZEMQUVLookup::g_entriesGeneration = 1;

// One counter serves all meta-classes: each compares it with the generation its own table was
// built under, so a single increment also reaches derived classes that took in the changed
// entries.
void ZEMQUVMetaClass::EntriesChanged() { ++ZEMQUVLookup::g_entriesGeneration; }
std::uint64_t ZEMQUVMetaClass::EntriesGeneration() { return ZEMQUVLookup::g_entriesGeneration; }

const ZEMQUVMetaClass::Resolved& ZEMQUVMetaClass::GetResolved() const
{
  if (_pResolved && _resolvedGeneration == ZEMQUVLookup::g_entriesGeneration) return *_pResolved;
  if (!_pResolved) _pResolved = new Resolved();
  Resolved& r = *_pResolved;
  // The walk of a lookup stops at the first class without entries map.
  std::size_t count = 0;
  // The sum is an upper bound: a name overridden in a derived class counts at each level, and null
  // descriptors count as well, so the table may come out larger than needed but not too small.
  for (const ZEMQUVMetaClass* m = this; m && m->_pEntries; m = m->_pParent)
    count += static_cast<std::size_t>(m->_pEntries->GetSize());
  // A power of two lets the mask stand in for a modulo, and at least twice the count leaves half
  // the slots free, so probing can end at an empty one. Five entries need 10, so the size goes
  // from 8 to 16 and the mask is 15; no entries still give 8.
  std::size_t size = 8;
  while (size < count * 2) size <<= 1;
  // The pointer leads into the slots, which the next line overwrites and may move, so it has to be
  // cleared first.
  _pLastFound.store(nullptr, std::memory_order_relaxed);
  r.slots.assign(size, Resolved::Slot{nullptr, nullptr, 0u, 0, nullptr, 0, {}});
  r.mask = size - 1;
  // Goes from the class itself up to its ancestors, so a derived entry reaches the table before
  // the inherited one it overrides.
  for (const ZEMQUVMetaClass* m = this; m && m->_pEntries; m = m->_pParent) {
    auto* it = static_cast<const EntriesMap*>(m->_pEntries)->CreateIterator();
    for (; !it->IsDone(); it->Next()) {
      auto* entry = it->CurrentItem();
      // A null descriptor hides nothing: the walk goes on above it.
      if (entry && entry->GetValue()) r.Add(entry->GetKey(), entry->GetValue());
    }
    delete it;
  }
  // Set only once the table is filled, since the test at the top takes equal generations as proof
  // that the table is complete.
  _resolvedGeneration = ZEMQUVLookup::g_entriesGeneration;
  return r;
}

// ---------------------------------------------------------------------------
// The meta-class

ZEMQUVMetaClass::ZEMQUVMetaClass(const char* i_className, const char* i_declarativeClassName,
                                 const char* i_aliasClassNamespace, EntriesMap* i_pEntries,
                                 const ZEMQUVEventHandlersSupportDescriptor* i_pSupport,
                                 InstantiateFunc i_pInstanciateFunc, ZEMQUVMetaClass* i_pParent)
    : _pParent(i_pParent), _pEntries(i_pEntries),
      _pSupport(i_pSupport ? new ZEMQUVEventHandlersSupportDescriptor(*i_pSupport) : nullptr),
      _pInstanciateFunc(i_pInstanciateFunc), _className(i_className), _declarativeClassName(i_declarativeClassName),
      _aliasClassNamespace(i_aliasClassNamespace)
{
  // A missing map is only reported and the object is still built, so later methods test _pEntries
  // before use. A given map is owned from here on; the support descriptor was copied.
  if (!i_pEntries) Check_Pointer_Failed__("i_pEntries", __FILE__, __LINE__);
}

ZEMQUVMetaClass::~ZEMQUVMetaClass()
{
  if (_pEntries) {
    // A descriptor may stand under its name and its declarative name: each
    // one is destroyed once.
    std::unordered_set<ZEMQUVDescriptorBase*> descriptors;
    ZEMQUVHashMapIterator<ZEMUnicodeString, ZEMQUVDescriptorBase*>* it = _pEntries->CreateIterator();
    for (; !it->IsDone(); it->Next()) {
      auto* entry = it->CurrentItem();
      if (!entry) {
        Check_Pointer_Failed__("pEntry", __FILE__, __LINE__);
        break;
      }
      if (!entry->GetValue()) {
        Check_Pointer_Failed__("pEntry->value", __FILE__, __LINE__);
        break;
      }
      descriptors.insert(entry->GetValue());
    }
    delete it;
    delete _pEntries;
    for (ZEMQUVDescriptorBase* d : descriptors) delete d;
  }
  delete _pSupport;
  delete _pResolved;
  // A derived class's table may point at the entries that just went.
  EntriesChanged();
}

ZEMBaseUnknown* ZEMQUVMetaClass::Instantiate() const
{
  if (!_pInstanciateFunc) {
    Check_TRUE_Failed__("_pInstanciateFunc != NULL", __FILE__, __LINE__);
    return nullptr;
  }
  return _pInstanciateFunc();
}

const ZEMQUVDescriptorBase* ZEMQUVMetaClass::FindEntry(const ZEMUnicodeString& i_name, int i_type) const
{
  if (const ZEMQUVDescriptorBase* known = LastFound(i_name, i_type)) return known;
  const Resolved::Slot* found = GetResolved().Find(i_name, i_type);
  if (!found) return nullptr;
  // Only hits are remembered, so a miss leaves the previous slot in place. The pointer is good
  // until GetResolved rebuilds the slots.
  _pLastFound.store(found, std::memory_order_relaxed);
  return found->descriptor;
}

template <class D>
const D& ZEMQUVMetaClass::Find(const ZEMUnicodeString& i_name, ZEMQUVDescriptorBase::IntrospectableEntryType i_type,
                               const D& i_miss) const
{
  const ZEMQUVDescriptorBase* found = FindEntry(i_name, i_type);
  // The cast is unchecked: it relies on FindEntry having matched the kind, so each caller must
  // pass the i_type that belongs to D.
  return found ? static_cast<const D&>(*found) : i_miss;
}

const ZEMQUVPropertyDescriptor& ZEMQUVMetaClass::GetPropertyDescriptor(const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::Property, Empty<ZEMQUVPropertyDescriptor>());
}
const ZEMQUVAttachedPropertyDescriptor& ZEMQUVMetaClass::GetAttachedPropertyDescriptor(
    const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::AttachedProperty, Empty<ZEMQUVAttachedPropertyDescriptor>());
}
const ZEMQUVEventDescriptor& ZEMQUVMetaClass::GetEventDescriptor(const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::Event, Empty<ZEMQUVEventDescriptor>());
}
const ZEMQUVEventHandlerDescriptor& ZEMQUVMetaClass::GetEventHandlerDescriptor(const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::EventHandler, Empty<ZEMQUVEventHandlerDescriptor>());
}
const ZEMQUVMethodDescriptor& ZEMQUVMetaClass::GetMethodDescriptor(const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::Method, Empty<ZEMQUVMethodDescriptor>());
}
const ZEMQUVCommandNotificationDescriptor& ZEMQUVMetaClass::GetCommandNotificationDescriptor(
    const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::CommandNotification, Empty<ZEMQUVCommandNotificationDescriptor>());
}
const ZEMQUVCommandCallbackDescriptor& ZEMQUVMetaClass::GetCommandCallbackDescriptor(
    const ZEMUnicodeString& i_name) const
{
  return Find(i_name, ZEMQUVDescriptorBase::CommandCallback, Empty<ZEMQUVCommandCallbackDescriptor>());
}

ZEMQUVDescriptorBase::IntrospectableEntryType ZEMQUVMetaClass::GetIntrospectableEntryType(
    const ZEMUnicodeString& i_name) const
{
  // Walks the maps themselves, because the resolved table is searched by name and kind and the
  // kind is what is wanted here. The nearest class wins: with an event Foo in the class and a
  // property Foo in its parent, the answer is Event.
  for (const ZEMQUVMetaClass* m = this; m; m = m->_pParent) {
    if (!m->_pEntries) return ZEMQUVDescriptorBase::NoEntry;
    ZEMQUVDescriptorBase* const* found = static_cast<const EntriesMap*>(m->_pEntries)->Locate(i_name);
    if (found && *found) return (*found)->GetIntrospectableEntryType();
  }
  return ZEMQUVDescriptorBase::NoEntry;
}

ZEMQUVPropertyDescriptorBase::Access ZEMQUVMetaClass::GetPropertyAccess(const ZEMUnicodeString& i_name) const
{
  const ZEMQUVPropertyDescriptor& p = GetPropertyDescriptor(i_name);
  if (!p.GetName().IsNull()) return p.GetAccess();
  const ZEMQUVAttachedPropertyDescriptor& a = GetAttachedPropertyDescriptor(i_name);
  if (!a.GetName().IsNull()) return a.GetAccess();
  // Also the answer for a name that is no property at all, so ReadOnly does not prove that the
  // property exists.
  return ZEMQUVPropertyDescriptorBase::ReadOnly;
}

const ZEMUnicodeString& ZEMQUVMetaClass::GetPropertyType(const ZEMUnicodeString& i_name) const
{
  const ZEMQUVPropertyDescriptor& p = GetPropertyDescriptor(i_name);
  if (!p.GetName().IsNull()) return p.GetType();
  return GetAttachedPropertyDescriptor(i_name).GetType();
}

int ZEMQUVMetaClass::GetValueTypeFlag(const ZEMUnicodeString& i_name) const
{
  const ZEMQUVPropertyDescriptor& p = GetPropertyDescriptor(i_name);
  if (!p.GetName().IsNull()) return p.GetValueTypeFlag();
  return GetAttachedPropertyDescriptor(i_name).GetValueTypeFlag();
}

const ZEMQUVEventHandlersSupportDescriptor* ZEMQUVMetaClass::GetEventHandlersSupportDescriptor() const
{
  // Unlike the entry lookups, this walk goes on past a class without entries map. The descriptor
  // returned belongs to the meta-class it was found in and is deleted with it.
  for (const ZEMQUVMetaClass* m = this; m; m = m->_pParent)
    if (m->_pSupport) return m->_pSupport;
  return nullptr;
}

namespace {
// The name of a descriptor of one of the listed kinds.
const ZEMUnicodeString& NameOf(const ZEMQUVDescriptorBase& i_d)
{
  switch (i_d.GetIntrospectableEntryType()) {
  case ZEMQUVDescriptorBase::Property:
  case ZEMQUVDescriptorBase::AttachedProperty:
  case ZEMQUVDescriptorBase::Method:
    return static_cast<const ZEMQUVPropertyDescriptorBase&>(i_d).GetName();
  default:
    // Static because the name is returned by reference. Kinds that land here all share this blank
    // name, so it cannot be used to match their keys.
    static const ZEMUnicodeString s_none;
    return s_none;
  }
}
} // namespace

// Appends this class's descriptors of one kind and never clears io_list, which lets the chain
// versions below gather several classes in one list.
template <class D>
void ZEMQUVMetaClass::ListOwn(ZEMQUVDynArray<D>& io_list, ZEMQUVDescriptorBase::IntrospectableEntryType i_type,
                              bool i_byName) const
{
  if (!_pEntries) return;
  auto* it = static_cast<const EntriesMap*>(_pEntries)->CreateIterator();
  for (; !it->IsDone(); it->Next()) {
    auto* entry = it->CurrentItem();
    if (!entry) {
      Check_Pointer_Failed__("pEntry", __FILE__, __LINE__);
      // Leaves the loop rather than the function so that the iterator is still deleted; what was
      // appended before stays in the list.
      break;
    }
    const ZEMQUVDescriptorBase* d = entry->GetValue();
    if (!d) {
      Check_Pointer_Failed__("pEntry->value", __FILE__, __LINE__);
      break;
    }
    if (d->GetIntrospectableEntryType() != i_type) continue;
    // A property stored also under its declarative name is listed once.
    if (i_byName && !(entry->GetKey() == NameOf(*d))) continue;
    io_list.Append(static_cast<const D&>(*d));
  }
  delete it;
}

// The second method calls the parent first: with C derived from B and B from A, the list holds A's
// entries, then B's, then C's. Overrides are not merged, so a property declared in both A and C
// appears twice.
#define ZEMQUV_META_CLASS_LISTS(Own, All, D, Type, ByName)                                   \
  void ZEMQUVMetaClass::Own(ZEMQUVDynArray<D>& io_list) const { ListOwn(io_list, Type, ByName); } \
  void ZEMQUVMetaClass::All(ZEMQUVDynArray<D>& io_list) const                                \
  {                                                                                          \
    if (_pParent) _pParent->All(io_list);                                                    \
    Own(io_list);                                                                            \
  }

// ByName is true just for the two property kinds. NameOf has no name for the kinds given false, so
// the key comparison would drop them; they are listed once per key they are stored under.
ZEMQUV_META_CLASS_LISTS(GetOwnPropertiesList, GetPropertiesList, ZEMQUVPropertyDescriptor,
                        ZEMQUVDescriptorBase::Property, true)
ZEMQUV_META_CLASS_LISTS(GetOwnAttachedPropertiesList, GetAttachedPropertiesList, ZEMQUVAttachedPropertyDescriptor,
                        ZEMQUVDescriptorBase::AttachedProperty, true)
ZEMQUV_META_CLASS_LISTS(GetOwnEventsList, GetEventsList, ZEMQUVEventDescriptor, ZEMQUVDescriptorBase::Event, false)
ZEMQUV_META_CLASS_LISTS(GetOwnEventHandlersList, GetEventHandlersList, ZEMQUVEventHandlerDescriptor,
                        ZEMQUVDescriptorBase::EventHandler, false)
ZEMQUV_META_CLASS_LISTS(GetOwnCommandCallbacksList, GetCommandCallbacksList, ZEMQUVCommandCallbackDescriptor,
                        ZEMQUVDescriptorBase::CommandCallback, false)
ZEMQUV_META_CLASS_LISTS(GetOwnCommandNotificationsList, GetCommandNotificationsList,
                        ZEMQUVCommandNotificationDescriptor, ZEMQUVDescriptorBase::CommandNotification, false)

ZEMBaseUnknown* CreateIntrospectableObject(const ZEMUnicodeString& i_className, ZEMQUVMetaClass*& o_pMetaClass)
{
  // Set before instantiation, so a null result with a non-null o_pMetaClass means the class is
  // known but gave no object, while both null mean that no meta-class was found.
  o_pMetaClass = ZEMQUVMetaClass::ForName(i_className);
  return o_pMetaClass ? o_pMetaClass->Instantiate() : nullptr;
}
