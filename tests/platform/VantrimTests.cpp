// The application object's one-shot time-outs, stepped by the test clock.
#include <gtest/gtest.h>

#include <vector>

#include "ZEMApplication.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMCommand.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMRecord.h"

namespace {
// Checks the application's time-out queue and the main record pointer. The callbacks append the
// int behind their data pointer to s_fired, so a test reads the firing order back from that shared
// list and has to clear it first. A stepped clock replaces waiting: time moves only through
// Advance, and a callback runs only when DispatchTimeOuts is called.
std::vector<int> s_fired;
ZEMApplication* s_app = nullptr;
void Fire(ZEMCommand*, void*, void* i_pData) { s_fired.push_back(*static_cast<int*>(i_pData)); }
// Re-arms itself once, as a periodic ticker does.
void Rearm(ZEMCommand* i_pCmd, void*, void* i_pData)
{
  int& n = *static_cast<int*>(i_pData);
  s_fired.push_back(n);
  // The test must set s_app before it dispatches. Starting from n = 0, three calls record 0, 1 and
  // 2; the third raises n to 3 and adds nothing more.
  if (++n < 3) s_app->AddTimeOut(20, i_pCmd, i_pData, &Rearm);
}
} // namespace

TEST(Application, TimeOutsFireOnceWhenDueInOrder)
{
  ZEMQUVSteppedClock clock;
  ZEMApplication app;
  ASSERT_EQ(ZEMApplication::MainApplication(), &app);
  auto c1 = ZEMInterfaceVar<ZEMCommand>::Adopt(new ZEMCommand(nullptr, "one"));
  auto c2 = ZEMInterfaceVar<ZEMCommand>::Adopt(new ZEMCommand(nullptr, "two"));
  int one = 1, two = 2;
  s_fired.clear();
  app.AddTimeOut(30, c1.get(), &one, &Fire);
  app.AddTimeOut(20, c2.get(), &two, &Fire);
  EXPECT_EQ(app.TimeToNextTimeOut(), 20);
  clock.Advance(19);
  EXPECT_EQ(app.DispatchTimeOuts(), 0);
  // Steps add up: 19 + 20 = 39 is past both 20 and 30, so one dispatch fires both, the earlier due
  // first although it was added second.
  clock.Advance(20);
  EXPECT_EQ(app.DispatchTimeOuts(), 2);
  EXPECT_EQ(s_fired, (std::vector<int>{2, 1}));
  EXPECT_EQ(app.DispatchTimeOuts(), 0);
  EXPECT_EQ(app.TimeToNextTimeOut(), -1);
}

TEST(Application, RemovedAndReArmedTimeOuts)
{
  ZEMQUVSteppedClock clock;
  ZEMApplication app;
  s_app = &app;
  auto cmd = ZEMInterfaceVar<ZEMCommand>::Adopt(new ZEMCommand());
  int n = 0, data = 5;
  s_fired.clear();
  app.AddTimeOut(20, cmd.get(), &data, &Fire);
  app.RemoveTimeOut(20, cmd.get());
  EXPECT_EQ(app.GetTimeOutCount(), 0);
  // One re-armed time-out fires once per dispatch, never twice in one.
  app.AddTimeOut(20, cmd.get(), &n, &Rearm);
  for (int i = 0; i < 5; ++i) {
    clock.Advance(20);
    app.DispatchTimeOuts();
  }
  EXPECT_EQ(s_fired, (std::vector<int>{0, 1, 2}));
  // A dying command takes its time-outs with it.
  app.AddTimeOut(20, cmd.get(), &data, &Fire);
  // Drops the last reference; a pending time-out does not keep its command alive.
  cmd = nullptr;
  EXPECT_EQ(app.GetTimeOutCount(), 0);
}

TEST(Application, RecordIsNullUnlessSet)
{
  EXPECT_EQ(ZEMRecord::GetMain(), nullptr);
  ZEMRecord r;
  ZEMRecord::SetMain(&r);
  EXPECT_EQ(ZEMRecord::GetMain(), &r);
  // The pointer is static and r is local, so it must be cleared before r goes out of scope.
  ZEMRecord::SetMain(nullptr);
}
