// The easing curves and the codecs of the easing modes. Every curve computes
// in float except where double is needed for the trigonometric and
// exponential parts; a double result is rounded to float.
#include "ZEMQUVEasingController.h"

#include <cmath>

#include "ZEMMathConstants.h"
#include "ZEMQUVEasingModeCodecs.h"

namespace {
// 2^e in double for a float exponent (exact for 0 and 1). exp2 is the
// dedicated and much cheaper form of pow(2, e); over the float exponents the
// curves use, their results round to the same floats.
inline double Pow2(float e) { return std::exp2(static_cast<double>(e)); }
inline float Sq(float v) { return v * v; }

const float kBack = 1.70158f;
const float kBackInOut = 2.5949094f;
const float kElasticPeriod = 0.3f;
const float kElasticInOutPeriod = 0.45000002f;

// sin and cos in double for the Sine curves, whose angles lie within
// [0, pi] for times within the duration: Taylor polynomials on
// [-pi/4, pi/4] (their remainders are far below a double's rounding), the
// other quarter turns reduced onto them by exact subtractions from pi/2 and
// pi. Over every float time of [0, 1] the curves give the same floats as
// with the library's sin and cos, at about half the cost; other angles go
// to the library.
inline double SinQuarter(double a)
{
  const double z = a * a;
  const double p =
      -1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880 + z * (-1.0 / 39916800 + z * (1.0 / 6227020800 + z * (-1.0 / 1307674368000 + z * (1.0 / 355687428096000.0)))))));
  return a + a * z * p;
}
inline double CosQuarter(double a)
{
  const double z = a * a;
  const double p =
      -0.5 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800 + z * (1.0 / 479001600 + z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000.0)))))));
  return 1.0 + z * p;
}
inline double CosOfAngle(double a)
{
  const double m = std::fabs(a);
  if (!(m <= ZEMPI)) return std::cos(a);
  if (m <= ZEMPI * 0.25) return CosQuarter(m);
  if (m <= ZEMPI * 0.75) return SinQuarter(ZEMPI * 0.5 - m);
  return -CosQuarter(ZEMPI - m);
}
// Near half a turn the sine is small and the reduction from pi would lose
// its last digits (SineOut adds it to b alone): those angles go to the
// library too.
inline double SinOfAngle(double a)
{
  const double m = std::fabs(a);
  if (!(m <= ZEMPI * 0.75)) return std::sin(a);
  const double r = m <= ZEMPI * 0.25 ? SinQuarter(m) : CosQuarter(ZEMPI * 0.5 - m);
  return a < 0 ? -r : r;
}

// BounceOut, for the curves built on it: a call of the exported function
// would go through the symbol table, since it could be replaced at load.
inline float BounceOutCurve(float t, float b, float c, float d)
{
  const float x = t / d;
  if (x < 0.36363637f) return c * 7.5625f * x * x + b;
  if (x < 0.72727275f) return c * (7.5625f * Sq(x + (-0.54545456f)) + 0.75f) + b;
  if (static_cast<double>(x) < 0.9090909090909091) return c * (7.5625f * Sq(x + (-0.8181818f)) + 0.9375f) + b;
  return c * (7.5625f * Sq(x + (-0.95454544f)) + 0.984375f) + b;
}
} // namespace

float ZEMQUVEasingController::LinearEase(float t, float b, float c, float d) { return (t / d) * c + b; }

float ZEMQUVEasingController::QuadInEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return c * x * x + b;
}

float ZEMQUVEasingController::QuadOutEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return b - c * x * (x - 2.0f);
}

float ZEMQUVEasingController::QuadInOutEase(float t, float b, float c, float d)
{
  const float y = t / (d * 0.5f);
  const float h = c * 0.5f;
  if (y < 1.0f) return h * y * y + b;
  return b - h * ((y - 1.0f) * (y - 3.0f) - 1.0f);
}

float ZEMQUVEasingController::CubicInEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return c * x * x * x + b;
}

float ZEMQUVEasingController::CubicOutEase(float t, float b, float c, float d)
{
  const float u = t / d - 1.0f;
  return c * (u * u * u + 1.0f) + b;
}

float ZEMQUVEasingController::CubicInOutEase(float t, float b, float c, float d)
{
  const float y = t / (d * 0.5f);
  const float h = c * 0.5f;
  if (y < 1.0f) return h * y * y * y + b;
  const float z = y - 2.0f;
  return h * (z * z * z + 2.0f) + b;
}

float ZEMQUVEasingController::QuartInEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return c * x * x * x * x + b;
}

float ZEMQUVEasingController::QuartOutEase(float t, float b, float c, float d)
{
  const float u = t / d - 1.0f;
  return b - c * (u * u * u * u - 1.0f);
}

