// Easing curves at chosen points against their formulas.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ZEMMathConstants.h"
#include "ZEMQUVEasingController.h"

namespace {
// Checks the easing functions, which map a time t to a value from a start b, a change c and a
// duration d. A reference in double precision covers modes 0 to 30 within a tolerance, and
// separate tests look at end points, unknown modes, overshoot and bounce arcs. Where the exact
// float matters, the expected value repeats the order and width of the arithmetic and is compared
// for equality. In those tests, regrouping a term or moving a cast can change the last bit and
// make them fail.
typedef ZEMQUVEasingController E;
typedef float (*Curve)(float, float, float, float);

// The curves written from their textbook formulas in double, for points
// where float rounding stays far below the tolerance.
double Reference(int i_mode, double t, double b, double c, double d)
{
  // x runs from 0 to 1 over the duration and y from 0 to 2, so the in-out modes switch halves at y
  // = 1. With t = 1 and d = 4, x is 0.25 and y is 0.5.
  const double x = t / d, y = t / (d / 2), h = c / 2, pi = ZEMPI;
  // Four parabolas, each later one centred on the middle of its own interval: 1.5/2.75 lies
  // halfway between 1/2.75 and 2/2.75. As 7.5625 is 2.75 squared, the first arc ends exactly at c.
  // The parameters hide the outer x and c because the bounce modes pass other values.
  auto bounceOut = [](double x, double c) {
    if (x < 1 / 2.75) return c * 7.5625 * x * x;
    if (x < 2 / 2.75) { x -= 1.5 / 2.75; return c * (7.5625 * x * x + 0.75); }
    if (x < 2.5 / 2.75) { x -= 2.25 / 2.75; return c * (7.5625 * x * x + 0.9375); }
    x -= 2.625 / 2.75;
    return c * (7.5625 * x * x + 0.984375);
  };
  switch (i_mode) {
  case 0: return c * x + b;
  case 1: return c * x * x + b;
  case 2: return -c * x * (x - 2) + b;
  // With b = 10, c = 20 and d = 4, t = 1 gives y = 0.5 and 10 * 0.25 + 10 = 12.5, while t = 2.6
  // gives y = 1.3 and takes the second half, 25.1.
  case 3: return y < 1 ? h * y * y + b : -h * ((y - 1) * (y - 3) - 1) + b;
  case 4: return c * std::pow(x, 3) + b;
  case 5: return c * (std::pow(x - 1, 3) + 1) + b;
  case 6: return y < 1 ? h * std::pow(y, 3) + b : h * (std::pow(y - 2, 3) + 2) + b;
  case 7: return c * std::pow(x, 4) + b;
  case 8: return -c * (std::pow(x - 1, 4) - 1) + b;
  case 9: return y < 1 ? h * std::pow(y, 4) + b : -h * (std::pow(y - 2, 4) - 2) + b;
  case 10: return c * std::pow(x, 5) + b;
  case 11: return c * (std::pow(x - 1, 5) + 1) + b;
  case 12: return y < 1 ? h * std::pow(y, 5) + b : h * (std::pow(y - 2, 5) + 2) + b;
  case 13: return -c * std::cos(x * pi / 2) + c + b;
  case 14: return c * std::sin(x * pi / 2) + b;
  case 15: return -h * (std::cos(pi * x) - 1) + b;
  // The power never reaches zero: without this case the curve would start at b + c/1024, about
  // 0.02 too high for c = 20, far outside the tolerance.
  case 16: return t == 0 ? b : c * std::pow(2, 10 * (x - 1)) + b;
  case 17: return t == d ? b + c : c * (1 - std::pow(2, -10 * x)) + b;
  case 18:
    if (t == 0) return b;
    if (t == d) return b + c;
    return y < 1 ? h * std::pow(2, 10 * (y - 1)) + b : h * (2 - std::pow(2, -10 * (y - 1))) + b;
  case 19: return -c * (std::sqrt(1 - x * x) - 1) + b;
  case 20: return c * std::sqrt(1 - (x - 1) * (x - 1)) + b;
  case 21: return y < 1 ? -h * (std::sqrt(1 - y * y) - 1) + b : h * (std::sqrt(1 - (y - 2) * (y - 2)) + 1) + b;
  case 22: {
    if (t == 0) return b;
    if (x == 1) return b + c;
    // The shift s is a quarter period, so at u = 0 the sine is -1 and the formula itself arrives
    // at b + c. For d = 4 the period is 1.2 and s is 0.3.
    const double p = d * 0.3, s = p / 4, u = x - 1;
    return -(c * std::pow(2, 10 * u) * std::sin((u * d - s) * 2 * pi / p)) + b;
  }
  case 23: {
    if (t == 0) return b;
    if (x == 1) return b + c;
    const double p = d * 0.3, s = p / 4;
    return c * std::pow(2, -10 * x) * std::sin((x * d - s) * 2 * pi / p) + c + b;
  }
  case 24: {
    if (t == 0) return b;
    if (y == 2) return b + c;
    const double p = d * 0.45, s = p / 4, u = y - 1;
    if (y < 1) return -0.5 * c * std::pow(2, 10 * u) * std::sin((u * d - s) * 2 * pi / p) + b;
    return 0.5 * c * std::pow(2, -10 * u) * std::sin((u * d - s) * 2 * pi / p) + c + b;
  }
  case 25: { const double s = 1.70158; return c * x * x * ((s + 1) * x - s) + b; }
  case 26: { const double s = 1.70158, u = x - 1; return c * (u * u * ((s + 1) * u + s) + 1) + b; }
  case 27: {
    // The in-out form uses a larger overshoot factor, about 2.595, in both halves.
    const double s = 1.70158 * 1.525;
    if (y < 1) return h * y * y * ((s + 1) * y - s) + b;
    const double z = y - 2;
    return h * (z * z * ((s + 1) * z + s) + 2) + b;
  }
  case 28: return c - bounceOut((d - t) / d, c) + b;
  case 29: return bounceOut(x, c) + b;
  // Each half is a bounce squeezed to half height. For t = 1, d = 4, c = 20 and b = 10 the inner
  // bounce at 0.5 is 15.3125, so the result is (20 - 15.3125) * 0.5 + 10 = 12.34375.
  case 30: return t < d / 2 ? (c - bounceOut((d - 2 * t) / d, c)) * 0.5 + b : bounceOut((2 * t - d) / d, c) * 0.5 + c * 0.5 + b;
  }
  return 0;
}
} // namespace

