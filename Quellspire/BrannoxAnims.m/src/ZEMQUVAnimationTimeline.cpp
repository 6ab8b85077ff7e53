// The animation timeline: start and end values, easing and the
// acceleration profile, and its introspection glue.
#include "ZEMQUVAnimationTimeline.h"

#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVClassGlue.h"
#include "core/ZEMQUVRegistration.h"

// Computes the value of an animation between two ends from the elapsed-time ratio. ComputeValue
// picks the path: an easing curve once an easing is specified, otherwise a motion profile shaped
// by the acceleration and deceleration ratios, whose setters keep their sum at 1 or below. The
// rest exposes the ratios, the end values and the easing by name through a metaclass builder.
ZEM_IMPLEMENT_CLASS(ZEMQUVAnimationTimeline, ZEMMetaClass::Implementation, ZEMQUVTimeline::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVAnimationTimeline::~ZEMQUVAnimationTimeline() = default;

// Clearing _currentIntPending records that _currentValue now holds the box of _currentInt. The
// method is const, so the members it writes have to be mutable.
void ZEMQUVAnimationTimeline::BoxCurrentInt() const
{
  _currentValue = ZEMBoxingOfint::Box(_currentInt);
  _currentIntPending = false;
}

void ZEMQUVAnimationTimeline::SetFromValue(const ZEMBaseUnknown_var& i_value)
{
  _fromValue = i_value;
  _fromValueSpecified = 1;
}

void ZEMQUVAnimationTimeline::SetEasing(ZEMQUVEasingController::EasingMode i_mode)
{
  // Only a change of mode marks the easing as specified; from then on ComputeValue follows the
  // curve and ignores the ratios.
  if (i_mode == _easing) return;
  _easing = i_mode;
  _easingValueSpecified = 1;
}

// Whether a ratio lies in 0..1; a NaN does not, and is refused like any
// other value the profile cannot take.
static bool IsRatio(float i_ratio) { return i_ratio >= 0.0f && i_ratio <= 1.0f; }

void ZEMQUVAnimationTimeline::SetAccelerationRatio(float i_ratio)
{
  if (i_ratio == _accelerationRatio || !IsRatio(i_ratio)) return;
  _accelerationRatio = i_ratio;
  // The new ratio wins and the other gives way: with a deceleration of 0.5, setting 0.75 here
  // lowers it to 0.25. The field is stored first because the other setter reads it; the sum is
  // then 1, so the mutual calls end.
  if (i_ratio + _decelerationRatio > 1.0f) SetDecelerationRatio(1.0f - i_ratio);
}

void ZEMQUVAnimationTimeline::SetDecelerationRatio(float i_ratio)
{
  if (i_ratio == _decelerationRatio || !IsRatio(i_ratio)) return;
  _decelerationRatio = i_ratio;
  if (i_ratio + _accelerationRatio > 1.0f) SetAccelerationRatio(1.0f - i_ratio);
}

float ZEMQUVAnimationTimeline::ComputeValue(float i_from, float i_to) const
{
  if (_easingValueSpecified) return ComputeValueWithEasing(i_from, i_to, _easing);
  return ComputeValueWithAccelelerationsAndLimits(i_from, i_to);
}

float ZEMQUVAnimationTimeline::ComputeValueWithEasing(float i_from, float i_to,
                                                      ZEMQUVEasingController::EasingMode i_mode) const
{
  // The ratio serves as the time and 1 as the duration, and the curve takes a change, not an end
  // value: QuadIn from 10 to 20 at ratio 0.5 gives 10 + 10 * 0.25 = 12.5.
  return ZEMQUVEasingController::Evaluate(i_mode, GetElapsedTimeRatio(), i_from, i_to - i_from, 1.0f);
}

float ZEMQUVAnimationTimeline::ComputeValueWithAccelelerationsAndLimits(float i_from, float i_to) const
{
  const float r = GetElapsedTimeRatio();
  // A NaN ratio gives 0, not i_from; without this test it would fail both comparisons below and
  // spread into the result.
  if (!(r == r)) return 0.0f;
  const float a = _accelerationRatio;
  const float d = _decelerationRatio;
  const float c = i_to - i_from;
  // The profile speeds up, runs at constant speed v, then slows down. Covering c in the unit time
  // needs v = 2c / s. For 0 to 12 with both ratios 0.25, s is 1.5, v is 16, and ka and kd are 32.
  const float s = (1.0f - d) - a + 1.0f;
  // A factor whose divisor is 0 is 0: no division by zero takes place.
  // Without ratios s is 2: the division by 2 is the exact halving, done
  // without the divider's latency.
  const float v = s == 2.0f ? (2.0f * c) * 0.5f : (s != 0.0f ? 2.0f * c / s : 0.0f);
  const float accelerationDivisor = s * a;
  const float ka = accelerationDivisor != 0.0f ? c / accelerationDivisor : 0.0f;
  const float decelerationDivisor = ((1.0f - d) - 1.0f) * s;
  const float kd = (d != 0.0f && decelerationDivisor != 0.0f) ? (i_from - i_to) / decelerationDivisor : 0.0f;
  if (r < a) return i_from + ka * r * r;
  // The three pieces meet at their borders. In the same example both formulas give 2 at r = 0.25
  // and 10 at r = 0.75.
  if (r < 1.0f - d) return i_from - v * a * 0.5f + v * r;
  return i_to - (r - 1.0f) * kd * (r - 1.0f);
}

// ---------------------------------------------------------------------------
// Introspection glue

ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVAnimationTimeline, ExportedByBrannox);

namespace {
typedef ZEMQUVAnimationTimeline A;
// The cast is unchecked, so these rows may only be called with a ZEMQUVAnimationTimeline. The
// easing travels as a plain int to fit the int property table.
int GetEasingRow(ZEMBaseUnknown* i_pImpl) { return static_cast<int>(static_cast<A*>(i_pImpl)->GetEasing()); }
void SetEasingRow(ZEMBaseUnknown* i_pImpl, int i_mode)
{
  static_cast<A*>(i_pImpl)->SetEasing(static_cast<ZEMQUVEasingController::EasingMode>(i_mode));
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVAnimationTimelineQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVAnimationTimeline";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"AccelerationRatio", "", "float", 0, "", 1, &ZEMQUVBoxedGetter<A, ZEMBoxingOffloat, &A::GetAccelerationRatio>,
       &ZEMQUVBoxedSetter<A, ZEMBoxingOffloat, &A::SetAccelerationRatio>, 0},
      {"DecelerationRatio", "", "float", 0, "", 1, &ZEMQUVBoxedGetter<A, ZEMBoxingOffloat, &A::GetDecelerationRatio>,
       &ZEMQUVBoxedSetter<A, ZEMBoxingOffloat, &A::SetDecelerationRatio>, 0},
      {"ToValue", "", "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<A, &A::GetToValue>,
       &ZEMQUVComponentSetter<A, &A::SetToValue>, 0},
      {"FromValue", "", "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<A, &A::GetFromValue>,
       &ZEMQUVComponentSetter<A, &A::SetFromValue>, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Easing", "", "enum--ZEMQUVEasingController::EasingMode", 0, "", 1, &GetEasingRow, &SetEasingRow, 0}};
  // The counts passed here must match the number of rows in each table.
  builder->SetProperties(4, boxed);
  builder->SetProperties_int(1, ints);
  builder->CreateMetaClass(nullptr, "ZEMQUVTimeline");
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVAnimationTimelineBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVAnimationTimeline, ZEMQUVBrannoxModule());
}
