#pragma once
// A timeline that moves one value from a start value to an end value. The
// values are boxed; the elapsed ratio becomes a progress value either
// through an easing curve (once one was chosen) or through an acceleration
// and deceleration profile. The typed animations interpolate their value
// type in UpdateCurrentValue.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVEasingController.h"
#include "ZEMQUVTimeline.h"

class ExportedByBrannox ZEMQUVAnimationTimeline : public ZEMQUVTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVAnimationTimeline)
public:
  ZEMQUVAnimationTimeline() = default;
  ~ZEMQUVAnimationTimeline() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Computes CurrentValue from InitialValue and ToValue at the current ratio.
  void UpdateCurrentValue() override = 0;

  const ZEMBaseUnknown_var& GetFromValue() const { return _fromValue; }
  const ZEMBaseUnknown_var& GetToValue() const { return _toValue; }
  // An int value computed without a box (see SetCurrentInt) is boxed when it
  // is first asked for.
  const ZEMBaseUnknown_var& GetCurrentValue() const
  {
    if (_currentIntPending) BoxCurrentInt();
    return _currentValue;
  }
  float GetAccelerationRatio() const { return _accelerationRatio; }
  float GetDecelerationRatio() const { return _decelerationRatio; }
  ZEMQUVEasingController::EasingMode GetEasing() const { return _easing; }
  unsigned char GetFromValueSpecifiedFlag() const { return _fromValueSpecified; }
  unsigned char GetEasingValueSpecifiedFlag() const { return _easingValueSpecified; }

  // Stores the start value and marks it as given (also for null).
  void SetFromValue(const ZEMBaseUnknown_var& i_value);
  void SetToValue(const ZEMBaseUnknown_var& i_value) { _toValue = i_value; }
  // The start value actually used, set when the animation starts.
  void SetInitialValue(const ZEMBaseUnknown_var& i_value) { _initialValue = i_value; }
  // A different mode is stored and switches the easing curve on.
  void SetEasing(ZEMQUVEasingController::EasingMode i_mode);
  // Ignored outside 0 to 1; the other ratio shrinks so that both sum to at most 1.
  void SetAccelerationRatio(float i_ratio);
  void SetDecelerationRatio(float i_ratio);

protected:
  friend class ZEMQUVStoryboard;

  const ZEMBaseUnknown_var& GetInitialValue() const { return _initialValue; }
  void SetCurrentValue(const ZEMBaseUnknown_var& i_value)
  {
    _currentValue = i_value;
    _currentIntPending = false;
  }
  // The current value as an int, boxed only when GetCurrentValue is called
  // (a tick that writes it into an int setter needs no box).
  void SetCurrentInt(int i_value)
  {
    _currentInt = i_value;
    _currentIntPending = true;
  }
  // The int given to SetCurrentInt, while it is the current value.
  bool GetCurrentInt(int& o_value) const
  {
    o_value = _currentInt;
    return _currentIntPending;
  }

  // The value between from and to at the current ratio.
  float ComputeValue(float i_from, float i_to) const;
  float ComputeValueWithEasing(float i_from, float i_to, ZEMQUVEasingController::EasingMode i_mode) const;
  float ComputeValueWithAccelelerationsAndLimits(float i_from, float i_to) const;

private:
  float _accelerationRatio = 0.0f;
  float _decelerationRatio = 0.0f;
  unsigned char _fromValueSpecified = 0;
  ZEMBaseUnknown_var _fromValue;
  ZEMBaseUnknown_var _toValue;
  ZEMBaseUnknown_var _initialValue;
  mutable ZEMBaseUnknown_var _currentValue;
  ZEMQUVEasingController::EasingMode _easing = ZEMQUVEasingController::Linear;
  unsigned char _easingValueSpecified = 0;
  mutable bool _currentIntPending = false;
  int _currentInt = 0;

  void BoxCurrentInt() const;
};
