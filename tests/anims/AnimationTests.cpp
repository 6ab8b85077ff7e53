// Animation timelines: ratio profiles, easing, and interpolation per type.
#include <cmath>

#include "AnimsTestSupport.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathQuaternion.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVPoint2DfAnimation.h"
#include "ZEMQUVPointfAnimation.h"
#include "ZEMQUVQuaternionAnimation.h"
#include "ZEMQUVVectorfAnimation.h"

namespace {
// An animation of duration 1 whose ratio the test sets directly.
template <class A>
class AtRatio : public Opened<A>
{
public:
  AtRatio() { this->SetDuration(ZEMQUVDuration(1.0f)); }
  ZEMBaseUnknown_var ValueAt(float i_ratio)
  {
    // With a duration of 1, elapsed seconds and ratio are the same number. The time is set and the
    // value updated before it is read, so that the answer belongs to this ratio.
    this->SetElapsedTimeInSec(i_ratio);
    this->UpdateCurrentValue();
    return this->GetCurrentValue();
  }
};

// The start is given as the initial value and no from value is set, so the tests built on this
// helper check interpolation from the initial value.
template <class A>
ZEMInterfaceVar<AtRatio<A>> Make(const ZEMBaseUnknown_var& i_initial, const ZEMBaseUnknown_var& i_to)
{
  auto a = ZEMInterfaceVar<AtRatio<A>>::Adopt(new AtRatio<A>());
  a->SetInitialValue(i_initial);
  a->SetToValue(i_to);
  return a;
}

template <class Box>
typename Box::ValueType Unboxed(const ZEMBaseUnknown_var& i_value)
{
  typename Box::ValueType v{};
  // A failed Unbox is reported but does not stop the test, which goes on with whatever v holds.
  EXPECT_EQ(Box::Unbox(i_value, v), S_OK);
  return v;
}
} // namespace

TEST(ZEMQUVFloatAnimation, LinearWithoutEasingAndEasedOnceAModeIsChosen)
{
  auto a = Make<ZEMQUVFloatAnimation>(ZEMBoxingOffloat::Box(10.0f), ZEMBoxingOffloat::Box(20.0f));
  // A quarter of the way from 10 to 20, with no easing: 10 + 0.25 * 10.
  EXPECT_FLOAT_EQ(FloatOf(a->ValueAt(0.25f)), 12.5f);
  a->SetEasing(ZEMQUVEasingController::Linear); // the stored mode: nothing changes
  EXPECT_FALSE(a->GetEasingValueSpecifiedFlag());
  a->SetEasing(ZEMQUVEasingController::QuadIn);
  EXPECT_TRUE(a->GetEasingValueSpecifiedFlag());
  // QuadIn squares the ratio: 0.25 * 0.25 = 0.0625, hence 10.625.
  EXPECT_FLOAT_EQ(FloatOf(a->ValueAt(0.25f)), 10.0f + 10.0f * 0.0625f);
  // With easing, the ratios of the profile are ignored.
  a->SetAccelerationRatio(0.5f);
  EXPECT_FLOAT_EQ(FloatOf(a->ValueAt(0.25f)), 10.0f + 10.0f * 0.0625f);
}

// The profile describes a speed that rises, holds and falls while covering a distance of 1. With
// both ratios at 0.5 the speed peaks at 2 in the middle; at ratio 0.25 it has reached 1, and the
// area under it is 0.25 * 1 / 2 = 0.125, hence 11.25.
TEST(ZEMQUVFloatAnimation, AccelerationAndDecelerationProfile)
{
  struct Row
  {
    float a, d, r, expected;
  };
  // Besides the inner points, the rows take phases of zero length, an acceleration that fills the
  // whole duration, and the ratios 0 and 1, where the exact start and end values are due.
  const Row rows[] = {
      {0.5f, 0.5f, 0.25f, 10.0f + 0.125f * 10.0f}, {0.5f, 0.5f, 0.5f, 15.0f},  {0.5f, 0.5f, 1.0f, 20.0f},
      {0.0f, 0.0f, 0.3f, 13.0f},                   {0.0f, 0.0f, 1.0f, 20.0f},  {0.25f, 0.0f, 0.0f, 10.0f},
      {0.25f, 0.25f, 0.5f, 15.0f},                 {0.0f, 0.5f, 1.0f, 20.0f},  {1.0f, 0.0f, 1.0f, 20.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.a << " " << row.d << " " << row.r);
    auto a = Make<ZEMQUVFloatAnimation>(ZEMBoxingOffloat::Box(10.0f), ZEMBoxingOffloat::Box(20.0f));
    // In these rows the two ratios add up to at most 1, so neither setter has to lower the other
    // and their order does not matter.
    a->SetAccelerationRatio(row.a);
    a->SetDecelerationRatio(row.d);
    EXPECT_NEAR(FloatOf(a->ValueAt(row.r)), row.expected, 1e-5);
  }
}

