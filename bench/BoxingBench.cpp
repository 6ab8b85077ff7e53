// Boxing, unboxing, equality and the values-interface query.
#include <benchmark/benchmark.h>

#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"

static void BoxSharedInt(benchmark::State& state)
{
  for (auto _ : state) benchmark::DoNotOptimize(ZEMBoxingOfint::Box(1));
}
BENCHMARK(BoxSharedInt);

static void BoxInt(benchmark::State& state)
{
  int i = 3;
  for (auto _ : state) benchmark::DoNotOptimize(ZEMBoxingOfint::Box(i++ | 8));
}
BENCHMARK(BoxInt);

// The floor of a box's storage: one object of a box's size made and freed on
// the global heap, as a box was before it had storage of its own.
static void HeapBlockOfABoxSize(benchmark::State& state)
{
  struct Block
  {
    void* words[4];
  };
  for (auto _ : state) {
    Block* b = new Block();
    benchmark::DoNotOptimize(b);
    delete b;
  }
}
BENCHMARK(HeapBlockOfABoxSize);

static void BoxString(benchmark::State& state)
{
  ZEMUnicodeString s("Main window");
  for (auto _ : state) benchmark::DoNotOptimize(ZEMBoxingOfZEMUnicodeString::Box(s));
}
BENCHMARK(BoxString);

// The box unboxed as Target again and again.
template <class Target> void UnboxAs(benchmark::State& state, ZEMBaseUnknown_var i_box)
{
  typename Target::ValueType value{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Target::Unbox(i_box, value));
    benchmark::DoNotOptimize(value);
  }
}

static void UnboxDouble(benchmark::State& state) { UnboxAs<ZEMBoxingOfdouble>(state, ZEMBoxingOfdouble::Box(2.5)); }
BENCHMARK(UnboxDouble);

// An int box unboxed as int: its class is recognised without a call.
static void UnboxInt(benchmark::State& state) { UnboxAs<ZEMBoxingOfint>(state, ZEMBoxingOfint::Box(12)); }
BENCHMARK(UnboxInt);

// A bool box unboxed as int: the cross-type path.
static void UnboxIntFromBool(benchmark::State& state)
{
  UnboxAs<ZEMBoxingOfint>(state, ZEMBoxingOfbool::Box(true));
}
BENCHMARK(UnboxIntFromBool);

static void EqualsPoint(benchmark::State& state)
{
  ZEMBaseUnknown_var a = ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1, 2, 3));
  ZEMBaseUnknown_var b = ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1, 2, 3));
  ZEMIQUVValues_var v(a.get());
  for (auto _ : state) benchmark::DoNotOptimize(v->Equals(b));
}
BENCHMARK(EqualsPoint);

static void QueryValuesInterface(benchmark::State& state)
{
  ZEMBaseUnknown_var box = ZEMBoxingOfdouble::Box(2.5);
  for (auto _ : state) benchmark::DoNotOptimize(ZEMIQUVValues_var(box.get()));
}
BENCHMARK(QueryValuesInterface);
