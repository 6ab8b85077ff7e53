#pragma once
// The property trigger: it watches one property of its object and, at every
// change of it, starts its actions when the new value equals its triggering
// value and stops them otherwise.
#include "ZEMQUVTriggerBase.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVTrigger : public ZEMQUVTriggerBase
{
  ZEM_DECLARE_CLASS(ZEMQUVTrigger)
public:
  ZEMQUVTrigger() = default;
  ~ZEMQUVTrigger() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void SetProperty(const ZEMUnicodeString& i_name) { _property = i_name; }
  const ZEMUnicodeString& GetProperty() const { return _property; }
  // Holds one reference on the value (null allowed).
  void SetTriggeringValue(ZEMBaseUnknown* i_pValue);
  ZEMBaseUnknown* GetTriggeringValue() const { return _pTriggeringValue; }

  void ReactOnPropertyChange(const ZEMIQUVValues_var& i_value) override;

private:
  ZEMUnicodeString _property;
  ZEMBaseUnknown* _pTriggeringValue = nullptr;
};