TEST(ZEMQUVEasingController, EveryCurveMatchesItsFormula)
{
  const float b = 10.0f, c = 20.0f, d = 4.0f;
  // Both ends, the midpoint and points on either side of it, so that the end cases, both in-out
  // halves and all four bounce arcs are reached. For instance, 3.1 and 3.7 fall on the third and
  // fourth arcs.
  const std::vector<float> times = {0.0f, 0.3f, 1.0f, 1.9f, 2.0f, 2.6f, 3.1f, 3.7f, 4.0f};
  for (int mode = 0; mode <= 30; ++mode) {
    for (float t : times) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " t " << t);
      const float value = E::Evaluate(static_cast<E::EasingMode>(mode), t, b, c, d);
      EXPECT_NEAR(value, Reference(mode, t, b, c, d), 2e-4);
    }
  }
}

TEST(ZEMQUVEasingController, CurvesStartAtBAndEndAtBPlusC)
{
  for (int mode = 0; mode <= 30; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_NEAR(E::Evaluate(static_cast<E::EasingMode>(mode), 0.0f, 10.0f, 20.0f, 4.0f), 10.0f, 1e-4);
    EXPECT_NEAR(E::Evaluate(static_cast<E::EasingMode>(mode), 4.0f, 10.0f, 20.0f, 4.0f), 30.0f, 1e-4);
  }
}

