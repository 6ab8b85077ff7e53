// Storyboards writing their targets' properties through SetProperty, with stepped time.
#include "AnimsTestSupport.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMQUVIntAnimation.h"

namespace {
ZEMInterfaceVar<ZEMQUVStoryboard> MakeStoryboard()
{
  return ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
}

// Starts a storyboard as the begin-storyboard action does.
bool Start(ZEMQUVStoryboard* i_pStoryboard)
{
  // A storyboard whose InitAnimations answers false gets no clock, so a test that goes on to step
  // the time has to assert that Start answered true.
  if (!i_pStoryboard->InitAnimations()) return false;
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().AddTimeline(i_pStoryboard);
  return true;
}
} // namespace

TEST_F(AnimationTest, AFloatAnimationRunsTickByTickAndTheClockGoesAtTheEnd)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  ASSERT_FALSE(target.IsNull());
  auto storyboard = MakeStoryboard();
  // The numbers are the end value, the duration and, where a sixth argument is given, the begin
  // time, both times in seconds. No From value is set, so the run starts from what the target
  // holds, here 0.
  AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 0.1f);
  // The storyboard was given no duration of its own; it takes the 0.1 s from its child.
  EXPECT_EQ(storyboard->GetDuration(), ZEMQUVDuration(0.1f));
  ASSERT_TRUE(Start(storyboard.get()));
  EXPECT_TRUE(manager->IsRunning(storyboard.get()));
  EXPECT_EQ(app.GetTimeOutCount(), 1);
  // Each 20 ms tick is a fifth of the 0.1 s run, so the value grows by 0.2 per tick and the fifth
  // tick is the one that ends it.
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f};
  for (float value : expected) {
    ASSERT_EQ(Step(20), 1);
    EXPECT_NEAR(GetFloat(target, "Opacity"), value, 1e-5);
  }
  ASSERT_EQ(Step(20), 1);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 1.0f); // the final value, in the tick of the end
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));
  EXPECT_EQ(manager->GetNbRunningTimelines(), 0);
  EXPECT_EQ(app.GetTimeOutCount(), 0); // not armed again
  // The count is taken after the end, so that the extra step can show that nothing is written any
  // more. Comparing the value alone would miss a repeated write of 1.0.
  const int writes = GetInt(target, "OpacityWrites");
  EXPECT_EQ(Step(20), 0);
  EXPECT_EQ(GetInt(target, "OpacityWrites"), writes);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(AnimationTest, StartAnswersWhetherAnyAnimationWillChangeItsTarget)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  SetFloat(target, "Opacity", 1.0f);
  auto storyboard = MakeStoryboard();
  AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 1.0f);
  int writes = GetInt(target, "OpacityWrites");
  EXPECT_FALSE(storyboard->InitAnimations()); // already at its end value
  EXPECT_EQ(GetInt(target, "OpacityWrites"), writes + 1); // written once, with its own value

  auto later = MakeStoryboard();
  ZEMBaseUnknown_var other = MakeAnimTarget();
  // With a begin time of 0.5 s the animation is not started by InitAnimations. The answer then
  // rests on comparing the target's present value with the end value: 0 against 1 gives true, and
  // false once the target holds 1.
  AddFloatAnimation(later.get(), other, "Opacity", 1.0f, 1.0f, 0.5f);
  writes = GetInt(other, "OpacityWrites");
  EXPECT_TRUE(later->InitAnimations());
  EXPECT_EQ(GetInt(other, "OpacityWrites"), writes); // nothing before the first tick
  SetFloat(other, "Opacity", 1.0f);
  EXPECT_FALSE(later->InitAnimations());

  // Begin 0, single run, auto-reverse: never makes the answer true.
  auto reversing = MakeStoryboard();
  ZEMBaseUnknown_var third = MakeAnimTarget();
  auto animation = AddFloatAnimation(reversing.get(), third, "Opacity", 1.0f, 1.0f);
  animation->SetAutoReverseFlag(1);
  // The target holds 0 and the end value is 1, so the same animation without the auto-reverse flag
  // would make this true.
  EXPECT_FALSE(reversing->InitAnimations());

  auto empty = MakeStoryboard();
  EXPECT_FALSE(empty->InitAnimations());
}

