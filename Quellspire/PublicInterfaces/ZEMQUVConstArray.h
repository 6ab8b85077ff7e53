#pragma once
// Read-only view of the UI core's growable arrays, and the layout and rules
// that ZEMQUVArray and ZEMQUVDynArray share.
//
// Layout: a default element (answered for a bad index), the element storage
// (one block of _capacity default-constructed elements, null while the
// capacity is 0), _length (elements in use) and _capacity (elements
// allocated), both 32-bit signed.
//
// Element life: values are copied into the block by assignment, and the whole
// block is destroyed at once when the array grows, is assigned or dies. Slots
// past _length therefore hold live objects: a slot vacated by RemoveAt keeps
// its last value (a smart pointer keeps its reference) until it is
// overwritten, the array grows, is assigned or is destroyed.
//
// Misuse is reported through the non-fatal check reporters with this header
// as source file, and the operation answers a neutral value.
#include <climits>
#include <cstdint>
#include <new>
#include <utility>

#include "ZEMQUVCheck.h"

// Largest capacity an array of T may reach. Specialise it for an element type
// whose arrays must stay smaller; the default is the largest 32-bit size.
template <class T> inline constexpr int ZEMQUVArrayMaxCapacity = INT_MAX;

// Capacity wanted to append one element to an array of i_length elements
// allocated with i_capacity: i_capacity when it already has room, else
// Needed = i_length + 1 when Needed < 2, otherwise 2 x Needed (1, 4, 10, 22,
// 46, ...). Computed in 64 bits and clamped to i_maxCapacity, so that a huge
// array never wraps round to a small or negative size; a result not greater
// than i_length means the array cannot grow any more.
constexpr int ZEMQUVArrayGrownCapacity(int i_length, int i_capacity, int i_maxCapacity = INT_MAX)
{
  const std::int64_t needed = static_cast<std::int64_t>(i_length) + 1;
  if (needed <= i_capacity) return i_capacity;
  std::int64_t grown = needed < 2 ? needed : 2 * needed;
  if (grown > i_maxCapacity) grown = i_maxCapacity;
  return static_cast<int>(grown);
}

