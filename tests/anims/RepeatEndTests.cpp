// How repeating timelines and storyboards end: the children's time in the
// update of the end, and the last iteration of an auto-reversing timeline.
#include "AnimsTestSupport.h"

namespace {
ZEMInterfaceVar<ZEMQUVStoryboard> MakeStoryboard()
{
  return ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
}

ZEMQUVRepeatBehavior Times(unsigned int i_count)
{
  ZEMQUVRepeatBehavior repeat;
  repeat.SetCount(i_count);
  return repeat;
}

ZEMBaseUnknown_var Var(ZEMBaseUnknown* i_p)
{
  return ZEMBaseUnknown_var(i_p);
}

// Ticks with a first step of i_firstStep ms and 20 ms after it, until the
// storyboard's clock is gone; answers the elapsed milliseconds of the last tick.
template <class Fixture>
std::uint32_t TickUntilDone(Fixture& io_fixture, ZEMQUVStoryboard* i_pStoryboard, std::uint32_t i_firstStep)
{
  std::uint32_t elapsed = i_firstStep;
  io_fixture.StepBy(i_firstStep);
  for (int i = 0; i < 1000 && io_fixture.Manager()->IsRunning(i_pStoryboard); ++i) {
    io_fixture.StepBy(20);
    elapsed += 20;
  }
  return elapsed;
}
} // namespace

class RepeatEndTest : public AnimationTest
{
public:
  void StepBy(std::uint32_t i_milliseconds) { Step(i_milliseconds); }
  ZEMQUVTimeManager* Manager() { return manager; }
};

// Count 2 over a child that runs the whole iteration: the children reach
// their final values in the tick in which the storyboard ends, on the 20 ms
// grid (end at 2.00 s) and off it (end at 2.01 s).
TEST_F(RepeatEndTest, ARepeatingStoryboardEndsOnItsChildrensFinalValues)
{
  struct Row
  {
    std::uint32_t firstStep;
    std::uint32_t endsAt;
  };
  for (const Row& row : {Row{20, 2000}, Row{10, 2010}}) {
    SCOPED_TRACE(row.firstStep);
    ZEMBaseUnknown_var target = MakeAnimTarget();
    ZEMBaseUnknown_var late = MakeAnimTarget();
    auto storyboard = MakeStoryboard();
    auto animation = AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 1.0f);
    animation->SetFrom_float(0.0f);
    // A child that begins after 0 ends on its final value too.
    AddFloatAnimation(storyboard.get(), late, "Opacity", 1.0f, 0.5f, 0.5f);
    storyboard->SetRepeatBehavior(Times(2));
    ASSERT_EQ(storyboard->GetDuration(), ZEMQUVDuration(1.0f));
    ASSERT_TRUE(storyboard->InitAnimations());
    manager->AddTimeline(storyboard.get());
    EXPECT_EQ(TickUntilDone(*this, storyboard.get(), row.firstStep), row.endsAt);
    EXPECT_EQ(storyboard->GetCurrentState(), ZEMQUVTimeline::Finished);
    EXPECT_EQ(GetFloat(target, "Opacity"), 1.0f);
    EXPECT_EQ(GetFloat(late, "Opacity"), 1.0f);
    EXPECT_EQ(animation->GetCurrentState(), ZEMQUVTimeline::Finished);
  }
  EXPECT_TRUE(reports.Texts().empty());
}

