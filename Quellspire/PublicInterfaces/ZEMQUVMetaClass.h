#pragma once
// The run-time description of an introspectable class: its names, its parent
// and the descriptors of its entries. Every entry lookup walks from the class
// up through its parents (a table of the resolved entries answers it in one
// probe); a miss answers the shared empty descriptor of its kind, whose name
// is "".
//
// A process-wide registry finds the meta-class of a class by name (class or
// declarative name) or by its object-model class, building it on first use
// with the builder its library registered. Failures are remembered.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMQUVAttachedPropertyDescriptor.h"
#include "ZEMQUVCommandCallbackDescriptor.h"
#include "ZEMQUVCommandNotificationDescriptor.h"
#include "ZEMQUVDynArray.h"
#include "ZEMQUVEventDescriptor.h"
#include "ZEMQUVEventHandlerDescriptor.h"
#include "ZEMQUVEventHandlersSupportDescriptor.h"
#include "ZEMQUVHashMap.h"
#include "ZEMQUVMethodDescriptor.h"
#include "ZEMQUVPropertyDescriptor.h"
#include "ZEMQUVRefCounted.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVMetaClass : public ZEMQUVRefCounted
{
public:
  typedef ZEMQUVHashMap<ZEMUnicodeString, ZEMQUVDescriptorBase*> EntriesMap;
  typedef ZEMBaseUnknown* (*InstantiateFunc)();

  const ZEMUnicodeString& GetClassNameW() const { return _className; }
  const ZEMUnicodeString& GetDeclarativeClassName() const { return _declarativeClassName; }
  const ZEMUnicodeString& GetAliasClassNamespace() const { return _aliasClassNamespace; }
  const ZEMQUVMetaClass* GetParentMetaClass() const { return _pParent; }
  int IsInstantiable() const { return _pInstanciateFunc != nullptr; }
  // A new object of the class (one reference for the caller); without
  // instantiate function, reported and null.
  ZEMBaseUnknown* Instantiate() const;

  // Entry lookups, by exact name, this class first, then its ancestors. An
  // entry of another kind does not hide one of the searched kind further up.
  const ZEMQUVPropertyDescriptor& GetPropertyDescriptor(const ZEMUnicodeString& i_name) const;
  const ZEMQUVAttachedPropertyDescriptor& GetAttachedPropertyDescriptor(const ZEMUnicodeString& i_name) const;
  const ZEMQUVEventDescriptor& GetEventDescriptor(const ZEMUnicodeString& i_name) const;
  const ZEMQUVEventHandlerDescriptor& GetEventHandlerDescriptor(const ZEMUnicodeString& i_name) const;
  const ZEMQUVMethodDescriptor& GetMethodDescriptor(const ZEMUnicodeString& i_name) const;
  const ZEMQUVCommandNotificationDescriptor& GetCommandNotificationDescriptor(const ZEMUnicodeString& i_name) const;
  const ZEMQUVCommandCallbackDescriptor& GetCommandCallbackDescriptor(const ZEMUnicodeString& i_name) const;

  // The kind of the first descriptor stored under the name, this class first; 0 when none.
  ZEMQUVDescriptorBase::IntrospectableEntryType GetIntrospectableEntryType(const ZEMUnicodeString& i_name) const;
  // Of the property of that name, else of the attached property; read-only,
  // "" and 0 when neither exists.
  ZEMQUVPropertyDescriptorBase::Access GetPropertyAccess(const ZEMUnicodeString& i_name) const;
  const ZEMUnicodeString& GetPropertyType(const ZEMUnicodeString& i_name) const;
  int GetValueTypeFlag(const ZEMUnicodeString& i_name) const;
  // Of this class, else of the nearest ancestor that has one; null when none.
  const ZEMQUVEventHandlersSupportDescriptor* GetEventHandlersSupportDescriptor() const;

  // Lists append copies to the caller's array: the ancestors' entries first.
  void GetPropertiesList(ZEMQUVDynArray<ZEMQUVPropertyDescriptor>& io_list) const;
  void GetAttachedPropertiesList(ZEMQUVDynArray<ZEMQUVAttachedPropertyDescriptor>& io_list) const;
  void GetEventsList(ZEMQUVDynArray<ZEMQUVEventDescriptor>& io_list) const;
  void GetEventHandlersList(ZEMQUVDynArray<ZEMQUVEventHandlerDescriptor>& io_list) const;
  void GetCommandCallbacksList(ZEMQUVDynArray<ZEMQUVCommandCallbackDescriptor>& io_list) const;
  void GetCommandNotificationsList(ZEMQUVDynArray<ZEMQUVCommandNotificationDescriptor>& io_list) const;
  // The class's own entries of that kind, in the entries map's order.
  void GetOwnPropertiesList(ZEMQUVDynArray<ZEMQUVPropertyDescriptor>& io_list) const;
  void GetOwnAttachedPropertiesList(ZEMQUVDynArray<ZEMQUVAttachedPropertyDescriptor>& io_list) const;
  void GetOwnEventsList(ZEMQUVDynArray<ZEMQUVEventDescriptor>& io_list) const;
  void GetOwnEventHandlersList(ZEMQUVDynArray<ZEMQUVEventHandlerDescriptor>& io_list) const;
  void GetOwnCommandCallbacksList(ZEMQUVDynArray<ZEMQUVCommandCallbackDescriptor>& io_list) const;
  void GetOwnCommandNotificationsList(ZEMQUVDynArray<ZEMQUVCommandNotificationDescriptor>& io_list) const;

  // The registry. A name may be a class name or a declarative name.
  static ZEMQUVMetaClass* ForName(const ZEMUnicodeString& i_classNameOrDeclarativeName);
  static ZEMQUVMetaClass* ForMetaObject(const ZEMMetaClass* i_metaObject);

private:
  friend class ZEMQUVMetaClassBuilder;
  friend class ZEMQUVDataBlockFactory;
  friend struct ZEMQUVMetaClassRegistry;
  friend class ZEMQUVStoryboard; // keeps resolved setters while no entries map changes

  // Adopts the entries map (a null one is reported: the class then has no
  // entries); copies the support descriptor.
  ZEMQUVMetaClass(const char* i_className, const char* i_declarativeClassName, const char* i_aliasClassNamespace,
                  EntriesMap* i_pEntries, const ZEMQUVEventHandlersSupportDescriptor* i_pSupport,
                  InstantiateFunc i_pInstanciateFunc, ZEMQUVMetaClass* i_pParent);
  ~ZEMQUVMetaClass() override;
  ZEMQUVMetaClass(const ZEMQUVMetaClass&) = delete;
  ZEMQUVMetaClass& operator=(const ZEMQUVMetaClass&) = delete;

  // Takes one reference and keeps the meta-class until unload.
  static void Register(ZEMQUVMetaClass* i_pMetaClass);
  // Called by whoever changes an entries map in use: every meta-class then
  // rebuilds its table of resolved entries before its next lookup.
  static void EntriesChanged();
  // Counts those changes: a lookup's answer stays the same while it stays.
  static std::uint64_t EntriesGeneration();

  // The entries of this class and its ancestors in one table, the nearest
  // class winning per (name, kind); built on the first lookup.
  struct Resolved;
  const Resolved& GetResolved() const;
  // Keys of up to this many units are kept in the table itself.
  static constexpr std::size_t kShortUnits = 8;
  // The entry of that name and kind, this class first; null when none.
  __attribute__((visibility("hidden"))) const ZEMQUVDescriptorBase* FindEntry(const ZEMUnicodeString& i_name,
                                                                             int i_type) const;
  // The entry found last, when the table is current and it has that name and kind.
  inline const ZEMQUVDescriptorBase* LastFound(const ZEMUnicodeString& i_name, int i_type) const;

  template <class D>
  const D& Find(const ZEMUnicodeString& i_name, ZEMQUVDescriptorBase::IntrospectableEntryType i_type,
                const D& i_miss) const;
  // The property entry of that name, null when none: the look-up of the
  // adapter's access by name, which inlines it (both are defined with the
  // table, in the library's core/ZEMQUVMetaClassLookup.h).
  friend class ZEMQUVIntrospectableAdapter;
  inline const ZEMQUVPropertyDescriptor* FindProperty(const ZEMUnicodeString& i_name) const;
  template <class D>
  void ListOwn(ZEMQUVDynArray<D>& io_list, ZEMQUVDescriptorBase::IntrospectableEntryType i_type, bool i_byName) const;

  ZEMQUVMetaClass* _pParent;
  EntriesMap* _pEntries;
  ZEMQUVEventHandlersSupportDescriptor* _pSupport;
  InstantiateFunc _pInstanciateFunc;
  ZEMUnicodeString _className;
  ZEMUnicodeString _declarativeClassName;
  ZEMUnicodeString _aliasClassNamespace;
  mutable Resolved* _pResolved = nullptr;
  // The generation the table was built in, and the entry found last (a slot
  // of the table): the same name asked again (a property read and written in
  // turn, an animation's target) is answered without hashing.
  mutable std::uint64_t _resolvedGeneration = 0;
  mutable std::atomic<const void*> _pLastFound{nullptr};
};

// Stores in o_pMetaClass the meta-class that ForName gives for the name and
// answers a new object made by it; null (both) when there is none.
ExportedByBrannox ZEMBaseUnknown* CreateIntrospectableObject(const ZEMUnicodeString& i_className,
                                                            ZEMQUVMetaClass*& o_pMetaClass);
