#pragma once
// The two ends of a binding: a read end (the source object, its getter) and
// write ends (target objects, their setters). Records hold their objects by
// weak reference (never keeping them alive) and share their accessors, one
// reference each; they are copied freely by value.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVAttachedPropertyGetter.h"
#include "ZEMQUVAttachedPropertySetter.h"
#include "ZEMQUVDynArray.h"
#include "ZEMQUVPropertyGetter.h"
#include "ZEMQUVPropertySetter.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMQUVIntrospectableAdapter;

// The read end. For an attached property the source is the instance of the
// declaring class and the source child the object the property is attached to.
class ExportedByBrannox ZEMQUVObjectGet
{
public:
  ZEMQUVObjectGet() = default;
  // Takes the components' weak references and shares the accessors.
  ZEMQUVObjectGet(ZEMBaseUnknown* i_pSource, ZEMBaseUnknown* i_pSourceChild, ZEMQUVPropertyGetter* i_pGetter,
                  ZEMQUVAttachedPropertyGetter* i_pAttachedGetter, const ZEMUnicodeString& i_propertyName);
  ZEMQUVObjectGet(const ZEMQUVObjectGet& i_other);
  ZEMQUVObjectGet& operator=(const ZEMQUVObjectGet& i_other);
  virtual ~ZEMQUVObjectGet();

  ZEMSysWeakRef* _pSourceChild = nullptr;
  ZEMSysWeakRef* _pSource = nullptr;
  ZEMQUVPropertyGetter* _pGetter = nullptr;
  ZEMQUVAttachedPropertyGetter* _pAttachedGetter = nullptr;
  ZEMUnicodeString _propertyName;
};

// The write end.
class ExportedByBrannox ZEMQUVObjectSet
{
public:
  ZEMQUVObjectSet() = default;
  ZEMQUVObjectSet(ZEMBaseUnknown* i_pTarget, ZEMBaseUnknown* i_pTargetChild, ZEMQUVPropertySetter* i_pSetter,
                  ZEMQUVAttachedPropertySetter* i_pAttachedSetter, const ZEMUnicodeString& i_propertyName);
  ZEMQUVObjectSet(const ZEMQUVObjectSet& i_other);
  ZEMQUVObjectSet& operator=(const ZEMQUVObjectSet& i_other);
  virtual ~ZEMQUVObjectSet();

  ZEMSysWeakRef* _pTarget = nullptr;
  ZEMSysWeakRef* _pTargetChild = nullptr;
  ZEMQUVPropertySetter* _pSetter = nullptr;
  ZEMQUVAttachedPropertySetter* _pAttachedSetter = nullptr;
  ZEMUnicodeString _propertyName;
};

class ExportedByBrannox ZEMQUVBindingTargetData : public ZEMQUVObjectSet
{
public:
  ZEMQUVBindingTargetData() = default;
  explicit ZEMQUVBindingTargetData(const ZEMQUVObjectSet& i_set) : ZEMQUVObjectSet(i_set) {}
  ZEMQUVBindingTargetData(const ZEMQUVBindingTargetData&) = default;
  ZEMQUVBindingTargetData& operator=(const ZEMQUVBindingTargetData&) = default;
  ~ZEMQUVBindingTargetData() override = default;

  // Same target, setter, target child, attached setter and property name.
  bool operator==(const ZEMQUVBindingTargetData& i_other) const;
  bool operator!=(const ZEMQUVBindingTargetData& i_other) const { return !(*this == i_other); }

  // The target weak reference exists and its object is alive.
  int IsTargetValid() const;
  ZEMBaseUnknown* GetTarget() const;
  ZEMBaseUnknown* GetTargetChild() const;
  const ZEMUnicodeString& GetTargetPropertyName() const { return _propertyName; }

private:
  friend class ZEMQUVIntrospectableAdapter;
  ZEMQUVPropertyTypeCode GetPropertyType() const;
  void Set(const ZEMBaseUnknown_var& i_value);
  void Set_int(int i_value);
  void Set_ZEMUnicodeString(const ZEMUnicodeString& i_value);
};

class ExportedByBrannox ZEMQUVBindingSourceData : public ZEMQUVObjectGet
{
public:
  // Shares the read end's fields; no target yet, room for one.
  explicit ZEMQUVBindingSourceData(const ZEMQUVObjectGet& i_get);
  ZEMQUVBindingSourceData(const ZEMQUVBindingSourceData&) = default;
  ZEMQUVBindingSourceData& operator=(const ZEMQUVBindingSourceData&) = default;
  ~ZEMQUVBindingSourceData() override = default;

  // Different source, getter, source child or attached getter, or a target
  // that differs from the target at the same index of the other record (the
  // property names are not compared; only the targets both records have are).
  bool operator!=(const ZEMQUVBindingSourceData& i_other) const;

  ZEMBaseUnknown* GetSource() const;
  ZEMBaseUnknown* GetSourceChild() const;
  const ZEMUnicodeString& GetSourcePropertyName() const { return _propertyName; }
  const ZEMQUVDynArray<ZEMQUVBindingTargetData>& GetTargets() const { return _targets; }

private:
  friend class ZEMQUVIntrospectableAdapter;
  ZEMQUVDynArray<ZEMQUVBindingTargetData>& GetTargetsList() { return _targets; }
  const ZEMQUVObjectGet& GetGetObject() const { return *this; }
  ZEMQUVPropertyTypeCode GetPropertyType() const;
  ZEMBaseUnknown_var Get() const;
  int Get_int() const;
  ZEMUnicodeString Get_ZEMUnicodeString() const;

  ZEMQUVDynArray<ZEMQUVBindingTargetData> _targets;
};