TEST(ZEMQUVAnimationTimeline, RatioSettersKeepTheirSumAtMostOne)
{
  auto a = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
  a->SetDecelerationRatio(0.5f);
  // 0.5 + 0.7 is more than 1: the ratio set last is kept and the other one gives way, down to 1 -
  // 0.7 = 0.3.
  a->SetAccelerationRatio(0.7f);
  EXPECT_FLOAT_EQ(a->GetAccelerationRatio(), 0.7f);
  EXPECT_NEAR(a->GetDecelerationRatio(), 0.3f, 1e-6);
  // Values outside 0 to 1 are expected to be ignored, not clamped: the ratio stays 0.7 instead of
  // becoming 1 or 0.
  a->SetAccelerationRatio(1.5f);
  a->SetAccelerationRatio(-0.1f);
  EXPECT_FLOAT_EQ(a->GetAccelerationRatio(), 0.7f);
  // The same rule the other way round: deceleration 0.9 pushes acceleration from 0.7 down to 0.1.
  a->SetDecelerationRatio(0.9f);
  EXPECT_NEAR(a->GetAccelerationRatio(), 0.1f, 1e-6);
}

TEST(ZEMQUVAnimationTimeline, FromValueIsMarkedEvenWhenNull)
{
  auto a = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
  EXPECT_FALSE(a->GetFromValueSpecifiedFlag());
  // The flag tells a from value set to null apart from one that was never set, which the value
  // alone could not do.
  a->SetFromValue(ZEMBaseUnknown_var());
  EXPECT_TRUE(a->GetFromValueSpecifiedFlag());
  a->SetFrom_float(2.0f);
  a->SetTo_float(3.0f);
  EXPECT_EQ(a->GetFrom_float(), 2.0f);
  EXPECT_EQ(a->GetTo_float(), 3.0f);
  a->SetToValue(ZEMBoxingOfint::Box(3)); // not a float: the typed getter answers 0
  EXPECT_EQ(a->GetTo_float(), 0.0f);
}

TEST(ZEMQUVIntAnimation, TruncatesTowardZero)
{
  auto up = Make<ZEMQUVIntAnimation>(ZEMBoxingOfint::Box(0), ZEMBoxingOfint::Box(3));
  // The middle of 0 and 3 is 1.5, which gives 1.
  EXPECT_EQ(IntValueOf(up->ValueAt(0.5f)), 1);
  EXPECT_EQ(up->GetCurrentValue_int(), 1);
  auto down = Make<ZEMQUVIntAnimation>(ZEMBoxingOfint::Box(0), ZEMBoxingOfint::Box(-3));
  // The middle is -1.5. Rounding down would give -2, so this case tells truncation from floor.
  EXPECT_EQ(IntValueOf(down->ValueAt(0.5f)), -1);
  // The lowest int is written as a difference because 2147483648 itself is no int literal. The
  // upper end has no exact float: the nearest is 2147483648, one past the range, and converting
  // that to int would be undefined.
  auto wide = Make<ZEMQUVIntAnimation>(ZEMBoxingOfint::Box(-2147483647 - 1), ZEMBoxingOfint::Box(2147483647));
  EXPECT_EQ(IntValueOf(wide->ValueAt(1.0f)), 2147483647); // rounds past the int range: clamped
  auto typed = ZEMInterfaceVar<ZEMQUVIntAnimation>::Adopt(new ZEMQUVIntAnimation());
  typed->SetFrom_int(4);
  typed->SetTo_int(8);
  EXPECT_EQ(typed->GetFrom_int(), 4);
  EXPECT_EQ(typed->GetTo_int(), 8);
}

TEST(ZEMQUVPointAnimations, InterpolateEachCoordinate)
{
  auto p2 = Make<ZEMQUVPoint2DfAnimation>(ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(0.0f, 10.0f)),
                                          ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(4.0f, 20.0f)));
  const ZEMMathPoint2Df q2 = Unboxed<ZEMBoxingOfZEMMathPoint2Df>(p2->ValueAt(0.25f));
  // Each coordinate moves by itself: 0 + 0.25 * 4 = 1 and 10 + 0.25 * 10 = 12.5.
  EXPECT_FLOAT_EQ(q2.x, 1.0f);
  EXPECT_FLOAT_EQ(q2.y, 12.5f);

  // The null initial value checks the default start of a point; half of (2, 4, 8) is then
  // expected.
  auto p3 = Make<ZEMQUVPointfAnimation>(ZEMBaseUnknown_var(), ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf(2.0f, 4.0f, 8.0f)));
  const ZEMMathPointf q3 = Unboxed<ZEMBoxingOfZEMMathPointf>(p3->ValueAt(0.5f)); // from the origin
  EXPECT_FLOAT_EQ(q3.x, 1.0f);
  EXPECT_FLOAT_EQ(q3.y, 2.0f);
  EXPECT_FLOAT_EQ(q3.z, 4.0f);

  // A vector that does not unbox is taken as (1, 0, 0).
  auto v = Make<ZEMQUVVectorfAnimation>(ZEMBoxingOfZEMMathVectorf::Box(ZEMMathVectorf(0.0f, 2.0f, 0.0f)),
                                        ZEMBoxingOfZEMUnicodeString::Box("1 0 0"));
  // Halfway from (0, 2, 0) to the substitute (1, 0, 0) lies (0.5, 1, 0).
  const ZEMMathVectorf w = Unboxed<ZEMBoxingOfZEMMathVectorf>(v->ValueAt(0.5f));
  EXPECT_FLOAT_EQ(w.x, 0.5f);
  EXPECT_FLOAT_EQ(w.y, 1.0f);
  EXPECT_FLOAT_EQ(w.z, 0.0f);
}

