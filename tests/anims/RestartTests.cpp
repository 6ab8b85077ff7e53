// Starting a storyboard again: from a write inside a tick, from its own final
// write, after a stop in the same tick, and while it runs.
#include "../core/CoreTestSupport.h"
#include "AnimsTestSupport.h"
#include "ZEMQUVBeginStoryboard.h"

namespace {
struct StoryboardRun
{
  ZEMInterfaceVar<ZEMQUVStoryboard> storyboard;
  ZEMInterfaceVar<ZEMQUVBeginStoryboard> action;
  ZEMInterfaceVar<ZEMQUVFloatAnimation> animation;
};

// A storyboard animating i_property of i_target from 0 to 1 over
// i_duration, and the begin-storyboard action that starts it.
StoryboardRun MakeRun(const ZEMBaseUnknown_var& i_target, const char* i_property, float i_duration)
{
  StoryboardRun run;
  run.storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  run.animation = AddFloatAnimation(run.storyboard.get(), i_target, i_property, 1.0f, i_duration);
  run.animation->SetFrom_float(0.0f);
  run.action = ZEMInterfaceVar<ZEMQUVBeginStoryboard>::Adopt(new ZEMQUVBeginStoryboard());
  run.action->SetChild(ZEMBaseUnknown_var(run.storyboard.get()));
  return run;
}

// Calls Start (after Stop when asked) of an action once, on the first "Hook"
// write that reaches i_atValue.
struct StartOnValue
{
  ZEMQUVBeginStoryboard* action = nullptr;
  float atValue = 1.0f;
  bool stopFirst = false;
  int starts = 0;
  bool answer = false;
};
void StartOnValueHook(float i_value, void* i_pData)
{
  auto* s = static_cast<StartOnValue*>(i_pData);
  if (s->starts || i_value < s->atValue - 1e-6f) return;
  ++s->starts;
  if (s->stopFirst) s->action->Stop();
  s->answer = s->action->Start();
}
} // namespace

// The storyboard's own final write starts it again: it runs from its
// beginning on the following ticks, and ends once more.
TEST_F(AnimationTest, AStartFromTheStoryboardsOwnFinalWriteRunsItAgain)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  StoryboardRun run = MakeRun(target, "Hook", 0.1f);
  StartOnValue hook{run.action.get()};
  SetAnimHook(&StartOnValueHook, &hook);
  ASSERT_TRUE(run.action->Start());
  for (int i = 0; i < 5; ++i)
    Step(20); // 0.10 s: the final write starts it again
  EXPECT_EQ(hook.starts, 1);
  EXPECT_TRUE(hook.answer);
  EXPECT_TRUE(run.action->IsRunning());
  EXPECT_EQ(GetFloat(target, "Hook"), 0.0f); // the start value, written by the start
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);
  EXPECT_EQ(app.GetTimeOutCount(), 1);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Hook"), 0.2f);
  EXPECT_EQ(RunTicks(10), 4);
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(GetFloat(target, "Hook"), 1.0f);
  EXPECT_FALSE(run.action->IsRunning());
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  EXPECT_TRUE(reports.Texts().empty());
}

// Another storyboard's write stops and starts S2 in the tick in which S2
// would end: S2's removed clock is not walked with its old time any more,
// and S2 runs from its beginning.
TEST_F(AnimationTest, AStopAndStartInTheTickOfTheEndRunsTheStoryboardAgain)
{
  ZEMBaseUnknown_var first = MakeAnimTarget();
  ZEMBaseUnknown_var second = MakeAnimTarget();
  StoryboardRun s1 = MakeRun(first, "Hook", 1.0f);
  StoryboardRun s2 = MakeRun(second, "Opacity", 0.1f);
  StartOnValue hook{s2.action.get(), 0.1f, true};
  ASSERT_TRUE(s1.action->Start()); // s1's clock comes first
  ASSERT_TRUE(s2.action->Start());
  SetAnimHook(&StartOnValueHook, &hook);
  for (int i = 0; i < 4; ++i)
    Step(20);
  EXPECT_FLOAT_EQ(GetFloat(second, "Opacity"), 0.8f);
  Step(20); // 0.10 s: s1 writes 0.1, which restarts s2
  EXPECT_EQ(hook.starts, 1);
  EXPECT_TRUE(hook.answer);
  EXPECT_TRUE(s2.action->IsRunning());
  EXPECT_EQ(GetFloat(second, "Opacity"), 0.0f);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(second, "Opacity"), 0.2f);
  for (int i = 0; i < 4; ++i)
    Step(20);
  EXPECT_EQ(GetFloat(second, "Opacity"), 1.0f);
  EXPECT_FALSE(s2.action->IsRunning());
  EXPECT_TRUE(s1.action->IsRunning());
  SetAnimHook(nullptr, nullptr);
  EXPECT_TRUE(reports.Texts().empty());
}

