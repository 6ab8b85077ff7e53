// Data blocks: introspectable objects whose properties are declared at run
// time, with checked writes, update transactions and the private change event.
#include "ZEMQUVDataBlock.h"

#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "ZEMFillDictionary.h"
#include "ZEMIQUVValues.h"
#include "ZEMQUV.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVDataBlockPrivate.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"
#include "ZEMSysEnvironment.h"
#include "datablocks/ZEMQUVDataBlockTypes.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVDataBlock, ZEMMetaClass::Implementation, ZEMQUVIntrospectableAdapter::MetaObject(), "ZEMNull",
                    "Quellspire")

namespace {
typedef ZEMQUVHashMap<ZEMUnicodeString, ZEMBaseUnknown_var> ValuesMap;
// The keys are pointers the map does not own, so each key stored must outlive the block; KeptName
// supplies such pointers. Lookups go by text, which lets GetProperty search with the address of
// the caller's own string.
typedef ZEMQUVHashMap<const ZEMUnicodeString*, ZEMBaseUnknown_var, ZEMQUVDataBlockNameHasher,
                      ZEMQUVDataBlockNameComparator>
    BlockValues;

// NO_QUV_ASSERT silences the three "Introspection error" reports; each
// report reads it once, the first time it is reached.
bool SilentUnknownOnSet()
{
  // Only presence counts, so NO_QUV_ASSERT=0 silences as well. A missing meta-class or a null name
  // is reported without asking these functions.
  static const bool s_silent = ZEMGetEnv("NO_QUV_ASSERT") != nullptr;
  return s_silent;
}
bool SilentTypeMismatch()
{
  static const bool s_silent = ZEMGetEnv("NO_QUV_ASSERT") != nullptr;
  return s_silent;
}
bool SilentUnknownOnGet()
{
  static const bool s_silent = ZEMGetEnv("NO_QUV_ASSERT") != nullptr;
  return s_silent;
}

const ZEMUnicodeString& EmptyString()
{
  // Static because GetPropertyType hands out a reference that has to outlive the call.
  static const ZEMUnicodeString s_empty;
  return s_empty;
}

std::string ClassNameOf(const ZEMQUVMetaClass* i_pMeta)
{
  return i_pMeta->GetClassNameW().ConvertToUTF8();
}

// Both null, the very box held, equal boxes, or the same object: the write
// changes nothing. The held box itself is tested first: a box that equals
// nothing (a NaN) would otherwise be stored and announced again each time it
// comes back round a cycle of bindings.
bool SameValue(const ZEMBaseUnknown_var& i_current, const ZEMBaseUnknown_var& i_new)
{
  if (i_current.get() == i_new.get()) return true;
  // The new value is not null here, or the test above would have matched: going from null to a
  // value is a change.
  if (i_current.IsNull()) return false;
  ZEMIQUVValues_var values(i_current.get());
  if (!values.IsNull()) return values->Equals(i_new) != 0;
  // Without ZEMIQUVValues there is no equality to ask for, so identity decides. The
  // implementations are compared because two interface pointers to one object may differ.
  return !i_new.IsNull() && i_current->GetImpl() == i_new->GetImpl();
}
} // namespace

// The meta-class carries the declarations. With a null one, GetProperty and SetProperty report and
// stop, while InitProperty can still store values.
ZEMQUVDataBlock::ZEMQUVDataBlock(ZEMQUVMetaClass* i_pMetaClass)
{
  SetQUVMetaClass(i_pMetaClass);
}

ZEMQUVDataBlock::~ZEMQUVDataBlock() = default;

// Turns a name into a pointer fit to be a key of _values: the declared name inside the meta-class
// if there is one, else a copy shared by all blocks. The caller's string is never used as the key,
// since it may be a temporary.
const ZEMUnicodeString* ZEMQUVDataBlock::KeptName(const ZEMUnicodeString& i_name) const
{
  if (const ZEMQUVMetaClass* meta = GetQUVMetaClass()) {
    const ZEMUnicodeString& declared = meta->GetPropertyDescriptor(i_name).GetName();
    if (declared == i_name) return &declared;
  }
  // A name the meta-class does not declare: one copy for the process.
  static std::mutex* s_pMutex = new std::mutex();
  // Neither the list nor its strings are freed, because blocks hold the pointers as keys. The
  // search is linear and runs under the lock, so its cost grows with the number of distinct
  // undeclared names.
  static std::vector<const ZEMUnicodeString*>* s_pNames = new std::vector<const ZEMUnicodeString*>();
  std::lock_guard<std::mutex> lock(*s_pMutex);
  for (const ZEMUnicodeString* name : *s_pNames)
    if (*name == i_name) return name;
  s_pNames->push_back(new ZEMUnicodeString(i_name));
  return s_pNames->back();
}

