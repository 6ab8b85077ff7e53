// Children and records removed while a storyboard updates and writes its
// children: every child still listed, and not removed before its turn,
// gets its update and its write.
#include "../core/CoreTestSupport.h"
#include "AnimsTestSupport.h"

namespace {
struct RemoveOnValue
{
  ZEMQUVStoryboard* storyboard = nullptr;
  ZEMBaseUnknown_var child;
  float atValue = 0.0f;
  int removals = 0;
};
void RemoveOnValueHook(float i_value, void* i_pData)
{
  auto* s = static_cast<RemoveOnValue*>(i_pData);
  if (s->removals || i_value < s->atValue - 1e-6f) return;
  ++s->removals;
  s->storyboard->Remove(s->child);
}
} // namespace

// Three children reach 1.0 at 0.1 s. In the final tick the first child is
// removed by the second child's write, or by the second child's
// "ElapsedTimeInSec" announcement (bound to the hook): the third still
// reaches its final value.
TEST_F(AnimationTest, RemovingAnEarlierChildInTheFinalTickSkipsNoLaterChild)
{
  enum How
  {
    ByWrite,
    ByAnnouncement
  };
  for (How how : {ByWrite, ByAnnouncement}) {
    SCOPED_TRACE(how == ByWrite ? "by the write" : "by the announcement");
    ZEMBaseUnknown_var first = MakeAnimTarget();
    ZEMBaseUnknown_var second = MakeAnimTarget();
    ZEMBaseUnknown_var third = MakeAnimTarget();
    ZEMBaseUnknown_var hookTarget = MakeAnimTarget();
    auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
    auto a = AddFloatAnimation(storyboard.get(), first, "Opacity", 1.0f, 0.1f);
    auto b = AddFloatAnimation(storyboard.get(), second, how == ByWrite ? "Hook" : "Opacity", 1.0f, 0.1f);
    auto c = AddFloatAnimation(storyboard.get(), third, "Opacity", 1.0f, 0.1f);
    if (how == ByAnnouncement)
      ZEMQUVIntrospectableAdapterAccess::Bind(ZEMBaseUnknown_var(b.get()), "ElapsedTimeInSec", hookTarget, "Hook");
    RemoveOnValue hook{storyboard.get(), ZEMBaseUnknown_var(a.get()), how == ByWrite ? 1.0f : 0.1f};
    SetAnimHook(&RemoveOnValueHook, &hook);
    ASSERT_TRUE(storyboard->InitAnimations());
    manager->AddTimeline(storyboard.get());
    for (int i = 0; i < 4; ++i)
      Step(20);
    EXPECT_FLOAT_EQ(GetFloat(third, "Opacity"), 0.8f);
    Step(20);
    SetAnimHook(nullptr, nullptr);
    EXPECT_EQ(hook.removals, 1);
    EXPECT_EQ(storyboard->GetCount(), 2);
    EXPECT_EQ(GetFloat(third, "Opacity"), 1.0f);
    EXPECT_EQ(c->GetCurrentState(), ZEMQUVTimeline::Finished);
    EXPECT_FALSE(manager->IsRunning(storyboard.get()));
    EXPECT_TRUE(reports.Texts().empty());
  }
}

// The start's write pass: the first child removed by the second child's
// start write leaves the third child's start value written.
TEST_F(AnimationTest, RemovingAnEarlierChildDuringTheStartSkipsNoLaterChild)
{
  ZEMBaseUnknown_var first = MakeAnimTarget();
  ZEMBaseUnknown_var second = MakeAnimTarget();
  ZEMBaseUnknown_var third = MakeAnimTarget();
  SetFloat(third, "Opacity", 0.5f);
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto a = AddFloatAnimation(storyboard.get(), first, "Opacity", 1.0f, 0.1f);
  AddFloatAnimation(storyboard.get(), second, "Hook", 1.0f, 0.1f)->SetFrom_float(0.0f);
  auto c = AddFloatAnimation(storyboard.get(), third, "Opacity", 1.0f, 0.1f);
  c->SetFrom_float(0.25f);
  RemoveOnValue hook{storyboard.get(), ZEMBaseUnknown_var(a.get()), 0.0f};
  SetAnimHook(&RemoveOnValueHook, &hook);
  EXPECT_TRUE(storyboard->InitAnimations());
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(hook.removals, 1);
  EXPECT_EQ(GetFloat(third, "Opacity"), 0.25f);
  EXPECT_EQ(c->GetCurrentState(), ZEMQUVTimeline::Running);
}

