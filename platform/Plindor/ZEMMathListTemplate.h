#pragma once
// The one list implementation behind the named lists of the mathematics
// library. Positions run from 1 to Size(). Elements are held by value; for a
// list of pointers that means the pointers, never the objects they point to.
#include <algorithm>
#include <initializer_list>
#include <vector>

template <class T>
class ZEMMathListTemplate
{
public:
  using const_iterator = typename std::vector<T>::const_iterator;

  ZEMMathListTemplate() = default;
  ZEMMathListTemplate(std::initializer_list<T> i_items) : _items(i_items) {}

  int Size() const { return static_cast<int>(_items.size()); }

  // Element at position i (1 .. Size()). Outside that range the const form
  // answers a default element and the other form a scratch element whose
  // changes are lost; neither touches the list.
  const T& operator[](int i) const { return IsPosition(i) ? _items[i - 1] : Default(); }
  T& operator[](int i)
  {
    if (IsPosition(i)) return _items[i - 1];
    static thread_local T s_scratch;
    s_scratch = T();
    return s_scratch;
  }

  void Append(const T& i_value) { _items.push_back(i_value); }
  // Inserts before position i (1 .. Size()+1); answers 1 on success, 0 otherwise.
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
  // Removes the first element equal to i_value; answers 1 when one was removed, 0 otherwise.
  int RemoveValue(const T& i_value)
  {
    auto it = std::find(_items.begin(), _items.end(), i_value);
    if (it == _items.end()) return 0;
    _items.erase(it);
    return 1;
  }
  // Removes the element at position i; answers 1 when there was one, 0 otherwise.
  int RemovePosition(int i)
  {
    if (!IsPosition(i)) return 0;
    _items.erase(_items.begin() + (i - 1));
    return 1;
  }
  void RemoveAll() { _items.clear(); }

  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }

  // Same size and equal elements in the same order.
  friend bool operator==(const ZEMMathListTemplate& a, const ZEMMathListTemplate& b) { return a._items == b._items; }
  friend bool operator!=(const ZEMMathListTemplate& a, const ZEMMathListTemplate& b) { return !(a == b); }

private:
  bool IsPosition(int i) const { return i >= 1 && i <= Size(); }
  static const T& Default()
  {
    static const T s_default{};
    return s_default;
  }
  std::vector<T> _items;
};
