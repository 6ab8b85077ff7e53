// Values the animation arithmetic cannot take: NaN ratios are refused, and
// easing modes are 32-bit whatever int they are given.
#include <cmath>
#include <limits>
#include <type_traits>

#include "AnimsTestSupport.h"
#include "ZEMQUVEasingController.h"

static_assert(std::is_same_v<std::underlying_type_t<ZEMQUVEasingController::EasingMode>, int>,
              "an easing mode is a 32-bit enumeration");

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();

typedef Opened<ZEMQUVFloatAnimation> TestFloatAnimation;

// The value of a float animation from 10 to 20 at ratio 0.25.
float QuarterWay(TestFloatAnimation& io_animation)
{
  io_animation.SetDuration(ZEMQUVDuration(1.0f));
  io_animation.SetInitialValue(ZEMBoxingOffloat::Box(10.0f));
  io_animation.SetToValue(ZEMBoxingOffloat::Box(20.0f));
  io_animation.SetElapsedTimeInSec(0.25f);
  io_animation.UpdateCurrentValue();
  return FloatOf(io_animation.GetCurrentValue());
}
} // namespace

// A NaN acceleration or deceleration ratio changes nothing, on a fresh
// animation and on one with ratios set; the values written stay numbers.
TEST(ZEMQUVAnimationTimeline, NaNRatiosAreRefused)
{
  struct Row
  {
    float acceleration;
    float deceleration;
    float value; // at ratio 0.25 from 10 to 20
  };
  for (const Row& row : {Row{0.0f, 0.0f, 12.5f}, Row{0.5f, 0.5f, 11.25f}}) {
    SCOPED_TRACE(row.acceleration);
    auto animation = MakeOpened<TestFloatAnimation>();
    animation->SetAccelerationRatio(row.acceleration);
    animation->SetDecelerationRatio(row.deceleration);
    animation->SetAccelerationRatio(kNaN);
    animation->SetDecelerationRatio(kNaN);
    EXPECT_EQ(animation->GetAccelerationRatio(), row.acceleration);
    EXPECT_EQ(animation->GetDecelerationRatio(), row.deceleration);
    EXPECT_FLOAT_EQ(QuarterWay(*animation), row.value);
  }
  // Through introspection, as markup sets them.
  auto animation = MakeOpened<TestFloatAnimation>();
  ZEMIQUVIntrospectable_var intro(animation.get());
  ASSERT_FALSE(intro.IsNull());
  intro->SetProperty("AccelerationRatio", ZEMBoxingOffloat::Box(kNaN));
  intro->SetProperty("DecelerationRatio", ZEMBoxingOffloat::Box(-kNaN));
  EXPECT_EQ(animation->GetAccelerationRatio(), 0.0f);
  EXPECT_EQ(animation->GetDecelerationRatio(), 0.0f);
  EXPECT_FLOAT_EQ(QuarterWay(*animation), 12.5f);
}

// Any int set as "Easing" is a mode; those outside 0..30 give the linear curve.
TEST(ZEMQUVAnimationTimeline, EasingModesOutsideTheTableAreLinear)
{
  for (int mode : {31, 1000, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(mode);
    auto animation = MakeOpened<TestFloatAnimation>();
    ZEMIQUVIntrospectable_var intro(animation.get());
    intro->SetProperty("Easing", ZEMBoxingOfint::Box(mode));
    EXPECT_EQ(IntValueOf(intro->GetProperty("Easing")), mode);
    EXPECT_TRUE(animation->GetEasingValueSpecifiedFlag());
    EXPECT_FLOAT_EQ(QuarterWay(*animation), 12.5f);
    EXPECT_EQ(ZEMQUVEasingController::Evaluate(static_cast<ZEMQUVEasingController::EasingMode>(mode), 1.0f, 10.0f,
                                               20.0f, 4.0f),
              15.0f);
  }
}
