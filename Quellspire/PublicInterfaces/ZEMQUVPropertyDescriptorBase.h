#pragma once
// What every property-like entry of a meta-class carries: its names, type,
// texts for editors, value-type flag, UI priority and access.
#include "ExportedByBrannox.h"
#include "ZEMQUVDescriptorBase.h"
#include "ZEMQUVPropertyTypes.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVPropertyDescriptorBase : public ZEMQUVDescriptorBase
{
public:
  typedef ZEMQUVPropertyTypeCode Type;
  typedef ZEMQUVPropertyAccess Access;
  static constexpr Access ReadWrite = ZEMQUVReadWrite;
  static constexpr Access ReadOnly = ZEMQUVReadOnly;

  // An empty descriptor of that kind: every text empty, flags and priority 0, read-write.
  explicit ZEMQUVPropertyDescriptorBase(IntrospectableEntryType i_entryType);
  ZEMQUVPropertyDescriptorBase(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declarativeName,
                               const ZEMUnicodeString& i_type, Access i_access, const ZEMUnicodeString& i_className,
                               const ZEMUnicodeString& i_tweakType, const ZEMUnicodeString& i_category,
                               const ZEMUnicodeString& i_description, int i_valueTypeFlag, int i_uiPriority,
                               IntrospectableEntryType i_entryType);
  ZEMQUVPropertyDescriptorBase(const ZEMQUVPropertyDescriptorBase& i_other);
  ZEMQUVPropertyDescriptorBase& operator=(const ZEMQUVPropertyDescriptorBase& i_other);
  ~ZEMQUVPropertyDescriptorBase() override;

  const ZEMUnicodeString& GetName() const { return _name; }
  const ZEMUnicodeString& GetDeclarativeName() const { return _declarativeName; }
  const ZEMUnicodeString& GetClassNameW() const { return _className; }
  const ZEMUnicodeString& GetType() const { return _type; }
  const ZEMUnicodeString& GetDecription() const { return _description; }
  const ZEMUnicodeString& GetCategory() const { return _category; }
  const ZEMUnicodeString& GetTweakType() const { return _tweakType; }
  int GetValueTypeFlag() const { return _valueTypeFlag; }
  int GetUIPriority() const { return _uiPriority; }
  Access GetAccess() const { return _access; }
  // The type code of the type name: an exact match of the whole name.
  Type GetPropertyType() const;

private:
  ZEMUnicodeString _name;
  ZEMUnicodeString _declarativeName;
  ZEMUnicodeString _className;
  ZEMUnicodeString _type;
  ZEMUnicodeString _description;
  ZEMUnicodeString _category;
  ZEMUnicodeString _tweakType;
  int _valueTypeFlag = 0;
  int _uiPriority = 0;
  Access _access = ZEMQUVReadWrite;
};
