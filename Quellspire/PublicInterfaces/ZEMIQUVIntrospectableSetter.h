#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVIntrospectable.h"


ExportedByBrannox extern const IID IID_ZEMIQUVIntrospectableSetter;

class ExportedByBrannox ZEMIQUVIntrospectableSetter : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVIntrospectableSetter, ExportedByBrannox)
public:
  // Gives the object the introspectable object it works on.
  virtual void SetIntrospectable(const ZEMIQUVIntrospectable_var& i_introspectable) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVIntrospectableSetter> ZEMIQUVIntrospectableSetter_var;
