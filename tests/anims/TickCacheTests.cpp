// What a tick keeps from one timeline or record to the next: the times
// computed for a sibling with the same timing, and the resolved write of an
// int animation into its target.
#include "AnimsTestSupport.h"
#include "ZEMFillDictionary.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVDataBlock.h"
#include "ZEMQUVDataBlockFactory.h"
#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVMetaClassBuilder.h"

namespace {
ZEMBaseUnknown_var Var(ZEMBaseUnknown* i_p)
{
  return ZEMBaseUnknown_var(i_p);
}

struct SiblingCase
{
  float begin;
  float duration;
  unsigned char forever;
  unsigned int count;
  unsigned char autoReverse;
  // At 3.25 s.
  float ratio;
  int iteration;
  ZEMQUVTimeline::AnimationState state;
};
} // namespace

// Siblings told the same time one after the other, each differing from the
// one before in one input of its timing: none may take the times of the one
// before.
TEST(TickCache, SiblingsDifferingInOneTimingInputGetTheirOwnTimes)
{
  using S = ZEMQUVTimeline;
  const SiblingCase cases[] = {
      {0.0f, 1.0f, 1, 0, 0, 0.25f, 3, S::NewIteration},
      {0.0f, 1.0f, 1, 0, 1, 0.75f, 3, S::NewIteration},     // auto-reverse
      {0.125f, 1.0f, 1, 0, 1, 0.875f, 3, S::NewIteration},  // begin time
      {0.125f, 2.0f, 1, 0, 1, 0.4375f, 1, S::NewIteration}, // duration
      {0.125f, 2.0f, 0, 1, 1, 1.0f, 0, S::EndReached},      // one iteration
      {0.125f, 2.0f, 0, 2, 1, 0.4375f, 1, S::NewIteration}, // count
      {0.125f, 2.0f, 0, 2, 1, 0.4375f, 1, S::NewIteration}, // the same again
      {0.125f, 0.0f, 0, 2, 1, 1.0f, 0, S::EndReached},      // no duration
      {0.0f, 1.0f, 0, 2, 0, 1.0f, 0, S::EndReached},        // past the count
      {0.0f, 1.0f, 1, 2, 0, 0.25f, 3, S::NewIteration},     // forever
  };
  auto parallel = MakeOpened<TestParallelTimeline>();
  parallel->SetDuration(ZEMQUVDuration(100.0f));
  std::vector<ZEMInterfaceVar<TestTimeline>> children;
  for (const SiblingCase& c : cases) {
    auto child = MakeOpened<TestTimeline>();
    child->SetBeginTime(ZEMQUVDuration(c.begin));
    child->SetDuration(ZEMQUVDuration(c.duration));
    ZEMQUVRepeatBehavior repeat;
    repeat.SetForeverFlag(c.forever);
    repeat.SetCount(c.count);
    child->SetRepeatBehavior(repeat);
    child->SetAutoReverseFlag(c.autoReverse);
    parallel->Append(Var(child.get()));
    children.push_back(child);
  }
  parallel->SetElapsedTimeInSec(3.25f);
  for (std::size_t k = 0; k < children.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(children[k]->GetElapsedTimeRatio(), cases[k].ratio);
    EXPECT_EQ(children[k]->GetIteration(), cases[k].iteration);
    EXPECT_EQ(children[k]->GetCurrentState(), cases[k].state);
    EXPECT_EQ(children[k]->GetElapsedTimeInSec(), 3.25f - cases[k].begin);
  }
}

// Two siblings of the same timing at different iterations of their own: the
// shared times must not share the iteration change.
TEST(TickCache, SiblingsOfOneTimingKeepTheirOwnIterationAndState)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  parallel->SetDuration(ZEMQUVDuration(100.0f));
  ZEMQUVRepeatBehavior forever;
  forever.SetForeverFlag(1);
  auto a = MakeOpened<TestTimeline>();
  auto b = MakeOpened<TestTimeline>();
  for (auto* t : {a.get(), b.get()}) {
    t->SetDuration(ZEMQUVDuration(1.0f));
    t->SetRepeatBehavior(forever);
    parallel->Append(Var(t));
  }
  parallel->SetElapsedTimeInSec(1.5f);
  // a is told a time of its own in between: its iteration moves back to 0.
  a->SetElapsedTimeInSec(0.5f);
  EXPECT_EQ(a->GetIteration(), 0);
  parallel->SetElapsedTimeInSec(1.75f);
  EXPECT_EQ(a->GetIteration(), 1);
  EXPECT_EQ(a->GetCurrentState(), ZEMQUVTimeline::NewIteration);
  EXPECT_EQ(b->GetIteration(), 1);
  EXPECT_EQ(b->GetCurrentState(), ZEMQUVTimeline::Running);
  EXPECT_EQ(a->GetElapsedTimeRatio(), 0.75f);
  EXPECT_EQ(b->GetElapsedTimeRatio(), 0.75f);
}

