// Parallel timelines: computed durations, the collection, and the children's local times.
#include "AnimsTestSupport.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVCollection_helper.h"

namespace {
// Builds small trees of timelines and drives them by hand, setting the parent's elapsed time
// directly with no clock or time manager. Changes travel up the tree, where a child's begin time
// and duration set the parent's computed duration, and time travels down, where the parent turns
// its own elapsed time into a local time for its children. The tests also cover the parent link
// that children get and lose as the collection changes. Some set a child's state by hand between
// updates, so that a later reset, or the lack of one, can be seen.
ZEMInterfaceVar<TestTimeline> Child(float i_begin, float i_duration)
{
  auto child = MakeOpened<TestTimeline>();
  child->SetBeginTime(ZEMQUVDuration(i_begin));
  child->SetDuration(ZEMQUVDuration(i_duration));
  return child;
}
ZEMBaseUnknown_var Var(ZEMBaseUnknown* i_p) { return ZEMBaseUnknown_var(i_p); }
} // namespace

TEST(ZEMQUVParallelTimeline, DurationIsTheLatestChildEndUntilSetExplicitly)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  auto a = Child(0.0f, 2.0f);
  auto b = Child(1.0f, 3.0f);
  parallel->Append(Var(a.get()));
  parallel->Append(Var(b.get()));
  // The ends are 0 + 2 and 1 + 3, and the later one counts: 4.
  EXPECT_EQ(parallel->GetDuration(), ZEMQUVDuration(4.0f));
  EXPECT_TRUE(parallel->GetUndeterminedDurationFlag());
  parallel->Remove(Var(b.get()));
  EXPECT_EQ(parallel->GetDuration(), ZEMQUVDuration(2.0f));
  EXPECT_EQ(b->GetParent(), nullptr);
  parallel->SetDuration(ZEMQUVDuration(5.0f));
  // This child would end at 10, but a duration set explicitly is no longer computed from the
  // children.
  parallel->Append(Var(Child(0.0f, 10.0f).get()));
  EXPECT_EQ(parallel->GetDuration(), ZEMQUVDuration(5.0f));
}

TEST(ZEMQUVParallelTimeline, NestedParallelTimelinesPropagateDurations)
{
  auto outer = MakeOpened<TestParallelTimeline>();
  auto inner = MakeOpened<TestParallelTimeline>();
  outer->Append(Var(inner.get()));
  auto leaf = Child(0.5f, 1.0f);
  inner->Append(Var(leaf.get()));
  EXPECT_EQ(outer->GetDuration(), ZEMQUVDuration(1.5f));
  // Only the leaf is changed, yet the outer timeline must follow through the inner one: 0.5 + 2.5
  // = 3.
  leaf->SetDuration(ZEMQUVDuration(2.5f));
  EXPECT_EQ(outer->GetDuration(), ZEMQUVDuration(3.0f));
}