float ZEMQUVEasingController::QuartInOutEase(float t, float b, float c, float d)
{
  const float y = t / (d * 0.5f);
  const float h = c * 0.5f;
  if (y < 1.0f) return h * y * y * y * y + b;
  const float z = y - 2.0f;
  return b - h * (z * z * z * z - 2.0f);
}

float ZEMQUVEasingController::QuintInEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return c * x * x * x * x * x + b;
}

float ZEMQUVEasingController::QuintOutEase(float t, float b, float c, float d)
{
  const float u = t / d - 1.0f;
  return c * (u * u * u * u * u + 1.0f) + b;
}

float ZEMQUVEasingController::QuintInOutEase(float t, float b, float c, float d)
{
  const float y = t / (d * 0.5f);
  const float h = c * 0.5f;
  if (y < 1.0f) return h * y * y * y * y * y + b;
  const float z = y - 2.0f;
  return h * (z * z * z * z * z + 2.0f) + b;
}

float ZEMQUVEasingController::SineInEase(float t, float b, float c, float d)
{
  const double x = t / d;
  return static_cast<float>(static_cast<double>(c) - c * CosOfAngle(x * ZEMPI * 0.5) + b);
}

float ZEMQUVEasingController::SineOutEase(float t, float b, float c, float d)
{
  const double x = t / d;
  return static_cast<float>(c * SinOfAngle(x * ZEMPI * 0.5) + b);
}

float ZEMQUVEasingController::SineInOutEase(float t, float b, float c, float d)
{
  const double h = c * 0.5f;
  return static_cast<float>(b - h * (CosOfAngle(ZEMPI * t / d) - 1.0));
}

float ZEMQUVEasingController::ExpoInEase(float t, float b, float c, float d)
{
  if (t == 0.0f) return b;
  const float x = t / d;
  return static_cast<float>(c * Pow2(10.0f * (x - 1.0f)) + b);
}

float ZEMQUVEasingController::ExpoOutEase(float t, float b, float c, float d)
{
  if (t == d) return b + c;
  return static_cast<float>(c * (1.0 - Pow2((-10.0f * t) / d)) + b);
}

float ZEMQUVEasingController::ExpoInOutEase(float t, float b, float c, float d)
{
  if (t == 0.0f) return b;
  if (t == d) return b + c;
  const float y = t / (d * 0.5f);
  const double h = c * 0.5f;
  if (y < 1.0f) return static_cast<float>(h * Pow2(10.0f * (y - 1.0f)) + b);
  return static_cast<float>(h * (2.0 - Pow2(-10.0f * (y - 1.0f))) + b);
}

float ZEMQUVEasingController::CircInEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return b - c * (sqrtf(1.0f - x * x) - 1.0f);
}

float ZEMQUVEasingController::CircOutEase(float t, float b, float c, float d)
{
  const float u = t / d - 1.0f;
  return c * sqrtf(1.0f - u * u) + b;
}

float ZEMQUVEasingController::CircInOutEase(float t, float b, float c, float d)
{
  const float y = t / (d * 0.5f);
  const float h = c * 0.5f;
  if (y < 1.0f) return b - h * (sqrtf(1.0f - y * y) - 1.0f);
  return h * (sqrtf(1.0f - Sq(y - 2.0f)) + 1.0f) + b;
}

float ZEMQUVEasingController::ElasticInEase(float t, float b, float c, float d)
{
  if (t == 0.0f) return b;
  const float x = t / d;
  if (x == 1.0f) return b + c;
  const float p = d * kElasticPeriod;
  const float s = p * 0.25f;
  const float u = x - 1.0f;
  const float amplitude = static_cast<float>(c * Pow2(10.0f * u));
  const double angle = static_cast<double>(u * d - s) * (ZEMPI + ZEMPI) / static_cast<double>(p);
  return static_cast<float>(b - amplitude * std::sin(angle));
}

float ZEMQUVEasingController::ElasticOutEase(float t, float b, float c, float d)
{
  if (t == 0.0f) return b;
  const float x = t / d;
  if (x == 1.0f) return b + c;
  const float p = d * kElasticPeriod;
  const float s = p * 0.25f;
  const double amplitude = c * Pow2(-10.0f * x);
  const double angle = static_cast<double>(x * d - s) * (ZEMPI + ZEMPI) / static_cast<double>(p);
  return static_cast<float>(amplitude * std::sin(angle) + c + b);
}

