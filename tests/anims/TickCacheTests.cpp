// What a tick keeps from one timeline or record to the next: the times
// computed for a sibling with the same timing, and the resolved write of an
// int animation into its target.
#include "AnimsTestSupport.h"

namespace {
ZEMBaseUnknown_var Var(ZEMBaseUnknown* i_p) { return ZEMBaseUnknown_var(i_p); }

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
      {0.0f, 1.0f, 1, 0, 1, 0.75f, 3, S::NewIteration},        // auto-reverse
      {0.125f, 1.0f, 1, 0, 1, 0.875f, 3, S::NewIteration},     // begin time
      {0.125f, 2.0f, 1, 0, 1, 0.4375f, 1, S::NewIteration},    // duration
      {0.125f, 2.0f, 0, 1, 1, 1.0f, 0, S::EndReached},         // one iteration
      {0.125f, 2.0f, 0, 2, 1, 0.4375f, 1, S::NewIteration},    // count
      {0.125f, 2.0f, 0, 2, 1, 0.4375f, 1, S::NewIteration},    // the same again
      {0.125f, 0.0f, 0, 2, 1, 1.0f, 0, S::EndReached},         // no duration
      {0.0f, 1.0f, 0, 2, 0, 1.0f, 0, S::EndReached},           // past the count
      {0.0f, 1.0f, 1, 2, 0, 0.25f, 3, S::NewIteration},        // forever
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
