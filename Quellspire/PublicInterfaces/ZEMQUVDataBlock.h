#pragma once
// An introspectable object whose properties are declared at run time. Its
// meta-class is made by a ZEMQUVDataBlockFactory, its values live in a map
// from property name to value inside the block, and it answers
// ZEMIQUVIntrospectable with itself, so bindings, triggers, watchers and the
// "PropertiesChanged" event work on it as on any introspectable object.
//
// On top of the adapter it checks every write against the declared property
// (existence, read-only access, value type), drops writes of an equal value,
// offers update transactions that collect the names written and send one
// change event at their end, and sends a second event,
// "PrivatePropertiesChanged" (ZEMQUVDataBlockPrivate), that only data blocks
// have.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVHashMap.h"
#include "ZEMQUVIntrospectableAdapter.h"

class ZEMQUVDataBlockFactory;

// The values of a block are keyed by the property names of its meta-class
// (which the block keeps alive), so every block shares one copy of each name;
// keys hash and compare by the text they point to.
struct ZEMQUVDataBlockNameHasher
{
  static unsigned int Hash(const ZEMUnicodeString* const* i_elem)
  {
    return ZEMQUVHashMapHasher<ZEMUnicodeString>::Hash(i_elem ? *i_elem : nullptr);
  }
};
struct ZEMQUVDataBlockNameComparator
{
  static int Compare(const ZEMUnicodeString* const* i_elem1, const ZEMUnicodeString* const* i_elem2)
  {
    return ZEMQUVHashMapComparator<ZEMUnicodeString>::Compare(i_elem1 ? *i_elem1 : nullptr,
                                                              i_elem2 ? *i_elem2 : nullptr);
  }
};

class ExportedByBrannox ZEMQUVDataBlock : public ZEMQUVIntrospectableAdapter
{
  ZEM_DECLARE_CLASS(ZEMQUVDataBlock)
public:
  ~ZEMQUVDataBlock() override;
  // The object model cannot create a block by name.
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Writes a declared, writable property after checking the value's type;
  // an equal value is dropped. Every accepted write runs the change
  // dispatch (bindings, triggers, watcher); "PropertiesChanged" is held back
  // inside an update transaction.
  void SetProperty(const ZEMUnicodeString& i_propertyName, const ZEMBaseUnknown_var& i_spPropertyValue) override;
  // The stored value; null (reported unless NO_QUV_ASSERT) for a name that
  // is not declared, null without report for a declared name without value.
  ZEMBaseUnknown_var GetProperty(const ZEMUnicodeString& i_propertyName) override;
  // Data blocks have no attached properties: reported, nothing written, null.
  void SetAttachedProperty(const ZEMBaseUnknown_var& i_object, const ZEMUnicodeString& i_name,
                           const ZEMBaseUnknown_var& i_value) override;
  ZEMBaseUnknown_var GetAttachedProperty(const ZEMBaseUnknown_var& i_object, const ZEMUnicodeString& i_name) override;
  // The adapter's, keeping track of the "PrivatePropertiesChanged" handlers.
  int AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags) override;
  int RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler) override;

  // Update transactions do not nest: a second begin changes nothing and one
  // end closes the transaction. The end sends one "PrivatePropertiesChanged"
  // (when listened to) and, when i_sendEvent is not 0, one
  // "PropertiesChanged" (when listened to), each holding every name written
  // during the transaction with its current value.
  void BeginUpdateTransaction();
  void EndUpdateTransaction(int i_sendEvent);
  int IsInUpdateTransaction() const { return _updateTransaction; }
  // 1 while a "PrivatePropertiesChanged" handler is registered on the block.
  unsigned char GetPrivatePropertiesChangedFlag() const { return _privatePropertiesChangedListened; }

  // The declared property names, in the meta-class's order (the array is
  // emptied first).
  void GetPropertiesList(ZEMQUVArray<ZEMUnicodeString>& o_names) const;
  // -1 without meta-class.
  int GetPropertiesNumber() const;
  // The declared type name; "" for a name that is not declared.
  const ZEMUnicodeString& GetPropertyType(const ZEMUnicodeString& i_propertyName) const;
  int IsReadOnlyProperty(const ZEMUnicodeString& i_propertyName) const;
  int ContainProperty(const ZEMUnicodeString& i_propertyName);
  // A new block of the same kind holding the same values (shared), inside an
  // update transaction when this one is; handlers, bindings, triggers and
  // collected names are not copied. The caller owns it; null on failure.
  ZEMQUVDataBlock* CloneData() const;

private:
  friend class ZEMQUVDataBlockFactory;
  // Holds the meta-class (the adapter keeps a reference) and fixes it.
  explicit ZEMQUVDataBlock(ZEMQUVMetaClass* i_pMetaClass);
  // Stores a value with no check, notification or event.
  void InitProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value);
  // Whether the write of i_value into the property i_name is accepted by
  // its declared type; reports a mismatch.
  bool AcceptsValue(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declaredType,
                    const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag) const;
  void DispatchPrivate(const ZEMQUVHashMap<ZEMUnicodeString, ZEMBaseUnknown_var>& i_changed);

  // The name under which a value is kept: the meta-class's own copy.
  const ZEMUnicodeString* KeptName(const ZEMUnicodeString& i_name) const;

  ZEMQUVHashMap<const ZEMUnicodeString*, ZEMBaseUnknown_var, ZEMQUVDataBlockNameHasher, ZEMQUVDataBlockNameComparator>
      _values;
  unsigned char _updateTransaction = 0;
  unsigned char _privatePropertiesChangedListened = 0;
  ZEMSetValZEMUnicodeString _changedNames;
  // Handlers of "PrivatePropertiesChanged" now registered (the flag above
  // follows it), and whether the adapter's handlers support was created.
  unsigned int _privateHandlers = 0;
  unsigned char _hasSupport = 0;
};

// Creation function of the block's answer to ZEMIQUVIntrospectable: the
// block itself.
ExportedByBrannoxC ZEMBaseUnknown* CreateBOAZEMIQUVIntrospectableZEMQUVDataBlock(ZEMBaseUnknown* i_pImpl,
                                                                                 ZEMBaseUnknown* i_pSecond);