TEST(ZEMQUVEasingController, ModeZeroAndUnknownModesAreLinear)
{
  EXPECT_FLOAT_EQ(E::Evaluate(E::Linear, 1.0f, 10.0f, 20.0f, 4.0f), 15.0f);
  // 31 and -1 lie just outside the range of modes and give the linear 10 + 20 * 1/4 = 15.
  EXPECT_FLOAT_EQ(E::Evaluate(static_cast<E::EasingMode>(31), 1.0f, 10.0f, 20.0f, 4.0f), 15.0f);
  EXPECT_FLOAT_EQ(E::Evaluate(static_cast<E::EasingMode>(-1), 1.0f, 10.0f, 20.0f, 4.0f), 15.0f);
  EXPECT_EQ(E::Evaluate(static_cast<E::EasingMode>(26), 1.0f, 10.0f, 20.0f, 4.0f), E::BackOutEase(1.0f, 10.0f, 20.0f, 4.0f));
}

TEST(ZEMQUVEasingController, OvershootsAndOscillations)
{
  // Back dips below b and overshoots b + c by about 10 percent of c.
  float lowest = 100.0f, highest = -100.0f;
  for (int i = 0; i <= 100; ++i) {
    lowest = std::min(lowest, E::BackInEase(i * 0.01f, 0.0f, 1.0f, 1.0f));
    highest = std::max(highest, E::BackOutEase(i * 0.01f, 0.0f, 1.0f, 1.0f));
  }
  EXPECT_LT(lowest, -0.09f);
  EXPECT_GT(highest, 1.09f);
  EXPECT_LT(highest, 1.11f);
  // ElasticOut swings around b + c near the end.
  EXPECT_GT(E::ElasticOutEase(0.1f, 0.0f, 1.0f, 1.0f), 1.0f);
  // BounceOut at 0.5 lies on the second arc, just above 0.75 c.
  const float half = E::BounceOutEase(0.5f, 0.0f, 1.0f, 1.0f);
  EXPECT_GT(half, 0.75f);
  EXPECT_LT(half, 0.77f);
  // 0.54545456f is 1.5/2.75 in float, the centre of the second arc. The sum is about 0.7656.
  EXPECT_FLOAT_EQ(half, 7.5625f * (0.5f - 0.54545456f) * (0.5f - 0.54545456f) + 0.75f);
}

TEST(ZEMQUVEasingController, ElasticInOutUsesTheFloatPeriodFactor)
{
  // The period factor is 0.3 x 1.5 computed in float.
  const float factor = 0.3f * 1.5f;
  uint32_t bits = 0;
  std::memcpy(&bits, &factor, sizeof bits);
  // The product is one step above the float nearest to 0.45, which is 0x3EE66666, so writing 0.45f
  // instead would change the period.
  EXPECT_EQ(bits, 0x3EE66667u);
  const float t = 0.3f, d = 1.0f;
  const float y = t / (d * 0.5f), u = y - 1.0f, p = d * factor, s = p * 0.25f;
  // The exponent is formed in float before it is widened, and the power is narrowed again before
  // it scales the sine. Here u is about -0.4, so the amplitude is about 0.0625 and the expected
  // result about 0.024.
  const float amplitude = static_cast<float>(1.0f * std::pow(2.0, static_cast<double>(10.0f * u)));
  const double expected = 0.0f - 0.5 * amplitude * std::sin(static_cast<double>(u * d - s) * (ZEMPI + ZEMPI) / p);
  EXPECT_EQ(E::ElasticInOutEase(t, 0.0f, 1.0f, d), static_cast<float>(expected));
}