TEST_F(AnimationTest, TextValuesAreConvertedToTheTargetPropertyTypeOnStart)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = MakeStoryboard();
  auto animation = ZEMInterfaceVar<ZEMQUVIntAnimation>::Adopt(new ZEMQUVIntAnimation());
  // Both ends are given as boxed text, as markup would give them. The int values exist only after
  // the start has converted them to the type of "Width".
  animation->SetFromValue(ZEMBoxingOfZEMUnicodeString::Box("10"));
  animation->SetToValue(ZEMBoxingOfZEMUnicodeString::Box("20"));
  animation->SetDuration(ZEMQUVDuration(0.1f));
  ZEMBaseUnknown_var child(animation.get());
  storyboard->Append(child);
  storyboard->SetTarget(child, target.get());
  storyboard->SetTargetProperty(child, "Width");
  ASSERT_TRUE(Start(storyboard.get()));
  EXPECT_EQ(animation->GetFrom_int(), 10);
  EXPECT_EQ(animation->GetTo_int(), 20);
  EXPECT_EQ(GetInt(target, "Width"), 10);
  Step(20);
  // One fifth of the way from 10 to 20 gives 12.
  EXPECT_EQ(GetInt(target, "Width"), 12);
  // Ten is only an upper limit: four more ticks complete the 0.1 s.
  RunTicks(10);
  EXPECT_EQ(GetInt(target, "Width"), 20);
}

TEST_F(AnimationTest, AChildThatLandsPastItsEndAtOnceIsWrittenOnceUnconverted)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  SetFloat(target, "Opacity", 0.5f);
  auto storyboard = MakeStoryboard();
  // The animation begins at 0.01 s and lasts 0.005 s, so it is over at 0.015 s and the first tick,
  // at 0.02 s, already lies past its end.
  auto animation = AddFloatAnimation(storyboard.get(), target, "Opacity", 0.0f, 0.005f, 0.01f);
  // This replaces the boxed end value with text but leaves the float end value at 0.0. The final
  // write below shows which of the two was used: 0.0 means that the text was never converted.
  animation->SetToValue(ZEMBoxingOfZEMUnicodeString::Box("1"));
  ASSERT_TRUE(Start(storyboard.get()));
  const int writes = GetInt(target, "OpacityWrites");
  Step(20);
  // Straight from NotStarted to EndReached: no initial value, no conversion.
  EXPECT_EQ(animation->GetCurrentState(), ZEMQUVTimeline::Finished);
  EXPECT_TRUE(ZEMBoxingOfZEMUnicodeString::Cast(animation->GetToValue().get()) != nullptr);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.0f);
  EXPECT_EQ(GetInt(target, "OpacityWrites"), writes + 1);
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));
}

