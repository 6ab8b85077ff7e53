// A setter's change notice given as UTF-8 text reaches the bindings of the
// property that the text names at the moment of the call, whatever the
// address of the text and however many names were announced before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CoreTestSupport.h"
#include "ZEMQUV.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVTestSupport.h"

namespace {
// a.Width bound to b.Width, not applied: b keeps 10 until a change of a's
// Width is announced.
struct Bound
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestButton");
  Bound()
  {
    Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(31));
    ZEMQUV::Connect(Intro(a), "Width", Intro(b), "Width", 0);
  }
  int Target() { return IntOf(Intro(b)->GetProperty("Width")); }
};
} // namespace

TEST_F(ZEMQUVReportTest, NoticeByTextFollowsTheTextNotItsAddress)
{
  Bound bound;
  ASSERT_EQ(bound.Target(), 10);
  char name[16];
  std::strcpy(name, "Widths");
  ZEMQUVNotifyPropertyChange(bound.a.get(), name);
  std::strcpy(name, "Widt");
  ZEMQUVNotifyPropertyChange(bound.a.get(), name);
  EXPECT_EQ(bound.Target(), 10);
  std::strcpy(name, "Width"); // same address, now the bound name
  ZEMQUVNotifyPropertyChange(bound.a.get(), name);
  EXPECT_EQ(bound.Target(), 31);

  Intro(bound.b)->SetProperty("Width", ZEMBoxingOfint::Box(12));
  const std::string copy("Width"); // the same text elsewhere
  ZEMQUVNotifyPropertyChange(bound.a.get(), copy.c_str());
  EXPECT_EQ(bound.Target(), 31);
  std::strcpy(name, "Ratio");
  Intro(bound.b)->SetProperty("Width", ZEMBoxingOfint::Box(13));
  ZEMQUVNotifyPropertyChange(bound.a.get(), name);
  EXPECT_EQ(bound.Target(), 13);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, NoticeByTextStillWorksAfterThousandsOfNames)
{
  Bound bound;
  // Names built at run time, more than the process keeps converted.
  for (int i = 0; i < 6000; ++i) {
    const std::string name = "Generated" + std::to_string(i);
    ZEMQUVNotifyPropertyChange(bound.a.get(), name.c_str());
  }
  EXPECT_EQ(bound.Target(), 10);
  const std::string late = std::string("Wid") + "th";
  ZEMQUVNotifyPropertyChange(bound.a.get(), late.c_str());
  EXPECT_EQ(bound.Target(), 31);
  Intro(bound.b)->SetProperty("Width", ZEMBoxingOfint::Box(14));
  ZEMQUVNotifyPropertyChange(bound.a.get(), "Width");
  EXPECT_EQ(bound.Target(), 31);
  EXPECT_EQ(reports.Count(), 0u);
}
