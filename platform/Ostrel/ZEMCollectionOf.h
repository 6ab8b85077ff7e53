#pragma once
// Value collections of the platform. Positions run from 1 to Size().
#include <algorithm>
#include <utility>
#include <vector>

template <class T>
class ZEMCollectionOf
{
public:
  ZEMCollectionOf() = default;
  ZEMCollectionOf(std::initializer_list<T> i_items) : _items(i_items) {}

  int Size() const { return static_cast<int>(_items.size()); }
  // Element at position i (1 .. Size()); outside that, a default element.
  const T& operator[](int i) const { return (i >= 1 && i <= Size()) ? _items[i - 1] : Default(); }
  T& operator[](int i)
  {
    if (i >= 1 && i <= Size()) return _items[i - 1];
    static thread_local T s_scratch;
    s_scratch = T();
    return s_scratch;
  }
  void Append(const T& i_value) { _items.push_back(i_value); }
  // Inserts before position i (1 .. Size()+1); answers 1 on success.
  int InsertAt(int i, const T& i_value)
  {
    if (i < 1 || i > Size() + 1) return 0;
    _items.insert(_items.begin() + (i - 1), i_value);
    return 1;
  }
  // Position of the first element equal to i_value, 0 when absent.
  int Locate(const T& i_value) const
  {
    auto it = std::find(_items.begin(), _items.end(), i_value);
    return it == _items.end() ? 0 : static_cast<int>(it - _items.begin()) + 1;
  }
  // Removes the first element equal to i_value; answers the number removed (0 or 1).
  int RemoveValue(const T& i_value)
  {
    auto it = std::find(_items.begin(), _items.end(), i_value);
    if (it == _items.end()) return 0;
    _items.erase(it);
    return 1;
  }
  // Removes the element at position i; answers 1 when there was one.
  int RemovePosition(int i)
  {
    if (i < 1 || i > Size()) return 0;
    _items.erase(_items.begin() + (i - 1));
    return 1;
  }
  void RemoveAll() { _items.clear(); }

  typename std::vector<T>::const_iterator begin() const { return _items.begin(); }
  typename std::vector<T>::const_iterator end() const { return _items.end(); }

  friend bool operator==(const ZEMCollectionOf& a, const ZEMCollectionOf& b) { return a._items == b._items; }
  friend bool operator!=(const ZEMCollectionOf& a, const ZEMCollectionOf& b) { return !(a == b); }

protected:
  static const T& Default()
  {
    static const T s_default{};
    return s_default;
  }
  std::vector<T> _items;
};

// A collection whose values are unique; Append of a value already present
// changes nothing.
template <class T>
class ZEMSetOf : public ZEMCollectionOf<T>
{
public:
  using ZEMCollectionOf<T>::ZEMCollectionOf;
  // 1 when added, 0 when already present.
  int Append(const T& i_value)
  {
    if (this->Locate(i_value)) return 0;
    this->_items.push_back(i_value);
    return 1;
  }
};
