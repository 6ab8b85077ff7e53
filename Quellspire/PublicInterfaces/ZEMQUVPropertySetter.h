#pragma once
// Writes a property of an object (the implementation object of an introspectable).
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVPropertyTypes.h"
#include "ZEMQUVRefCounted.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVPropertySetter : public ZEMQUVRefCounted
{
public:
  ZEMQUVPropertySetter() = default;
  ~ZEMQUVPropertySetter() override;
  virtual void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value) = 0;
  // Unboxed writes; the defaults do nothing.
  virtual void Set_int(ZEMBaseUnknown* i_pImplementation, int i_value);
  virtual void Set_ZEMUnicodeString(ZEMBaseUnknown* i_pImplementation, const ZEMUnicodeString& i_value);
  virtual ZEMQUVPropertyTypeCode GetPropertyType();
};
