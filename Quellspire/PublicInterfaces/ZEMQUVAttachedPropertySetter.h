#pragma once
// Writes a property that an owner class attaches to another object.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVPropertyTypes.h"
#include "ZEMQUVRefCounted.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVAttachedPropertySetter : public ZEMQUVRefCounted
{
public:
  ZEMQUVAttachedPropertySetter() = default;
  ~ZEMQUVAttachedPropertySetter() override;
  virtual void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo,
                   const ZEMBaseUnknown_var& i_value) = 0;
  virtual void Set_int(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo, int i_value);
  virtual void Set_ZEMUnicodeString(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo,
                                    const ZEMUnicodeString& i_value);
  virtual ZEMQUVPropertyTypeCode GetPropertyType();
};
