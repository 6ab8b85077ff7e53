// The time manager: clocks, the tick's snapshot walk, the transition
// shortcut and interval callers.
#include "AnimsTestSupport.h"
#include "ZEMQUVIntervalCaller.h"

namespace {
ZEMInterfaceVar<ZEMQUVStoryboard> MakeStoryboard()
{
  return ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
}

// A storyboard animating the target's "Opacity" to 1 over i_duration seconds.
ZEMInterfaceVar<ZEMQUVStoryboard> OpacityStoryboard(const ZEMBaseUnknown_var& i_target, float i_duration,
                                                    const char* i_property = "Opacity")
{
  auto storyboard = MakeStoryboard();
  AddFloatAnimation(storyboard.get(), i_target, i_property, 1.0f, i_duration);
  return storyboard;
}

// A manager whose ticks the test runs itself.
class ManualTimeManager : public ZEMQUVTimeManager
{
public:
  using ZEMQUVTimeManagerAbstract::UpdateClocks;
};
} // namespace

TEST_F(AnimationTest, AddingAStoryboardTwiceKeepsOneClockAndItsTime)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = OpacityStoryboard(target, 1.0f);
  manager->AddTimeline(storyboard.get());
  Step(20);
  Step(20);
  manager->AddTimeline(storyboard.get());
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);
  Step(20);
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.06f, 1e-5); // not restarted
  manager->AddTimeline(nullptr);
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);
}

TEST_F(AnimationTest, RemovingTheLastClockWithdrawsThePendingTick)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto running = OpacityStoryboard(target, 1.0f);
  auto idle = OpacityStoryboard(target, 1.0f, "Hook");
  manager->RemoveTimeline(idle.get()); // no clock at all: nothing
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  manager->AddTimeline(running.get());
  manager->RemoveTimeline(idle.get()); // no clock of its own: the tick stays armed
  EXPECT_EQ(app.GetTimeOutCount(), 1);
  Step(20);
  const float value = GetFloat(target, "Opacity");
  manager->RemoveTimeline(running.get());
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  EXPECT_EQ(manager->GetNbRunningTimelines(), 0);
  Step(20);
  EXPECT_EQ(GetFloat(target, "Opacity"), value); // values stay as last written
  manager->RemoveTimeline(nullptr);
  manager->RemoveIntervalCaller(nullptr);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pAnimation|", "i_pIntervalCaller|"}));
}

TEST_F(AnimationTest, TransitionStoryboardsJumpToTheirEndWhileTransitionsAreIgnored)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = OpacityStoryboard(target, 2.0f);
  storyboard->SetTransitionTimelineFlag(1);
  manager->SetIgnoreTransitionTimelineFlag(1);
  ASSERT_TRUE(storyboard->InitAnimations());
  manager->AddTimeline(storyboard.get());
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 1.0f);
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  // Without the flag it runs as any storyboard.
  manager->SetIgnoreTransitionTimelineFlag(0);
  SetFloat(target, "Opacity", 0.0f);
  ASSERT_TRUE(storyboard->InitAnimations());
  manager->AddTimeline(storyboard.get());
  EXPECT_TRUE(manager->IsRunning(storyboard.get()));
}

TEST_F(AnimationTest, ClocksOfDeadStoryboardsAreSweptAtTheNextTickOrAdd)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto doomed = OpacityStoryboard(target, 1.0f);
  auto survivor = OpacityStoryboard(target, 1.0f, "Hook");
  manager->AddTimeline(doomed.get());
  manager->AddTimeline(survivor.get());
  doomed = nullptr;
  EXPECT_EQ(manager->GetNbRunningTimelines(), 2);
  Step(20);
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);

  auto another = OpacityStoryboard(target, 1.0f);
  manager->AddTimeline(another.get());
  another = nullptr;
  auto third = OpacityStoryboard(target, 1.0f, "Hook");
  manager->AddTimeline(third.get()); // sweeps the dead clock first
  EXPECT_EQ(manager->GetNbRunningTimelines(), 2);
}

namespace {
struct StopOther
{
  ZEMQUVStoryboard* other = nullptr;
  ZEMQUVStoryboard* started = nullptr;
  int calls = 0;
};
void StopOtherHook(float, void* i_pData)
{
  auto* s = static_cast<StopOther*>(i_pData);
  if (++s->calls != 2) return; // the first write comes from the start
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().RemoveTimeline(s->other);
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().AddTimeline(s->started);
}
} // namespace

// A storyboard whose write stops another one and starts a third during a
// tick: the stopped one is still updated in this tick (the tick walks a
// snapshot), the started one first in the next.
TEST_F(AnimationTest, ATickWalksASnapshotOfItsClocks)
{
  ZEMBaseUnknown_var first = MakeAnimTarget();
  ZEMBaseUnknown_var second = MakeAnimTarget();
  ZEMBaseUnknown_var third = MakeAnimTarget();
  auto stopper = OpacityStoryboard(first, 1.0f, "Hook");
  auto stopped = OpacityStoryboard(second, 1.0f);
  auto started = OpacityStoryboard(third, 1.0f);
  StopOther hook{stopped.get(), started.get()};
  SetAnimHook(&StopOtherHook, &hook);
  ASSERT_TRUE(stopper->InitAnimations());
  manager->AddTimeline(stopper.get());
  manager->AddTimeline(stopped.get());
  Step(20);
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(hook.calls, 2);
  EXPECT_NEAR(GetFloat(second, "Opacity"), 0.02f, 1e-5);
  EXPECT_FALSE(manager->IsRunning(stopped.get()));
  EXPECT_TRUE(manager->IsRunning(started.get()));
  EXPECT_FLOAT_EQ(GetFloat(third, "Opacity"), 0.0f);
  Step(20);
  EXPECT_NEAR(GetFloat(second, "Opacity"), 0.02f, 1e-5);
  EXPECT_NEAR(GetFloat(third, "Opacity"), 0.02f, 1e-5);
}

