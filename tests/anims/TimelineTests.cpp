// Durations, repeat behaviours and the timeline state machine.
#include <cmath>
#include <limits>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "AnimsTestSupport.h"
#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMQUVRepeatBehavior.h"

namespace {
typedef ZEMQUVTimeline::AnimationState State;
// Stands outside the states a row may name: the loop tests for it before casting ownerSets to
// State, so it never reaches SetCurrentState.
const int kNone = -1;

// Filled by position in the table, so the order of the fields matters. Times are in seconds. A
// count of 0 means no count at all, because SetCount ignores zero, and the timeline then runs once
// unless forever is set.
struct TimelineSetup
{
  float begin;
  float duration;
  unsigned int count;
  bool forever;
  bool autoReverse;
};

// One step of a case. t is the time handed to the timeline, with the begin time still in it;
// state, ratio and iteration are what must be read back before the owner reacts.
struct Update
{
  float t;
  State state;
  float ratio;
  int iteration;
  int ownerSets; // the state the owner sets after the update, kNone for nothing
};

struct Case
{
  const char* name;
  TimelineSetup setup;
  std::vector<Update> updates;
};

// Sets every timing property a case depends on, so that only i_setup decides the outcome.
void Configure(ZEMQUVTimeline& io_timeline, const TimelineSetup& i_setup)
{
  io_timeline.SetBeginTime(ZEMQUVDuration(i_setup.begin));
  io_timeline.SetDuration(ZEMQUVDuration(i_setup.duration));
  ZEMQUVRepeatBehavior repeat;
  repeat.SetCount(i_setup.count);
  repeat.SetForeverFlag(i_setup.forever ? 1 : 0);
  io_timeline.SetRepeatBehavior(repeat);
  io_timeline.SetAutoReverseFlag(i_setup.autoReverse ? 1 : 0);
}
} // namespace

