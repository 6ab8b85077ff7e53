#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVIntrospectable.h"


ExportedByBrannox extern const IID IID_ZEMIQUVIntrospectableProvider;

class ExportedByBrannox ZEMIQUVIntrospectableProvider : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVIntrospectableProvider, ExportedByBrannox)
public:
  // Hands out an introspectable object.
  virtual ZEMIQUVIntrospectable_var GetIntrospectable() = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVIntrospectableProvider> ZEMIQUVIntrospectableProvider_var;