namespace {
// Removes the listed children, in order, at the first hook call.
struct RemoveMany
{
  ZEMQUVParallelTimeline* parallel = nullptr;
  std::vector<ZEMBaseUnknown_var> children;
};
void RemoveManyHook(float, void* i_pData)
{
  auto* s = static_cast<RemoveMany*>(i_pData);
  for (const ZEMBaseUnknown_var& child : s->children)
    s->parallel->Remove(child);
  s->children.clear();
}
} // namespace

// A parallel timeline driven by hand: the fourth of five children removes
// the first, second and itself through its announcement; the fifth is
// still updated, the removed ones are not updated again.
TEST(ZEMQUVParallelTimeline, ChildrenRemovedDuringAnUpdateLeaveTheLaterOnesUpdated)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  std::vector<ZEMInterfaceVar<TestTimeline>> children;
  for (int i = 0; i < 5; ++i) {
    children.push_back(MakeOpened<TestTimeline>());
    children.back()->SetDuration(ZEMQUVDuration(1.0f));
    parallel->Append(ZEMBaseUnknown_var(children.back().get()));
  }
  ZEMBaseUnknown_var hookTarget = MakeAnimTarget();
  ZEMQUVIntrospectableAdapterAccess::Bind(ZEMBaseUnknown_var(children[3].get()), "ElapsedTimeInSec", hookTarget,
                                          "Hook");
  RemoveMany hook{parallel.get(),
                  {ZEMBaseUnknown_var(children[0].get()), ZEMBaseUnknown_var(children[1].get()),
                   ZEMBaseUnknown_var(children[3].get())}};
  SetAnimHook(&RemoveManyHook, &hook);
  parallel->SetElapsedTimeInSec(0.5f);
  SetAnimHook(nullptr, nullptr);
  EXPECT_EQ(parallel->GetCount(), 2);
  for (int i : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(children[i]->GetElapsedTimeRatio(), 0.5f);
  }
  parallel->SetElapsedTimeInSec(0.75f);
  EXPECT_EQ(children[0]->GetElapsedTimeRatio(), 0.5f);
  EXPECT_EQ(children[2]->GetElapsedTimeRatio(), 0.75f);
  EXPECT_EQ(children[4]->GetElapsedTimeRatio(), 0.75f);
}

// A child given another target while it runs writes the new target from the
// next tick on, and the first one again when it gets it back.
TEST_F(AnimationTest, AChildRetargetedWhileRunningWritesItsNewTarget)
{
  ZEMBaseUnknown_var first = MakeAnimTarget();
  ZEMBaseUnknown_var second = MakeAnimTarget();
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto animation = AddFloatAnimation(storyboard.get(), first, "Opacity", 1.0f, 0.1f);
  animation->SetFrom_float(0.0f);
  ZEMBaseUnknown_var child(animation.get());
  ASSERT_TRUE(storyboard->InitAnimations());
  manager->AddTimeline(storyboard.get());
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(first, "Opacity"), 0.2f);
  storyboard->SetTarget(child, second.get());
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(first, "Opacity"), 0.2f);
  EXPECT_FLOAT_EQ(GetFloat(second, "Opacity"), 0.4f);
  storyboard->SetTarget(child, first.get());
  second = nullptr;
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(first, "Opacity"), 0.6f);
  // A target that dies and a new one made in its place.
  first = nullptr;
  ZEMBaseUnknown_var third = MakeAnimTarget();
  Step(20);
  storyboard->SetTarget(child, third.get());
  Step(20);
  EXPECT_EQ(GetFloat(third, "Opacity"), 1.0f);
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));
  EXPECT_TRUE(reports.Texts().empty());
}

// An end value replaced while the animation runs counts from the next tick
// on, whatever the type of the new value.
TEST_F(AnimationTest, AnEndValueReplacedWhileRunningCountsFromTheNextTick)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto animation = AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 0.1f);
  animation->SetFrom_float(0.0f);
  ASSERT_TRUE(storyboard->InitAnimations());
  manager->AddTimeline(storyboard.get());
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.2f);
  animation->SetTo_float(2.0f);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.8f);
  animation->SetToValue(ZEMBoxingOfint::Box(3)); // no float box: the default 0
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.0f);
  animation->SetTo_float(1.0f);
  Step(20);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 0.8f);
}
