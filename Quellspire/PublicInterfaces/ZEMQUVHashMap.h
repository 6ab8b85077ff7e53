#pragma once
// Typed hash map of the UI core over the platform's ZEMSysSimpleHashTable.
//
// Each entry is a heap pair {key, value} owned by the map: copies of the key
// and value given to Set (a smart-pointer value holds one reference, a plain
// pointer value owns nothing). The table hashes and compares entries by key
// through H::Hash(const K*) and C::Compare(const K*, const K*); a lookup hands
// the table a stack probe that refers to the caller's key, so no key is
// copied to look it up.
//
// The map owns raw pairs and is therefore neither copyable nor assignable.
// Failures are reported through the non-fatal check reporters with this
// header as source file.
//
// Virtual operations in slot order: destructor, Locate const, Contains,
// GetSize, CreateIterator const (the ZEMQUVConstHashMap view), then Locate,
// Set, Remove, RemoveAll, CreateIterator.
#include <new>

#include "ZEMQUVCheck.h"
#include "ZEMQUVConstHashMap.h"
#include "ZEMQUVHashMapBaseIterator.h"
#include "ZEMQUVHashMapComparator.h"
#include "ZEMQUVHashMapHasher.h"
#include "ZEMQUVHashMapIterator.h"
#include "ZEMSysSimpleHashTable.h"

template <class K, class V, class H = ZEMQUVHashMapHasher<K>, class C = ZEMQUVHashMapComparator<K>>
class ZEMQUVHashMap : public ZEMQUVConstHashMap<K, V>
{
public:
  // i_estimatedSize 0 (what the library always passes) lets the table pick
  // its starting size.
  explicit ZEMQUVHashMap(int i_estimatedSize = 0) : _table(i_estimatedSize, &HashElem, &CompareElem) {}
  ~ZEMQUVHashMap() override { RemoveAll(); }

  const V* Locate(const K& i_key) const override
  {
    Pair* pPair = Find(i_key);
    return pPair ? &pPair->_value : nullptr;
  }
  int Contains(const K& i_key) const override { return Find(i_key) ? 1 : 0; }
  int GetSize() const override { return _table.Size(); }
  ZEMQUVHashMapIterator<K, const V>* CreateIterator() const override { return new TableIterator<const V>(_table); }

  virtual V* Locate(const K& i_key)
  {
    Pair* pPair = Find(i_key);
    return pPair ? &pPair->_value : nullptr;
  }

  // 1 when the entry was added, 0 when an existing entry's value was
  // replaced (the old value is released by assignment), -1 on failure
  // (reported; nothing stored).
  virtual int Set(const K& i_key, const V& i_value)
  {
    if (V* pValue = Locate(i_key)) {
      *pValue = i_value;
      return 0;
    }
    Pair* pPair = new (std::nothrow) Pair(i_key, i_value);
    if (!pPair) {
      CheckFailure__("Failed to add the element", __FILE__, __LINE__);
      return -1;
    }
    void* pStored = _table.Insert(AsElem(pPair));
    if (pStored == AsElem(pPair)) return 1;
    delete pPair;
    if (!pStored) {
      CheckFailure__("Failed to add the element", __FILE__, __LINE__);
      return -1;
    }
    AsPair(pStored)->_value = i_value;
    return 0;
  }

  // 1 when an entry was removed (its key and value destroyed), else 0.
  virtual int Remove(const K& i_key)
  {
    KeyRef probe{&i_key};
    void* pElem = _table.Remove(&probe);
    if (!pElem) return 0;
    delete AsPair(pElem);
    return 1;
  }

  // Removes and frees every entry. Each pair is taken out of the table before
  // it is destroyed, so a value whose destruction calls back into this map
  // finds it consistent.
  virtual void RemoveAll()
  {
    while (_table.Size() > 0) {
      void* pElem = _table.Get(_table.Size() - 1);
      if (!pElem) {
        CheckFailure__("NULL pair?", __FILE__, __LINE__);
        _table.RemoveAll();
        return;
      }
      _table.Remove(pElem);
      delete AsPair(pElem);
    }
    _table.RemoveAll();
  }

  // A new iterator over the entries; the caller deletes it.
  virtual ZEMQUVHashMapIterator<K, V>* CreateIterator() { return new TableIterator<V>(_table); }

private:
  // What the table stores and hashes: a pointer to the key. Stored pairs
  // point at their own key, lookup probes at the caller's.
  struct KeyRef
  {
    const K* _pKey;
  };

  struct Pair : KeyRef
  {
    Pair(const K& i_key, const V& i_value) : KeyRef{nullptr}, _key(i_key), _value(i_value) { this->_pKey = &_key; }
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;
    K _key;
    V _value;
  };

  static void* AsElem(Pair* i_pPair) { return static_cast<KeyRef*>(i_pPair); }
  static Pair* AsPair(void* i_elem) { return static_cast<Pair*>(static_cast<KeyRef*>(i_elem)); }
  static const K* KeyOf(void* i_elem) { return i_elem ? static_cast<const KeyRef*>(i_elem)->_pKey : nullptr; }

  static unsigned int HashElem(void* i_elem) { return H::Hash(KeyOf(i_elem)); }
  static int CompareElem(void* i_elem1, void* i_elem2) { return C::Compare(KeyOf(i_elem1), KeyOf(i_elem2)); }

  Pair* Find(const K& i_key) const
  {
    KeyRef probe{&i_key};
    void* pElem = _table.Locate(&probe);
    return pElem ? AsPair(pElem) : nullptr;
  }

  // Iterator over the table; VV is V or const V.
  template <class VV> class TableIterator final : public ZEMQUVHashMapIterator<K, VV>
  {
  public:
    explicit TableIterator(const ZEMSysSimpleHashTable& i_table) : _walk(i_table) {}
    int IsDone() const override { return _walk.IsDone(); }
    void Next() override
    {
      _hasItem = false;
      _walk.Next();
    }
    ZEMQUVHashMapItem<K, VV>* CurrentItem() override
    {
      if (_hasItem) return &_item;
      void* pElem = _walk.InternalCurrentItem();
      if (!pElem) return nullptr;
      Pair* pPair = AsPair(pElem);
      _item._pKey = &pPair->_key;
      _item._pValue = &pPair->_value;
      _hasItem = true;
      return &_item;
    }

  private:
    ZEMQUVHashMapBaseIterator _walk;
    ZEMQUVHashMapItem<K, VV> _item{nullptr, nullptr};
    bool _hasItem = false;
  };

  ZEMSysSimpleHashTable _table;
};
