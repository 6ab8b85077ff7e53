// Changes that come back round cycles of bindings: two-way pairs and longer
// cycles settle, corrected values reach every target, and a cycle that never
// settles is stopped and reported once. Setters that announce every write
// used to recurse until the stack ended, so the cycles run in child
// processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "CoreTestSupport.h"
#include "DataBlockTestSupport.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTweakerGenericRepresentation.h"

namespace {
// Builds cycles of bindings between small objects, starts each with a single write and checks the
// values and reports left when it stops. A scenario function returns its findings as text, empty
// when all went well, and EXPECT_SCENARIO turns that text into the exit code of a child process.
// The cycles are made either from the objects' own setters or, for Size, from plain functions that
// store a value and then announce it. Each scenario creates its report capture before its first
// write. The last test needs no cycle and runs in the test process itself.
typedef ZEMQUVIntrospectableAdapterAccess Access;

// NaN is unequal even to itself, so a plain comparison of old and new value sees a change on every
// round. That makes it the hardest value for a cycle to settle on.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Collects what a scenario found wrong; a child process answers with it.
struct Findings
{
  // Findings are gathered as text because a gtest expectation that fails inside the child would
  // not reach the parent process. Gathering also lets one run list all the mismatches of a
  // scenario.
  std::ostringstream text;
  template <class T>
  void Expect(bool i_ok, const char* i_what, const T& i_detail)
  {
    if (!i_ok) text << i_what << " (" << i_detail << ")\n";
  }
};

// Runs the scenario in a child process, which ends with 0 when it found
// nothing wrong and prints its findings otherwise.
#define EXPECT_SCENARIO(scenario)                                                                                      \
  EXPECT_EXIT(                                                                                                         \
      {                                                                                                                \
        const std::string found = (scenario)();                                                                        \
        std::fputs(found.c_str(), stderr);                                                                             \
        std::fflush(stderr);                                                                                           \
        _exit(found.empty() ? 0 : 1);                                                                                  \
      },                                                                                                               \
      ::testing::ExitedWithCode(0), "")

double RatioOf(const ZEMBaseUnknown_var& i_object)
{
  // Starts at -1, which no scenario writes to a double, so a value that was never filled in can't
  // pass for a good one.
  double v = -1;
  ZEMBoxingOfdouble::Unbox(Intro(i_object)->GetProperty("Ratio"), v);
  return v;
}

// Takes a value already read, because the data block and tweaker scenario uses a different
// property name at each end.
double DoubleOf(const ZEMBaseUnknown_var& i_value)
{
  double v = -1;
  ZEMBoxingOfdouble::Unbox(i_value, v);
  return v;
}

// The same double, NaN matching NaN.
bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// "Size" has a setter that announces nothing; these plain setters store it
// and announce it, as setters that announce every write do.
int SizeOf(const ZEMBaseUnknown_var& i_object) { return IntOf(Intro(i_object)->GetProperty("Size")); }
// The announcement goes out even when the value is unchanged. In a two-way pair, 42 stored in a is
// written to b, whose announcement writes 42 to a again, so only the dispatch can end the
// exchange.
void StoreSize(ZEMBaseUnknown* i_pObject, int i_value)
{
  ZEMBaseUnknown_var object(i_pObject);
  // Stored before the dispatch, because the bindings read the value through the getter. The other
  // way round the targets would receive the old value.
  Intro(object)->SetProperty("Size", ZEMBoxingOfint::Box(i_value));
  AdapterOf(object)->DispatchModifyProperty("Size");
}
// Gives a cycle no value to rest on: 1 in the source becomes 2 here, comes back as 2, and is
// stored as 3 the next time.
void StoreOneMore(ZEMBaseUnknown* i_pObject, int i_value) { StoreSize(i_pObject, i_value + 1); }
// Lets a cycle settle on a value other than the one written: 200 becomes 100, and 100 stays 100 on
// the next round.
void StoreAtMost100(ZEMBaseUnknown* i_pObject, int i_value) { StoreSize(i_pObject, std::min(i_value, 100)); }

// Binds i_source.Size to i_target.Size through one of the setters above.
void BindSize(const ZEMBaseUnknown_var& i_source, const ZEMBaseUnknown_var& i_target,
              ZEMQUVStaticPropertySetter_int::Function i_setter = &StoreSize)
{
  const ZEMQUVMetaClass* meta = Intro(i_source)->GetQUVMetaClass();
  ZEMQUVObjectGet get(i_source.get(), nullptr, meta->GetPropertyDescriptor("Size").GetGetterPropertyObject(), nullptr,
                      "Size");
  auto* setter = new ZEMQUVStaticPropertySetter_int(i_setter);
  ZEMQUVBindingTargetData target = Access::Target(i_target, "Size", setter);
  // Drops the creator's reference. The target data is used after this, so it has to hold a
  // reference of its own.
  setter->Release();
  // The final 0 leaves the target untouched until the source next announces a change.
  Access::SetBindingTarget(AdapterOf(i_source), "Size", get, target, 0);
}

// Neither direction is applied at once, so both ends keep their values until the first write, and
// that write alone decides what travels round.
void BindBothWays(const ZEMBaseUnknown_var& i_a, const char* i_aName, const ZEMBaseUnknown_var& i_b,
                  const char* i_bName)
{
  Access::Bind(i_a, i_aName, i_b, i_bName);
  Access::Bind(i_b, i_bName, i_a, i_aName);
}

std::string TwoWayPairsOfSettersThatAnnounceEveryWrite()
{
  Findings f;
  ZEMQUVReportCapture reports;
  for (double value : {2.5, kNaN, kInf, -kInf}) {
    // A new pair for each value, since the previous pass leaves both ends at 7.0.
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    BindBothWays(a, "Ratio", b, "Ratio");
    Intro(a)->SetProperty("Ratio", ZEMBoxingOfdouble::Box(value));
    f.Expect(Same(RatioOf(a), value), "A.Ratio", value);
    f.Expect(Same(RatioOf(b), value), "B.Ratio", value);
    // Also checks that a pair resting on NaN or an infinity can still be moved to an ordinary
    // number, from the end that was not written first.
    Intro(b)->SetProperty("Ratio", ZEMBoxingOfdouble::Box(7.0)); // and back the other way
    f.Expect(RatioOf(a) == 7.0, "A.Ratio written from B", value);
  }
  {
    ZEMBaseUnknown_var a = MakeTestObject("TestButton");
    ZEMBaseUnknown_var b = MakeTestObject("TestButton");
    BindBothWays(a, "Label", b, "Label");
    Intro(a)->SetProperty("Label", ZEMBoxingOfZEMUnicodeString::Box("Apply"));
    f.Expect(TextOf(Intro(a)->GetProperty("Label")) == "Apply", "A.Label", TextOf(Intro(a)->GetProperty("Label")));
    f.Expect(TextOf(Intro(b)->GetProperty("Label")) == "Apply", "B.Label", TextOf(Intro(b)->GetProperty("Label")));
  }
  {
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    BindSize(a, b);
    BindSize(b, a);
    // The write has to go through StoreSize. Setting Size by name would change a without an
    // announcement, and b would never hear of it.
    StoreSize(a.get(), 42);
    f.Expect(SizeOf(a) == 42 && SizeOf(b) == 42, "Size pair", SizeOf(b));
  }
  // A cycle that settles must not come near the limit on rounds, so even correct values fail the
  // scenario if something was reported.
  f.Expect(reports.Count() == 0, "reports", reports.Count());
  return f.text.str();
}

std::string ThreeCyclesSettle()
{
  Findings f;
  ZEMQUVReportCapture reports;
  for (double value : {0.5, kNaN, -kInf}) {
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var c = MakeTestObject("TestWidget");
    Access::Bind(a, "Ratio", b, "Ratio");
    Access::Bind(b, "Ratio", c, "Ratio");
    Access::Bind(c, "Ratio", a, "Ratio");
    // Enters the cycle at b, so the value travels to c, then a, then back to b, and not in the
    // order the bindings were made.
    Intro(b)->SetProperty("Ratio", ZEMBoxingOfdouble::Box(value));
    f.Expect(Same(RatioOf(a), value) && Same(RatioOf(b), value) && Same(RatioOf(c), value), "Ratio 3-cycle", value);
  }
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var c = MakeTestObject("TestWidget");
  BindSize(a, b);
  BindSize(b, c);
  BindSize(c, a);
  BindSize(a, c); // and a chord: c is reached twice
  // The 9 reaches c both through b and directly from a. Both paths carry the same value, so the
  // order in which they arrive makes no difference to the result.
  StoreSize(a.get(), 9);
  f.Expect(SizeOf(a) == 9 && SizeOf(b) == 9 && SizeOf(c) == 9, "Size 3-cycle", SizeOf(c));
  f.Expect(reports.Count() == 0, "reports", reports.Count());
  return f.text.str();
}

std::string DataBlocksAndTweakersOnANaN()
{
  Findings f;
  ZEMQUVReportCapture reports;
  ZEMQUVDataBlockFactory factory;
  factory.AddProperty("Value", "double", ZEMQUVDataBlockFactory::ReadWrite, "", ZEMBoxingOfdouble::Box(0), 1, 0, "");
  // Adopt takes over the reference that comes with the new object, so the variable frees it when
  // the scenario ends.
  auto block = [&]() { return ZEMBaseUnknown_var::Adopt(static_cast<ZEMBaseUnknown*>(factory.CreateDataBlock())); };
  auto tweaker = []() {
    auto* t = new ZEMQUVTweakerGenericRepresentation();
    t->SetValueType("double", ZEMBoxingOfdouble::Box(0));
    return ZEMBaseUnknown_var::Adopt(static_cast<ZEMBaseUnknown*>(t));
  };
  // The pair holds references to both objects, which is needed because a binding does not keep its
  // target alive.
  struct Pair
  {
    const char* label;
    ZEMBaseUnknown_var a;
    const char* aName;
    ZEMBaseUnknown_var b;
    const char* bName;
  };
  // The mixed pair appears in both orders because the writes go in at the first end: once the
  // tweaker starts the exchange, once the data block.
  const Pair pairs[] = {
      {"two data blocks", block(), "Value", block(), "Value"},
      {"two tweakers", tweaker(), "BoxedValue", tweaker(), "BoxedValue"},
      {"tweaker and data block", tweaker(), "BoxedValue", block(), "Value"},
      {"data block and tweaker", block(), "Value", tweaker(), "BoxedValue"},
  };
  for (const Pair& p : pairs) {
    BindBothWays(p.a, p.aName, p.b, p.bName);
    // The three values are written one after another to the same pair, so it also has to leave NaN
    // for infinity and infinity for 3.0.
    for (double value : {kNaN, kInf, 3.0}) {
      Intro(p.a)->SetProperty(p.aName, ZEMBoxingOfdouble::Box(value));
      f.Expect(Same(DoubleOf(Intro(p.a)->GetProperty(p.aName)), value), p.label, "first end");
      f.Expect(Same(DoubleOf(Intro(p.b)->GetProperty(p.bName)), value), p.label, "second end");
    }
  }
  f.Expect(reports.Count() == 0, "reports", reports.Count());
  return f.text.str();
}

// A target setter that corrects the source it is written from.
ZEMBaseUnknown* s_pCorrected = nullptr;
// Keeps the value it was given and then changes the source while that source is still dispatching.
// The correction comes round as 100, which is not above the limit, so the second call corrects
// nothing.
void StoreAndCorrectTheSource(ZEMBaseUnknown* i_pObject, int i_value)
{
  Intro(ZEMBaseUnknown_var(i_pObject))->SetProperty("Size", ZEMBoxingOfint::Box(i_value));
  if (i_value > 100) StoreSize(s_pCorrected, 100);
}

std::string CorrectedValuesReachEveryTarget()
{
  Findings f;
  ZEMQUVReportCapture reports;
  {
    // b holds at most 100 and announces it; its binding writes it back into
    // a after c was written 200.
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var c = MakeTestObject("TestWidget");
    // c is bound before b on purpose: it has to receive 200 first, so that only a second write can
    // bring it to 100.
    BindSize(a, c);
    BindSize(a, b, &StoreAtMost100);
    BindSize(b, a);
    // a sends 200 to c, then b stores 100 and announces it, its binding puts 100 into a, and a's
    // new value has to go out to c again.
    StoreSize(a.get(), 200);
    f.Expect(SizeOf(a) == 100, "a", SizeOf(a));
    f.Expect(SizeOf(b) == 100, "b", SizeOf(b));
    f.Expect(SizeOf(c) == 100, "c, written before the correction", SizeOf(c));
  }
  {
    // b keeps what it is given but corrects a meanwhile: b and c both end
    // with the corrected value.
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var c = MakeTestObject("TestWidget");
    // Set before the write below, since the setter uses it as soon as a value above 100 arrives.
    s_pCorrected = a.get();
    // The corrector comes first this time, so the source already changes before the outer dispatch
    // gets to c.
    BindSize(a, b, &StoreAndCorrectTheSource);
    BindSize(a, c);
    StoreSize(a.get(), 300);
    f.Expect(SizeOf(a) == 100, "a", SizeOf(a));
    // b stored 300 before it corrected a, so it ends at 100 only if it is written again with the
    // corrected value.
    f.Expect(SizeOf(b) == 100, "b, the corrector", SizeOf(b));
    f.Expect(SizeOf(c) == 100, "c", SizeOf(c));
  }
  f.Expect(reports.Count() == 0, "reports", reports.Count());
  return f.text.str();
}

std::string AnAttachedPropertyBoundBothWaysSettles()
{
  // owner.Dock attached to child -> target.Size, and target.Size -> the same
  // attached property; both setters announce every write.
  Findings f;
  ZEMQUVReportCapture reports;
  ZEMBaseUnknown_var owner = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var child = MakeTestObject("TestButton");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  const ZEMQUVMetaClass* meta = Intro(owner)->GetQUVMetaClass();
  const ZEMQUVAttachedPropertyDescriptor& dock = meta->GetAttachedPropertyDescriptor("Dock");
  // Owner and child together identify the value. The ordinary getter's place stays null and the
  // attached getter takes the next one.
  ZEMQUVObjectGet ofDock(owner.get(), child.get(), nullptr, dock.GetGetterPropertyObject(), "Dock");
  auto* setter = new ZEMQUVStaticPropertySetter_int(&StoreSize);
  ZEMQUVBindingTargetData toSize = Access::Target(target, "Size", setter);
  setter->Release();
  Access::SetBindingTarget(AdapterOf(owner), "Dock", ofDock, toSize, 0);
  // The getter comes from the owner's meta-class, which fits because the target is a TestWidget
  // too.
  ZEMQUVObjectGet ofSize(target.get(), nullptr, meta->GetPropertyDescriptor("Size").GetGetterPropertyObject(),
                         nullptr, "Size");
  // The way back uses the attached property's own setter, aimed at the same owner and child as the
  // getter above.
  ZEMQUVBindingTargetData toDock(
      ZEMQUVObjectSet(owner.get(), child.get(), nullptr, dock.GetSetterPropertyObject(), "Dock"));
  Access::SetBindingTarget(AdapterOf(target), "Size", ofSize, toDock, 0);
  Intro(owner)->SetAttachedProperty(child, "Dock", ZEMBoxingOfint::Box(4));
  f.Expect(SizeOf(target) == 4, "target.Size", SizeOf(target));
  // The second write starts from the ordinary property, so the cycle is tried from both of its
  // ends.
  StoreSize(target.get(), 6);
  f.Expect(IntOf(Intro(owner)->GetAttachedProperty(child, "Dock")) == 6, "Dock",
           IntOf(Intro(owner)->GetAttachedProperty(child, "Dock")));
  f.Expect(reports.Count() == 0, "reports", reports.Count());
  return f.text.str();
}

// Compared as a whole, so the 64 has to follow the limit used by the dispatch whenever that is
// changed.
const char* const kEndlessReport =
    "Binding cycle|The property 'Size' of 'TestWidget' still changed after 64 rounds of its bindings (a cycle of "
    "bindings that never settles); its targets may not hold its last value.";

std::string EndlessCyclesStopWithOneReport()
{
  Findings f;
  ZEMQUVReportCapture reports;
  {
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    BindSize(a, b, &StoreOneMore);
    BindSize(b, a);
    // b gets 2, writes 2 back to a, then gets 3, and so on: each round raises the value, so only
    // the limit on rounds can end it.
    StoreSize(a.get(), 1);
    // The detail reads the first report only when there is one, since front() on an empty vector
    // is undefined.
    f.Expect(reports.Texts() == std::vector<std::string>{kEndlessReport}, "one report",
             reports.Count() ? reports.Texts().front() : "none");
    // The bounds are loose on purpose. They show that a moved and then stopped, without fixing how
    // many writes the rounds add up to.
    f.Expect(SizeOf(a) > 1 && SizeOf(a) < 1000, "a moved a bounded number of times", SizeOf(a));
    reports.Clear();
    // The count of rounds must start afresh with each change, and the first report must not
    // silence the next.
    StoreSize(a.get(), 1); // each change stops again
    f.Expect(reports.Count() == 1, "a second change, a second report", reports.Count());
  }
  {
    // Two endless cycles through b, one inside the other: still one report.
    reports.Clear();
    ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var c = MakeTestObject("TestWidget");
    BindSize(a, b, &StoreOneMore);
    BindSize(b, a);
    BindSize(b, c, &StoreOneMore);
    BindSize(c, b);
    // b belongs to both cycles: its value goes back to a, and also to c, which adds one and
    // returns it. The inner cycle must neither report on its own nor multiply the rounds of the
    // outer one without end.
    StoreSize(a.get(), 1);
    f.Expect(reports.Texts() == std::vector<std::string>{kEndlessReport}, "one report for nested cycles",
             reports.Count());
  }
  return f.text.str();
}
} // namespace

