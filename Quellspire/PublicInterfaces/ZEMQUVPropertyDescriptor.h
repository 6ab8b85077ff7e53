#pragma once
// The property entry of a meta-class, with its shared getter and setter (the
// setter is null when the property cannot be written through introspection).
// The descriptor holds one reference on each accessor.
#include "ZEMQUVPropertyGetter.h"
#include "ZEMQUVPropertySetter.h"
#include "ZEMQUVPropertyDescriptorBase.h"

class ExportedByBrannox ZEMQUVPropertyDescriptor : public ZEMQUVPropertyDescriptorBase
{
public:
  ZEMQUVPropertyDescriptor();
  // Adopts the caller's reference on each accessor.
  ZEMQUVPropertyDescriptor(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declarativeName, const ZEMUnicodeString& i_type,
       Access i_access, const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
       const ZEMUnicodeString& i_category, const ZEMUnicodeString& i_description, int i_valueTypeFlag,
       int i_uiPriority, ZEMQUVPropertyGetter* i_pGetter, ZEMQUVPropertySetter* i_pSetter);
  // Without declarative name: declarative name "", UI priority 1.
  ZEMQUVPropertyDescriptor(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
       const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType, const ZEMUnicodeString& i_category,
       const ZEMUnicodeString& i_description, int i_valueTypeFlag, ZEMQUVPropertyGetter* i_pGetter, ZEMQUVPropertySetter* i_pSetter);
  ZEMQUVPropertyDescriptor(const ZEMQUVPropertyDescriptor& i_other);
  ZEMQUVPropertyDescriptor& operator=(const ZEMQUVPropertyDescriptor& i_other);
  ~ZEMQUVPropertyDescriptor() override;

  ZEMQUVPropertyGetter* GetGetterPropertyObject() const { return _pGetter; }
  ZEMQUVPropertySetter* GetSetterPropertyObject() const { return _pSetter; }

private:
  ZEMQUVPropertyGetter* _pGetter = nullptr;
  ZEMQUVPropertySetter* _pSetter = nullptr;
};