TEST(ZEMQUVQuaternionAnimation, SphericalInterpolationAndItsDegenerateCases)
{
  typedef ZEMBoxingOfZEMMathQuaternion QB;
  const ZEMMathQuaternion identity(1.0, 0.0, 0.0, 0.0);
  const double h = std::sqrt(0.5);
  const ZEMMathQuaternion quarter(h, 0.0, 0.0, h); // a quarter turn about z: theta = pi / 4
  auto a = Make<ZEMQUVQuaternionAnimation>(QB::Box(identity), QB::Box(quarter));
  const ZEMMathQuaternion mid = Unboxed<QB>(a->ValueAt(0.5f));
  // Theta is the angle between the two quaternions, the arc cosine of their dot product h, and so
  // half of the turn they describe.
  const double theta = std::acos(h);
  // At ratio 0.5 both ends have the same weight, sin(pi / 8) / sin(pi / 4), about 0.5412. The
  // scalar part is then 0.5412 * 1.7071 = 0.9239 and z is 0.3827, the cosine and sine of pi / 8:
  // an eighth of a turn.
  EXPECT_NEAR(mid.GetScal(), std::sin(0.5 * theta) / std::sin(theta) * (1.0 + h), 1e-6);
  EXPECT_NEAR(mid.GetZ(), std::sin(0.5 * theta) / std::sin(theta) * h, 1e-6);
  EXPECT_NEAR(mid.Norm(), 1.0, 1e-6);

  // To its negation: theta = pi, sin below 0.001: the plain average, zero.
  auto opposite = Make<ZEMQUVQuaternionAnimation>(QB::Box(identity), QB::Box(-identity));
  // The ratio plays no part in this case, so even 0 and 1 give zero and not an end value. The
  // comparison can be exact because 1 and -1 cancel without rounding.
  for (float r : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(Unboxed<QB>(opposite->ValueAt(r)), ZEMMathQuaternion(0.0, 0.0, 0.0, 0.0));
  // To itself: the start value.
  auto same = Make<ZEMQUVQuaternionAnimation>(QB::Box(quarter), QB::Box(quarter));
  // Here theta is 0, and dividing by its sine would give no finite number; the result must equal
  // the start exactly.
  EXPECT_EQ(Unboxed<QB>(same->ValueAt(0.7f)), quarter);
  // Non-unit quaternions whose normalized product rounds past 1 stay finite.
  const ZEMMathQuaternion scaled(3.0 * 0.1, 3.0 * 0.7, 3.0 * 0.7, 3.0 * 0.1);
  // Both quaternions point the same way, one three times as long, so the cosine between them is 1
  // up to rounding. Just above 1, acos would answer NaN and spread it to the parts checked below.
  auto rounding = Make<ZEMQUVQuaternionAnimation>(QB::Box(scaled), QB::Box(ZEMMathQuaternion(0.1, 0.7, 0.7, 0.1)));
  const ZEMMathQuaternion r = Unboxed<QB>(rounding->ValueAt(0.5f));
  EXPECT_TRUE(std::isfinite(r.GetScal()) && std::isfinite(r.GetX()));
}

TEST(ZEMQUVAnimationTimeline, IntrospectionOfTheAnimationProperties)
{
  auto a = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
  ZEMIQUVIntrospectable_var intro(a.get());
  // An assertion that ends the test, unlike the EXPECT checks, because the next line calls through
  // this pointer.
  ASSERT_FALSE(intro.IsNull());
  const ZEMQUVMetaClass* meta = intro->GetQUVMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetPropertyType("Easing"), ZEMUnicodeString("enum--ZEMQUVEasingController::EasingMode"));
  // An enum property is passed as a boxed int, and the number must come back unchanged: 26 is
  // BackOut, both through the typed getter and through GetProperty.
  intro->SetProperty("Easing", ZEMBoxingOfint::Box(26));
  EXPECT_EQ(a->GetEasing(), ZEMQUVEasingController::BackOut);
  EXPECT_EQ(IntValueOf(intro->GetProperty("Easing")), 26);
  auto text = ZEMBoxingOfZEMUnicodeString::Box("5");
  intro->SetProperty("ToValue", text); // a component value, stored as it is
  EXPECT_TRUE(a->GetToValue() == text);
  intro->SetProperty("AccelerationRatio", ZEMBoxingOffloat::Box(0.25f));
  EXPECT_EQ(a->GetAccelerationRatio(), 0.25f);
  // Goes through the animation's own introspection although the property belongs to a base, so the
  // lookup has to reach the inherited ones.
  intro->SetProperty("Duration", ZEMBoxingOfZEMQUVDuration::Box(ZEMQUVDuration(2.0f))); // inherited
  EXPECT_EQ(a->GetDuration(), ZEMQUVDuration(2.0f));
}