// ---------------------------------------------------------------------------
// The write of an int animation through the setter found by name.

// An int property "Value" and a second store the tests can route it to.
class TickGauge : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(TickGauge)
public:
  int GetValue() const { return _value; }
  void SetValue(int i_value) { _value = i_value; }
  void SetOther(int i_value) { _other = i_value; }
  int _value = 0;
  int _other = 0;
};
ZEM_IMPLEMENT_CLASS(TickGauge, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

// Its adapter, whose meta-class the tests choose.
class TickGaugeQUVIntro : public ZEMQUVIntrospectableAdapter
{
  ZEM_DECLARE_CLASS(TickGaugeQUVIntro)
public:
  using ZEMQUVIntrospectableAdapter::SetQUVMetaClass;
  static ZEMBaseUnknown* CreateAdapter() { return new TickGaugeQUVIntro(); }
};
ZEM_IMPLEMENT_CLASS(TickGaugeQUVIntro, ZEMMetaClass::Extension, ZEMQUVIntrospectableAdapter::MetaObject(), "TickGauge",
                    "Test")

// The same gauge with an adapter that counts its writes by name.
class TickCountedGauge : public TickGauge
{
  ZEM_DECLARE_CLASS(TickCountedGauge)
};
ZEM_IMPLEMENT_CLASS(TickCountedGauge, ZEMMetaClass::Implementation, TickGauge::MetaObject(), "ZEMNull", "Test")

int s_writesByName = 0;

class TickCountedGaugeQUVIntro : public ZEMQUVIntrospectableAdapter
{
  ZEM_DECLARE_CLASS(TickCountedGaugeQUVIntro)
public:
  using ZEMQUVIntrospectableAdapter::SetQUVMetaClass;
  static ZEMBaseUnknown* CreateAdapter() { return new TickCountedGaugeQUVIntro(); }
  void SetProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) override
  {
    ++s_writesByName;
    ZEMQUVIntrospectableAdapter::SetProperty(i_name, i_value);
  }
};
ZEM_IMPLEMENT_CLASS(TickCountedGaugeQUVIntro, ZEMMetaClass::Extension, ZEMQUVIntrospectableAdapter::MetaObject(),
                    "TickCountedGauge", "Test")

namespace {
ZEMBaseUnknown* CreateTickGaugeIntro(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, TickGaugeQUVIntro::MetaObject(), IID_ZEMIQUVIntrospectable,
                     &TickGaugeQUVIntro::CreateAdapter);
}
ZEMBaseUnknown* CreateTickCountedGaugeIntro(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, TickCountedGaugeQUVIntro::MetaObject(), IID_ZEMIQUVIntrospectable,
                     &TickCountedGaugeQUVIntro::CreateAdapter);
}

const ZEMQUVMetaClassBuilderPropertyStruct_int kValueRow[] = {{"Value", nullptr, "int", 0, "", 1,
                                                               &ZEMQUVIntGetter<TickGauge, &TickGauge::GetValue>,
                                                               &ZEMQUVIntSetter<TickGauge, &TickGauge::SetValue>, 1}};
const ZEMQUVMetaClassBuilderPropertyStruct_int kOtherRow[] = {{"Value", nullptr, "int", 0, "", 1,
                                                               &ZEMQUVIntGetter<TickGauge, &TickGauge::GetValue>,
                                                               &ZEMQUVIntSetter<TickGauge, &TickGauge::SetOther>, 1}};

