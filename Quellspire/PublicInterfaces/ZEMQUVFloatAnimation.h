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

private:
  // The boxes last unboxed by UpdateCurrentValue and their values: a box
  // never changes, and the reference kept here keeps its address from
  // being taken by another box.
  ZEMBaseUnknown_var _unboxedTo;
  ZEMBaseUnknown_var _unboxedInitial;
  float _to = 0.0f;
  float _initial = 0.0f;
};
