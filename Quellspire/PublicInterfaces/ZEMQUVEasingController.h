#pragma once
// Easing curves: each maps a time t within a duration d onto a value that
// starts at b and changes by c. Evaluate chooses the curve by mode.
#include <bit>

#include "ExportedByBrannox.h"

class ExportedByBrannox ZEMQUVEasingController
{
public:
  ZEMQUVEasingController() = delete;

  // A 32-bit enumeration: any int (a property value, a number read from
  // text) may stand in it; those outside 0..30 give the linear curve.
  enum EasingMode : int
  {
    Linear = 0,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut
  };

  // The curve of the mode; 0 and any mode above 30 give the linear curve.
  // Inline, it only picks the library's curve function and calls it (the
  // library exports it out of line too): every value is computed in the
  // library, whatever the caller's floating-point options. The duration 1
  // (compared by its bits, so no option can change the test) has curves of
  // its own, the same values without the division.
  ExportedByBrannox static float Evaluate(EasingMode i_mode, float t, float b, float c, float d)
  {
    const unsigned int mode = static_cast<unsigned int>(i_mode) > 30 ? 0 : static_cast<unsigned int>(i_mode);
    return (std::bit_cast<unsigned int>(d) == 0x3F800000u ? s_unitCurves : s_curves)[mode](t, b, c, d);
  }

  static float LinearEase(float t, float b, float c, float d);
  static float QuadInEase(float t, float b, float c, float d);
  static float QuadOutEase(float t, float b, float c, float d);
  static float QuadInOutEase(float t, float b, float c, float d);
  static float CubicInEase(float t, float b, float c, float d);
  static float CubicOutEase(float t, float b, float c, float d);
  static float CubicInOutEase(float t, float b, float c, float d);
  static float QuartInEase(float t, float b, float c, float d);
  static float QuartOutEase(float t, float b, float c, float d);
  static float QuartInOutEase(float t, float b, float c, float d);
  static float QuintInEase(float t, float b, float c, float d);
  static float QuintOutEase(float t, float b, float c, float d);
  static float QuintInOutEase(float t, float b, float c, float d);
  static float SineInEase(float t, float b, float c, float d);
  static float SineOutEase(float t, float b, float c, float d);
  static float SineInOutEase(float t, float b, float c, float d);
  static float ExpoInEase(float t, float b, float c, float d);
  static float ExpoOutEase(float t, float b, float c, float d);
  static float ExpoInOutEase(float t, float b, float c, float d);
  static float CircInEase(float t, float b, float c, float d);
  static float CircOutEase(float t, float b, float c, float d);
  static float CircInOutEase(float t, float b, float c, float d);
  static float ElasticInEase(float t, float b, float c, float d);
  static float ElasticOutEase(float t, float b, float c, float d);
  static float ElasticInOutEase(float t, float b, float c, float d);
  static float BackInEase(float t, float b, float c, float d);
  static float BackOutEase(float t, float b, float c, float d);
  static float BackInOutEase(float t, float b, float c, float d);
  static float BounceInEase(float t, float b, float c, float d);
  static float BounceOutEase(float t, float b, float c, float d);
  static float BounceInOutEase(float t, float b, float c, float d);

private:
  typedef float (*Curve)(float, float, float, float);
  // The curves by mode, for any duration and for the duration 1.
  static const Curve s_curves[31];
  static const Curve s_unitCurves[31];
};