namespace {
struct DropSelf
{
  ZEMInterfaceVar<ZEMQUVStoryboard> storyboard;
};
void DropSelfHook(float, void* i_pData)
{
  auto* s = static_cast<DropSelf*>(i_pData);
  if (s->storyboard.IsNull()) return;
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().RemoveTimeline(s->storyboard.get());
  s->storyboard = nullptr; // the last reference outside the tick
}
} // namespace

TEST_F(AnimationTest, AStoryboardMayStopAndReleaseItselfDuringItsOwnWrite)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  DropSelf hook{OpacityStoryboard(target, 1.0f, "Hook")};
  manager->AddTimeline(hook.storyboard.get());
  SetAnimHook(&DropSelfHook, &hook);
  Step(20);
  SetAnimHook(nullptr, nullptr);
  EXPECT_TRUE(hook.storyboard.IsNull());
  EXPECT_EQ(manager->GetNbRunningTimelines(), 0);
  EXPECT_EQ(app.GetTimeOutCount(), 0);
}

TEST_F(AnimationTest, ElapsedTimeStaysRightAcrossAWrapOfTheTickCounter)
{
  clock.Set(0xFFFFFFF0u);
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = OpacityStoryboard(target, 1.0f);
  manager->AddTimeline(storyboard.get());
  Step(20);
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.02f, 1e-5);
}

TEST_F(AnimationTest, WithoutAnApplicationNothingTicks)
{
  // A manager whose ticks are run by hand stands for one without events.
  ManualTimeManager manual;
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = OpacityStoryboard(target, 0.04f);
  manual.AddTimeline(storyboard.get());
  manual.Stop(); // withdraws its own time-out
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  clock.Advance(20);
  manual.UpdateClocks();
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.5f, 1e-5);
  clock.Advance(20);
  manual.UpdateClocks();
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 1.0f);
  EXPECT_EQ(manual.GetNbRunningTimelines(), 0);
}

TEST_F(AnimationTest, IntervalCallersCallTheirMethodOncePerDueBoundary)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto caller = ZEMInterfaceVar<ZEMQUVIntervalCaller>::Adopt(new ZEMQUVIntervalCaller(target, "Tick", 0.5f));
  manager->AddIntervalCaller(caller.get());
  manager->AddIntervalCaller(caller.get());
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);
  EXPECT_EQ(GetInt(target, "Ticks"), 0); // first due on the first tick
  const struct
  {
    std::uint32_t at;
    int ticks;
    int next;
  } steps[] = {{20, 1, 1}, {520, 2, 2}, {530, 2, 2}, {1700, 3, 4}, {1990, 3, 4}, {2000, 4, 5}};
  std::uint32_t now = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.at);
    clock.Advance(s.at - now);
    now = s.at;
    manager->Tick();
    EXPECT_EQ(GetInt(target, "Ticks"), s.ticks);
    EXPECT_EQ(caller->GetNextCall(), s.next);
  }
  EXPECT_EQ(app.GetTimeOutCount(), 1); // an interval caller keeps the tick armed

  // A copy shares the target and its progress.
  ZEMQUVIntervalCaller copy(*caller);
  EXPECT_TRUE(copy.GetTarget() == target);
  EXPECT_EQ(copy.GetNextCall(), 5);
  EXPECT_EQ(copy.GetMethodName(), ZEMUnicodeString("Tick"));

  // A missing method calls nothing and reports nothing.
  auto missing = ZEMInterfaceVar<ZEMQUVIntervalCaller>::Adopt(new ZEMQUVIntervalCaller(target, "NoSuchMethod", 0.1f));
  manager->AddIntervalCaller(missing.get());
  EXPECT_EQ(manager->GetNbRunningTimelines(), 2);
  manager->Tick();
  manager->RemoveIntervalCaller(caller.get());
  EXPECT_EQ(manager->GetNbRunningTimelines(), 1);
  missing = nullptr;
  manager->Tick(); // its clock goes with it
  EXPECT_EQ(manager->GetNbRunningTimelines(), 0);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(AnimationTest, TheProcessWideManagerIsReplacedOnlyByAnotherOne)
{
  ZEMQUVTimeManagerAbstract::SetStaticTimeManager(nullptr);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pTimeManager|"}));
  EXPECT_EQ(&ZEMQUVTimeManagerAbstract::GetStaticTimeManager(), manager);
  ZEMQUVTimeManagerAbstract::SetStaticTimeManager(manager); // the installed one stays
  EXPECT_EQ(&ZEMQUVTimeManagerAbstract::GetStaticTimeManager(), manager);
  EXPECT_EQ(manager->IsSimulated(), 0);
}
