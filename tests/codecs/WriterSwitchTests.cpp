// The NO_QUV_ASSERT switch of the writers' enumeration and bit-field
// fallbacks: each of the four sites (text writer and JSON writer, each for
// enumerations and for bit fields) reads the variable the first time that
// site is reached. Runs in a process of its own, started without the
// variable (CTest test CodecsTests.NoQuvAssertPerSite), and sets it on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTestSupport.h"

namespace {

using nlohmann::json;

class ZEMQUVStreamSwitchPerSite : public ZEMQUVReportTest
{
protected:
  void SetUp() override
  {
    if (!std::getenv("BRANNOX_TEST_SWITCH_PER_SITE"))
      GTEST_SKIP() << "needs a process of its own (CTest test CodecsTests.NoQuvAssertPerSite)";
    ASSERT_EQ(std::getenv("NO_QUV_ASSERT"), nullptr);
    ZEMQUVReportTest::SetUp();
  }
  void TearDown() override { unsetenv("NO_QUV_ASSERT"); }
};

TEST_F(ZEMQUVStreamSwitchPerSite, EachSiteReadsTheVariableWhenFirstReached)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(6);
  ZEMUnicodeString intText;
  ASSERT_EQ(ZEMQUVStream::CreateStringFromProperty(ZEMUnicodeString("int"), value, intText), S_OK);
  ASSERT_EQ(intText.ConvertToUTF8(), "6");

  // The text writer's enumeration site, reached with the variable unset: it
  // reports (an enumeration that no library declares writes nothing else).
  ZEMUnicodeString text("kept");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(ZEMUnicodeString("enum--TestUndeclaredEnum"), value, text), E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "kept");
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].expression, "No enum factory");

  // The three other sites are reached for the first time once it is set:
  // each writes the value with the int codec, silently.
  setenv("NO_QUV_ASSERT", "1", 1);
  reports.Clear();
  text = ZEMUnicodeString("kept");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(ZEMUnicodeString("bitfield--TestFlags"), value, text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "6");
  json out = "kept";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(ZEMUnicodeString("enum--TestColor"), value, out), S_OK);
  EXPECT_EQ(out, json(6));
  out = "kept";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(ZEMUnicodeString("bitfield--TestFlags"), value, out), S_OK);
  EXPECT_EQ(out, json(6));
  EXPECT_TRUE(reports.Texts().empty());

  // Each site keeps what it read: the first one still reports, although the
  // variable is set now, and a later unset changes none of them.
  text = ZEMUnicodeString("kept");
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(ZEMUnicodeString("enum--TestOtherUndeclaredEnum"), value, text),
            E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "kept");
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].expression, "No enum factory");
  unsetenv("NO_QUV_ASSERT");
  reports.Clear();
  out = "kept";
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(ZEMUnicodeString("bitfield--TestOtherFlags"), value, out), S_OK);
  EXPECT_EQ(out, json(6));
  EXPECT_TRUE(reports.Texts().empty());
}

} // namespace