namespace {
// The Sine and Expo curves as the formulas state them, with the library's
// sin, cos and pow, for exact comparison.
float FormulaCurve(int i_mode, float t, float b, float c, float d)
{
  const double pi = ZEMPI;
  switch (i_mode) {
  case E::SineIn: {
    // The division is done in float and only its result is widened. SineInOut below differs: there
    // pi comes first, so the whole angle is computed in double.
    const double x = t / d;
    return static_cast<float>(static_cast<double>(c) - c * std::cos(x * pi * 0.5) + b);
  }
  case E::SineOut: {
    const double x = t / d;
    return static_cast<float>(c * std::sin(x * pi * 0.5) + b);
  }
  case E::SineInOut: {
    const double h = c * 0.5f;
    return static_cast<float>(b - h * (std::cos(pi * t / d) - 1.0));
  }
  case E::ExpoIn:
    // Only t = 0 is special here and only t = d in ExpoOut; other times, including those outside
    // the duration, go through the power.
    if (t == 0.0f) return b;
    return static_cast<float>(c * std::pow(2.0, static_cast<double>(10.0f * (t / d - 1.0f))) + b);
  case E::ExpoOut:
    if (t == d) return b + c;
    return static_cast<float>(c * (1.0 - std::pow(2.0, static_cast<double>((-10.0f * t) / d))) + b);
  case E::ExpoInOut: {
    if (t == 0.0f) return b;
    if (t == d) return b + c;
    const float y = t / (d * 0.5f);
    const double h = c * 0.5f;
    if (y < 1.0f) return static_cast<float>(h * std::pow(2.0, static_cast<double>(10.0f * (y - 1.0f))) + b);
    return static_cast<float>(h * (2.0 - std::pow(2.0, static_cast<double>(-10.0f * (y - 1.0f)))) + b);
  }
  }
  return 0;
}
} // namespace

// The curves computed with their own sin, cos and power kernels round to
// the floats of the formulas, inside the duration and well outside it
// (where the angles leave the kernels' range).
TEST(ZEMQUVEasingController, SineAndExpoRoundLikeTheirFormulas)
{
  struct Frame
  {
    float b, c, d;
  };
  const Frame frames[] = {{0.0f, 1.0f, 1.0f}, {10.0f, 20.0f, 4.0f}, {-3.5f, 0.25f, 0.3f}, {100.0f, -40.0f, 7.0f}};
  const int modes[] = {E::SineIn, E::SineOut, E::SineInOut, E::ExpoIn, E::ExpoOut, E::ExpoInOut};
  for (const Frame& f : frames) {
    for (int i = -20000; i <= 60000; ++i) {
      // t runs from -d to 3d. At i = 0 and i = 20000 it is exactly 0 and d, so the equality cases
      // of the Expo curves are hit too.
      const float t = f.d * (static_cast<float>(i) / 20000.0f);
      for (int mode : modes) {
        const float value = E::Evaluate(static_cast<E::EasingMode>(mode), t, f.b, f.c, f.d);
        // An assertion, so the first mismatch ends the test instead of repeating over nearly two
        // million comparisons.
        ASSERT_EQ(FormulaCurve(mode, t, f.b, f.c, f.d), value)
            << "mode " << mode << " t " << t << " b " << f.b << " c " << f.c << " d " << f.d;
      }
    }
  }
}

// BounceIn and BounceInOut are built on BounceOut exactly as stated.
TEST(ZEMQUVEasingController, BounceInAndInOutFollowBounceOut)
{
  const float b = 10.0f, c = 20.0f, d = 4.0f;
  for (int i = 0; i <= 4000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    ASSERT_EQ(c - E::BounceOutEase(d - t, 0.0f, c, d) + b, E::BounceInEase(t, b, c, d)) << t;
    // The inner bounce runs with a start of 0 and b is added last. At t = 2 the second branch
    // applies: the bounce is 0, giving 20 * 0.5 + 10 = 20.
    const float inOut = t < d * 0.5f ? (c - E::BounceOutEase(d - 2.0f * t, 0.0f, c, d)) * 0.5f + b
                                     : E::BounceOutEase(2.0f * t - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
    ASSERT_EQ(inOut, E::BounceInOutEase(t, b, c, d)) << t;
  }
}
