#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMUnicodeString.h"


ExportedByBrannox extern const IID IID_ZEMIQUVValueAsString;

class ExportedByBrannox ZEMIQUVValueAsString : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVValueAsString, ExportedByBrannox)
public:
  // The object's value as text, and back.
  virtual ZEMUnicodeString GetValueAsString() = 0;
  virtual HRESULT SetValueFromString(const ZEMUnicodeString& i_text) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVValueAsString> ZEMIQUVValueAsString_var;
