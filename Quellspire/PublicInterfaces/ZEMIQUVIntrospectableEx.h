/*
 * Describes the properties of an object beyond their current values: minimum, maximum, step and
 * possible values, each looked up by property name. Limits and possible values are passed as
 * components, whereas the step is a plain double.
 */
#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMCollections.h"
#include "ZEMUnicodeString.h"

class ZEMQUVPropertyDescriptorEx;

ExportedByBrannox extern const IID IID_ZEMIQUVIntrospectableEx;

class ExportedByBrannox ZEMIQUVIntrospectableEx : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVIntrospectableEx, ExportedByBrannox)
public:
  // Extended description of the properties of one introspectable object.
  // Results of type HRESULT are 0 for success and 0x80004005 for failure.
  virtual ZEMQUVPropertyDescriptorEx* GetPropertyDescriptorEx(const ZEMUnicodeString& i_name) = 0;
  virtual HRESULT SetMinimumValue(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) = 0;
  virtual ZEMBaseUnknown_var GetMinimumValue(const ZEMUnicodeString& i_name) = 0;
  virtual HRESULT SetMaximumValue(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) = 0;
  virtual ZEMBaseUnknown_var GetMaximumValue(const ZEMUnicodeString& i_name) = 0;
  virtual HRESULT SetSingleStepValue(const ZEMUnicodeString& i_name, double i_step) = 0;
  // The answer is a bare double, so unlike the setter it has no separate result code.
  virtual double GetSingleStepValue(const ZEMUnicodeString& i_name) = 0;
  virtual HRESULT SetPossibleValues(const ZEMUnicodeString& i_name, const ZEMListValZEMBaseUnknown_var& i_values,
                                    unsigned char i_exhaustive) = 0;
  // The list comes back by reference, so copy it if it must outlast its owner. o_exhaustive needs
  // an unsigned char variable, since a bool does not bind to this reference.
  virtual const ZEMListValZEMBaseUnknown_var& GetPossibleValues(const ZEMUnicodeString& i_name,
                                                                unsigned char& o_exhaustive) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVIntrospectableEx> ZEMIQUVIntrospectableEx_var;