// Stores a value without checking its type or access and without telling any listener. This is how
// a read-only property gets its value, which SetProperty would refuse.
void ZEMQUVDataBlock::InitProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value)
{
  if (i_name.IsNull()) Check_TRUE_Failed__("!i_name.IsNull()", __FILE__, __LINE__);
  _values.Set(KeptName(i_name), i_value);
}

// ---------------------------------------------------------------------------
// Access by name

ZEMBaseUnknown_var ZEMQUVDataBlock::GetProperty(const ZEMUnicodeString& i_propertyName)
{
  const ZEMQUVMetaClass* meta = GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("GetQUVMetaClass()", __FILE__, __LINE__);
    return ZEMBaseUnknown_var();
  }
  if (i_propertyName.IsNull()) {
    Check_TRUE_Failed__("!i_propertyName.IsNull()", __FILE__, __LINE__);
    return ZEMBaseUnknown_var();
  }
  // Stored values come first, so one set by InitProperty under an undeclared name is returned
  // without a report. A declared property that has no value yet gives null in silence; only an
  // undeclared one is reported.
  if (const ZEMBaseUnknown_var* stored = static_cast<const BlockValues&>(_values).Locate(&i_propertyName)) return *stored;
  if (meta->GetPropertyDescriptor(i_propertyName).GetName().IsNull() && !SilentUnknownOnGet()) {
    const std::string message =
        "The property " + i_propertyName.ConvertToUTF8() + " can't be found on object of type " + ClassNameOf(meta);
    CheckFailure__("Introspection error", __FILE__, __LINE__, message.c_str());
  }
  return ZEMBaseUnknown_var();
}

// Tries the rules from cheap to general and reports a mismatch only when all have failed. For the
// declared type "int", a ZEMBoxingOfint is named "int" and matches by name; an object of a class
// derived from the declared one passes through IsAKindOf.
bool ZEMQUVDataBlock::AcceptsValue(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declaredType,
                                   const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag) const
{
  if (!i_value.IsNull()) {
    const ZEMBaseUnknown* impl = i_value->GetImpl();
    // Enum values may travel as plain int boxes, whose type name "int" would never equal
    // "enum--..." below.
    if (ZEMQUVStartsWith(i_declaredType, "enum--") && impl->IsAKindOf("ZEMBoxingOfint")) return true;
    ZEMUnicodeString valueType = ZEMQUVDataBlockValueTypeName(impl);
    if (ZEMQUVStartsWith(i_declaredType, "bitfield--")) {
      // A bit-field box names its scope separator with two underscores.
      valueType.ReplaceAll("__", "::");
      // For example, a box of class ZEMBoxingOfFoo__Bar is first named "Foo__Bar", then
      // "Foo::Bar", and is compared as "bitfield--Foo::Bar".
      valueType = ZEMUnicodeString("bitfield--") + valueType;
    }
    if (valueType == i_declaredType) return true;
    const std::string declared = i_declaredType.ConvertToUTF8();
    if (impl->IsAKindOf(declared.c_str())) return true;
  } else if (i_valueTypeFlag == 0) {
    // Null suits a property whose value type flag is 0. With any other flag it falls through to
    // the mismatch report, though SetProperty turns such a null away before calling here.
    return true;
  }
  if (!SilentTypeMismatch()) {
    const std::string message = "The type of the given parameter " + i_name.ConvertToUTF8() +
                                " doesn't match the type of the registered property with this name which is " +
                                i_declaredType.ConvertToUTF8();
    CheckFailure__("Introspection error", __FILE__, __LINE__, message.c_str());
  }
  return false;
}

