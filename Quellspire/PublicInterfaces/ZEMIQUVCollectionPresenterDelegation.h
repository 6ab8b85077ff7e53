#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"


ExportedByBrannox extern const IID IID_ZEMIQUVCollectionPresenterDelegation;

class ExportedByBrannox ZEMIQUVCollectionPresenterDelegation : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVCollectionPresenterDelegation, ExportedByBrannox)
public:
  // The object whose collection and presenter content stands for this
  // object's own when a walk descends into its children.
  virtual ZEMBaseUnknown_var GetDelegationObject() = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVCollectionPresenterDelegation> ZEMIQUVCollectionPresenterDelegation_var;
