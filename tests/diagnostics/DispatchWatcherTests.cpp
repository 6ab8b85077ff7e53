// The watcher step of the change dispatch.
#include <string>

#include "DiagnosticsSupport.h"
#include "ZEMBoxingOfint.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVWatchMode.h"

namespace {
// Counts PropertiesChanged.
class ChangeCounter : public ZEMQUVEventHandler
{
public:
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs*) override { ++count; }
  int count = 0;
};

class DispatchWatcher : public DiagnosticsTest
{
protected:
  void SetUp() override
  {
    DiagnosticsTest::SetUp();
    WriteDumpFile("DiagDispatchModel", R"({"DiagNode": {"properties": {
        "width": {"quvProperty": "Width"}, "dock": {"quvProperty": "Dock"}}}})");
    ZEMQUVIntroDumpServices::LoadModel("DiagDispatchModel");
    node = MakeDiag<DiagNode>();
    intro = ZEMIQUVIntrospectable_var(node.get());
    ZEMQUVWatcher::RegisterObject(node.get());
    ZEMQUVWatcher::Clear("DefaultStack");
  }
  void TearDown() override
  {
    ZEMQUVSetWatchMode(0);
    ZEMQUVWatcher::UnregisterObject(node.get());
    DiagnosticsTest::TearDown();
  }
  ZEMQUVIntrospectableAdapter* Adapter() { return dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1)); }
  json Changes() { return ZEMQUVWatcher::Flush("DefaultStack")["UITransactions"]; }

  ZEMInterfaceVar<DiagNode> node;
  ZEMIQUVIntrospectable_var intro;
};
} // namespace

TEST_F(DispatchWatcher, WatchModeLogsEveryChangeToTheDefaultStack)
{
  ASSERT_NE(Adapter(), nullptr);
  node->generic = {{"width", 5}};
  ZEMQUVSetWatchMode(0);
  intro->SetProperty("Width", ZEMBoxingOfint::Box(5));
  EXPECT_EQ(node->GetWidth(), 5);
  EXPECT_EQ(Changes(), json::array());

  ZEMQUVSetWatchMode(1);
  intro->SetProperty("Width", ZEMBoxingOfint::Box(6));
  const json expected = json::parse(R"([{"action": "change", "UIModel": {"id": ")" + IdOf(node.get()) +
                                    R"(", "properties": {"width": 5}}}])");
  EXPECT_EQ(Changes(), expected);
  // Also without the event, and whatever the watcher answers (1: not watched).
  Adapter()->DispatchModifyProperty("Width", 0);
  EXPECT_EQ(Changes(), expected);
  Adapter()->DispatchModifyProperty("Title", 1);
  EXPECT_EQ(Changes(), json::array());
}

TEST_F(DispatchWatcher, AttachedPropertyChangesAreNeverLogged)
{
  node->generic = {{"dock", 1}};
  ZEMQUVSetWatchMode(1);
  auto other = MakeDiag<DiagNode>();
  intro->SetAttachedProperty(ZEMBaseUnknown_var(other.get()), "Dock", ZEMBoxingOfint::Box(2));
  Adapter()->DispatchModifyAttachedProperty("Dock", ZEMBaseUnknown_var(other.get()));
  EXPECT_EQ(Changes(), json::array());
  // The same name through the ordinary dispatch is logged.
  Adapter()->DispatchModifyProperty("Dock", 0);
  EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(DispatchWatcher, AnUnreadableModelCostsTheChangeNothingButItsLog)
{
  // The first model that lists the class holds a non-text name: reading it
  // raises the JSON library's type error inside the watcher.
  DumpServicesAccess::_ResetTables();
  WriteDumpFile("DiagDispatchBad", R"({"DiagNode": {"properties": {"w": {"dependingQuvProperties": [5]}}}})");
  WriteDumpFile("DiagDispatchGood", R"({"DiagNode": {"contentDependingQuvProperties": ["Width"]}})");
  EXPECT_THROW(ZEMQUVIntroDumpServices::LoadModel("DiagDispatchBad"), json::type_error);
  ZEMQUVIntroDumpServices::LoadModel("DiagDispatchGood");
  auto counter = ZEMInterfaceVar<ChangeCounter>::Adopt(new ChangeCounter());
  Adapter()->AddHandler(ZEMQUVIntrospectableAdapter::PropertiesChanged(), counter.get(), 0);
  ZEMQUVSetWatchMode(1);
  EXPECT_NO_THROW(intro->SetProperty("Width", ZEMBoxingOfint::Box(8)));
  EXPECT_EQ(node->GetWidth(), 8);
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(Changes(), json::array());
  Adapter()->RemoveHandler(ZEMQUVIntrospectableAdapter::PropertiesChanged(), counter.get());
}
