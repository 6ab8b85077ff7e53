// The tree of timelines: items that would make a cycle are refused, and the
// computed durations and records of a large storyboard are the same however
// it was built.
#include "AnimsTestSupport.h"
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "ZEMBaseUnknown_WR.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVIntAnimation.h"

namespace {
ZEMBaseUnknown_var Var(ZEMBaseUnknown* i_p)
{
  return ZEMBaseUnknown_var(i_p);
}

ZEMUnicodeString Name(int i_number)
{
  return ZEMUnicodeString(("P" + std::to_string(i_number)).c_str());
}

ZEMInterfaceVar<TestTimeline> Leaf(float i_begin, float i_duration)
{
  auto leaf = MakeOpened<TestTimeline>();
  leaf->SetBeginTime(ZEMQUVDuration(i_begin));
  leaf->SetDuration(ZEMQUVDuration(i_duration));
  return leaf;
}
} // namespace

namespace {
// A timeline appended to itself, to a descendant of its own, or to a child
// that lies in its subtree through another parent: refused, nothing changes.
void AppendItemsThatWouldMakeACycle()
{
  auto a = MakeOpened<TestParallelTimeline>();
  auto b = MakeOpened<TestParallelTimeline>();
  auto c = MakeOpened<TestParallelTimeline>();
  auto other = MakeOpened<TestParallelTimeline>();
  a->Append(Var(b.get()));
  b->Append(Var(c.get()));
  c->Append(Var(Leaf(0.0f, 2.0f).get()));
  // c is also a child of another parent, which it now names as its parent.
  other->Append(Var(c.get()));
  ASSERT_EQ(c->GetParent(), other.get());
  ASSERT_EQ(a->GetDuration(), ZEMQUVDuration(2.0f));

  struct Row
  {
    const char* name;
    TestParallelTimeline* parent;
    TestParallelTimeline* item;
  };
  for (const Row& row :
       {Row{"itself", a.get(), a.get()}, Row{"its parent", b.get(), a.get()}, Row{"its grandparent", c.get(), a.get()},
        Row{"itself, deep down", c.get(), c.get()}, Row{"a parent it does not name", c.get(), b.get()}}) {
    SCOPED_TRACE(row.name);
    const int count = row.parent->GetCount();
    row.parent->Append(Var(row.item));
    EXPECT_EQ(row.parent->GetCount(), count);
    EXPECT_EQ(row.parent->Contains(Var(row.item)), 0);
  }
  EXPECT_EQ(c->GetParent(), other.get());
  // The tree still runs, and an unrelated timeline is still taken.
  a->SetElapsedTimeInSec(1.0f);
  EXPECT_EQ(a->GetCurrentState(), ZEMQUVTimeline::Running);
  c->Append(Var(Leaf(0.0f, 3.0f).get()));
  EXPECT_EQ(c->GetCount(), 2);
  EXPECT_EQ(other->GetDuration(), ZEMQUVDuration(3.0f));
  // A sibling may still be appended under a sibling.
  auto d = MakeOpened<TestParallelTimeline>();
  a->Append(Var(d.get()));
  d->Append(Var(c.get()));
  EXPECT_EQ(d->GetCount(), 1);
}
} // namespace

// Run in a child process: a cycle that got in would recurse without end.
TEST(ZEMQUVParallelTimelineDeathTest, ItemsThatWouldMakeACycleAreRefused)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        AppendItemsThatWouldMakeACycle();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A refused self-append keeps no reference: the timeline dies with its last
// outside reference.
TEST(ZEMQUVParallelTimeline, ARefusedSelfAppendLeavesTheTimelineFreeToDie)
{
  auto parallel = MakeOpened<TestParallelTimeline>();
  ZEMBaseUnknown_WR weak(parallel.get());
  parallel->Append(Var(parallel.get()));
  {
    ZEMQUVArray<ZEMBaseUnknown_var> list;
    list.Append(Var(parallel.get()));
    parallel->AppendList(list);
  }
  EXPECT_EQ(parallel->GetCount(), 0);
  parallel = nullptr;
  EXPECT_EQ(weak.Get(), nullptr);
}

