#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"


ExportedByBrannox extern const IID IID_ZEMIQUVPresenter;

class ExportedByBrannox ZEMIQUVPresenter : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVPresenter, ExportedByBrannox)
public:
  // An object with a single child.
  virtual void SetChild(ZEMBaseUnknown_var i_child) = 0;
  virtual ZEMBaseUnknown_var GetChild() = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVPresenter> ZEMIQUVPresenter_var;
