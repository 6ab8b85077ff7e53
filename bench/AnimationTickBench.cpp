// One tick of the time manager with N running float or int animations in
// one storyboard: the clock's elapsed time, the state machines, the
// interpolation and the write of each value into its target, beside a
// hand-written loop of the same work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ZEMQUVFloatAnimation.h"
#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVStoryboard.h"
#include "ZEMQUVTimeManager.h"
#include "ZEMSysEnvironment.h"

namespace {
std::uint32_t s_now = 1000;
std::uint32_t BenchNow() { return s_now; }

// The build tree is laid out as an installation root (programs in bin/,
// dictionaries in code/dictionary/): the animated class's builder is found there.
void UseBuildTreeAsInstallRoot()
{
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) setenv("ZEMInstallPath", program.parent_path().parent_path().c_str(), 0);
}
} // namespace

namespace {
// N animations in one storyboard, each running forever (1 s a pass) on a
// target of its own: the targets are float animations themselves, whose
// library properties store what they are given. The storyboard is started
// on a time manager of the bench's own (no main application: the bench
// runs the ticks itself), on the stepped clock.
template <class Animation> struct RunningAnimations
{
  RunningAnimations(int i_count, const char* i_targetProperty, void (*i_range)(Animation&))
  {
    UseBuildTreeAsInstallRoot();
    ZEMSysSetClock(&BenchNow);
    storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
    for (int i = 0; i < i_count; ++i) {
      targets.push_back(ZEMBaseUnknown_var::Adopt(new ZEMQUVFloatAnimation()));
      auto animation = ZEMInterfaceVar<Animation>::Adopt(new Animation());
      i_range(*animation);
      animation->SetDuration(ZEMQUVDuration(1.0f));
      ZEMQUVRepeatBehavior forever;
      forever.SetForeverFlag(1);
      animation->SetRepeatBehavior(forever);
      ZEMBaseUnknown_var child(animation.get());
      storyboard->Append(child);
      storyboard->SetTarget(child, targets.back().get());
      storyboard->SetTargetProperty(child, i_targetProperty);
    }
    storyboard->SetDuration(ZEMQUVDuration(1e9f));
    storyboard->InitAnimations();
    manager.AddTimeline(storyboard.get());
  }
  ~RunningAnimations()
  {
    manager.RemoveTimeline(storyboard.get());
    ZEMSysSetClock(nullptr);
  }
  void Tick()
  {
    s_now += 20;
    manager.Tick();
  }
  void Run(benchmark::State& state)
  {
    for (auto _ : state) Tick();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(targets.size()));
  }

  ZEMInterfaceVar<ZEMQUVStoryboard> storyboard;
  std::vector<ZEMBaseUnknown_var> targets;
  ZEMQUVTimeManager manager;
};
} // namespace

// Float animations of their targets' "AccelerationRatio".
static void AnimationTick(benchmark::State& state)
{
  RunningAnimations<ZEMQUVFloatAnimation> running(static_cast<int>(state.range(0)), "AccelerationRatio",
                                                  [](ZEMQUVFloatAnimation& a) {
                                                    a.SetFrom_float(0.0f);
                                                    a.SetTo_float(1.0f);
                                                  });
  running.Run(state);
}
BENCHMARK(AnimationTick)->Arg(1)->Arg(16)->Arg(256);

// Int animations of their targets' "AutoReverseFlag", an int property, so
// each value goes through the int setter its target's adapter finds by name.
static void IntAnimationTick(benchmark::State& state)
{
  RunningAnimations<ZEMQUVIntAnimation> running(static_cast<int>(state.range(0)), "AutoReverseFlag",
                                                [](ZEMQUVIntAnimation& a) {
                                                  a.SetFrom_int(0);
                                                  a.SetTo_int(200);
                                                });
  running.Tick();
  for (const auto& t : running.targets)
    if (static_cast<ZEMQUVTimeline*>(t.get())->GetAutoReverseFlag() != 4) {
      state.SkipWithError("after one tick of 20 ms every target should hold 4");
      return;
    }
  running.Run(state);
}
BENCHMARK(IntAnimationTick)->Arg(1)->Arg(256)->Arg(10000);

