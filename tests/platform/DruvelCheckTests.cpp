// Check reporters, the watch-mode switch and the floating comparators.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "YEXCoreServices.h"
#include "ZEMQUVHashMapFunctions.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVWatchMode.h"

TEST_F(ZEMQUVReportTest, ReportersHandTheirFieldsToTheHandlerAndReturn)
{
  // The reporters return to the caller, so four calls in a row leave four reports.
  CheckFailure__("title", "file.cpp", 10, "message");
  Check_TRUE_Failed__("a == b", "f2", 11);
  Check_Pointer_Failed__("p", "f3", 12, nullptr);
  Check_Handler_Failed__("h", "f4", 13, "m");
  ASSERT_EQ(reports.Count(), 4u);
  const auto& r = reports.Reports();
  EXPECT_EQ(r[0].kind, ZEMQUVCheckKind::Failure);
  EXPECT_EQ(r[0].expression, "title");
  EXPECT_EQ(r[0].file, "file.cpp");
  EXPECT_EQ(r[0].line, 10);
  EXPECT_EQ(r[0].message, "message");
  EXPECT_EQ(r[1].kind, ZEMQUVCheckKind::True);
  EXPECT_FALSE(r[1].hasMessage);
  EXPECT_EQ(r[2].kind, ZEMQUVCheckKind::Pointer);
  EXPECT_EQ(r[3].kind, ZEMQUVCheckKind::Handler);
}

TEST(CheckReporters, DefaultHandlerWritesOneLineToStandardError)
{
  // No capturing fixture is used here, so the report reaches the default handler.
  testing::internal::CaptureStderr();
  CheckFailure__("Introspection error", "x.cpp", 3, "The property p can't be found");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Introspection error"), std::string::npos);
  EXPECT_NE(err.find("The property p can't be found"), std::string::npos);
  EXPECT_EQ(err.back(), '\n');
  // One line break in total, and it is the last character: the whole report is one line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST(WatchMode, OffByDefaultAndSwitchable)
{
  EXPECT_EQ(isR5T(), 0);
  // The call returns the former mode. The mode outlives the call, so the test must switch it off
  // again for the tests that follow.
  EXPECT_EQ(ZEMQUVSetWatchMode(1), 0);
  EXPECT_NE(isR5T(), 0);
  ZEMQUVSetWatchMode(0);
  EXPECT_EQ(isR5T(), 0);
}

TEST(Comparators, ToleranceIsRelativeWithAFloorAndNaNNeverEqual)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    // The allowed difference grows with the size of the numbers but does not shrink to zero near
    // 0: 1e-7 passes at 1e6, yet 1e-11 fails against 0, where 1e-13 passes. Equal infinities need
    // care, since inf - inf is NaN.
    double a, b;
    int equal;
  } doubles[] = {
      {1.0, 1.0, 1},          {1.0, 1.0 + 5e-13, 1}, {1.0, 1.0 + 5e-12, 0}, {0.0, 1e-13, 1},
      {0.0, 1e-11, 0},        {1e6, 1e6 + 1e-7, 1},  {1e6, 1e6 + 1e-5, 0},  {inf, inf, 1},
      {inf, -inf, 0},         {nan, nan, 0},         {nan, 1.0, 0},         {-2.0, 2.0, 0},
  };
  for (const auto& c : doubles)
    EXPECT_EQ(ZEMQUVHashMapComparatorDouble(&c.a, &c.b), c.equal) << c.a << " " << c.b;
  struct FCase
  {
    // Floats get a wider tolerance: 5e-7 passes against 0, while the double comparator already
    // refuses 1e-11.
    float a, b;
    int equal;
  } floats[] = {{1.0f, 1.0f, 1}, {1.0f, 1.0000005f, 1}, {1.0f, 1.00001f, 0}, {0.0f, 5e-7f, 1}, {0.0f, 1e-5f, 0}};
  for (const auto& c : floats) EXPECT_EQ(ZEMQUVHashMapComparatorFloat(&c.a, &c.b), c.equal) << c.a << " " << c.b;
}

TEST_F(ZEMQUVReportTest, NullElementsAreReportedAndYieldZero)
{
  double d = 1;
  EXPECT_EQ(ZEMQUVHashMapComparatorDouble(nullptr, &d), 0);
  EXPECT_EQ(ZEMQUVHashMapComparatorDouble(&d, nullptr), 0);
  EXPECT_EQ(ZEMQUVHashMapHasherZEMUnicodeString(nullptr), 0u);
  // The first two names show which argument was null. A null element is not equal to a value and
  // hashes to 0.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_elem1|", "i_elem2|", "i_elem|"}));
}

TEST(CoreServices, NarrowCopyIsUtf8)
{
  // Both letters take two bytes in UTF-8 and must come back unchanged.
  EXPECT_EQ(YEXCoreServices::StdStringFromZEMUnicodeString(ZEMUnicodeString("gr\xC3\xBC\xC3\x9F")), "gr\xC3\xBC\xC3\x9F");
}

TEST_F(ZEMQUVReportTest, ReportersNameTheSourceFileWithoutItsFolders)
{
  const struct
  {
    const char* given;
    // What follows the last slash is kept: a path that ends in a slash gives an empty name, as
    // does a null file.
    const char* reported;
  } cases[] = {{"/home/builder/src/Quellspire/Brannox.m/src/core/ZEMQUVMetaClass.cpp", "ZEMQUVMetaClass.cpp"},
               {"relative/dir/file.h", "file.h"},
               {"plain.cpp", "plain.cpp"},
               {"/", ""},
               {"ZEMQUV", "ZEMQUV"}};
  for (const auto& c : cases) CheckFailure__("t", c.given, 1);
  Check_TRUE_Failed__("e", nullptr, 2);
  ASSERT_EQ(reports.Count(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(reports.Reports()[i].file, cases[i].reported) << cases[i].given;
  EXPECT_EQ(reports.Reports().back().file, "");
}
