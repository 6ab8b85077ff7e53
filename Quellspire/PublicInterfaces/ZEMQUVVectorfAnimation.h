#pragma once
// An animation of a "ZEMMathVectorf" value.
#include "ExportedByBrannox.h"
#include "ZEMMathVectorf.h"
#include "ZEMQUVAnimationTimeline.h"

class ExportedByBrannox ZEMQUVVectorfAnimation : public ZEMQUVAnimationTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVVectorfAnimation)
public:
  ZEMQUVVectorfAnimation() = default;
  ~ZEMQUVVectorfAnimation() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void UpdateCurrentValue() override;

  void SetFrom(const ZEMMathVectorf& i_value);
  void SetTo(const ZEMMathVectorf& i_value);
};
