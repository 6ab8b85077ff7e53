#pragma once
// The attached property entry of a meta-class, with its shared getter and setter (the
// setter is null when the property cannot be written through introspection).
// The descriptor holds one reference on each accessor.
#include "ZEMQUVAttachedPropertyGetter.h"
#include "ZEMQUVAttachedPropertySetter.h"
#include "ZEMQUVPropertyDescriptorBase.h"

class ExportedByBrannox ZEMQUVAttachedPropertyDescriptor : public ZEMQUVPropertyDescriptorBase
{
public:
  ZEMQUVAttachedPropertyDescriptor();
  // Adopts the caller's reference on each accessor.
  ZEMQUVAttachedPropertyDescriptor(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declarativeName, const ZEMUnicodeString& i_type,
       Access i_access, const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
       const ZEMUnicodeString& i_category, const ZEMUnicodeString& i_description, int i_valueTypeFlag,
       int i_uiPriority, ZEMQUVAttachedPropertyGetter* i_pGetter, ZEMQUVAttachedPropertySetter* i_pSetter);
  ZEMQUVAttachedPropertyDescriptor(const ZEMQUVAttachedPropertyDescriptor& i_other);
  ZEMQUVAttachedPropertyDescriptor& operator=(const ZEMQUVAttachedPropertyDescriptor& i_other);
  ~ZEMQUVAttachedPropertyDescriptor() override;

  ZEMQUVAttachedPropertyGetter* GetGetterPropertyObject() const { return _pGetter; }
  ZEMQUVAttachedPropertySetter* GetSetterPropertyObject() const { return _pSetter; }

private:
  ZEMQUVAttachedPropertyGetter* _pGetter = nullptr;
  ZEMQUVAttachedPropertySetter* _pSetter = nullptr;
};
