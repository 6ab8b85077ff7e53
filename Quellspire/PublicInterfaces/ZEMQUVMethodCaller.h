#pragma once
// Calls a method of an object (the implementation object of an introspectable).
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVRefCounted.h"

class ExportedByBrannox ZEMQUVMethodCaller : public ZEMQUVRefCounted
{
public:
  ZEMQUVMethodCaller() = default;
  ~ZEMQUVMethodCaller() override;
  virtual ZEMBaseUnknown_var Call(ZEMBaseUnknown* i_pImplementation) = 0;
};