// A write must pass every check before anything changes: meta-class, name, declaration and access,
// null, type, and lastly a real difference from the current value. A refused write leaves the
// stored value as it was, and since nothing is returned, a caller that needs to know must read the
// property back.
void ZEMQUVDataBlock::SetProperty(const ZEMUnicodeString& i_propertyName, const ZEMBaseUnknown_var& i_spPropertyValue)
{
  const ZEMQUVMetaClass* meta = GetQUVMetaClass();
  if (!meta) {
    Check_TRUE_Failed__("GetQUVMetaClass()", __FILE__, __LINE__);
    return;
  }
  if (i_propertyName.IsNull()) {
    Check_TRUE_Failed__("!i_propertyName.IsNull()", __FILE__, __LINE__);
    return;
  }
  const ZEMQUVPropertyDescriptor& descriptor = meta->GetPropertyDescriptor(i_propertyName);
  // An unknown name is recognised by the null name of the descriptor that comes back, so this must
  // be tested before the type or flag is used.
  if (descriptor.GetName().IsNull() || descriptor.GetAccess() == ZEMQUVReadOnly) {
    if (!SilentUnknownOnSet()) {
      const std::string message = "The property " + i_propertyName.ConvertToUTF8() +
                                  " can't be found (or is read only) on object of type " + ClassNameOf(meta);
      CheckFailure__("Introspection error", __FILE__, __LINE__, message.c_str());
    }
    return;
  }
  const int valueTypeFlag = descriptor.GetValueTypeFlag();
  if (i_spPropertyValue.IsNull() && valueTypeFlag != 0) {
    Check_TRUE_Failed__("i_spPropertyValue", __FILE__, __LINE__);
    return;
  }
  if (!AcceptsValue(i_propertyName, descriptor.GetType(), i_spPropertyValue, valueTypeFlag)) return;
  // An equal value ends the write here, with no store and no dispatch. This is also what stops two
  // properties bound to each other from writing back and forth without end.
  if (SameValue(GetProperty(i_propertyName), i_spPropertyValue)) return;

  // Handlers and bound setters run below may drop the last outside
  // reference to this block.
  ZEMBaseUnknown_var keepAlive(static_cast<ZEMBaseUnknown*>(this));
  // The caller's name may live in a map that the dispatch changes.
  const ZEMUnicodeString name(i_propertyName);
  // Stored before the dispatch, so that a handler reading the property already gets the new value.
  _values.Set(KeptName(name), i_spPropertyValue);

  // Bindings, triggers and the watcher see every write at once;
  // "PropertiesChanged" waits for the end of a transaction.
  DispatchModifyProperty(name, _updateTransaction ? 0 : 1);

  // Names are collected only while someone listens. A listener added later in the same transaction
  // does not learn of writes made before it came.
  if (_updateTransaction && GetPropertiesChangedFlag()) _changedNames.Append(name);
  if (_privatePropertiesChangedListened) {
    if (_updateTransaction) {
      _changedNames.Append(name);
    } else {
      // The value now stored: a binding or trigger run by the dispatch may
      // have written the property again.
      ValuesMap changed;
      changed.Set(name, GetProperty(name));
      DispatchPrivate(changed);
    }
  }
}

void ZEMQUVDataBlock::SetAttachedProperty(const ZEMBaseUnknown_var&, const ZEMUnicodeString&, const ZEMBaseUnknown_var&)
{
  CheckFailure__("Attached properties are not defined for ZEMQUVDataBlock.", __FILE__, __LINE__);
}

ZEMBaseUnknown_var ZEMQUVDataBlock::GetAttachedProperty(const ZEMBaseUnknown_var&, const ZEMUnicodeString&)
{
  CheckFailure__("Attached properties are not defined for ZEMQUVDataBlock.", __FILE__, __LINE__);
  return ZEMBaseUnknown_var();
}

// ---------------------------------------------------------------------------
// Handlers and events

int ZEMQUVDataBlock::AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
{
  _hasSupport = 1; // the adapter makes its handlers support on its first AddHandler
  const int added = ZEMQUVIntrospectableAdapter::AddHandler(i_pEvent, i_pHandler, i_flags);
  // Only a registration that was made counts as a listener.
  if (added == 1 && i_pEvent && i_pEvent == ZEMQUVDataBlockPrivate::PrivatePropertiesChanged()) {
    ++_privateHandlers;
    _privatePropertiesChangedListened = 1;
  }
  return added;
}

