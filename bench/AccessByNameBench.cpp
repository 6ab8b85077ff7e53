// Set and get of an int property by name through the adapter, with and
// without one binding target, beside the direct native call.
#include <benchmark/benchmark.h>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"

namespace {
class Gauge : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(Gauge)
public:
  int GetLevel() const { return _level; }
  void SetLevel(int i_level)
  {
    if (i_level == _level) return;
    _level = i_level;
    ZEMQUVNotifyPropertyChange(this, "Level");
  }

  int GetLimit() const { return _limit; }
  void SetLimit(int i_limit)
  {
    if (i_limit == _limit) return;
    _limit = i_limit;
    ZEMQUVNotifyPropertyChange(this, "Limit");
  }

private:
  int _level = 0;
  int _limit = 0;
};
} // namespace

ZEMQUV_DECLARE_INTROSPECTABLE(Gauge, );
ZEMQUV_DEFINE_INTROSPECTABLE(Gauge, ZEMBaseUnknown, "Bench", Property<&Gauge::GetLevel, &Gauge::SetLevel>("Level"),
                             Property<&Gauge::GetLimit, &Gauge::SetLimit>("Limit"));

namespace {
ZEMBaseUnknown_var MakeGauge()
{
  ZEMQUVMetaClass* meta = nullptr;
  return ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject("Gauge", meta));
}
} // namespace

// The adapter's binding storage is private to the binding API; the bench
// reaches it as that API does.
struct ZEMQUVIntrospectableAdapterAccess
{
  static void Bind(const ZEMBaseUnknown_var& i_source, const ZEMBaseUnknown_var& i_target)
  {
    ZEMIQUVIntrospectable_var src(i_source.get());
    const ZEMQUVPropertyDescriptor& d = src->GetQUVMetaClass()->GetPropertyDescriptor("Level");
    ZEMQUVObjectGet get(i_source.get(), nullptr, d.GetGetterPropertyObject(), nullptr, "Level");
    ZEMQUVBindingTargetData target(ZEMQUVObjectSet(i_target.get(), nullptr, d.GetSetterPropertyObject(), nullptr, "Level"));
    static_cast<ZEMQUVIntrospectableAdapter*>(src->GetImpl(1))->SetBindingTarget("Level", get, target, 0);
  }
};

static void NativeSet(benchmark::State& state)
{
  Gauge g;
  int i = 0;
  for (auto _ : state) {
    g.SetLevel(++i);
    benchmark::DoNotOptimize(g.GetLevel());
  }
}
BENCHMARK(NativeSet);

// The floor of a notifying setter: the same compare-and-store with nothing
// announced.
static void NativeStoreOnly(benchmark::State& state)
{
  int level = 0;
  int i = 0;
  for (auto _ : state) {
    const int v = ++i;
    if (v != level) level = v;
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(NativeStoreOnly);

// The native setter of an object whose adapter was made, nothing bound: the
// change notice finds the adapter and sees that nothing observes.
static void NativeSetWithAdapter(benchmark::State& state)
{
  ZEMBaseUnknown_var gauge = MakeGauge();
  ZEMIQUVIntrospectable_var intro(gauge.get());
  auto* g = static_cast<Gauge*>(gauge.get());
  int i = 0;
  for (auto _ : state) {
    g->SetLevel(++i | 8);
    benchmark::DoNotOptimize(g->GetLevel());
  }
}
BENCHMARK(NativeSetWithAdapter);

static void SetByName(benchmark::State& state)
{
  ZEMBaseUnknown_var gauge = MakeGauge();
  ZEMIQUVIntrospectable_var intro(gauge.get());
  const ZEMUnicodeString name("Level");
  int i = 0;
  for (auto _ : state) intro->SetProperty(name, ZEMBoxingOfint::Box(++i | 8));
}
BENCHMARK(SetByName);

// Two properties set in turn: no lookup is answered by the entry found
// last, each one hashes the name into the class's table.
static void SetByNameTwoNamesInTurn(benchmark::State& state)
{
  ZEMBaseUnknown_var gauge = MakeGauge();
  ZEMIQUVIntrospectable_var intro(gauge.get());
  const ZEMUnicodeString names[2] = {ZEMUnicodeString("Level"), ZEMUnicodeString("Limit")};
  int i = 0;
  for (auto _ : state) {
    ++i;
    intro->SetProperty(names[i & 1], ZEMBoxingOfint::Box(i | 8));
  }
}
BENCHMARK(SetByNameTwoNamesInTurn);

static void GetByName(benchmark::State& state)
{
  ZEMBaseUnknown_var gauge = MakeGauge();
  ZEMIQUVIntrospectable_var intro(gauge.get());
  const ZEMUnicodeString name("Level");
  for (auto _ : state) benchmark::DoNotOptimize(intro->GetProperty(name));
}
BENCHMARK(GetByName);

// Down to the int, beside the native getter.
static void GetByNameUnboxed(benchmark::State& state)
{
  ZEMBaseUnknown_var gauge = MakeGauge();
  ZEMIQUVIntrospectable_var intro(gauge.get());
  const ZEMUnicodeString name("Level");
  int sum = 0;
  for (auto _ : state) {
    int v = 0;
    ZEMBoxingOfint::Unbox(intro->GetProperty(name), v);
    sum += v;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(GetByNameUnboxed);

static void NativeGet(benchmark::State& state)
{
  ZEMBaseUnknown_var gauge = MakeGauge();
  auto* g = static_cast<Gauge*>(gauge.get());
  int sum = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g);
    sum += g->GetLevel();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(NativeGet);

static void SetByNameWithOneBindingTarget(benchmark::State& state)
{
  ZEMBaseUnknown_var source = MakeGauge();
  ZEMBaseUnknown_var target = MakeGauge();
  ZEMQUVIntrospectableAdapterAccess::Bind(source, target);
  ZEMIQUVIntrospectable_var intro(source.get());
  const ZEMUnicodeString name("Level");
  int i = 0;
  for (auto _ : state) intro->SetProperty(name, ZEMBoxingOfint::Box(++i | 8));
}
BENCHMARK(SetByNameWithOneBindingTarget);
