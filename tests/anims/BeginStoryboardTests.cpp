// The begin-storyboard action, started and stopped by a property trigger.
#include "AnimsTestSupport.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMQUVBeginStoryboard.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVTrigger.h"

namespace {
// Runs a begin-storyboard action in two ways: through a property trigger attached to a source
// object, and by calling its start and stop directly. In the trigger test a write to the source's
// property reaches the trigger, the trigger starts or stops the action, and the action's
// storyboard then writes another object's property on each clock step. The direct tests check
// which children the action accepts and that its current flag is separate from whether a
// storyboard is really being clocked.
class TestBeginStoryboard : public ZEMQUVBeginStoryboard
{
public:
  using ZEMQUVBeginStoryboard::GetCurrentActionFlag;
};

ZEMInterfaceVar<TestBeginStoryboard> MakeAction()
{
  return ZEMInterfaceVar<TestBeginStoryboard>::Adopt(new TestBeginStoryboard());
}
} // namespace

TEST_F(AnimationTest, APropertyTriggerStartsAndStopsTheStoryboard)
{
  ZEMBaseUnknown_var source = MakeAnimTarget();
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 1.0f);
  auto action = MakeAction();
  action->SetChild(ZEMBaseUnknown_var(storyboard.get()));
  auto trigger = ZEMInterfaceVar<ZEMQUVTrigger>::Adopt(new ZEMQUVTrigger());
  trigger->SetProperty("Width");
  trigger->SetTriggeringValue(ZEMBoxingOfint::Box(1).get());
  trigger->Append(ZEMBaseUnknown_var(action.get()));
  // The trigger is added through the source's adapter, not through the introspection interface.
  // The cast gives null if the implementation at index 1 is of another type, so the next check
  // ends the test before the pointer is used.
  auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(IntroOf(source)->GetImpl(1));
  ASSERT_NE(adapter, nullptr);
  adapter->AddTrigger(trigger.get());

  IntroOf(source)->SetProperty("Width", ZEMBoxingOfint::Box(1));
  EXPECT_TRUE(action->IsRunning());
  EXPECT_TRUE(action->GetCurrentActionFlag());
  Step(20);
  Step(20);
  // Two 20 ms steps of a 1 s animation towards 1.0 cover 40/1000 of the way, hence 0.04.
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.04f, 1e-5);
  IntroOf(source)->SetProperty("Width", ZEMBoxingOfint::Box(2));
  EXPECT_FALSE(action->IsRunning());
  EXPECT_FALSE(action->GetCurrentActionFlag());
  // Stopping also gives up the tick's time-out, so the step that follows has nothing to dispatch
  // and the target keeps its value.
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  Step(20);
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.04f, 1e-5); // kept as last written
  // Started again: the children run from time 0, from where the target is.
  IntroOf(source)->SetProperty("Width", ZEMBoxingOfint::Box(1));
  Step(500);
  // The second run starts at 0.04, so half its duration covers half of the remaining 0.96 and
  // gives 0.52.
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.04f + 0.96f * 0.5f, 1e-4);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(AnimationTest, TheActionTakesOnlyStoryboardsAsItsChild)
{
  auto action = MakeAction();
  EXPECT_FALSE(action->Start()); // no child
  EXPECT_TRUE(action->GetCurrentActionFlag());
  action->Stop();
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  action->SetChild(ZEMBaseUnknown_var(storyboard.get()));
  auto parallel = MakeOpened<TestParallelTimeline>();
  action->SetChild(ZEMBaseUnknown_var(parallel.get()));
  // Neither a parallel timeline nor an empty var replaces the storyboard set before them.
  action->SetChild(ZEMBaseUnknown_var());
  EXPECT_EQ(action->GetStoryBoard(), storyboard.get());
  // Through the presenter interface and the "Item" property.
  ZEMIQUVPresenter_var presenter(action.get());
  ASSERT_FALSE(presenter.IsNull());
  EXPECT_TRUE(presenter->GetChild() == ZEMBaseUnknown_var(storyboard.get()));
  auto other = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  presenter->SetChild(ZEMBaseUnknown_var(other.get()));
  EXPECT_EQ(action->GetStoryBoard(), other.get());
  ZEMIQUVIntrospectable_var intro(action.get());
  ASSERT_FALSE(intro.IsNull());
  ZEMIQUVPresenter_var item(intro->GetProperty("Item").get());
  ASSERT_FALSE(item.IsNull());
  EXPECT_TRUE(item->GetChild() == ZEMBaseUnknown_var(other.get()));
  // A storyboard with nothing to change is not clocked: false, yet current.
  EXPECT_FALSE(action->Start());
  EXPECT_TRUE(action->GetCurrentActionFlag());
  EXPECT_FALSE(action->IsRunning());
}

TEST_F(AnimationTest, StoppingAnUnclockedStoryboardLeavesTheOthersRunning)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto running = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  AddFloatAnimation(running.get(), target, "Opacity", 1.0f, 1.0f);
  auto runningAction = MakeAction();
  runningAction->SetChild(ZEMBaseUnknown_var(running.get()));
  ASSERT_TRUE(runningAction->Start());
  auto idle = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  AddFloatAnimation(idle.get(), target, "Hook", 1.0f, 1.0f);
  auto idleAction = MakeAction();
  idleAction->SetChild(ZEMBaseUnknown_var(idle.get()));
  // This action was never started. Its stop must neither take the running storyboard off the clock
  // nor write the idle animation's target.
  idleAction->Stop();
  EXPECT_TRUE(runningAction->IsRunning());
  EXPECT_EQ(app.GetTimeOutCount(), 1);
  EXPECT_EQ(GetFloat(target, "Hook"), 0.0f);
}
