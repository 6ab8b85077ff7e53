#pragma once
// An animation of a "ZEMMathQuaternion" value.
#include "ExportedByBrannox.h"
#include "ZEMMathQuaternion.h"
#include "ZEMQUVAnimationTimeline.h"

class ExportedByBrannox ZEMQUVQuaternionAnimation : public ZEMQUVAnimationTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVQuaternionAnimation)
public:
  ZEMQUVQuaternionAnimation() = default;
  ~ZEMQUVQuaternionAnimation() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void UpdateCurrentValue() override;

  void SetFrom(const ZEMMathQuaternion& i_value);
  void SetTo(const ZEMMathQuaternion& i_value);
};
