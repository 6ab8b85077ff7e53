// The change dispatch to binding targets, beside its floor: a native setter
// whose change reaches N bound targets, and the same N targets written by
// their own native setters directly (what the bindings do, without them).
// Both sides notify on every target, so the difference is what the dispatch
// costs per target: record lookups, weak references, keeping both ends
// alive, the getter and setter calls, the cycle mark.
#include <benchmark/benchmark.h>

#include <vector>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"

namespace {
class Dial : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(Dial)
public:
  int GetValue() const { return _value; }
  void SetValue(int i_value)
  {
    if (i_value == _value) return;
    _value = i_value;
    ZEMQUVNotifyPropertyChange(this, "Value");
  }
  int _value = 0;
};
} // namespace

ZEMQUV_DECLARE_INTROSPECTABLE(Dial, );
ZEMQUV_DEFINE_INTROSPECTABLE(Dial, ZEMBaseUnknown, "Bench", Property<&Dial::GetValue, &Dial::SetValue>("Value"));

namespace {
ZEMBaseUnknown_var MakeDial()
{
  ZEMQUVMetaClass* meta = nullptr;
  return ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject("Dial", meta));
}

Dial* AsDial(const ZEMBaseUnknown_var& i_object) { return static_cast<Dial*>(i_object.get()); }

// N targets, each with its adapter made (so each notification dispatches).
std::vector<ZEMBaseUnknown_var> MakeTargets(int i_count)
{
  std::vector<ZEMBaseUnknown_var> targets;
  for (int k = 0; k < i_count; ++k) {
    targets.push_back(MakeDial());
    ZEMIQUVIntrospectable_var(targets.back().get())->GetQUVMetaClass();
  }
  return targets;
}
} // namespace

// The binding storage is private to the binding API; the bench reaches it as
// that API does.
struct ZEMQUVIntrospectableAdapterAccess
{
  static void Bind(const ZEMBaseUnknown_var& i_source, const ZEMBaseUnknown_var& i_target)
  {
    ZEMIQUVIntrospectable_var src(i_source.get());
    const ZEMQUVPropertyDescriptor& d = src->GetQUVMetaClass()->GetPropertyDescriptor("Value");
    ZEMQUVObjectGet get(i_source.get(), nullptr, d.GetGetterPropertyObject(), nullptr, "Value");
    ZEMQUVBindingTargetData target(
        ZEMQUVObjectSet(i_target.get(), nullptr, d.GetSetterPropertyObject(), nullptr, "Value"));
    static_cast<ZEMQUVIntrospectableAdapter*>(src->GetImpl(1))->SetBindingTarget("Value", get, target, 0);
  }
};

// The floor: the source's own notification (nothing bound) and a direct
// native write of every target.
static void DirectWritesOfTheTargets(benchmark::State& state)
{
  ZEMBaseUnknown_var source = MakeDial();
  ZEMIQUVIntrospectable_var(source.get())->GetQUVMetaClass();
  std::vector<ZEMBaseUnknown_var> targets = MakeTargets(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    const int v = ++i | 8;
    AsDial(source)->SetValue(v);
    for (const ZEMBaseUnknown_var& t : targets) AsDial(t)->SetValue(v);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DirectWritesOfTheTargets)->Arg(1)->Arg(10)->Arg(100);

// The same targets written by the source's change dispatch.
static void DispatchToBoundTargets(benchmark::State& state)
{
  ZEMBaseUnknown_var source = MakeDial();
  std::vector<ZEMBaseUnknown_var> targets = MakeTargets(static_cast<int>(state.range(0)));
  for (const ZEMBaseUnknown_var& t : targets) ZEMQUVIntrospectableAdapterAccess::Bind(source, t);
  int i = 0;
  for (auto _ : state) AsDial(source)->SetValue(++i | 8);
  for (const ZEMBaseUnknown_var& t : targets)
    if (AsDial(t)->_value != (i | 8)) {
      state.SkipWithError("a binding target was not written");
      break;
    }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DispatchToBoundTargets)->Arg(1)->Arg(10)->Arg(100);

// A two-way pair: the change comes back to the source, which compares and
// stops, as an editor bound to its model does.
static void DispatchOfATwoWayPair(benchmark::State& state)
{
  ZEMBaseUnknown_var a = MakeDial();
  ZEMBaseUnknown_var b = MakeDial();
  ZEMQUVIntrospectableAdapterAccess::Bind(a, b);
  ZEMQUVIntrospectableAdapterAccess::Bind(b, a);
  int i = 0;
  for (auto _ : state) AsDial(a)->SetValue(++i | 8);
  if (AsDial(b)->_value != (i | 8)) state.SkipWithError("the pair did not settle");
}
BENCHMARK(DispatchOfATwoWayPair);