// Two meta-classes made here, not by the registry: "TickGaugeBase" with
// "Value" and "TickGauge" below it, with no entry of its own yet. The
// builders stay, so that an entry can be added to a meta-class in use.
class TickGaugeClasses
{
public:
  TickGaugeClasses()
  {
    static const bool s_registered = [] {
      ZEMFillDictionary::Register(TickGaugeQUVIntro::MetaObject(), ZEMIQUVIntrospectable::MetaObject(),
                                  &CreateTickGaugeIntro, nullptr, 1);
      ZEMFillDictionary::Register(TickCountedGaugeQUVIntro::MetaObject(), ZEMIQUVIntrospectable::MetaObject(),
                                  &CreateTickCountedGaugeIntro, nullptr, 1);
      return true;
    }();
    (void)s_registered;
    _base.SetName("TickGaugeBase");
    _base.SetProperties_int(1, kValueRow);
    _base.CreateMetaClass();
    _derived.SetName("TickGauge");
    _derived.SetParentMetaClass(_base.GetMetaClass());
    _derived.CreateMetaClass();
  }
  ~TickGaugeClasses()
  {
    _derived.GetMetaClass()->Release();
    _base.GetMetaClass()->Release();
  }
  ZEMQUVMetaClass* Base() { return _base.GetMetaClass(); }
  ZEMQUVMetaClass* Derived() { return _derived.GetMetaClass(); }
  // From now on "Value" of the derived class writes the other store.
  void GiveDerivedItsOwnValue() { _derived.SetProperties_int(1, kOtherRow); }

private:
  ZEMQUVMetaClassBuilder _base;
  ZEMQUVMetaClassBuilder _derived;
};

template <class Gauge, class Intro> ZEMInterfaceVar<Gauge> MakeGauge(ZEMQUVMetaClass* i_pMetaClass)
{
  auto gauge = ZEMInterfaceVar<Gauge>::Adopt(new Gauge());
  ZEMIQUVIntrospectable_var intro(gauge.get());
  auto* adapter = dynamic_cast<Intro*>(intro.get());
  EXPECT_NE(adapter, nullptr);
  if (adapter) adapter->SetQUVMetaClass(i_pMetaClass);
  return gauge;
}

template <class A = ZEMQUVIntAnimation>
ZEMInterfaceVar<A> AddIntAnimation(ZEMQUVStoryboard* i_pStoryboard, ZEMBaseUnknown* i_pTarget, const char* i_property)
{
  auto animation = ZEMInterfaceVar<A>::Adopt(new A());
  animation->SetFrom_int(0);
  animation->SetTo_int(1000);
  animation->SetDuration(ZEMQUVDuration(1.0f));
  ZEMBaseUnknown_var child(animation.get());
  i_pStoryboard->Append(child);
  i_pStoryboard->SetTarget(child, i_pTarget);
  i_pStoryboard->SetTargetProperty(child, i_property);
  return animation;
}

bool Start(ZEMQUVStoryboard* i_pStoryboard)
{
  if (!i_pStoryboard->InitAnimations()) return false;
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().AddTimeline(i_pStoryboard);
  return true;
}

// An int animation that writes twice the interpolated value.
class DoublingAnimation : public ZEMQUVIntAnimation
{
public:
  void UpdateCurrentValue() override
  {
    ZEMQUVIntAnimation::UpdateCurrentValue();
    SetCurrentValue(ZEMBoxingOfint::Box(2 * GetCurrentValue_int()));
  }
};
} // namespace

// An entry added to the target's meta-class, or another meta-class given to
// the target's adapter, between two ticks: the next tick writes through the
// setter SetProperty finds then.
TEST_F(AnimationTest, IntWritesFollowTheSetterTheTargetFindsNow)
{
  TickGaugeClasses classes;
  auto gauge = MakeGauge<TickGauge, TickGaugeQUVIntro>(classes.Derived());
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  AddIntAnimation(storyboard.get(), gauge.get(), "Value");
  ASSERT_TRUE(Start(storyboard.get()));
  ASSERT_EQ(Step(20), 1);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_value, 40);
  EXPECT_EQ(gauge->_other, 0);

  classes.GiveDerivedItsOwnValue();
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_value, 40);
  EXPECT_EQ(gauge->_other, 60);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_other, 80);

  ZEMIQUVIntrospectable_var intro(gauge.get());
  dynamic_cast<TickGaugeQUVIntro*>(intro.get())->SetQUVMetaClass(classes.Base());
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_value, 100);
  EXPECT_EQ(gauge->_other, 80);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_value, 120);
  manager->RemoveTimeline(storyboard.get());
  EXPECT_TRUE(reports.Texts().empty());
}

