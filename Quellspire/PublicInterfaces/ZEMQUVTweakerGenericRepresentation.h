#pragma once
// The library's generic tweaker: its read-only view uses the style sheet
// "basicDataBlocks.quvstyle", and its value type is set from outside.
#include "ZEMQUVTweaker.h"

class ExportedByBrannox ZEMQUVTweakerGenericRepresentation : public ZEMQUVTweaker
{
  ZEM_DECLARE_CLASS(ZEMQUVTweakerGenericRepresentation)
public:
  ZEMQUVTweakerGenericRepresentation();
  ~ZEMQUVTweakerGenericRepresentation() override;
  static ZEMBaseUnknown* CreateItself();

  // Sets the value type and its first value; allowed once (a second call is
  // reported and changes nothing).
  void SetValueType(const ZEMUnicodeString& i_type, const ZEMBaseUnknown_var& i_spValue)
  {
    _SetValueType(i_type, i_spValue);
  }
};