TEST(ZEMQUVTimeline, StateMachineFollowsElapsedTimeAndRepeatRule)
{
  typedef ZEMQUVTimeline T;
  // Rows of one case run on the same timeline, so each starts from the state the previous one
  // left. A ratio is the time since begin within the iteration: 1.5 s with begin 1 and duration 2
  // gives 0.5 / 2 = 0.25, and 9 s at 2 s each is 4.5, iteration 4 at 0.5. With auto-reverse the
  // odd iterations run backwards, so 1.25 s gives 1 - 0.25 = 0.75. Ending keeps the iteration last
  // reached: "count 3" goes from 1.5 s to 3.1 s and still reports 1.
  const std::vector<Case> cases = {
      {"single run with begin time",
       {1.0f, 2.0f, 0, false, false},
       {{0.5f, T::NotStarted, 0.0f, 0, kNone},
        {1.5f, T::Started, 0.25f, 0, T::Running},
        {2.0f, T::Running, 0.5f, 0, kNone},
        {3.0f, T::EndReached, 1.0f, 0, T::Finished},
        {4.0f, T::Finished, 1.0f, 0, kNone},
        {2.0f, T::Running, 0.5f, 0, kNone},
        {0.5f, T::NotStarted, 0.0f, 0, kNone}}},
      {"count 3",
       {0.0f, 1.0f, 3, false, false},
       {{0.25f, T::Started, 0.25f, 0, T::Running},
        {1.25f, T::NewIteration, 0.25f, 1, kNone},
        {1.5f, T::Running, 0.5f, 1, kNone},
        {3.1f, T::EndReached, 1.0f, 1, T::Finished},
        {3.5f, T::Finished, 1.0f, 1, kNone}}},
      {"count 3, auto-reverse",
       {0.0f, 1.0f, 3, false, true},
       {{0.25f, T::Started, 0.25f, 0, T::Running},
        {1.25f, T::NewIteration, 0.75f, 1, kNone},
        {2.25f, T::NewIteration, 0.25f, 2, kNone}}},
      {"count 2, auto-reverse ends on the end value",
       {0.0f, 1.0f, 2, false, true}, {{0.5f, T::Started, 0.5f, 0, T::Running}, {2.5f, T::EndReached, 1.0f, 0, kNone}}},
      {"forever", {0.0f, 2.0f, 0, true, false}, {{9.0f, T::NewIteration, 0.5f, 4, kNone}, {1000.5f, T::NewIteration, 0.25f, 500, kNone}}},
      {"first update in a later iteration never passes Started",
       {0.0f, 1.0f, 3, false, false}, {{1.5f, T::NewIteration, 0.5f, 1, kNone}}},
      {"first update past the end", {0.0f, 1.0f, 0, false, false}, {{1.5f, T::EndReached, 1.0f, 0, kNone}}},
      {"zero duration ends at once", {0.0f, 0.0f, 5, false, false}, {{0.0f, T::EndReached, 1.0f, 0, kNone}}},
      {"count 1 is a single run", {0.0f, 1.0f, 1, false, true}, {{0.25f, T::Started, 0.25f, 0, T::Running}, {1.0f, T::EndReached, 1.0f, 0, kNone}}},
      {"last iteration ending exactly", {0.0f, 1.0f, 2, false, false}, {{1.0f, T::NewIteration, 0.0f, 1, kNone}, {2.0f, T::EndReached, 1.0f, 1, kNone}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh timeline for each case, since state and iteration carry over between updates.
    auto timeline = MakeOpened<TestTimeline>();
    Configure(*timeline, c.setup);
    for (const Update& u : c.updates) {
      SCOPED_TRACE(u.t);
      timeline->SetElapsedTimeInSec(u.t);
      EXPECT_EQ(timeline->GetCurrentState(), u.state);
      EXPECT_FLOAT_EQ(timeline->GetElapsedTimeRatio(), u.ratio);
      EXPECT_EQ(timeline->GetIteration(), u.iteration);
      // The timeline does not leave Started or EndReached for Running or Finished by itself here;
      // its owner does that. Done after the checks, it shows in the next row: EndReached at 3 s,
      // set to Finished, reads Finished at 4 s.
      if (u.ownerSets != kNone) timeline->SetCurrentState(static_cast<State>(u.ownerSets));
    }
  }
}

TEST(ZEMQUVTimeline, ElapsedTimeCountsFromTheBeginTime)
{
  auto timeline = MakeOpened<TestTimeline>();
  Configure(*timeline, {1.0f, 2.0f, 0, false, false});
  timeline->SetElapsedTimeInSec(2.5f);
  EXPECT_FLOAT_EQ(timeline->GetElapsedTimeInSec(), 1.5f);
  // Before the begin time the result is held at 0 and does not become 0.5 - 1 = -0.5.
  timeline->SetElapsedTimeInSec(0.5f);
  EXPECT_FLOAT_EQ(timeline->GetElapsedTimeInSec(), 0.0f);
}

TEST(ZEMQUVTimeline, NaNTimesNeverEndASingleRun)
{
  auto timeline = MakeOpened<TestTimeline>();
  Configure(*timeline, {0.0f, 1.0f, 0, false, false});
  // Ordered comparisons with NaN are false, so a test for having reached the end cannot succeed,
  // whether the time or, as below, the duration is NaN.
  timeline->SetElapsedTimeInSec(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(timeline->GetCurrentState(), ZEMQUVTimeline::Started);

  auto nanDuration = MakeOpened<TestTimeline>();
  Configure(*nanDuration, {0.0f, std::numeric_limits<float>::quiet_NaN(), 0, false, false});
  nanDuration->SetElapsedTimeInSec(5.0f);
  EXPECT_EQ(nanDuration->GetCurrentState(), ZEMQUVTimeline::Started);

  // A repeating timeline far past the int range of iterations stays defined.
  auto huge = MakeOpened<TestTimeline>();
  Configure(*huge, {0.0f, 1e-30f, 0, true, false});
  huge->SetElapsedTimeInSec(1e10f);
  // 1e10 / 1e-30 is 1e40, beyond even the float range. Converting such a value to int is undefined
  // in C++, so the iteration has to be limited to the largest int.
  EXPECT_EQ(huge->GetIteration(), std::numeric_limits<int>::max());
}

TEST(ZEMQUVTimeline, ResetKeepsTheIteration)
{
  auto timeline = MakeOpened<TestTimeline>();
  Configure(*timeline, {0.0f, 1.0f, 4, false, false});
  timeline->SetElapsedTimeInSec(2.5f);
  ASSERT_EQ(timeline->GetIteration(), 2);
  timeline->Reset();
  EXPECT_EQ(timeline->GetCurrentState(), ZEMQUVTimeline::NotStarted);
  EXPECT_EQ(timeline->GetElapsedTimeRatio(), 0.0f);
  EXPECT_EQ(timeline->GetElapsedTimeInSec(), 0.0f);
  // The kept iteration decides the next state: 2.75 s is again iteration 2, hence Started. From 0
  // it would count as a change, like the table's first update at 1.5 s, which gives NewIteration.
  EXPECT_EQ(timeline->GetIteration(), 2);
  timeline->SetElapsedTimeInSec(2.75f);
  EXPECT_EQ(timeline->GetCurrentState(), ZEMQUVTimeline::Started); // same iteration: no NewIteration
}

TEST(ZEMQUVTimeline, SetDurationMarksTheDurationAsSetAndNotifiesTheParentOfChangesOnly)
{
  auto parent = MakeOpened<TestParallelTimeline>();
  auto child = MakeOpened<TestTimeline>();
  // Holds until SetDuration is first called, whatever value is passed.
  EXPECT_TRUE(child->GetUndeterminedDurationFlag());
  parent->Append(ZEMBaseUnknown_var(child.get()));
  child->SetDuration(ZEMQUVDuration(0.0f)); // the stored value: flag cleared, parent unchanged
  EXPECT_FALSE(child->GetUndeterminedDurationFlag());
  EXPECT_EQ(parent->GetDuration(), ZEMQUVDuration(0.0f));
  child->SetDuration(ZEMQUVDuration(2.0f));
  EXPECT_EQ(parent->GetDuration(), ZEMQUVDuration(2.0f));
  child->SetBeginTime(ZEMQUVDuration(1.0f));
  // The parent's computed duration is the child's end, begin plus duration: 1 + 2 = 3. A changed
  // begin time must therefore reach the parent just as a changed duration does.
  EXPECT_EQ(parent->GetDuration(), ZEMQUVDuration(3.0f));
  EXPECT_EQ(child->GetParent(), parent.get());
}

TEST(ZEMQUVDuration, ComparesSecondsExactly)
{
  EXPECT_EQ(ZEMQUVDuration(), ZEMQUVDuration(0.0f));
  // The literal rounds to the float next above 1, so even the smallest step makes two durations
  // differ.
  EXPECT_NE(ZEMQUVDuration(1.0f), ZEMQUVDuration(1.0000001f));
  const ZEMQUVDuration nan(std::numeric_limits<float>::quiet_NaN());
  // Equality follows float rules, so a duration holding NaN differs even from itself and both
  // operators must agree on that.
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  ZEMQUVDuration d;
  d.SetValueInSec(2.5f);
  EXPECT_EQ(d.GetValueInSec(), 2.5f);
}

TEST(ZEMQUVRepeatBehavior, ZeroCountIsIgnored)
{
  ZEMQUVRepeatBehavior r;
  EXPECT_FALSE(r.GetHasCountFlag());
  r.SetCount(4);
  // Neither clears the count nor resets its flag: the earlier 4 stays in force.
  r.SetCount(0);
  EXPECT_EQ(r.GetCount(), 4u);
  EXPECT_TRUE(r.GetHasCountFlag());
  ZEMQUVRepeatBehavior other;
  other.SetCount(4);
  EXPECT_TRUE(r == other);
  // The counts are still both 4, so the forever flag alone makes the two differ.
  other.SetForeverFlag(1);
  EXPECT_FALSE(r == other);
}

TEST(ZEMQUVTimelineBoxes, BoxesCompareByValueAndNameTheirType)
{
  ZEMBaseUnknown_var a = ZEMBoxingOfZEMQUVDuration::Box(ZEMQUVDuration(1.5f));
  ZEMIQUVValues_var values(a.get());
  ASSERT_FALSE(values.IsNull());
  EXPECT_STREQ(values->GetType(), "ZEMQUVDuration");
  EXPECT_TRUE(values->Equals(ZEMBoxingOfZEMQUVDuration::Box(ZEMQUVDuration(1.5f))));
  // Same number, other boxed type: not equal.
  EXPECT_FALSE(values->Equals(ZEMBoxingOffloat::Box(1.5f)));
  ZEMQUVRepeatBehavior forever;
  forever.SetForeverFlag(1);
  // The box returned here is a temporary, so rb needs its own reference for the lines that follow.
  ZEMIQUVValues_var rb(ZEMBoxingOfZEMQUVRepeatBehavior::Box(forever).get());
  ASSERT_FALSE(rb.IsNull());
  EXPECT_STREQ(rb->GetType(), "ZEMQUVRepeatBehavior");
  EXPECT_TRUE(rb->Equals(ZEMBoxingOfZEMQUVRepeatBehavior::Box(forever)));
  ZEMQUVRepeatBehavior out;
  // a holds a duration, so unboxing it as a repeat behaviour fails instead of converting.
  EXPECT_EQ(ZEMBoxingOfZEMQUVRepeatBehavior::Unbox(a, out), E_FAIL);
}

// Every update announces "ElapsedTimeInSec" once: a binding to a float
// property of another object sees each new elapsed time.
TEST(ZEMQUVTimeline, EveryUpdateAnnouncesTheElapsedTime)
{
  ZEMQUVReportCapture reports;
  ZEMBaseUnknown_var target = MakeAnimTarget();
  ASSERT_FALSE(target.IsNull());
  auto timeline = MakeOpened<TestTimeline>();
  Configure(*timeline, {1.0f, 2.0f, 0, false, false});
  ZEMBaseUnknown_var source(timeline.get());
  ZEMQUVIntrospectableAdapterAccess::Bind(source, "ElapsedTimeInSec", target, "Opacity");
  // Taken after Bind, so a write made by binding itself would not be counted.
  const int before = GetInt(target, "OpacityWrites");
  timeline->SetElapsedTimeInSec(0.5f); // before the begin time: announced too
  timeline->SetElapsedTimeInSec(2.5f);
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 1.5f);
  timeline->SetElapsedTimeInSec(2.5f);
  // Three updates, three writes: the repeated 2.5 is announced again although the elapsed time
  // stays 1.5.
  EXPECT_EQ(GetInt(target, "OpacityWrites") - before, 3);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST(ZEMQUVTimeline, IntrospectionReadsAndWritesTheTimingProperties)
{
  auto timeline = MakeOpened<TestTimeline>();
  ZEMIQUVIntrospectable_var intro(timeline.get());
  ASSERT_FALSE(intro.IsNull());
  const ZEMQUVMetaClass* meta = intro->GetQUVMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetPropertyType("Duration"), ZEMUnicodeString("ZEMQUVDuration"));
  EXPECT_EQ(meta->GetPropertyType("ElapsedTimeInSec"), ZEMUnicodeString("float"));
  intro->SetProperty("Duration", ZEMBoxingOfZEMQUVDuration::Box(ZEMQUVDuration(3.0f)));
  EXPECT_EQ(timeline->GetDuration(), ZEMQUVDuration(3.0f));
  // Writing through the property clears the flag just as calling SetDuration does.
  EXPECT_FALSE(timeline->GetUndeterminedDurationFlag());
  intro->SetProperty("Duration", ZEMBoxingOffloat::Box(9.0f)); // does not unbox: nothing set
  EXPECT_EQ(timeline->GetDuration(), ZEMQUVDuration(3.0f));
  intro->SetProperty("AutoReverseFlag", ZEMBoxingOfint::Box(0x101)); // the low byte
  // 0x101 is 257; only its low byte 0x01 is kept, so the flag reads 1.
  EXPECT_EQ(timeline->GetAutoReverseFlag(), 1);
  intro->SetProperty("TransitionTimelineFlag", ZEMBoxingOfint::Box(1));
  EXPECT_EQ(timeline->GetTransitionTimelineFlag(), 1);
  ZEMQUVRepeatBehavior repeat;
  repeat.SetCount(3);
  intro->SetProperty("RepeatBehavior", ZEMBoxingOfZEMQUVRepeatBehavior::Box(repeat));
  EXPECT_EQ(timeline->GetRepeatBehavior().GetCount(), 3u);
  timeline->SetElapsedTimeInSec(0.75f);
  EXPECT_FLOAT_EQ(FloatOf(intro->GetProperty("ElapsedTimeInSec")), 0.75f);
}
