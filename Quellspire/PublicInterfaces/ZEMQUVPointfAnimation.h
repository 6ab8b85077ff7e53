#pragma once
// An animation of a "ZEMMathPointf" value.
#include "ExportedByBrannox.h"
#include "ZEMMathPointf.h"
#include "ZEMQUVAnimationTimeline.h"

class ExportedByBrannox ZEMQUVPointfAnimation : public ZEMQUVAnimationTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVPointfAnimation)
public:
  ZEMQUVPointfAnimation() = default;
  ~ZEMQUVPointfAnimation() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void UpdateCurrentValue() override;

  void SetFrom(const ZEMMathPointf& i_value);
  void SetTo(const ZEMMathPointf& i_value);
};