TEST_F(AnimationTest, EachIterationStartsFromTheValueTheTargetHoldsThen)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = MakeStoryboard();
  // There is no From value, so each iteration has to read its start from the target. Begin 0.5 s
  // plus duration 1 s makes an iteration of 1.5 s.
  auto animation = AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 1.0f, 0.5f);
  ZEMQUVRepeatBehavior twice;
  twice.SetCount(2);
  storyboard->SetRepeatBehavior(twice);
  ASSERT_EQ(storyboard->GetDuration(), ZEMQUVDuration(1.5f));
  ASSERT_TRUE(Start(storyboard.get()));
  for (int i = 0; i < 74; ++i) Step(20); // up to 1.48 s
  const float lastOfFirstRun = GetFloat(target, "Opacity");
  // At 1.48 s the animation has run 0.98 s of its 1 s, from 0 towards 1.
  EXPECT_NEAR(lastOfFirstRun, 0.98f, 1e-4);
  SetFloat(target, "Opacity", 0.5f); // somebody else writes meanwhile
  // The second iteration is at local time 0 here, before the child's begin time of 0.5 s, so the
  // child waits again and the 0.5 written from outside stays in place.
  Step(20); // 1.50 s: the new iteration resets the animation
  EXPECT_EQ(animation->GetCurrentState(), ZEMQUVTimeline::NotStarted);
  for (int i = 0; i < 26; ++i) Step(20); // 2.02 s: local 0.52 s, started at 0.5 from 0.5
  // The child has run 0.02 s from 0.5 to 1, which gives 0.51. Had it kept the start value of the
  // first iteration, the result would be 0.02.
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.5f + 0.5f * 0.02f, 1e-4);
  RunTicks(100);
  // The tick of the storyboard's end gives its children their time within
  // the last iteration: the second run ends on the final value.
  EXPECT_EQ(GetFloat(target, "Opacity"), 1.0f);
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));
}

TEST_F(AnimationTest, AttachedTargetPropertiesAreWrittenForTheIndexObject)
{
  ZEMBaseUnknown_var owner = MakeAnimTarget();
  ZEMBaseUnknown_var attachedTo = MakeAnimTarget();
  auto storyboard = MakeStoryboard();
  auto animation = AddFloatAnimation(storyboard.get(), owner, "Slot", 4.0f, 0.04f);
  ZEMBaseUnknown_var child(animation.get());
  // The index is the object that the attached value belongs to. "Slot" is still written through
  // the owner, which is why the value is read back from the owner with attachedTo as the key.
  storyboard->SetIndex(child, attachedTo.get());
  EXPECT_EQ(storyboard->GetIndex(child), attachedTo.get());
  ASSERT_TRUE(Start(storyboard.get()));
  Step(20);
  // 20 ms is half of the 0.04 s run, so the value is half of 4.
  EXPECT_FLOAT_EQ(FloatOf(IntroOf(owner)->GetAttachedProperty(attachedTo, "Slot")), 2.0f);
  Step(20);
  EXPECT_FLOAT_EQ(FloatOf(IntroOf(owner)->GetAttachedProperty(attachedTo, "Slot")), 4.0f);
  EXPECT_FLOAT_EQ(GetFloat(owner, "Opacity"), 0.0f);
}