// The same for a parallel timeline driven by hand: at and past the end of
// the last counted iteration the children get their time within it.
TEST(ZEMQUVParallelTimeline, ChildrenGetTheirTimeWithinTheLastIterationAtTheEnd)
{
  struct Row
  {
    float t;
    float childTime;
    ZEMQUVTimeline::AnimationState childState;
  };
  for (const Row& row : {Row{4.0f, 2.0f, ZEMQUVTimeline::EndReached}, Row{4.5f, 2.5f, ZEMQUVTimeline::EndReached},
                         Row{6.0f, 4.0f, ZEMQUVTimeline::EndReached}}) {
    SCOPED_TRACE(row.t);
    auto parallel = MakeOpened<TestParallelTimeline>();
    auto child = MakeOpened<TestTimeline>();
    child->SetDuration(ZEMQUVDuration(2.0f));
    parallel->Append(Var(child.get()));
    parallel->SetRepeatBehavior(Times(3));
    parallel->SetElapsedTimeInSec(3.0f); // second iteration, local 1.0
    EXPECT_FLOAT_EQ(child->GetElapsedTimeInSec(), 1.0f);
    parallel->SetElapsedTimeInSec(row.t + 2.0f); // past the end of the third
    EXPECT_EQ(parallel->GetCurrentState(), ZEMQUVTimeline::Finished);
    EXPECT_EQ(child->GetElapsedTimeInSec(), row.childTime);
    EXPECT_EQ(child->GetCurrentState(), row.childState);
    EXPECT_EQ(child->GetElapsedTimeRatio(), 1.0f);
  }
}

// Count 2, auto-reverse, duration 1 s: a tick that lands exactly on the
// boundary (1.00 s) starts the reversed iteration; the timeline ends at 2 s.
TEST(ZEMQUVTimeline, AnEvenAutoReversingCountRunsItsLastIterationFromTheBoundary)
{
  typedef ZEMQUVTimeline T;
  struct Row
  {
    float t;
    T::AnimationState state;
    float ratio;
  };
  auto timeline = MakeOpened<TestTimeline>();
  timeline->SetDuration(ZEMQUVDuration(1.0f));
  timeline->SetRepeatBehavior(Times(2));
  timeline->SetAutoReverseFlag(1);
  for (const Row& row : {Row{0.5f, T::Started, 0.5f}, Row{1.0f, T::NewIteration, 1.0f}, Row{1.5f, T::Running, 0.5f},
                         Row{2.0f, T::EndReached, 1.0f}}) {
    SCOPED_TRACE(row.t);
    timeline->SetElapsedTimeInSec(row.t);
    EXPECT_EQ(timeline->GetCurrentState(), row.state);
    EXPECT_EQ(timeline->GetElapsedTimeRatio(), row.ratio);
    if (row.state == T::Started || row.state == T::NewIteration) timeline->SetCurrentState(T::Running);
  }
  // An odd count still ends when its forward last iteration completes.
  auto three = MakeOpened<TestTimeline>();
  three->SetDuration(ZEMQUVDuration(1.0f));
  three->SetRepeatBehavior(Times(3));
  three->SetAutoReverseFlag(1);
  three->SetElapsedTimeInSec(2.0f);
  EXPECT_EQ(three->GetCurrentState(), T::NewIteration);
  EXPECT_EQ(three->GetElapsedTimeRatio(), 0.0f);
  three->SetElapsedTimeInSec(3.0f);
  EXPECT_EQ(three->GetCurrentState(), T::EndReached);
  EXPECT_EQ(three->GetElapsedTimeRatio(), 1.0f);
}

// The storyboard itself auto-reversing with Count 2: ticks on the grid land
// on 1.00 s, and the storyboard runs its second iteration to 2.00 s, as it
// does when the ticks pass 0.99 and 1.01 s.
TEST_F(RepeatEndTest, AnAutoReversingStoryboardRunsBothIterationsOnAndOffTheGrid)
{
  for (std::uint32_t firstStep : {20u, 10u}) {
    SCOPED_TRACE(firstStep);
    ZEMBaseUnknown_var target = MakeAnimTarget();
    auto storyboard = MakeStoryboard();
    AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 1.0f)->SetFrom_float(0.0f);
    storyboard->SetRepeatBehavior(Times(2));
    storyboard->SetAutoReverseFlag(1);
    ASSERT_TRUE(storyboard->InitAnimations());
    manager->AddTimeline(storyboard.get());
    EXPECT_EQ(TickUntilDone(*this, storyboard.get(), firstStep), firstStep == 20 ? 2000u : 2010u);
    EXPECT_EQ(GetFloat(target, "Opacity"), 1.0f);
  }
}
