// Building a storyboard of N int animations as markup does: each child is
// made, given its duration, appended and given its target and property.
// The cost per child should not grow with N.
#include <benchmark/benchmark.h>

#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVStoryboard.h"

static void BuildStoryboard(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  ZEMBaseUnknown_var target = ZEMBaseUnknown_var::Adopt(new ZEMQUVIntAnimation());
  const ZEMUnicodeString property("Easing");
  for (auto _ : state) {
    auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
    for (int i = 0; i < n; ++i) {
      auto animation = ZEMInterfaceVar<ZEMQUVIntAnimation>::Adopt(new ZEMQUVIntAnimation());
      animation->SetTo_int(i % 31);
      animation->SetDuration(ZEMQUVDuration(static_cast<float>(i % 97) * 0.01f));
      ZEMBaseUnknown_var child(animation.get());
      storyboard->Append(child);
      storyboard->SetTarget(child, target.get());
      storyboard->SetTargetProperty(child, property);
    }
    benchmark::DoNotOptimize(storyboard->GetDuration());
    state.PauseTiming();
    storyboard = nullptr;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BuildStoryboard)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