// Its floor: a hand-written loop that computes each item's ratio of a
// looping 1 s run and its value, and calls the target's setter itself.
static void IntAnimationTickFloor(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  struct Item
  {
    ZEMInterfaceVar<ZEMQUVFloatAnimation> target;
    float duration;
    int from;
    int to;
  };
  std::vector<Item> items;
  for (int i = 0; i < n; ++i)
    items.push_back({ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation()), 1.0f, 0, 200});
  std::uint32_t now = 0;
  for (auto _ : state) {
    now += 20;
    const float seconds = static_cast<float>(now) / 1000.0f;
    for (Item& item : items) {
      const float ratio = std::fmod(seconds, item.duration) / item.duration;
      item.target->SetAutoReverseFlag(
          static_cast<unsigned char>(static_cast<int>(item.from + (item.to - item.from) * ratio)));
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(IntAnimationTickFloor)->Arg(1)->Arg(256)->Arg(10000);

namespace {
// A storyboard of one float animation of a target's "AccelerationRatio"
// from 0 to 1 over i_duration seconds.
ZEMInterfaceVar<ZEMQUVStoryboard> OneAnimationStoryboard(const ZEMBaseUnknown_var& i_target, float i_duration)
{
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto animation = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
  animation->SetFrom_float(0.0f);
  animation->SetTo_float(1.0f);
  animation->SetDuration(ZEMQUVDuration(i_duration));
  ZEMBaseUnknown_var child(animation.get());
  storyboard->Append(child);
  storyboard->SetTarget(child, i_target.get());
  storyboard->SetTargetProperty(child, "AccelerationRatio");
  return storyboard;
}

// N storyboards of one animation each; every i_finishingEvery-th one ends
// in the first tick (0 for none).
struct ManyStoryboards
{
  ManyStoryboards(int i_count, int i_finishingEvery)
  {
    for (int i = 0; i < i_count; ++i) {
      targets.push_back(ZEMBaseUnknown_var::Adopt(new ZEMQUVFloatAnimation()));
      const bool finishes = i_finishingEvery && i % i_finishingEvery == 0;
      storyboards.push_back(OneAnimationStoryboard(targets.back(), finishes ? 0.01f : 1e6f));
    }
  }
  void StartAll(ZEMQUVTimeManager& io_manager)
  {
    for (auto& storyboard : storyboards) io_manager.AddTimeline(storyboard.get());
  }
  std::vector<ZEMBaseUnknown_var> targets;
  std::vector<ZEMInterfaceVar<ZEMQUVStoryboard>> storyboards;
};
} // namespace

// An ordinary tick of N clocks, none of which finishes.
static void ManyClocksTick(benchmark::State& state)
{
  UseBuildTreeAsInstallRoot();
  ZEMSysSetClock(&BenchNow);
  const int n = static_cast<int>(state.range(0));
  ManyStoryboards many(n, 0);
  ZEMQUVTimeManager manager;
  many.StartAll(manager);
  for (auto _ : state) {
    s_now += 20;
    manager.Tick();
  }
  state.SetItemsProcessed(state.iterations() * n);
  ZEMSysSetClock(nullptr);
}
BENCHMARK(ManyClocksTick)->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

// The tick in which half of N clocks finish and are swept.
static void ManyClocksHalfFinishingTick(benchmark::State& state)
{
  UseBuildTreeAsInstallRoot();
  ZEMSysSetClock(&BenchNow);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      ManyStoryboards many(n, 2);
      ZEMQUVTimeManager manager;
      many.StartAll(manager);
      s_now += 20;
      state.ResumeTiming();
      manager.Tick();
      state.PauseTiming();
      if (manager.GetNbRunningTimelines() != n / 2) state.SkipWithError("half of the clocks should be left");
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  ZEMSysSetClock(nullptr);
}
BENCHMARK(ManyClocksHalfFinishingTick)->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

// Starting N storyboards one after the other: each start should cost the
// same whatever the number of clocks already running.
static void ManyStarts(benchmark::State& state)
{
  UseBuildTreeAsInstallRoot();
  ZEMSysSetClock(&BenchNow);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      ManyStoryboards many(n, 0);
      ZEMQUVTimeManager manager;
      state.ResumeTiming();
      many.StartAll(manager);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  ZEMSysSetClock(nullptr);
}
BENCHMARK(ManyStarts)->Arg(1000)->Arg(8000)->Arg(64000)->Unit(benchmark::kMillisecond);