TEST(BindingCycles, TwoWayPairsOfSettersThatAnnounceEveryWriteSettle)
{
  EXPECT_SCENARIO(TwoWayPairsOfSettersThatAnnounceEveryWrite);
}

TEST(BindingCycles, ThreeCyclesSettle) { EXPECT_SCENARIO(ThreeCyclesSettle); }

TEST(BindingCycles, DataBlocksAndTweakersBoundBothWaysSettleOnANaN) { EXPECT_SCENARIO(DataBlocksAndTweakersOnANaN); }

TEST(BindingCycles, AnAttachedPropertyBoundBothWaysSettles) { EXPECT_SCENARIO(AnAttachedPropertyBoundBothWaysSettles); }

TEST(BindingCycles, ACorrectedValueReachesEveryTarget) { EXPECT_SCENARIO(CorrectedValuesReachEveryTarget); }

TEST(BindingCycles, AnEndlessCycleStopsWithOneReport) { EXPECT_SCENARIO(EndlessCyclesStopWithOneReport); }

// Comparing values is not enough to recognise a repeated NaN, so the data block also has to
// recognise the box itself. The recorder counts announcements, which shows the difference between
// the same box and an equal-looking one.
TEST_F(ZEMQUVReportTest, ADataBlockKeepsTheVeryBoxItHoldsWithoutAnnouncingIt)
{
  ZEMQUVDataBlockFactory factory;
  factory.AddProperty("Value", "double", ZEMQUVDataBlockFactory::ReadWrite, "", ZEMBoxingOfdouble::Box(0), 1, 0, "");
  DataBlock_var block = Own(factory.CreateDataBlock());
  auto recorder = ZEMInterfaceVar<ChangeRecorder>::Adopt(new ChangeRecorder());
  // Attached before the first write, so that the counts below cover each announcement.
  block->AddHandler(ZEMQUVIntrospectableAdapter::PropertiesChanged(), recorder.get(), 0);
  // Kept in a variable so that the very same box can be written twice.
  ZEMBaseUnknown_var nan = ZEMBoxingOfdouble::Box(kNaN);
  block->SetProperty("Value", nan);
  EXPECT_EQ(recorder->received.size(), 1u);
  block->SetProperty("Value", nan); // equals nothing, but is the box held
  EXPECT_EQ(recorder->received.size(), 1u);
  block->SetProperty("Value", ZEMBoxingOfdouble::Box(kNaN)); // another NaN box is a change
  EXPECT_EQ(recorder->received.size(), 2u);
  EXPECT_EQ(reports.Count(), 0u);
}