int ZEMQUVDataBlock::RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
{
  // Until the first AddHandler there is nothing to remove, and the adapter is not called.
  if (!_hasSupport) {
    Check_Pointer_Failed__("_pSupport", __FILE__, __LINE__);
    return 0;
  }
  const int removed = ZEMQUVIntrospectableAdapter::RemoveHandler(i_pEvent, i_pHandler);
  // Mirrors the count in AddHandler. With two private handlers, the first removal leaves 1 and the
  // flag set; the second reaches 0 and clears it, after which SetProperty no longer builds private
  // events.
  if (removed == 1 && i_pEvent && i_pEvent == ZEMQUVDataBlockPrivate::PrivatePropertiesChanged() &&
      _privateHandlers > 0 && --_privateHandlers == 0)
    _privatePropertiesChangedListened = 0;
  return removed;
}

// Sends one private event carrying the new values by name. A dispatch that does not answer 1 is
// reported but not repeated.
void ZEMQUVDataBlock::DispatchPrivate(const ValuesMap& i_changed)
{
  auto args = ZEMInterfaceVar<ZEMQUVPropertiesChangedEventArgs>::Adopt(
      new ZEMQUVPropertiesChangedEventArgs(ZEMQUVDataBlockPrivate::PrivatePropertiesChanged(), i_changed));
  if (1 != Dispatch(args.get())) Check_TRUE_Failed__("1 == Dispatch(pPrivateArgs)", __FILE__, __LINE__);
}

// ---------------------------------------------------------------------------
// Update transactions

void ZEMQUVDataBlock::BeginUpdateTransaction()
{
  // A flag, not a counter: after two calls in a row, the first EndUpdateTransaction closes the
  // transaction.
  _updateTransaction = 1;
}

// Closes the transaction and sends the collected changes as one event per kind of listener.
// Passing 0 for i_sendEvent holds back only "PropertiesChanged"; private listeners are still
// served, and the collected names are used up either way.
void ZEMQUVDataBlock::EndUpdateTransaction(int i_sendEvent)
{
  if (!_updateTransaction) return;
  // Cleared before any handler runs, so that writes made by handlers are announced as ordinary
  // ones.
  _updateTransaction = 0;
  // Without a listener the names stay and go out with the next transaction
  // that ends with one.
  if (!GetPropertiesChangedFlag() && !_privatePropertiesChangedListened) return;
  if (_changedNames.Size() == 0) return;

  ZEMBaseUnknown_var keepAlive(static_cast<ZEMBaseUnknown*>(this));
  // The names are taken before any handler runs: a handler that opens a
  // transaction of its own collects its names afresh.
  const ZEMSetValZEMUnicodeString names(_changedNames);
  _changedNames.RemoveAll();
  ValuesMap changed;
  // The set is indexed from 1. Values are read now, not at the time of each write: a property set
  // to 1 and then to 2 goes out once, with 2.
  for (int i = 1; i <= names.Size(); ++i)
    changed.Set(names[i], GetProperty(names[i]));

  if (_privatePropertiesChangedListened) DispatchPrivate(changed);
  // Both events carry the same values, read before the private dispatch. The flag is asked again
  // here because a private handler may have added or removed listeners.
  if (i_sendEvent && GetPropertiesChangedFlag()) {
    auto args = ZEMInterfaceVar<ZEMQUVPropertiesChangedEventArgs>::Adopt(
        new ZEMQUVPropertiesChangedEventArgs(ZEMQUVIntrospectableAdapter::PropertiesChanged(), changed));
    if (1 != Dispatch(args.get())) Check_TRUE_Failed__("1 == Dispatch(pArgs)", __FILE__, __LINE__);
  }
}

// ---------------------------------------------------------------------------
// Declarations

void ZEMQUVDataBlock::GetPropertiesList(ZEMQUVArray<ZEMUnicodeString>& o_names) const
{
  const ZEMQUVMetaClass* meta = GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("GetQUVMetaClass()", __FILE__, __LINE__);
    return;
  }
  // Emptied only after the meta-class test, so without a meta-class the caller's array keeps its
  // old content.
  o_names.RemoveAll();
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> descriptors;
  meta->GetPropertiesList(descriptors);
  for (const ZEMQUVPropertyDescriptor& d : descriptors)
    o_names.Append(d.GetName());
}