float ZEMQUVEasingController::ElasticInOutEase(float t, float b, float c, float d)
{
  if (t == 0.0f) return b;
  const float y = t / (d * 0.5f);
  if (y == 2.0f) return b + c;
  const float p = d * kElasticInOutPeriod;
  const float s = p * 0.25f;
  const float u = y - 1.0f;
  const double angle = static_cast<double>(u * d - s) * (ZEMPI + ZEMPI) / static_cast<double>(p);
  if (y < 1.0f) {
    const float amplitude = static_cast<float>(c * Pow2(10.0f * u));
    return static_cast<float>(b - 0.5 * amplitude * std::sin(angle));
  }
  const float amplitude = static_cast<float>(c * Pow2(-10.0f * u));
  return static_cast<float>(0.5 * amplitude * std::sin(angle) + c + b);
}

float ZEMQUVEasingController::BackInEase(float t, float b, float c, float d)
{
  const float x = t / d;
  return c * x * x * ((kBack + 1.0f) * x - kBack) + b;
}

float ZEMQUVEasingController::BackOutEase(float t, float b, float c, float d)
{
  const float u = t / d - 1.0f;
  return c * (u * u * ((kBack + 1.0f) * u + kBack) + 1.0f) + b;
}

float ZEMQUVEasingController::BackInOutEase(float t, float b, float c, float d)
{
  const float y = t / (d * 0.5f);
  const float h = c * 0.5f;
  if (y < 1.0f) return h * y * y * ((kBackInOut + 1.0f) * y - kBackInOut) + b;
  const float z = y - 2.0f;
  return h * (z * z * ((kBackInOut + 1.0f) * z + kBackInOut) + 2.0f) + b;
}

float ZEMQUVEasingController::BounceOutEase(float t, float b, float c, float d) { return BounceOutCurve(t, b, c, d); }

float ZEMQUVEasingController::BounceInEase(float t, float b, float c, float d)
{
  return c - BounceOutCurve(d - t, 0.0f, c, d) + b;
}

float ZEMQUVEasingController::BounceInOutEase(float t, float b, float c, float d)
{
  if (t < d * 0.5f) return (c - BounceOutCurve(d - 2.0f * t, 0.0f, c, d)) * 0.5f + b;
  return BounceOutCurve(2.0f * t - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

namespace {
// A curve for the duration 1: the curve itself with d = 1 in its body, where
// the compiler drops the exact steps (t / 1 is t, t / 0.5 is t * 2, d - t is
// 1 - t), so each value is the curve's own, bit for bit, without the
// division.
template <float (*F)(float, float, float, float)> float UnitDuration(float t, float b, float c, float)
{
  return F(t, b, c, 1.0f);
}
} // namespace

typedef ZEMQUVEasingController E;
#define CURVES(Entry)                                                                                                  \
  {                                                                                                                    \
    Entry(LinearEase), Entry(QuadInEase), Entry(QuadOutEase), Entry(QuadInOutEase), Entry(CubicInEase),                \
        Entry(CubicOutEase), Entry(CubicInOutEase), Entry(QuartInEase), Entry(QuartOutEase), Entry(QuartInOutEase),    \
        Entry(QuintInEase), Entry(QuintOutEase), Entry(QuintInOutEase), Entry(SineInEase), Entry(SineOutEase),         \
        Entry(SineInOutEase), Entry(ExpoInEase), Entry(ExpoOutEase), Entry(ExpoInOutEase), Entry(CircInEase),          \
        Entry(CircOutEase), Entry(CircInOutEase), Entry(ElasticInEase), Entry(ElasticOutEase),                         \
        Entry(ElasticInOutEase), Entry(BackInEase), Entry(BackOutEase), Entry(BackInOutEase), Entry(BounceInEase),     \
        Entry(BounceOutEase), Entry(BounceInOutEase)                                                                   \
  }
#define ANY_DURATION(F) &E::F
#define UNIT_DURATION(F) &UnitDuration<&E::F>
const E::Curve E::s_curves[31] = CURVES(ANY_DURATION);
const E::Curve E::s_unitCurves[31] = CURVES(UNIT_DURATION);
#undef UNIT_DURATION
#undef ANY_DURATION
#undef CURVES

// Programs built before Evaluate was inline call it here: keep it emitted.
[[gnu::used]] static float (*const s_outOfLineEvaluate)(E::EasingMode, float, float, float, float) = &E::Evaluate;

ZEMQUV_IMPLEMENT_ENUMFACTORY(ExportedByBrannoxC, ZEMQUVEasingController__EasingMode, "Linear", "QuadIn", "QuadOut",
                             "QuadInOut", "CubicIn", "CubicOut", "CubicInOut", "QuartIn", "QuartOut", "QuartInOut",
                             "QuintIn", "QuintOut", "QuintInOut", "SineIn", "SineOut", "SineInOut", "ExpoIn",
                             "ExpoOut", "ExpoInOut", "CircIn", "CircOut", "CircInOut", "ElasticIn", "ElasticOut",
                             "ElasticInOut", "BackIn", "BackOut", "BackInOut", "BounceIn", "BounceOut",
                             "BounceInOut")
