#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMString.h"


ExportedByBrannox extern const IID IID_ZEMIQUVResource;

class ExportedByBrannox ZEMIQUVResource : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVResource, ExportedByBrannox)
public:
  // The file name of the object's resource catalog, null when it has none.
  virtual char* GetResourceFilename(int i_reserved) = 0;
  // The object's resource identifier.
  virtual const ZEMString& GetResourceID() = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVResource> ZEMIQUVResource_var;
