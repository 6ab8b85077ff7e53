#pragma once
// An animation of a "int" value.
#include "ExportedByBrannox.h"

#include "ZEMQUVAnimationTimeline.h"

class ExportedByBrannox ZEMQUVIntAnimation : public ZEMQUVAnimationTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVIntAnimation)
public:
  ZEMQUVIntAnimation() = default;
  ~ZEMQUVIntAnimation() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  void UpdateCurrentValue() override;

  void SetFrom_int(int i_value);
  void SetTo_int(int i_value);
  // 0 when the value is no int box.
  int GetFrom_int() const;
  int GetTo_int() const;
  int GetCurrentValue_int() const;
};