// Started again between ticks while it runs: the time starts from 0, the
// storyboard keeps its one clock.
TEST_F(AnimationTest, AStartWhileRunningRunsFromTheBeginning)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  StoryboardRun run = MakeRun(target, "Opacity", 0.1f);
  ASSERT_TRUE(run.action->Start());
  Step(20);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.4f);
  ASSERT_TRUE(run.action->Start());
  EXPECT_EQ(GetFloat(target, "Opacity"), 0.0f);
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.2f);
  EXPECT_EQ(RunTicks(10), 4);
  EXPECT_EQ(GetFloat(target, "Opacity"), 1.0f);
}

namespace {
struct AddOnValue
{
  ZEMQUVStoryboard* storyboard = nullptr;
  int adds = 0;
};
void AddOnValueHook(float i_value, void* i_pData)
{
  auto* s = static_cast<AddOnValue*>(i_pData);
  if (s->adds || i_value < 1.0f) return;
  ++s->adds;
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().AddTimeline(s->storyboard);
}
} // namespace

// Adding a storyboard that is clocked already does nothing, also from its
// own final write; the time-out that the add armed goes with the last clock.
TEST_F(AnimationTest, NoTimeOutIsLeftArmedWhenTheTickDropsTheLastClock)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  StoryboardRun run = MakeRun(target, "Hook", 0.04f);
  AddOnValue hook{run.storyboard.get()};
  SetAnimHook(&AddOnValueHook, &hook);
  ASSERT_TRUE(run.action->Start());
  Step(20);
  Step(20);
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(hook.adds, 1);
  EXPECT_EQ(GetFloat(target, "Hook"), 1.0f);
  EXPECT_EQ(manager->GetNbRunningTimelines(), 0);
  EXPECT_EQ(app.GetTimeOutCount(), 0);
}

// The storyboard's own "ElapsedTimeInSec" announcement of its end starts it
// again: the update of the old time stops there, the start values stay
// written, and the storyboard runs from its beginning.
TEST_F(AnimationTest, AStartFromTheStoryboardsOwnAnnouncementOfItsEndRunsItAgain)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  ZEMBaseUnknown_var hookTarget = MakeAnimTarget();
  StoryboardRun run = MakeRun(target, "Opacity", 0.1f);
  ZEMQUVIntrospectableAdapterAccess::Bind(ZEMBaseUnknown_var(run.storyboard.get()), "ElapsedTimeInSec", hookTarget,
                                          "Hook");
  StartOnValue hook{run.action.get(), 0.1f};
  ASSERT_TRUE(run.action->Start());
  SetAnimHook(&StartOnValueHook, &hook);
  for (int i = 0; i < 5; ++i) Step(20);
  EXPECT_EQ(hook.starts, 1);
  EXPECT_TRUE(hook.answer);
  EXPECT_TRUE(run.action->IsRunning());
  EXPECT_EQ(GetFloat(target, "Opacity"), 0.0f);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.2f);
  EXPECT_EQ(RunTicks(10), 4);
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(GetFloat(target, "Opacity"), 1.0f);
  EXPECT_FALSE(run.action->IsRunning());
  EXPECT_TRUE(reports.Texts().empty());
}
