#pragma once
// A trigger action that writes a value into a named property of a target
// object, through the target's introspection interface. Target and attached
// property owner are held by weak reference. A value given as text is
// converted to the target property's type as soon as target, property and
// value are all known.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVTriggerAction.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVSetter : public ZEMQUVTriggerAction
{
  ZEM_DECLARE_CLASS(ZEMQUVSetter)
public:
  ZEMQUVSetter() = default;
  ~ZEMQUVSetter() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void SetProperty(const ZEMUnicodeString& i_name);
  const ZEMUnicodeString& GetProperty() const { return _property; }
  // Another object than the one held: stored, converted, and written at once
  // while the action is current.
  void SetValue(const ZEMBaseUnknown_var& i_value);
  const ZEMBaseUnknown_var& GetValue() const { return _value; }
  void SetTarget(ZEMBaseUnknown* i_pTarget);
  // The owner of an attached property: the setter then writes that owner's
  // attached property on the target.
  void SetIndex(ZEMBaseUnknown* i_pOwner);
  // Writes a value to the target (nothing when the target is gone or not introspectable).
  void SetValueToTarget(const ZEMBaseUnknown_var& i_value);

  // Writes Value; answers true in every case.
  bool Start() override;

private:
  void ReinterpretValue();

  ZEMUnicodeString _property;
  ZEMSysWeakRef* _pTarget = nullptr;
  ZEMSysWeakRef* _pIndex = nullptr;
  ZEMBaseUnknown_var _value;
};
