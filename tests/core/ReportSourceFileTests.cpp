// Reports name their source file by its base name, whether the report comes
// from the library's own sources or from a header's inline code compiled in
// the caller's translation unit.
#include <gtest/gtest.h>

#include "ZEMBoxingOfint.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVDynArray.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVTestSupport.h"

namespace {
ZEMBaseUnknown_var MakeWidget()
{
  ZEMQUVMetaClass* made = nullptr;
  return ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject("TestWidget", made));
}
} // namespace

TEST_F(ZEMQUVReportTest, ReportsCarryTheBaseNameOfTheirSourceFile)
{
  ZEMQUVMetaClass::ForName(""); // library source
  ZEMBaseUnknown_var widget = MakeWidget();
  ASSERT_FALSE(widget.IsNull());
  ZEMIQUVIntrospectable_var(widget.get())->SetProperty("Count", ZEMBoxingOfint::Box(3)); // read-only: adapter
  ZEMQUVDynArray<int> negative(-3);                                                      // header code, compiled here
  ASSERT_EQ(reports.Count(), 3u);
  const char* expected[] = {"ZEMQUVMetaClass.cpp", "ZEMQUVIntrospectableAdapter.cpp", "ZEMQUVConstArray.h"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(reports.Reports()[i].file, expected[i]);
    EXPECT_EQ(reports.Reports()[i].file.find('/'), std::string::npos) << reports.Reports()[i].file;
  }
}

TEST(ReportSourceFile, DefaultLineNamesTheFileWithoutFolders)
{
  ZEMBaseUnknown_var widget = MakeWidget();
  ASSERT_FALSE(widget.IsNull());
  testing::internal::CaptureStderr();
  ZEMIQUVIntrospectable_var(widget.get())->SetProperty("Count", ZEMBoxingOfint::Box(3));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("(ZEMQUVIntrospectableAdapter.cpp:"), std::string::npos) << err;
  EXPECT_EQ(err.find('/'), std::string::npos) << err;
}
