#pragma once
// Reads a property of an object (the implementation object of an introspectable).
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVPropertyTypes.h"
#include "ZEMQUVRefCounted.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVPropertyGetter : public ZEMQUVRefCounted
{
public:
  ZEMQUVPropertyGetter() = default;
  ~ZEMQUVPropertyGetter() override;
  virtual ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation) = 0;
  // Unboxed reads; the defaults answer 0 and "".
  virtual int Get_int(ZEMBaseUnknown* i_pImplementation);
  virtual ZEMUnicodeString Get_ZEMUnicodeString(ZEMBaseUnknown* i_pImplementation);
  virtual ZEMQUVPropertyTypeCode GetPropertyType();
};
