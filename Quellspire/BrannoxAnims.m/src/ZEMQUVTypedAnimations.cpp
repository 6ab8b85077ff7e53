// The typed animations: float, int, 2-D and 3-D float points, float vectors
// and quaternions, with their introspection glue.
#include <cmath>
#include <limits>

#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathQuaternion.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVFloatAnimation.h"
#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVPoint2DfAnimation.h"
#include "ZEMQUVPointfAnimation.h"
#include "ZEMQUVQuaternionAnimation.h"
#include "ZEMQUVVectorfAnimation.h"
#include "core/ZEMQUVRegistration.h"

// Turns a pair of boxed end values into a typed current value: UpdateCurrentValue unboxes the
// initial and "to" values, blends them through ComputeValue and hands the result to the base
// timeline. Scalars, points and vectors are blended per component, while quaternions are blended
// along an arc with ComputeValue supplying only the progress. The typed setters and getters are
// thin boxing layers over the base timeline's values, so an end value that is absent or of another
// type falls back to a default instead of failing. The float and int animations also keep their
// last unboxed ends between updates. The macros at the top and bottom supply the class and
// meta-class glue.
#define ZEMQUV_IMPLEMENT_ANIMATION_CLASS(X)                                                                    \
  ZEM_IMPLEMENT_CLASS(X, ZEMMetaClass::Implementation, ZEMQUVAnimationTimeline::MetaObject(), "ZEMNull",       \
                      "Quellspire")                                                                            \
  X::~X() = default;

// The expansion ends with the defaulted destructor and its semicolon, so the uses need none.
ZEMQUV_IMPLEMENT_ANIMATION_CLASS(ZEMQUVFloatAnimation)
ZEMQUV_IMPLEMENT_ANIMATION_CLASS(ZEMQUVIntAnimation)
ZEMQUV_IMPLEMENT_ANIMATION_CLASS(ZEMQUVPoint2DfAnimation)
ZEMQUV_IMPLEMENT_ANIMATION_CLASS(ZEMQUVPointfAnimation)
ZEMQUV_IMPLEMENT_ANIMATION_CLASS(ZEMQUVVectorfAnimation)
ZEMQUV_IMPLEMENT_ANIMATION_CLASS(ZEMQUVQuaternionAnimation)