int ZEMQUVDataBlock::GetPropertiesNumber() const
{
  const ZEMQUVMetaClass* meta = GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("GetQUVMetaClass()", __FILE__, __LINE__);
    // Keeps a block without a meta-class (-1) apart from one that declares no properties (0).
    return -1;
  }
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> descriptors;
  meta->GetPropertiesList(descriptors);
  return descriptors.GetLength();
}

const ZEMUnicodeString& ZEMQUVDataBlock::GetPropertyType(const ZEMUnicodeString& i_propertyName) const
{
  const ZEMQUVMetaClass* meta = GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("GetQUVMetaClass()", __FILE__, __LINE__);
    return EmptyString();
  }
  if (i_propertyName.IsNull()) {
    Check_TRUE_Failed__("!i_propertyName.IsNull()", __FILE__, __LINE__);
    return EmptyString();
  }
  const ZEMQUVPropertyDescriptor& descriptor = meta->GetPropertyDescriptor(i_propertyName);
  // An unknown name gives the empty string without a report, unlike GetProperty.
  return descriptor.GetName().IsNull() ? EmptyString() : descriptor.GetType();
}

int ZEMQUVDataBlock::IsReadOnlyProperty(const ZEMUnicodeString& i_propertyName) const
{
  const ZEMQUVMetaClass* meta = GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("GetQUVMetaClass()", __FILE__, __LINE__);
    return 0;
  }
  if (i_propertyName.IsNull()) {
    Check_TRUE_Failed__("!i_propertyName.IsNull()", __FILE__, __LINE__);
    return 0;
  }
  const ZEMQUVPropertyDescriptor& descriptor = meta->GetPropertyDescriptor(i_propertyName);
  // An unknown name also answers 0, so 0 alone does not mean that the property can be written.
  return !descriptor.GetName().IsNull() && descriptor.GetAccess() == ZEMQUVReadOnly ? 1 : 0;
}

int ZEMQUVDataBlock::ContainProperty(const ZEMUnicodeString& i_propertyName)
{
  return ZEMQUV::ContainsProperty(ZEMIQUVIntrospectable_var(GetImpl()), i_propertyName);
}

// Makes a block with the same meta-class and the same value handles; the boxes themselves are not
// duplicated. Handlers, names collected so far and values under undeclared names are not carried
// over. The result is null on failure, otherwise the caller holds the reference.
ZEMQUVDataBlock* ZEMQUVDataBlock::CloneData() const
{
  ZEMQUVDataBlock* clone = new (std::nothrow) ZEMQUVDataBlock(const_cast<ZEMQUVMetaClass*>(GetQUVMetaClass()));
  if (!clone) {
    Check_Pointer_Failed__("pClone", __FILE__, __LINE__);
    return nullptr;
  }
  ZEMQUVArray<ZEMUnicodeString> names;
  GetPropertiesList(names);
  for (const ZEMUnicodeString& name : names) {
    // Each declared property needs an entry. One stored with a null value counts as an entry; one
    // never initialised makes the whole clone fail.
    const ZEMBaseUnknown_var* sspPropertyCBU = _values.Locate(&name);
    if (!sspPropertyCBU) {
      Check_Pointer_Failed__("sspPropertyCBU", __FILE__, __LINE__);
      // Gives up the half-filled clone, which nobody else has seen.
      clone->Release();
      return nullptr;
    }
    // InitProperty rather than SetProperty, so that read-only properties are copied too and
    // nothing is announced.
    clone->InitProperty(name, *sspPropertyCBU);
  }
  if (_updateTransaction) clone->BeginUpdateTransaction();
  return clone;
}

// ---------------------------------------------------------------------------
// Registration: the block answers ZEMIQUVIntrospectable itself.

ZEMBaseUnknown* CreateBOAZEMIQUVIntrospectableZEMQUVDataBlock(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, ZEMQUVDataBlock::MetaObject(), IID_ZEMIQUVIntrospectable,
                     &ZEMQUVDataBlock::CreateItself);
}

// The macro makes this ZEMQUVRegisterZEMQUVDataBlock, the name the registration table takes the
// address of; the entry in ZEMQUV_CLASS_REGISTRATIONS must be spelled the same.
ZEMQUV_REGISTRATION(ZEMQUVDataBlock)
{
  ZEMFillDictionary::Register(ZEMQUVDataBlock::MetaObject(), ZEMIQUVIntrospectable::MetaObject(),
                              &CreateBOAZEMIQUVIntrospectableZEMQUVDataBlock, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
