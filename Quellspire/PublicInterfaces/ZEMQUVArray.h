#pragma once
// Growable array of the UI core. It shares the layout and rules of
// ZEMQUVConstArray (see there) and is passed wherever a ZEMQUVConstArray is
// expected; this form adds the operations that change it.
#include "ZEMQUVConstArray.h"

template <class T> class ZEMQUVArray : public ZEMQUVConstArray<T>
{
  typedef ZEMQUVConstArray<T> Base;

public:
  explicit ZEMQUVArray(int i_capacity = 0) : Base(i_capacity) {}
  ZEMQUVArray(const ZEMQUVArray&) = default;
  ZEMQUVArray(ZEMQUVArray&&) noexcept = default;
  ZEMQUVArray& operator=(const ZEMQUVArray&) = default;
  ZEMQUVArray& operator=(ZEMQUVArray&&) noexcept = default;
  ~ZEMQUVArray() = default;

  using Base::operator[];
  // The element at i_index, or (reported) the reset default element.
  T& operator[](int i_index) { return Base::At(i_index); }

  T* begin() { return const_cast<T*>(Base::begin()); }
  T* end() { return const_cast<T*>(Base::end()); }
  using Base::begin;
  using Base::end;

  using Base::Append;
  using Base::RemoveAll;
  using Base::RemoveAt;
  using Base::Reserve;
};
