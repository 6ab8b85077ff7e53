// One tick of the time manager with N running float animations in one
// storyboard: the clock's elapsed time, the state machines, the
// interpolation and the write of each value through SetProperty.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ZEMQUVFloatAnimation.h"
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

// The targets are animations themselves: their "AccelerationRatio" is a
// float property of the library whose setter stores the value.
static void AnimationTick(benchmark::State& state)
{
  UseBuildTreeAsInstallRoot();
  ZEMSysSetClock(&BenchNow);
  const int n = static_cast<int>(state.range(0));
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  std::vector<ZEMBaseUnknown_var> targets;
  for (int i = 0; i < n; ++i) {
    ZEMBaseUnknown_var target = ZEMBaseUnknown_var::Adopt(new ZEMQUVFloatAnimation());
    targets.push_back(target);
    auto animation = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
    animation->SetFrom_float(0.0f);
    animation->SetTo_float(1.0f);
    animation->SetDuration(ZEMQUVDuration(1.0f));
    ZEMQUVRepeatBehavior forever;
    forever.SetForeverFlag(1);
    animation->SetRepeatBehavior(forever);
    ZEMBaseUnknown_var child(animation.get());
    storyboard->Append(child);
    storyboard->SetTarget(child, target.get());
    storyboard->SetTargetProperty(child, "AccelerationRatio");
  }
  storyboard->SetDuration(ZEMQUVDuration(1e9f));
  // No main application: the bench runs the ticks itself.
  ZEMQUVTimeManager manager;
  storyboard->InitAnimations();
  manager.AddTimeline(storyboard.get());
  for (auto _ : state) {
    s_now += 20;
    manager.Tick();
  }
  state.SetItemsProcessed(state.iterations() * n);
  manager.RemoveTimeline(storyboard.get());
  ZEMSysSetClock(nullptr);
}
BENCHMARK(AnimationTick)->Arg(1)->Arg(16)->Arg(256);