// The computed duration after building stays the latest end among the
// children, also when a child listed in two parents changed while it named
// the other one as its parent.
TEST(ZEMQUVParallelTimeline, ComputedDurationsAreTheLatestEndHoweverTheTreeWasBuilt)
{
  auto p1 = MakeOpened<TestParallelTimeline>();
  auto p2 = MakeOpened<TestParallelTimeline>();
  auto shared = Leaf(0.0f, 1.0f);
  p1->Append(Var(shared.get()));
  p2->Append(Var(shared.get())); // shared now names p2 as its parent
  shared->SetDuration(ZEMQUVDuration(10.0f));
  EXPECT_EQ(p2->GetDuration(), ZEMQUVDuration(10.0f));
  EXPECT_EQ(p1->GetDuration(), ZEMQUVDuration(1.0f)); // not told
  p1->Append(Var(Leaf(0.0f, 2.0f).get()));
  EXPECT_EQ(p1->GetDuration(), ZEMQUVDuration(10.0f)); // the next append sees it

  // Many children, in an order whose latest end comes in the middle; the
  // begin time and a NaN duration count as in a full walk.
  auto many = MakeOpened<TestParallelTimeline>();
  std::vector<ZEMInterfaceVar<TestTimeline>> leaves;
  for (int i = 0; i < 200; ++i) {
    leaves.push_back(Leaf(0.5f * static_cast<float>(i % 7), static_cast<float>((i * 37) % 101) / 10.0f));
    many->Append(Var(leaves.back().get()));
  }
  many->Append(Var(Leaf(0.0f, std::numeric_limits<float>::quiet_NaN()).get()));
  float longest = 0.0f;
  for (const auto& leaf : leaves)
    longest = std::max(longest, leaf->GetDuration().GetValueInSec() + leaf->GetBeginTime().GetValueInSec());
  EXPECT_EQ(many->GetDuration(), ZEMQUVDuration(longest));
  // A child of its own that shrinks is told to its parent, which walks again.
  auto outer = MakeOpened<TestParallelTimeline>();
  outer->Append(Var(many.get()));
  leaves[0]->SetDuration(ZEMQUVDuration(100.0f));
  EXPECT_EQ(outer->GetDuration(), ZEMQUVDuration(100.0f));
  leaves[0]->SetDuration(ZEMQUVDuration(0.0f));
  EXPECT_EQ(outer->GetDuration(), ZEMQUVDuration(longest));
  outer->Append(Var(Leaf(1.0f, 1.0f).get()));
  EXPECT_EQ(outer->GetDuration(), ZEMQUVDuration(longest));
}

// The attached properties of many children are found again by their child,
// after removals too.
TEST_F(AnimationTest, TheRecordsOfManyChildrenAnswerForTheirOwnChild)
{
  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  std::vector<ZEMBaseUnknown_var> children;
  for (int i = 0; i < 100; ++i) {
    auto animation = ZEMInterfaceVar<ZEMQUVIntAnimation>::Adopt(new ZEMQUVIntAnimation());
    children.push_back(Var(animation.get()));
    storyboard->Append(children.back());
    storyboard->SetTarget(children.back(), target.get());
    storyboard->SetTargetProperty(children.back(), Name(i));
  }
  for (int i = 0; i < 100; i += 2)
    storyboard->Remove(children[i]);
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(storyboard->GetTargetProperty(children[i]), i % 2 ? Name(i) : ZEMUnicodeString(""));
    EXPECT_EQ(storyboard->GetTarget(children[i]), i % 2 ? target.get() : nullptr);
  }
  // A removed child given a property again gets a fresh record.
  storyboard->SetTargetProperty(children[0], "Width");
  EXPECT_EQ(storyboard->GetTargetProperty(children[0]), ZEMUnicodeString("Width"));
  EXPECT_EQ(storyboard->GetTarget(children[0]), nullptr);
  EXPECT_TRUE(reports.Texts().empty());
}
