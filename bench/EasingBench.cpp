// The easing curves through Evaluate, one evaluation per iteration with the
// progress sweeping [0, 1], beside their floor: the same formula written
// inline with the standard library's cos, sin and pow.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ZEMMathConstants.h"
#include "ZEMQUVEasingController.h"

namespace {

// Times the easing curves of the controller and, for four of them, the same formula written
// inline. Both kinds go through Sweep, which feeds them an identical sequence of progress values,
// so the difference lies in the call to Evaluate.
typedef ZEMQUVEasingController E;

template <typename F> void Sweep(benchmark::State& state, F i_curve)
{
  // Progress is kept in double and narrowed per call. Summing the results keeps each evaluation in
  // use.
  double t = 0, acc = 0;
  for (auto _ : state) {
    t += 0.001;
    if (t > 1) t = 0;
    acc += i_curve(static_cast<float>(t));
  }
  benchmark::DoNotOptimize(acc);
}

void Evaluate(benchmark::State& state)
{
  // The mode comes from the benchmark's argument at run time and stays fixed for the whole run.
  const auto mode = static_cast<E::EasingMode>(state.range(0));
  Sweep(state, [mode](float t) { return E::Evaluate(mode, t, 0.0f, 1.0f, 1.0f); });
}
// Linear, Sine, Expo, Bounce and Elastic modes.
BENCHMARK(Evaluate)->Arg(E::Linear)->Arg(E::SineIn)->Arg(E::SineOut)->Arg(E::SineInOut)->Arg(E::ExpoIn)->Arg(E::ExpoOut)
    ->Arg(E::ExpoInOut)->Arg(E::BounceIn)->Arg(E::BounceOut)->Arg(E::BounceInOut)->Arg(E::ElasticOut);

void FloorSineIn(benchmark::State& state)
{
  Sweep(state, [](float t) { return static_cast<float>(1.0 - std::cos(static_cast<double>(t) * ZEMPI * 0.5)); });
}
BENCHMARK(FloorSineIn);

void FloorSineOut(benchmark::State& state)
{
  Sweep(state, [](float t) { return static_cast<float>(std::sin(static_cast<double>(t) * ZEMPI * 0.5)); });
}
BENCHMARK(FloorSineOut);

void FloorExpoIn(benchmark::State& state)
{
  Sweep(state, [](float t) {
    // Without the test, progress 0 would give 2^-10, about 0.001, and not 0.
    return t == 0.0f ? 0.0f : static_cast<float>(std::pow(2.0, static_cast<double>(10.0f * (t - 1.0f))));
  });
}
BENCHMARK(FloorExpoIn);

void FloorBounceIn(benchmark::State& state)
{
  Sweep(state, [](float t) {
    // Bounce-in is bounce-out mirrored. For t = 0.5, x = 0.5 falls in the second arc: 7.5625 *
    // 0.04545^2 + 0.75 = 0.7656, so the result is 0.2344.
    float x = 1.0f - t, v;
    if (x < 0.36363637f)
      v = 7.5625f * x * x;
    else if (x < 0.72727275f)
      x -= 0.54545456f, v = 7.5625f * x * x + 0.75f;
    else if (x < 0.90909094f)
      x -= 0.8181818f, v = 7.5625f * x * x + 0.9375f;
    else
      x -= 0.95454544f, v = 7.5625f * x * x + 0.984375f;
    return 1.0f - v;
  });
}
BENCHMARK(FloorBounceIn);

} // namespace
