// A setter's change notice given as UTF-8 text reaches the bindings of the
// property that the text names at the moment of the call, whatever the
// address of the text and however many names were announced before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CoreTestSupport.h"
#include "ZEMBoxingOfbool.h"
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

TEST_F(ZEMQUVReportTest, NoticeByTextFollowsBindingsMadeAndUndoneBetweenNotices)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestButton");
  ZEMBaseUnknown_var c = MakeTestObject("TestButton");
  auto width = [](const ZEMBaseUnknown_var& i_o) { return IntOf(Intro(i_o)->GetProperty("Width")); };
  // a has bindings, but none of Width yet: its notices of Width find no record.
  ZEMQUV::Connect(Intro(a), "Visible", Intro(c), "Visible", 0);
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(31));
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(32));
  EXPECT_EQ(width(b), 10);
  // Bound now: the next notice reaches the new target.
  ZEMQUV::Connect(Intro(a), "Width", Intro(b), "Width", 0);
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(33));
  EXPECT_EQ(width(b), 33);
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(34));
  EXPECT_EQ(width(b), 34);
  // Undone (its record goes): the next notice neither writes b nor reads the record.
  ZEMQUV::Disconnect(Intro(a), "Width", Intro(b), "Width");
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(35));
  EXPECT_EQ(width(b), 34);
  // Bound again to another target, which dies: the notice after drops it.
  ZEMQUV::Connect(Intro(a), "Width", Intro(c), "Width", 0);
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(36));
  EXPECT_EQ(width(c), 36);
  c = ZEMBaseUnknown_var();
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(37));
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(38));
  EXPECT_EQ(AdapterOf(a)->GetNbListener("Width"), 0u);
  EXPECT_EQ(reports.Count(), 0u);
}

// Texts in arrays whose size the notice knows: a repeated notice compares the
// text word by word, within the array, and still tells apart texts that
// differ in any byte, or end earlier, at the same address.
TEST_F(ZEMQUVReportTest, NoticeByTextInAnArrayComparesEveryByte)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  auto visible = [](const ZEMBaseUnknown_var& i_o) {
    bool v = false;
    ZEMBoxingOfbool::Unbox(Intro(i_o)->GetProperty("Visible"), v);
    return v;
  };
  Intro(a)->SetProperty("Visible", ZEMBoxingOfbool::Box(false));
  ZEMQUV::Connect(Intro(a), "Visible", Intro(b), "Visible", 0);
  ASSERT_TRUE(visible(b));
  char exact[8]; // "Visible" and its NUL, no room left
  char roomy[24];
  struct Step
  {
    char* buffer;
    const char* text;
    bool reaches;
  } steps[] = {
      {exact, "Visible", true}, {exact, "Visible", true},  {exact, "Visiblx", false}, {exact, "Visible", true},
      {exact, "visible", false}, {exact, "Visible", true}, {exact, "Visibl", false},  {exact, "Visible", true},
      {roomy, "Visible", true}, {roomy, "Visible", true},  {roomy, "Visible2", false}, {roomy, "Visible", true},
      {roomy, "Vis", false},     {roomy, "Visible", true},
  };
  int k = 0;
  for (const Step& step : steps) {
    std::strcpy(step.buffer, step.text);
    if (step.buffer == exact)
      ZEMQUVNotifyPropertyChange(a.get(), exact);
    else
      ZEMQUVNotifyPropertyChange(a.get(), roomy);
    EXPECT_EQ(!visible(b), step.reaches) << "step " << k << ": " << step.text;
    Intro(b)->SetProperty("Visible", ZEMBoxingOfbool::Box(true));
    ++k;
  }
  EXPECT_EQ(reports.Count(), 0u);
}

// A longer name, compared as two overlapping words: a difference in either
// word, or in the part they share, is seen.
TEST_F(ZEMQUVReportTest, NoticeByTextInAnArrayComparesBothWordsOfALongerName)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  auto width = [](const ZEMBaseUnknown_var& i_o) { return IntOf(Intro(i_o)->GetProperty("Width")); };
  Intro(a)->SetProperty("Size", ZEMBoxingOfint::Box(44)); // read back as "SelectedItems"
  ZEMQUV::Connect(Intro(a), "SelectedItems", Intro(b), "Width", 0);
  ASSERT_EQ(width(b), 10);
  char name[14];
  const struct
  {
    const char* text;
    bool reaches;
  } steps[] = {{"SelectedItems", true}, {"SelectedItems", true}, {"SElectedItems", false}, {"SelectedItems", true},
               {"SelectXdItems", false}, {"SelectedItems", true}, {"SelectedXtems", false}, {"SelectedItems", true},
               {"SelectedItemZ", false}, {"SelectedItems", true}, {"SelectedItem", false},  {"SelectedItems", true}};
  int k = 0;
  for (const auto& step : steps) {
    std::strcpy(name, step.text);
    ZEMQUVNotifyPropertyChange(a.get(), name);
    EXPECT_EQ(width(b) == 44, step.reaches) << "step " << k << ": " << step.text;
    Intro(b)->SetProperty("Width", ZEMBoxingOfint::Box(10));
    ++k;
  }
  EXPECT_EQ(reports.Count(), 0u);
}
