// Set by name of a property declared 1, 4 and 16 class levels above the
// object's class; a lookup costs the same at every depth.
#include <benchmark/benchmark.h>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"

namespace {
// Builds a chain of sixteen classes, Level1 down to Level16, and times setting the int property
// "Value" by name on an object of a chosen level. Level1 stores the value and declares that
// property; the levels below inherit both and add one property row of their own. Each level has a
// builder function that describes it to the library by names and rows, plus two registration
// functions that go into one table handed to the module object. The benchmark creates its object
// by class name, so it relies on that registration.
class Level1 : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(Level1)
public:
  int GetValue() const { return _value; }
  void SetValue(int i_value)
  {
    // An equal value returns before the notification, so a caller that wants to time the full path
    // has to pass a different value each time.
    if (i_value == _value) return;
    // Stored before the notification, so a listener that reads the property back during the call
    // gets the new value.
    _value = i_value;
    ZEMQUVNotifyPropertyChange(this, "Value");
  }
  // Stateless pair behind the "Own" property of every level. &Level5::GetOwn names this same
  // inherited function, so the extra properties add rows to look through but no data.
  int GetOwn() const { return 0; }
  void SetOwn(int) {}
  int _value = 0;
};
} // namespace

ZEM_IMPLEMENT_CLASS(Level1, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Bench")
ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(Level1, );
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(Level1, "Bench")
ZEMQUV_DECLARE_BUILDER_CREATION(Level1, );
ZEMQUVMetaClassBuilder* fctCreateLevel1QUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "Level1";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // Static, so the rows stay valid for a builder that outlives this call.
  static const ZEMQUVMetaClassBuilderPropertyStruct_int rows[] = {
      {"Value", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<Level1, &Level1::GetValue>,
       &ZEMQUVIntSetter<Level1, &Level1::SetValue>, 1},
      {"Own1", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<Level1, &Level1::GetOwn>,
       &ZEMQUVIntSetter<Level1, &Level1::SetOwn>, 1}};
  // The count is passed by hand and must match the number of rows above.
  builder->SetProperties_int(2, rows);
  // The second argument is the parent's name. Level1 passes null as the root of the chain, while
  // BENCH_LEVEL(2, 1) passes "Level1".
  builder->CreateMetaClass(&ZEMQUVInstantiate<Level1>, nullptr);
  return builder;
}

// Level K derives from level P and declares only "Own" + K.
#define BENCH_LEVEL(K, P)                                                                                  \
  namespace {                                                                                              \
  class Level##K : public Level##P                                                                         \
  {                                                                                                        \
    ZEM_DECLARE_CLASS(Level##K)                                                                            \
  };                                                                                                       \
  }                                                                                                        \
  ZEM_IMPLEMENT_CLASS(Level##K, ZEMMetaClass::Implementation, Level##P::MetaObject(), "ZEMNull", "Bench") \
  ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(Level##K, );                                                       \
  ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(Level##K, "Bench")                                               \
  ZEMQUV_DECLARE_BUILDER_CREATION(Level##K, );                                                             \
  ZEMQUVMetaClassBuilder* fctCreateLevel##K##QUVMetaClassBuilder()                                         \
  {                                                                                                        \
    auto* builder = new ZEMQUVMetaClassBuilder();                                                          \
    builder->_className = "Level" #K;                                                                      \
    builder->_declarativeClassName = "";                                                                   \
    builder->_aliasClassNamespace = "";                                                                    \
    static const ZEMQUVMetaClassBuilderPropertyStruct_int rows[] = {                                       \
        {"Own" #K, nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<Level##K, &Level##K::GetOwn>,               \
         &ZEMQUVIntSetter<Level##K, &Level##K::SetOwn>, 1}};                                               \
    builder->SetProperties_int(1, rows);                                                                   \
    builder->CreateMetaClass(&ZEMQUVInstantiate<Level##K>, "Level" #P);                                    \
    return builder;                                                                                        \
  }

// The order matters: a base class must be complete before another derives from it, so each level
// follows its parent. The arguments are pasted into names and must be plain numbers.
BENCH_LEVEL(2, 1)
BENCH_LEVEL(3, 2)
BENCH_LEVEL(4, 3)
BENCH_LEVEL(5, 4)
BENCH_LEVEL(6, 5)
BENCH_LEVEL(7, 6)
BENCH_LEVEL(8, 7)
BENCH_LEVEL(9, 8)
BENCH_LEVEL(10, 9)
BENCH_LEVEL(11, 10)
BENCH_LEVEL(12, 11)
BENCH_LEVEL(13, 12)
BENCH_LEVEL(14, 13)
BENCH_LEVEL(15, 14)
BENCH_LEVEL(16, 15)

#define BENCH_LEVELS(F) \
  F(1) F(2) F(3) F(4) F(5) F(6) F(7) F(8) F(9) F(10) F(11) F(12) F(13) F(14) F(15) F(16)

namespace {
// Declared ahead to break a circle: the registration functions call Module(), the table holds
// those functions, and the module is built from the table.
ZEMOMModule* Module();
#define BENCH_REGISTER(K)                                                                  \
  ZEMOMModule* RegisterAdapter##K() { ZEMQUV_ADAPTER_REGISTRATION_BODY(Level##K, Module()); } \
  ZEMOMModule* RegisterBuilder##K() { ZEMQUV_BUILDER_REGISTRATION_BODY(Level##K, Module()); }
BENCH_LEVELS(BENCH_REGISTER)
#define BENCH_ROWS(K) &RegisterAdapter##K, &RegisterBuilder##K,
extern "C" {
// Sixteen levels with two functions each, between two nulls, make 34 entries. Each expansion of
// BENCH_ROWS ends in a comma, which is why the last null follows without one.
ZEM_REGISTRATION_SECTION const ZEMPFRegister DepthBenchTable[] = {nullptr, BENCH_LEVELS(BENCH_ROWS) nullptr};
}
// Index of the closing null: 34 - 1 = 33.
constexpr std::size_t kEnd = sizeof(DepthBenchTable) / sizeof(DepthBenchTable[0]) - 1;
ZEMOMModule s_module(ZEMOMModuleInfo{&DepthBenchTable[0], &DepthBenchTable[kEnd]});
ZEMOMModule* Module() { return &s_module; }
} // namespace

static void SetByNameAtDepth(benchmark::State& state)
{
  const std::string className = "Level" + std::to_string(state.range(0));
  ZEMQUVMetaClass* meta = nullptr;
  // Creation and the interface query happen before the loop, so neither is timed.
  auto object = ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject(className.c_str(), meta));
  ZEMIQUVIntrospectable_var intro(object.get());
  const ZEMUnicodeString name("Value");
  int i = 0;
  // Going from i to i + 1 flips the lowest bit, which | 8 leaves alone, so consecutive values
  // differ (7 gives 15, 8 gives 8) and SetValue never takes its early return. The boxing is part
  // of the measured time.
  for (auto _ : state) intro->SetProperty(name, ZEMBoxingOfint::Box(++i | 8));
  // Reads the field directly, not through the property, to prove that the writes reached the
  // object. The cast holds for any level because they all derive from Level1.
  if (static_cast<Level1*>(object.get())->_value != (i | 8)) state.SkipWithError("the value did not arrive");
}
BENCHMARK(SetByNameAtDepth)->Arg(1)->Arg(4)->Arg(16);
