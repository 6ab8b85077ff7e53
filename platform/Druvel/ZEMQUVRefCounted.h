#pragma once
// Base of shared objects that are not components: an intrusive count,
// deleted when it drops to zero. Born with a count of 1.
#include <cstdint>
#include "ExportedByDruvel.h"

class ExportedByDruvel ZEMQUVRefCounted
{
public:
  ZEMQUVRefCounted() = default;
  ZEMQUVRefCounted(const ZEMQUVRefCounted&) : _cRef(1) {}
  ZEMQUVRefCounted& operator=(const ZEMQUVRefCounted&) { return *this; }
  virtual ~ZEMQUVRefCounted() = default;

  std::uint32_t AddRef() { return ++_cRef; }
  std::uint32_t Release()
  {
    std::uint32_t n = --_cRef;
    if (n == 0) delete this;
    return n;
  }
  std::uint32_t GetRefCount() const { return _cRef; }

private:
  std::uint32_t _cRef = 1;
};
