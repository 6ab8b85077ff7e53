#pragma once
// An animation of a "ZEMMathPoint2Df" value.
#include "ExportedByBrannox.h"
#include "ZEMMathPoint2Df.h"
#include "ZEMQUVAnimationTimeline.h"

class ExportedByBrannox ZEMQUVPoint2DfAnimation : public ZEMQUVAnimationTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVPoint2DfAnimation)
public:
  ZEMQUVPoint2DfAnimation() = default;
  ~ZEMQUVPoint2DfAnimation() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void UpdateCurrentValue() override;

  void SetFrom(const ZEMMathPoint2Df& i_value);
  void SetTo(const ZEMMathPoint2Df& i_value);
};
