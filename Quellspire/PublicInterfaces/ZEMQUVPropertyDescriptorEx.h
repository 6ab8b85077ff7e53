#pragma once
// What one introspectable object says about one of its properties beyond its
// meta-class: a minimum and a maximum value, a single step, a list of
// possible values and whether that list is exhaustive. The descriptor is an
// introspectable object itself ("MinimumValue", "MaximumValue",
// "SingleStepValue", "PossibleValues", "ExhaustiveListFlag"): every change of
// one of them goes through its adapter's change dispatch, so it can be bound
// and observed.
//
// Results of type HRESULT are 0 for success (no change included) and
// 0x80004005 for a refusal.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMCollections.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ZEMQUVMetaClass;
class ZEMQUVPropertyDescriptor;

class ExportedByBrannox ZEMQUVPropertyDescriptorEx : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVPropertyDescriptorEx)
public:
  // A null meta-class or an empty name is reported; the object is built all
  // the same (it then refuses every bound, step and list).
  ZEMQUVPropertyDescriptorEx(const ZEMQUVMetaClass* i_pQUVMetaClass, const ZEMUnicodeString& i_propertyName);
  ~ZEMQUVPropertyDescriptorEx() override;
  // Descriptors are made by ZEMQUVIntrospectableExImpl only.
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // The meta-class's descriptor of the property; without meta-class,
  // reported, a process-wide empty descriptor.
  const ZEMQUVPropertyDescriptor& GetPropertyDescriptor() const;
  const ZEMUnicodeString& GetPropertyName() const { return _propertyName; }

  const ZEMBaseUnknown_var& GetMinimumValue() const { return _spMinimumValue; }
  const ZEMBaseUnknown_var& GetMaximumValue() const { return _spMaximumValue; }
  double GetSingleStepValue() const { return _singleStepValue; }
  unsigned char GetExhaustiveListFlag() const { return _exhaustiveListFlag; }
  // The stored list, or a process-wide empty list while none was stored;
  // the reference stays valid as long as the descriptor lives.
  const ZEMListValZEMBaseUnknown_var& GetPossibleValues() const;

  // A null bound is accepted and clears it; a value that does not fit the
  // property is refused.
  HRESULT SetMinimumValue(const ZEMBaseUnknown_var& i_value);
  HRESULT SetMaximumValue(const ZEMBaseUnknown_var& i_value);
  // Only a finite step greater than 0 is accepted.
  HRESULT SetSingleStepValue(double i_step);
  // Every item must fit the property; an empty list removes the stored one.
  HRESULT SetPossibleValues(const ZEMListValZEMBaseUnknown_var& i_values);
  void SetExhaustiveListFlag(unsigned char i_flag);

private:
  HRESULT SetBound(ZEMBaseUnknown_var& io_bound, const ZEMBaseUnknown_var& i_value, const char* i_rowName);
  // Hands the change of a row to the descriptor's own adapter.
  void Announce(const char* i_rowName);

  const ZEMQUVMetaClass* _pQUVMetaClass;
  ZEMUnicodeString _propertyName;
  ZEMBaseUnknown_var _spMinimumValue;
  ZEMBaseUnknown_var _spMaximumValue;
  double _singleStepValue = 1.0;
  ZEMListValZEMBaseUnknown_var* _pPossibleValues = nullptr; // made by the first non-empty list
  unsigned char _exhaustiveListFlag = 1;
};
