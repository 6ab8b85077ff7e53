#pragma once
// An animation of a "float" value.
#include "ExportedByBrannox.h"

#include "ZEMQUVAnimationTimeline.h"

class ExportedByBrannox ZEMQUVFloatAnimation : public ZEMQUVAnimationTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVFloatAnimation)
public:
  ZEMQUVFloatAnimation() = default;
  ~ZEMQUVFloatAnimation() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void UpdateCurrentValue() override;

  // The typed accessors box the value (SetFrom_float marks the start value as given).
  void SetFrom_float(float i_value);
  void SetTo_float(float i_value);
  // 0 when the value is no float box.
  float GetFrom_float() const;
  float GetTo_float() const;
};