TEST(ZEMQUVParallelTimeline, CollectionAcceptsOnlyTimelinesAndListsDuplicates)
{
  ZEMQUVReportCapture reports;
  auto parallel = MakeOpened<TestParallelTimeline>();
  ZEMIQUVCollection_var items = parallel->GetItems();
  ASSERT_FALSE(items.IsNull());
  auto box = ZEMBoxingOfint::Box(3);
  items->Append(box);
  // A boxed int and an empty var are both refused without a report, which the check at the end of
  // the test confirms.
  items->Append(ZEMBaseUnknown_var());
  EXPECT_EQ(items->GetCount(), 0);
  auto child = Child(0.0f, 1.0f);
  items->Append(Var(child.get()));
  items->Append(Var(child.get()));
  EXPECT_EQ(items->GetCount(), 2);
  EXPECT_EQ(items->Contains(Var(child.get())), 1);
  EXPECT_EQ(items->Contains(box), 0);
  EXPECT_TRUE(items->GetAt(1) == Var(child.get()));
  // One removal leaves the second entry, and the child keeps its parent.
  items->Remove(Var(child.get()));
  EXPECT_EQ(items->GetCount(), 1);
  EXPECT_EQ(child->GetParent(), parallel.get());
  items->Clear();
  // Clearing drops the last entry of the child, and only then does it lose its parent.
  EXPECT_EQ(items->GetCount(), 0);
  EXPECT_EQ(child->GetParent(), nullptr);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST(ZEMQUVParallelTimeline, RemovingAnotherTimelinesChildLeavesItsParent)
{
  auto owner = MakeOpened<TestParallelTimeline>();
  auto other = MakeOpened<TestParallelTimeline>();
  auto child = Child(0.0f, 1.0f);
  owner->Append(Var(child.get()));
  other->Remove(Var(child.get()));
  EXPECT_EQ(child->GetParent(), owner.get());
  // Shows that the link to the owner still works and is not just a leftover pointer: the new
  // duration reaches the owner.
  child->SetDuration(ZEMQUVDuration(3.0f));
  EXPECT_EQ(owner->GetDuration(), ZEMQUVDuration(3.0f));
}

TEST(ZEMQUVParallelTimeline, RepeatingParentReplaysItsChildrenFromZero)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  auto child = Child(0.0f, 2.0f);
  parallel->Append(Var(child.get()));
  ZEMQUVRepeatBehavior repeat;
  // Two rounds of the child's 2 s make 4 s in all. Time 3.0 is therefore local time 1.0 of the
  // second round, and 4.5 is past the end.
  repeat.SetCount(2);
  parallel->SetRepeatBehavior(repeat);

  parallel->SetElapsedTimeInSec(1.5f);
  EXPECT_EQ(parallel->GetCurrentState(), ZEMQUVTimeline::Running); // Started passed at once
  EXPECT_EQ(child->GetCurrentState(), ZEMQUVTimeline::Started);
  // Moves the child on by hand. It would otherwise already be in Started, and the reset at 2.0
  // could not be told from no change.
  child->SetCurrentState(ZEMQUVTimeline::Running);
  // The new iteration resets the child before it is updated with local time 0.
  parallel->SetElapsedTimeInSec(2.0f);
  EXPECT_EQ(parallel->GetCurrentState(), ZEMQUVTimeline::Running);
  EXPECT_EQ(child->GetCurrentState(), ZEMQUVTimeline::Started);
  EXPECT_FLOAT_EQ(child->GetElapsedTimeInSec(), 0.0f);
  parallel->SetElapsedTimeInSec(3.0f);
  EXPECT_FLOAT_EQ(child->GetElapsedTimeInSec(), 1.0f);
  parallel->SetElapsedTimeInSec(4.5f);
  EXPECT_EQ(parallel->GetCurrentState(), ZEMQUVTimeline::Finished); // EndReached passed at once
}

TEST(ZEMQUVParallelTimeline, ChildrenAreNotTouchedBeforeTheOwnBeginTime)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  parallel->SetBeginTime(ZEMQUVDuration(1.0f));
  auto child = Child(0.0f, 1.0f);
  parallel->Append(Var(child.get()));
  // Less the begin time of 1, the local time is 2, past the child's end at 1.
  parallel->SetElapsedTimeInSec(3.0f);
  EXPECT_EQ(child->GetCurrentState(), ZEMQUVTimeline::EndReached);
  // A marker: if the update at 0.5, before the parent's begin, reached the child, this state would
  // change.
  child->SetCurrentState(ZEMQUVTimeline::Finished);
  parallel->SetElapsedTimeInSec(0.5f);
  EXPECT_EQ(parallel->GetCurrentState(), ZEMQUVTimeline::NotStarted);
  EXPECT_EQ(child->GetCurrentState(), ZEMQUVTimeline::Finished);
  parallel->SetElapsedTimeInSec(1.25f);
  EXPECT_EQ(child->GetCurrentState(), ZEMQUVTimeline::Running);
  // 1.25 less the begin time is 0.25 of the child's 1 s.
  EXPECT_FLOAT_EQ(child->GetElapsedTimeRatio(), 0.25f);
}

TEST(ZEMQUVParallelTimeline, ItemsPropertyAnswersTheCollection)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  // The local holder of this child ends with the statement, so the entry counted below rests on
  // the timeline alone.
  parallel->Append(Var(Child(0.0f, 1.0f).get()));
  ZEMIQUVIntrospectable_var intro(parallel.get());
  ASSERT_FALSE(intro.IsNull());
  ZEMIQUVCollection_var items(intro->GetProperty("Items").get());
  ASSERT_FALSE(items.IsNull());
  EXPECT_EQ(items->GetCount(), 1);
}
