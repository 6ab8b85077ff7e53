#pragma once
// Growable array of the UI core used for lists that a function fills for its
// caller. Same layout and rules as ZEMQUVArray (see ZEMQUVConstArray).
#include "ZEMQUVArray.h"

template <class T> class ZEMQUVDynArray : public ZEMQUVArray<T>
{
public:
  explicit ZEMQUVDynArray(int i_capacity = 0) : ZEMQUVArray<T>(i_capacity) {}
  ZEMQUVDynArray(const ZEMQUVDynArray&) = default;
  ZEMQUVDynArray(ZEMQUVDynArray&&) noexcept = default;
  ZEMQUVDynArray& operator=(const ZEMQUVDynArray&) = default;
  ZEMQUVDynArray& operator=(ZEMQUVDynArray&&) noexcept = default;
  ~ZEMQUVDynArray() = default;
};