namespace {
// The boxed value, or the given default when it is no box of that type.
template <class Box>
typename Box::ValueType ValueOr(const ZEMBaseUnknown_var& i_value, const typename Box::ValueType& i_default)
{
  // The result of Unbox is not looked at: the default is returned only as long as a failed Unbox
  // leaves this variable untouched.
  typename Box::ValueType value = i_default;
  Box::Unbox(i_value, value);
  return value;
}

// The same for the value in hand at each tick: unboxed again only when it
// is another object than the box unboxed last time. Only boxes of the type
// are kept (a box is a plain value; another component's life is not
// lengthened).
template <class Box>
typename Box::ValueType CachedValueOr(const ZEMBaseUnknown_var& i_value, ZEMBaseUnknown_var& io_seen,
                                      typename Box::ValueType& io_cached, const typename Box::ValueType& i_default)
{
  // The match is on the identity of the box, not on its content, so a box altered in place would
  // still answer the old value. A null value never matches, even when io_seen is null too, and so
  // takes the path that restores the default.
  if (!i_value.IsNull() && io_seen.get() == i_value.get()) return io_cached;
  // The default goes in before Unbox, so that the number of an earlier box cannot survive when the
  // new value is of another type.
  io_cached = i_default;
  // Holding the box keeps its address from being reused by a new one, which the identity test
  // would mistake for it. After a failure io_seen is null, so a value of the wrong type is tried
  // again at the next call.
  if (Box::Unbox(i_value, io_cached) == S_OK)
    io_seen = i_value;
  else
    io_seen = nullptr;
  return io_cached;
}

// Truncation toward zero; a value beyond the int range (or NaN) would be
// undefined to convert and is clamped instead.
int TruncateToInt(float i_value)
{
  // NaN is the one value unequal to itself. It must be caught first: both range tests below are
  // false for it and it would reach the cast.
  if (!(i_value == i_value)) return 0;
  // 2147483520 is the largest float below 2^31; the next one, 2147483648, no longer fits an int.
  // The bound itself is clamped too and gives 2147483647.
  if (i_value >= 2147483520.0f) return std::numeric_limits<int>::max();
  // -2^31 is exact as a float and is also the smallest int, so the clamp changes nothing at the
  // bound itself.
  if (i_value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(i_value);
}
} // namespace

// Float ----------------------------------------------------------------------

void ZEMQUVFloatAnimation::UpdateCurrentValue()
{
  // Each end has its own pair of box and number, so replacing one end does not make the other be
  // unboxed again.
  const float to = CachedValueOr<ZEMBoxingOffloat>(GetToValue(), _unboxedTo, _to, 0.0f);
  // The blend starts from the initial value, not from GetFromValue, which is what GetFrom_float
  // reads.
  const float from = CachedValueOr<ZEMBoxingOffloat>(GetInitialValue(), _unboxedInitial, _initial, 0.0f);
  SetCurrentValue(ZEMBoxingOffloat::Box(ComputeValue(from, to)));
}
void ZEMQUVFloatAnimation::SetFrom_float(float i_value) { SetFromValue(ZEMBoxingOffloat::Box(i_value)); }
void ZEMQUVFloatAnimation::SetTo_float(float i_value) { SetToValue(ZEMBoxingOffloat::Box(i_value)); }
// An answer of 0 does not tell a "from" value of 0 from one that is unset or not a float box.
float ZEMQUVFloatAnimation::GetFrom_float() const { return ValueOr<ZEMBoxingOffloat>(GetFromValue(), 0.0f); }
float ZEMQUVFloatAnimation::GetTo_float() const { return ValueOr<ZEMBoxingOffloat>(GetToValue(), 0.0f); }

// Int ------------------------------------------------------------------------

void ZEMQUVIntAnimation::UpdateCurrentValue()
{
  const int to = CachedValueOr<ZEMBoxingOfint>(GetToValue(), _unboxedTo, _to, 0);
  const int from = CachedValueOr<ZEMBoxingOfint>(GetInitialValue(), _unboxedInitial, _initial, 0);
  // The blend is done in float, which holds every int exactly only up to 16777216 in magnitude.
  // The fraction is then dropped toward zero: 3.7 gives 3 and -3.7 gives -3.
  SetCurrentInt(TruncateToInt(ComputeValue(static_cast<float>(from), static_cast<float>(to))));
}
void ZEMQUVIntAnimation::SetFrom_int(int i_value) { SetFromValue(ZEMBoxingOfint::Box(i_value)); }
void ZEMQUVIntAnimation::SetTo_int(int i_value) { SetToValue(ZEMBoxingOfint::Box(i_value)); }
int ZEMQUVIntAnimation::GetFrom_int() const { return ValueOr<ZEMBoxingOfint>(GetFromValue(), 0); }
int ZEMQUVIntAnimation::GetTo_int() const { return ValueOr<ZEMBoxingOfint>(GetToValue(), 0); }
int ZEMQUVIntAnimation::GetCurrentValue_int() const
{
  int value = 0;
  // UpdateCurrentValue stores a plain int through SetCurrentInt, so that one is asked for first;
  // the boxed current value is unboxed only when there is none.
  if (GetCurrentInt(value)) return value;
  return ValueOr<ZEMBoxingOfint>(GetCurrentValue(), 0);
}

// Points and vectors ---------------------------------------------------------

void ZEMQUVPoint2DfAnimation::UpdateCurrentValue()
{
  // Points are unboxed at each update, without the cache of the scalar animations. An end that is
  // no 2-D point box counts as the origin.
  const ZEMMathPoint2Df to = ValueOr<ZEMBoxingOfZEMMathPoint2Df>(GetToValue(), ZEMMathPoint2Df(0.0f, 0.0f));
  const ZEMMathPoint2Df from = ValueOr<ZEMBoxingOfZEMMathPoint2Df>(GetInitialValue(), ZEMMathPoint2Df(0.0f, 0.0f));
  ZEMMathPoint2Df result;
  result.y = ComputeValue(from.y, to.y);
  result.x = ComputeValue(from.x, to.x);
  SetCurrentValue(ZEMBoxingOfZEMMathPoint2Df::Box(result));
}
void ZEMQUVPoint2DfAnimation::SetFrom(const ZEMMathPoint2Df& i_value)
{
  SetFromValue(ZEMBoxingOfZEMMathPoint2Df::Box(i_value));
}
void ZEMQUVPoint2DfAnimation::SetTo(const ZEMMathPoint2Df& i_value) { SetToValue(ZEMBoxingOfZEMMathPoint2Df::Box(i_value)); }

void ZEMQUVPointfAnimation::UpdateCurrentValue()
{
  const ZEMMathPointf origin(0.0f, 0.0f, 0.0f);
  const ZEMMathPointf to = ValueOr<ZEMBoxingOfZEMMathPointf>(GetToValue(), origin);
  const ZEMMathPointf from = ValueOr<ZEMBoxingOfZEMMathPointf>(GetInitialValue(), origin);
  ZEMMathPointf result;
  result.z = ComputeValue(from.z, to.z);
  result.y = ComputeValue(from.y, to.y);
  result.x = ComputeValue(from.x, to.x);
  SetCurrentValue(ZEMBoxingOfZEMMathPointf::Box(result));
}
void ZEMQUVPointfAnimation::SetFrom(const ZEMMathPointf& i_value) { SetFromValue(ZEMBoxingOfZEMMathPointf::Box(i_value)); }
void ZEMQUVPointfAnimation::SetTo(const ZEMMathPointf& i_value) { SetToValue(ZEMBoxingOfZEMMathPointf::Box(i_value)); }

void ZEMQUVVectorfAnimation::UpdateCurrentValue()
{
  // A vector that does not unbox is the first axis.
  const ZEMMathVectorf axis(1.0f, 0.0f, 0.0f);
  const ZEMMathVectorf to = ValueOr<ZEMBoxingOfZEMMathVectorf>(GetToValue(), axis);
  const ZEMMathVectorf from = ValueOr<ZEMBoxingOfZEMMathVectorf>(GetInitialValue(), axis);
  // The components are blended independently and the result is not normalized, so its length may
  // differ from that of both ends.
  ZEMMathVectorf result;
  result.z = ComputeValue(from.z, to.z);
  result.y = ComputeValue(from.y, to.y);
  result.x = ComputeValue(from.x, to.x);
  SetCurrentValue(ZEMBoxingOfZEMMathVectorf::Box(result));
}
void ZEMQUVVectorfAnimation::SetFrom(const ZEMMathVectorf& i_value) { SetFromValue(ZEMBoxingOfZEMMathVectorf::Box(i_value)); }
void ZEMQUVVectorfAnimation::SetTo(const ZEMMathVectorf& i_value) { SetToValue(ZEMBoxingOfZEMMathVectorf::Box(i_value)); }

// Quaternion -----------------------------------------------------------------

void ZEMQUVQuaternionAnimation::UpdateCurrentValue()
{
  const ZEMMathQuaternion q0 = ValueOr<ZEMBoxingOfZEMMathQuaternion>(GetInitialValue(), ZEMMathQuaternion());
  const ZEMMathQuaternion q1 = ValueOr<ZEMBoxingOfZEMMathQuaternion>(GetToValue(), ZEMMathQuaternion());
  // Only these copies are normalized, because acos needs the product of unit quaternions to give
  // an angle. The blend below works on q0 and q1 as they were unboxed.
  ZEMMathQuaternion u0(q0), u1(q1);
  u0.Normalize();
  u1.Normalize();
  double c0[4], c1[4];
  u0.GetCoord(c0, 0);
  u1.GetCoord(c1, 0);
  double dot = c0[0] * c1[0] + c0[1] * c1[1] + c0[2] * c1[2] + c0[3] * c1[3];
  // Animating from 0 to 1 yields the progress itself, so the arc follows the same ComputeValue as
  // the other types.
  const float p = ComputeValue(0.0f, 1.0f);
  // Rounding may carry the product of two unit quaternions just past 1:
  // acos would then answer NaN.
  if (dot > 1.0) dot = 1.0;
  if (dot < -1.0) dot = -1.0;
  // The angle between the two as 4-D vectors, from 0 to pi: a product of 1 gives 0, a product of 0
  // gives about 1.571.
  const double theta = std::fabs(std::acos(dot));
  ZEMMathQuaternion result;
  // Both ends point almost the same way and the sine that divides below is close to 0, so the
  // start value is taken whatever the progress.
  if (theta < 0.001) {
    result = q0;
  } else if (std::sin(theta) < 0.001) {
    // With small angles already handled, a sine this small means an angle close to pi, where the
    // division below would blow up.
    result = 0.5 * q0 + 0.5 * q1;
  } else {
    const float rest = 1.0f - p;
    // Spherical interpolation: the two weights are sines of the parts of the angle still to go and
    // already covered. At p = 0 they are 1 and 0, which gives q0; at p = 0.5 with an angle of pi/2
    // both are about 0.707.
    result = (std::sin(rest * theta) * q0 + std::sin(p * theta) * q1) * (1.0 / std::sin(theta));
  }
  SetCurrentValue(ZEMBoxingOfZEMMathQuaternion::Box(result));
}
void ZEMQUVQuaternionAnimation::SetFrom(const ZEMMathQuaternion& i_value)
{
  SetFromValue(ZEMBoxingOfZEMMathQuaternion::Box(i_value));
}
void ZEMQUVQuaternionAnimation::SetTo(const ZEMMathQuaternion& i_value)
{
  SetToValue(ZEMBoxingOfZEMMathQuaternion::Box(i_value));
}

// ---------------------------------------------------------------------------
// Introspection glue: the typed meta-classes add no property of their own.

#define ZEMQUV_ANIMATION_BUILDER(X)                                                                             \
  ZEMQUV_DECLARE_BUILDER_CREATION(X, ExportedByBrannox);                                                       \
  ZEMQUVMetaClassBuilder* fctCreate##X##QUVMetaClassBuilder()                                                  \
  {                                                                                                            \
    auto* builder = new ZEMQUVMetaClassBuilder();                                                              \
    builder->_className = #X;                                                                                  \
    builder->_declarativeClassName = "";                                                                       \
    builder->_aliasClassNamespace = "";                                                                        \
    builder->CreateMetaClass(&ZEMQUVInstantiate<X>, "ZEMQUVAnimationTimeline");                                \
    return builder;                                                                                            \
  }                                                                                                            \
  ZEMQUV_REGISTRATION(X##Builder) { ZEMQUV_BUILDER_REGISTRATION_BODY(X, ZEMQUVBrannoxModule()); }

// The macro pastes the class name into the factory's name and turns it into the string given to
// the builder, so the argument must be the exact class name. The base meta-class is named by a
// string, which the compiler does not check.
ZEMQUV_ANIMATION_BUILDER(ZEMQUVFloatAnimation)
ZEMQUV_ANIMATION_BUILDER(ZEMQUVIntAnimation)
ZEMQUV_ANIMATION_BUILDER(ZEMQUVPoint2DfAnimation)
ZEMQUV_ANIMATION_BUILDER(ZEMQUVQuaternionAnimation)
ZEMQUV_ANIMATION_BUILDER(ZEMQUVVectorfAnimation)
