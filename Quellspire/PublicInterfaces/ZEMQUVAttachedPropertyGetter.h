#pragma once
// Reads a property that an owner class attaches to another object.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVPropertyTypes.h"
#include "ZEMQUVRefCounted.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVAttachedPropertyGetter : public ZEMQUVRefCounted
{
public:
  ZEMQUVAttachedPropertyGetter() = default;
  ~ZEMQUVAttachedPropertyGetter() override;
  // i_pImplementation: the instance of the owner class; i_attachedTo: the object the property is attached to.
  virtual ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo) = 0;
  virtual int Get_int(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo);
  virtual ZEMUnicodeString Get_ZEMUnicodeString(ZEMBaseUnknown* i_pImplementation,
                                                const ZEMBaseUnknown_var& i_attachedTo);
  virtual ZEMQUVPropertyTypeCode GetPropertyType();
};
