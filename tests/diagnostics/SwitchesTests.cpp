// The switches read at load: R5T_DUMPWATCHER_ISA and ZEMJuqWatcherDebug.
// Each group runs in a process of its own with its variable set (see the
// suite's CMake block) and skips without it.
#include <string>

#include "DiagnosticsSupport.h"
#include "ZEMQUVWatchableUIDumpForWatcherAdapter.h"

namespace {
using W = ZEMQUVWatcher;

class SwitchTest : public DiagnosticsTest
{
protected:
  void SetUp() override
  {
    DiagnosticsTest::SetUp();
    WriteDumpFile("DiagSwitchModel", R"({"DiagNode": {"type": "Node", "properties": {"width": {"quvProperty": "Width"}}},
        "DiagPanel": {"type": "Panel", "propertiesToBeDumpedByChildren": ["constraints"]}})");
    ZEMQUVIntroDumpServices::LoadModel("DiagSwitchModel");
  }
};

class DiagnosticsIsA : public SwitchTest
{
protected:
  void SetUp() override
  {
    if (!ZEMGetEnv("R5T_DUMPWATCHER_ISA")) GTEST_SKIP() << "needs R5T_DUMPWATCHER_ISA at load";
    SwitchTest::SetUp();
  }
};

class DiagnosticsDebug : public SwitchTest
{
protected:
  void SetUp() override
  {
    if (!ZEMGetEnv("ZEMJuqWatcherDebug")) GTEST_SKIP() << "needs ZEMJuqWatcherDebug at load";
    SwitchTest::SetUp();
  }
};
} // namespace

TEST_F(DiagnosticsIsA, NodesChangesAndTransactionsNameTheirClasses)
{
  EXPECT_EQ(ZEMQUVWatchableUIDumpForWatcherAdapter::ShouldDumpIsA(), 1);
  auto panel = MakeDiag<DiagPanel>();
  auto a = MakeDiag<DiagNode>();
  a->parent = panel.get();
  a->generic = {{"width", 2}};
  panel->onChild = {{"constraints", 1}};
  const std::string id = IdOf(a.get()), parentId = IdOf(panel.get());

  EXPECT_EQ(ZEMQUVIntroDumpServices::DumpJSONStructure(a.get()),
            (json{{"type", "Node"}, {"id", id}, {"isA", "DiagNode"}, {"properties", {{"constraints", 1}}}}));
  EXPECT_EQ(ZEMQUVIntroDumpServices::GetDumpRelatedToPropertyChange(a.get(), "Width"),
            (json{{"id", id}, {"isA", "DiagNode"}, {"properties", {{"width", 2}}}}));
  EXPECT_EQ(ZEMQUVIntroDumpServices::GetDumpRelatedToChildPropertyChange(a.get(), panel.get(), "constraints"),
            (json{{"id", id}, {"isA", "DiagNode"}, {"properties", {{"constraints", 1}}}}));

  ASSERT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "IsAStack", 1), 0);
  ASSERT_EQ(W::LogGenericPropertyValueChange(a.get(), "color", json("red"), "IsAStack"), 0);
  ASSERT_EQ(W::LogObjectRemoval(a.get(), "IsAStack"), 0);
  const json expected = json::parse(R"([
    {"action": "add", "UIModel": {"type": "Node", "id": ")" + id + R"(", "isA": "DiagNode", "parentId": ")" +
                                    parentId + R"(", "parentIsA": "DiagPanel", "properties": {"constraints": 1}}},
    {"action": "change", "UIModel": {"id": ")" + id + R"(", "isA": "DiagNode", "properties": {"color": "red"}}},
    {"action": "remove", "UIModel": {"id": ")" + id + R"(", "isA": "DiagNode", "parentId": ")" + parentId +
                                    R"(", "parentIsA": "DiagPanel"}}])");
  EXPECT_EQ(W::Flush("IsAStack")["UITransactions"], expected);
}

TEST_F(DiagnosticsDebug, FlushAndListViewTransactionsAreTracedOnStandardOutput)
{
  auto view = MakeDiag<DiagListView>();
  auto plain = MakeDiag<DiagNode>();
  const std::string id = IdOf(view.get());
  testing::internal::CaptureStdout();
  W::LogObjectAddition(ZEMIQUVWatchable_var(plain.get()), "DebugStack", 1); // not a list view: no line
  W::LogObjectAddition(ZEMIQUVWatchable_var(view.get()), "DebugStack", 1);
  const std::string addTrace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(addTrace, " ZEMQUVWatcher::_LogTransaction(add) isA: DiagListView Id: " + id + " parent = NULL parentId: \n");

  W::Clear("DebugStack");
  W::RegisterObject(view.get());
  W::LogFunctionCall(view.get(), json{{"f", 1}}, "DebugStack");
  testing::internal::CaptureStdout();
  const json flushed = W::Flush("DebugStack");
  const std::string flushTrace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(flushTrace, " ZEMQUVWatcher::Flush() for stack: \nDebugStack\n transactions = \n" + flushed.dump(2) + "\n");
  W::UnregisterObject(view.get());
  W::UnregisterObject(plain.get());
}

TEST_F(DiagnosticsDebug, FlushTraceOfTextThatIsNotUtf8ReplacesTheBytesAndAnswersTheStack)
{
  auto node = MakeDiag<DiagNode>();
  W::RegisterObject(node.get());
  const std::string bad = "ok \xff\xfe end";
  ASSERT_EQ(W::LogFunctionCall(node.get(), json{{"text", bad}}, "BadTextStack"), 0);
  testing::internal::CaptureStdout();
  json flushed;
  EXPECT_NO_THROW(flushed = W::Flush("BadTextStack"));
  const std::string trace = testing::internal::GetCapturedStdout();
  // The stack comes back as it was recorded, bytes and all.
  ASSERT_EQ(flushed["UITransactions"].size(), 1u);
  EXPECT_EQ(flushed["UITransactions"][0]["UIModel"]["functionCallInfo"]["text"], bad);
  EXPECT_TRUE(W::IsEmpty("BadTextStack"));
  EXPECT_NE(trace.find("\"text\": \"ok \xEF\xBF\xBD\xEF\xBF\xBD end\""), std::string::npos) << trace;
  W::UnregisterObject(node.get());
}