template <class T> class ZEMQUVConstArray
{
public:
  typedef T ValueType;

  // i_capacity 0: empty, no storage. Positive: that many elements allocated,
  // none in use. Negative: reported, the array stays empty.
  explicit ZEMQUVConstArray(int i_capacity = 0)
  {
    if (i_capacity < 0) {
      ReportCapacity();
      return;
    }
    if (i_capacity > 0) Reserve(i_capacity);
  }

  // The copy takes the source's capacity and length, in fresh storage; the
  // default element is never copied.
  ZEMQUVConstArray(const ZEMQUVConstArray& i_other) { CopyFrom(i_other); }

  // The target takes over the source's storage; the source is left empty.
  ZEMQUVConstArray(ZEMQUVConstArray&& i_other) noexcept
      : _pArray(std::exchange(i_other._pArray, nullptr)), _length(std::exchange(i_other._length, 0)),
        _capacity(std::exchange(i_other._capacity, 0))
  {
  }

  ~ZEMQUVConstArray() { delete[] _pArray; }

  // The old storage is destroyed first, then the source's capacity is
  // allocated and its elements assigned. Self-assignment does nothing.
  ZEMQUVConstArray& operator=(const ZEMQUVConstArray& i_other)
  {
    if (this == &i_other) return *this;
    FreeStorage();
    CopyFrom(i_other);
    return *this;
  }

  ZEMQUVConstArray& operator=(ZEMQUVConstArray&& i_other) noexcept
  {
    if (this == &i_other) return *this;
    FreeStorage();
    _pArray = std::exchange(i_other._pArray, nullptr);
    _length = std::exchange(i_other._length, 0);
    _capacity = std::exchange(i_other._capacity, 0);
    return *this;
  }

  int GetLength() const { return _length; }
  int GetCapacity() const { return _capacity; }

  // The element at i_index; for an index outside 0 .. GetLength()-1 a report
  // and the array's default element, freshly reset to a default-constructed
  // value (so a caller that wrote through an earlier bad read changes nothing).
  const T& operator[](int i_index) const
  {
    if (i_index >= 0 && i_index < _length) return _pArray[i_index];
    return BadIndex();
  }

  // The elements in use, for range loops.
  const T* begin() const { return _pArray; }
  const T* end() const { return _pArray + _length; }

protected:
  T& At(int i_index)
  {
    if (i_index >= 0 && i_index < _length) return _pArray[i_index];
    return BadIndex();
  }

  // Grows when needed and assigns i_value into slot _length. When the array
  // cannot grow (largest size reached, storage allocation failed) the failure
  // is reported by the growth step and the element is dropped: nothing is
  // written past the storage.
  void Append(const T& i_value)
  {
    if (_length >= _capacity) {
      // i_value may be one of this array's own elements: it is copied into
      // the new block before the old block is destroyed.
      Reallocate(ZEMQUVArrayGrownCapacity(_length, _capacity, ZEMQUVArrayMaxCapacity<T>), &i_value);
      return;
    }
    _pArray[_length] = i_value;
    ++_length;
  }

  // Later elements move one slot down by assignment; the vacated last slot
  // keeps its value. A bad index is reported and changes nothing.
  void RemoveAt(int i_index)
  {
    if (!(i_index >= 0 && i_index < _length)) {
      Check_TRUE_Failed__("(i_index >=0 && i_index < _length)", __FILE__, __LINE__);
      return;
    }
    for (int i = i_index + 1; i < _length; ++i)
      _pArray[i - 1] = _pArray[i];
    --_length;
  }

  // Reallocates to i_capacity elements (the growth step, also usable to
  // shrink down to just above the length). A capacity not greater than the
  // length is reported and the storage kept.
  void Reserve(int i_capacity) { Reallocate(i_capacity, nullptr); }

  // Destroys the storage: length and capacity become 0.
  void RemoveAll() { FreeStorage(); }

private:
  static void ReportCapacity() { Check_TRUE_Failed__("i_capacity > _length", __FILE__, __LINE__); }

  T& BadIndex() const
  {
    Check_TRUE_Failed__("(i_index>=0 && i_index<_length)", __FILE__, __LINE__);
    _default = T();
    return _default;
  }

  static T* Allocate(int i_capacity)
  {
    T* pNewArray = new (std::nothrow) T[static_cast<std::size_t>(i_capacity)]();
    if (!pNewArray) Check_Pointer_Failed__("plNewArray", __FILE__, __LINE__);
    return pNewArray;
  }

  // New block of i_capacity elements holding the old ones in order and, when
  // i_pAppended is given, that value after them. On any failure the array is
  // left as it was.
  void Reallocate(int i_capacity, const T* i_pAppended)
  {
    if (i_capacity > ZEMQUVArrayMaxCapacity<T>) i_capacity = ZEMQUVArrayMaxCapacity<T>;
    if (i_capacity <= _length) {
      ReportCapacity();
      return;
    }
    T* pNewArray = Allocate(i_capacity);
    if (!pNewArray) return;
    for (int i = 0; i < _length; ++i)
      pNewArray[i] = _pArray[i];
    if (i_pAppended) pNewArray[_length] = *i_pAppended;
    delete[] _pArray;
    _pArray = pNewArray;
    _capacity = i_capacity;
    if (i_pAppended) ++_length;
  }

  void CopyFrom(const ZEMQUVConstArray& i_other)
  {
    if (i_other._capacity <= 0) return;
    T* pNewArray = Allocate(i_other._capacity);
    if (!pNewArray) return;
    for (int i = 0; i < i_other._length; ++i)
      pNewArray[i] = i_other._pArray[i];
    _pArray = pNewArray;
    _length = i_other._length;
    _capacity = i_other._capacity;
  }

  void FreeStorage()
  {
    delete[] _pArray;
    _pArray = nullptr;
    _length = 0;
    _capacity = 0;
  }

  mutable T _default{};
  T* _pArray = nullptr;
  int _length = 0;
  int _capacity = 0;
};