TEST_F(AnimationTest, ADeadTargetIsSkippedWhileTheAnimationAdvances)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = MakeStoryboard();
  auto animation = AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 0.06f);
  ASSERT_TRUE(Start(storyboard.get()));
  Step(20);
  // This drops the test's reference. The storyboard does not keep its target alive, so GetTarget
  // answers null from here on.
  target = ZEMBaseUnknown_var();
  EXPECT_EQ(storyboard->GetTarget(ZEMBaseUnknown_var(animation.get())), nullptr);
  // Two more ticks bring the animation to its end at 0.06 s; without a target it must still finish
  // and give up the clock.
  RunTicks(10);
  EXPECT_EQ(animation->GetCurrentState(), ZEMQUVTimeline::Finished);
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(AnimationTest, AttachedPropertiesOfTheChildrenAndTheirReports)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = MakeStoryboard();
  auto animation = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
  ZEMBaseUnknown_var child(animation.get());
  storyboard->Append(child);
  storyboard->SetTarget(ZEMBaseUnknown_var(), target.get());
  storyboard->SetTarget(child, nullptr);
  storyboard->SetIndex(ZEMBaseUnknown_var(), target.get());
  storyboard->SetIndex(child, nullptr);
  EXPECT_EQ(storyboard->GetTarget(ZEMBaseUnknown_var()), nullptr);
  // One report per call above, in the order of the calls, each naming the argument that was null.
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"i_spChild|", "i_pTarget|", "i_spChild|", "i_pIndex|", "i_spChild|"}));
  // Cleared so that the last check of this test covers only the calls that follow.
  reports.Clear();

  // Through the storyboard's introspection, as markup sets them.
  ZEMIQUVIntrospectable_var intro(storyboard.get());
  ASSERT_FALSE(intro.IsNull());
  intro->SetAttachedProperty(child, "Target", target);
  intro->SetAttachedProperty(child, "Target", target); // the same object: one reference kept
  intro->SetAttachedProperty(child, "TargetProperty", ZEMBoxingOfZEMUnicodeString::Box("Opacity"));
  intro->SetAttachedProperty(child, "TargetProperty", ZEMBoxingOfint::Box(3)); // no string: ignored
  EXPECT_EQ(storyboard->GetTarget(child), target.get());
  EXPECT_TRUE(intro->GetAttachedProperty(child, "Target") == target);
  EXPECT_EQ(storyboard->GetTargetProperty(child), ZEMUnicodeString("Opacity"));
  // Not an animation: ignored, nothing recorded.
  auto plain = MakeOpened<TestTimeline>();
  storyboard->SetTargetProperty(ZEMBaseUnknown_var(plain.get()), "Width");
  EXPECT_EQ(storyboard->GetTargetProperty(ZEMBaseUnknown_var(plain.get())), ZEMUnicodeString(""));
  // Removing the child deletes its record.
  storyboard->Remove(child);
  EXPECT_EQ(storyboard->GetCount(), 0);
  EXPECT_EQ(storyboard->GetTargetProperty(child), ZEMUnicodeString(""));
  // A child without a record answers null and reports nothing, unlike the null child above.
  EXPECT_EQ(storyboard->GetTarget(child), nullptr);
  EXPECT_TRUE(reports.Texts().empty());
}

namespace {
// State shared between the test and its hook. The child is held here until the hook lets go of it,
// and the storyboard is a plain pointer, so the test must keep it alive while the hook is set.
struct RemoveChild
{
  ZEMQUVStoryboard* storyboard = nullptr;
  ZEMBaseUnknown_var child;
  int writes = 0;
};
void RemoveChildHook(float, void* i_pData)
{
  auto* s = static_cast<RemoveChild*>(i_pData);
  // Counted before the check for null, so that a further write of the removed animation would show
  // up as a second one.
  ++s->writes;
  if (s->child.IsNull()) return;
  // Remove needs the child, so it comes before the reference is cleared; the cleared reference
  // also keeps a later call from removing again.
  s->storyboard->Remove(s->child);
  s->child = nullptr; // the storyboard held the last reference
}
} // namespace

// A write whose trigger removes the animation being written: the record and
// the animation stay valid until the write pass ends.
TEST_F(AnimationTest, AWriteMayRemoveTheChildBeingWritten)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = MakeStoryboard();
  RemoveChild hook;
  hook.storyboard = storyboard.get();
  {
    // Added first, so its write comes first and the removal happens while the "Opacity" animation
    // is still waiting for its turn. The block lets the local reference go, leaving hook.child as
    // the only one the test holds.
    auto animation = AddFloatAnimation(storyboard.get(), target, "Hook", 1.0f, 1.0f);
    AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 1.0f);
    hook.child = ZEMBaseUnknown_var(animation.get());
  }
  SetAnimHook(&RemoveChildHook, &hook);
  // The answer is still true after the removal, because the "Opacity" animation has yet to change
  // its target.
  ASSERT_TRUE(storyboard->InitAnimations()); // the first write removes the "Hook" animation
  manager->AddTimeline(storyboard.get());
  Step(20);
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(hook.writes, 1);
  EXPECT_EQ(storyboard->GetCount(), 1);
  // The sibling behind the removed child is neither skipped nor delayed: 20 ms of its 1 s run
  // gives 0.02.
  EXPECT_NEAR(GetFloat(target, "Opacity"), 0.02f, 1e-5);
  EXPECT_TRUE(reports.Texts().empty());
}
