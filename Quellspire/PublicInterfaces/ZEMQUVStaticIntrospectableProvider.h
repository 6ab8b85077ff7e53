#pragma once
// The library's introspectable provider: a component that hands out one
// introspectable object fixed at construction. It also makes the default
// tooltip data block, which declares every tooltip property of the dialog
// framework with its default value.
#include "ExportedByBrannox.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVIntrospectableProvider.h"

class ZEMQUVDataBlock;

class ExportedByBrannox ZEMQUVStaticIntrospectableProvider : public ZEMIQUVIntrospectableProvider
{
  ZEM_DECLARE_CLASS(ZEMQUVStaticIntrospectableProvider)
public:
  // Keeps the introspectable with a reference of its own.
  explicit ZEMQUVStaticIntrospectableProvider(ZEMIQUVIntrospectable_var i_spIntrospectable);
  ~ZEMQUVStaticIntrospectableProvider() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // The kept introspectable, with a reference for the caller.
  ZEMIQUVIntrospectable_var GetIntrospectable() override;

  // A new data block holding the default value of every tooltip property;
  // every block shares one process-wide factory and its meta-class. The
  // caller owns the block; null (reported) when it cannot be made.
  static ZEMQUVDataBlock* InstantiateDataBlockWithAllJUQTooltipProperties();

private:
  ZEMIQUVIntrospectable_var _spIntrospectable;
};

// Creation function of the provider's answer to ZEMIQUVIntrospectableProvider:
// the provider itself.
ExportedByBrannoxC ZEMBaseUnknown*
CreateBOAZEMIQUVIntrospectableProviderZEMQUVStaticIntrospectableProvider(ZEMBaseUnknown* i_pImpl,
                                                                         ZEMBaseUnknown* i_pSecond);
