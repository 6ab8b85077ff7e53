// DeactivateTransitionAnimations is read once, when a time manager is first
// created; the manager then ignores transitions while user input is recorded
// or replayed at its creation. Runs in a process of its own with the
// variable set.
#include "AnimsTestSupport.h"
#include "ZEMRecord.h"
#include "ZEMSysEnvironment.h"

TEST(DeactivateTransitionAnimations, TransitionsJumpToTheirEndWhileRecording)
{
  if (!ZEMGetEnv("DeactivateTransitionAnimations")) GTEST_SKIP() << "needs DeactivateTransitionAnimations";
  ZEMQUVSteppedClock clock;
  ZEMApplication app;
  // Not recording when the process-wide manager was made at load.
  EXPECT_EQ(ZEMQUVTimeManagerAbstract::GetStaticTimeManager().GetIgnoreTransitionTimelineFlag(), 0);

  ZEMRecord record;
  ZEMRecord::SetMain(&record);
  auto* manager = new ZEMQUVTimeManager();
  ZEMRecord::SetMain(nullptr);
  EXPECT_EQ(manager->GetIgnoreTransitionTimelineFlag(), 1);
  ZEMQUVTimeManagerAbstract::SetStaticTimeManager(manager);

  ZEMBaseUnknown_var target = MakeAnimTarget();
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  AddFloatAnimation(storyboard.get(), target, "Opacity", 1.0f, 2.0f);
  storyboard->SetTransitionTimelineFlag(1);
  ASSERT_TRUE(storyboard->InitAnimations());
  manager->AddTimeline(storyboard.get());
  EXPECT_FLOAT_EQ(GetFloat(target, "Opacity"), 1.0f);
  EXPECT_FALSE(manager->IsRunning(storyboard.get()));

  // A manager made after the recording ended does not ignore them.
  ZEMQUVTimeManager later;
  EXPECT_EQ(later.GetIgnoreTransitionTimelineFlag(), 0);
  ZEMQUVTimeManagerAbstract::SetStaticTimeManager(new ZEMQUVTimeManager());
}

TEST(DeactivateTransitionAnimationsUnset, RecordingAloneIgnoresNoTransition)
{
  if (ZEMGetEnv("DeactivateTransitionAnimations")) GTEST_SKIP() << "runs without DeactivateTransitionAnimations";
  ZEMRecord record;
  ZEMRecord::SetMain(&record);
  ZEMQUVTimeManager manager;
  ZEMRecord::SetMain(nullptr);
  EXPECT_EQ(manager.GetIgnoreTransitionTimelineFlag(), 0);
}