// A target that dies between ticks is no longer written; the animation runs
// on, and a new target (of another class, under another name) gets the
// following values.
TEST_F(AnimationTest, IntWritesStopWithTheTargetAndGoToTheNextOne)
{
  TickGaugeClasses classes;
  ZEMBaseUnknown_var first = MakeAnimTarget();
  ASSERT_FALSE(first.IsNull());
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto animation = AddIntAnimation(storyboard.get(), first.get(), "Width");
  ASSERT_TRUE(Start(storyboard.get()));
  ASSERT_EQ(Step(20), 1);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(GetInt(first, "Width"), 40);
  first = nullptr;
  ASSERT_EQ(Step(20), 1);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(animation->GetCurrentState(), ZEMQUVTimeline::Running);

  auto gauge = MakeGauge<TickGauge, TickGaugeQUVIntro>(classes.Derived());
  ZEMBaseUnknown_var child(animation.get());
  storyboard->SetTarget(child, gauge.get());
  storyboard->SetTargetProperty(child, "Value");
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_value, 100);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(gauge->_value, 120);
  gauge = nullptr;
  ASSERT_EQ(Step(20), 1);
  manager->RemoveTimeline(storyboard.get());
  EXPECT_TRUE(reports.Texts().empty());
}

// Writes that must go by name at every tick: an adapter whose SetProperty
// does more, a data block, and an animation class that computes its own
// value.
TEST_F(AnimationTest, IntWritesGoByNameWhenTheTargetOrTheAnimationAddsItsOwn)
{
  TickGaugeClasses classes;
  auto counted = MakeGauge<TickCountedGauge, TickCountedGaugeQUVIntro>(classes.Derived());
  ZEMQUVDataBlockFactory factory;
  factory.AddProperty("Value", "int", ZEMQUVDataBlockFactory::ReadWrite, ZEMUnicodeString(), ZEMBoxingOfint::Box(0), 1,
                      0, ZEMUnicodeString());
  ZEMBaseUnknown_var block = ZEMBaseUnknown_var::Adopt(factory.CreateDataBlock());
  ASSERT_FALSE(block.IsNull());
  auto doubled = MakeGauge<TickGauge, TickGaugeQUVIntro>(classes.Derived());

  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  AddIntAnimation(storyboard.get(), counted.get(), "Value");
  AddIntAnimation(storyboard.get(), block.get(), "Value");
  AddIntAnimation<DoublingAnimation>(storyboard.get(), doubled.get(), "Value");
  s_writesByName = 0;
  ASSERT_TRUE(Start(storyboard.get()));
  const int atStart = s_writesByName;
  for (int tick = 1; tick <= 3; ++tick) {
    ASSERT_EQ(Step(20), 1);
    EXPECT_EQ(counted->_value, 20 * tick);
    EXPECT_EQ(s_writesByName, atStart + tick);
    EXPECT_EQ(GetInt(block, "Value"), 20 * tick);
    EXPECT_EQ(doubled->_value, 40 * tick);
  }
  manager->RemoveTimeline(storyboard.get());
  EXPECT_TRUE(reports.Texts().empty());
}

// The current value of an int animation written without a box is boxed when
// asked for: one box per value, a new one for the next value.
TEST_F(AnimationTest, IntCurrentValueIsBoxedWhenAskedFor)
{
  TickGaugeClasses classes;
  auto gauge = MakeGauge<TickGauge, TickGaugeQUVIntro>(classes.Derived());
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto animation = AddIntAnimation(storyboard.get(), gauge.get(), "Value");
  ASSERT_TRUE(Start(storyboard.get()));
  ASSERT_EQ(Step(20), 1);
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(animation->GetCurrentValue_int(), 40);
  const ZEMBaseUnknown_var first = animation->GetCurrentValue();
  EXPECT_EQ(IntValueOf(first), 40);
  EXPECT_EQ(animation->GetCurrentValue().get(), first.get());
  ASSERT_EQ(Step(20), 1);
  EXPECT_EQ(animation->GetCurrentValue_int(), 60);
  EXPECT_NE(animation->GetCurrentValue().get(), first.get());
  EXPECT_EQ(IntValueOf(animation->GetCurrentValue()), 60);
  EXPECT_EQ(IntValueOf(first), 40);
  manager->RemoveTimeline(storyboard.get());
}
