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

private:
  // The boxes last unboxed by UpdateCurrentValue and their values: a box
  // never changes, and the reference kept here keeps its address from
  // being taken by another box.
  ZEMBaseUnknown_var _unboxedTo;
  ZEMBaseUnknown_var _unboxedInitial;
  int _to = 0;
  int _initial = 0;
};
