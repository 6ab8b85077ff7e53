// The watcher's transaction log: Log operations, de-duplication, flushing.
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "DiagnosticsSupport.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVWatcherDispatcher.h"
#include "ZEMQUVWatcherEventArgs.h"

namespace {
using W = ZEMQUVWatcher;

const char* const kModel = R"({
  "DiagNode": {"type": "Node", "properties": {"width": {"quvProperty": "Width"}},
               "contentDependingQuvProperties": ["Items"]},
  "DiagPanel": {"type": "Panel", "propertiesToBeDumpedByChildren": ["constraints"]}
})";

// Counts the events of the dispatcher while it lives.
class EventCounter : public ZEMQUVEventHandler
{
public:
  EventCounter()
  {
    W::GetDispatcher()->AddHandler(ZEMQUVWatcherDispatcher::TransactionAdded(), this, 0);
    W::GetDispatcher()->AddHandler(ZEMQUVWatcherDispatcher::Flushed(), this, 0);
  }
  void Detach()
  {
    W::GetDispatcher()->RemoveHandler(ZEMQUVWatcherDispatcher::TransactionAdded(), this);
    W::GetDispatcher()->RemoveHandler(ZEMQUVWatcherDispatcher::Flushed(), this);
  }
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs* i_pArgs) override
  {
    (i_pArgs->GetEvent() == ZEMQUVWatcherDispatcher::Flushed() ? flushed : added)++;
  }
  const ZEMMetaClass* GetArgsMetaClass() const override { return ZEMQUVWatcherEventArgs::MetaObject(); }
  int added = 0;
  int flushed = 0;
};

class WatcherLog : public DiagnosticsTest
{
protected:
  void SetUp() override
  {
    DiagnosticsTest::SetUp();
    WriteDumpFile("DiagLogModel", kModel);
    ZEMQUVIntroDumpServices::LoadModel("DiagLogModel");
    counter = ZEMInterfaceVar<EventCounter>::Adopt(new EventCounter());
  }
  void TearDown() override
  {
    counter->Detach();
    for (const ZEMBaseUnknown_var& o : made) W::UnregisterObject(o.get());
    made.clear();
    DiagnosticsTest::TearDown();
  }
  template <class T>
  ZEMInterfaceVar<T> Make()
  {
    auto o = MakeDiag<T>();
    made.push_back(ZEMBaseUnknown_var(o.get()));
    return o;
  }
  json Transactions(const std::string& i_stack) { return W::Flush(i_stack)["UITransactions"]; }

  ZEMInterfaceVar<EventCounter> counter;
  std::vector<ZEMBaseUnknown_var> made; // kept alive until they are unregistered
};
} // namespace

TEST_F(WatcherLog, AdditionRecordsTheStructureDumpWithParentIndexAndProperties)
{
  auto panel = Make<DiagPanel>();
  auto a = Make<DiagNode>();
  a->parent = panel.get();
  a->ownProperties = {{"width", 10}};
  panel->onChild = {{"constraints", {{"row", 1}}}};
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "AddStack", 0), 0);
  const json expected = json::parse(R"({"UITransactions": [{"action": "add", "UIModel": {
      "type": "Node", "id": ")" + IdOf(a.get()) + R"(", "parentId": ")" + IdOf(panel.get()) + R"(",
      "properties": {"width": 10, "constraints": {"row": 1}}}}]})");
  EXPECT_EQ(W::Flush("AddStack"), expected);
  EXPECT_EQ(counter->added, 1);
  EXPECT_EQ(counter->flushed, 1);
  // Added once unless forced.
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "AddStack", 0), 1);
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "AddStack", 1), 0);
  EXPECT_EQ(Transactions("AddStack").size(), 1u);
}

TEST_F(WatcherLog, AdditionIndexIsThePositionInACollectionParent)
{
  auto list = Make<DiagList>();
  auto x = Make<DiagNode>();
  auto a = Make<DiagNode>();
  auto b = Make<DiagNode>();
  list->items = {ZEMBaseUnknown_var(x.get()), ZEMBaseUnknown_var(a.get())};
  a->parent = list.get();
  b->parent = list.get(); // not held by it
  ASSERT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "IndexStack", 0), 0);
  ASSERT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(b.get()), "IndexStack", 0), 0);
  const json t = Transactions("IndexStack");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]["UIModel"], (json{{"type", "Node"}, {"id", IdOf(a.get())}, {"parentId", IdOf(list.get())}, {"index", 1}}));
  EXPECT_EQ(t[1]["UIModel"], (json{{"type", "Node"}, {"id", IdOf(b.get())}, {"parentId", IdOf(list.get())}}));
}

TEST_F(WatcherLog, LogOperationsAnswerTheirCodes)
{
  auto a = Make<DiagNode>();
  auto unwatchable = Make<DiagNode>();
  unwatchable->watchable = 0;
  auto bare = Make<DiagBare>();
  a->generic = {{"width", 3}};
  const ZEMIQUVWatchable_var spA(a.get());
  struct Case
  {
    const char* what;
    long result;
  };
  auto registered = [&] { W::RegisterObject(a.get()); };
  EXPECT_EQ(W::LogPropertyValueChange(a.get(), "Width", "Codes"), 1); // not registered
  registered();
  const Case cases[] = {
      {"watched and related", W::LogPropertyValueChange(a.get(), "Width", "Codes")},
      {"outside the watch set", W::LogPropertyValueChange(a.get(), "Title", "Codes")},
      {"watched, related to nothing", W::LogPropertyValueChange(a.get(), "Items", "Codes")},
      {"not watchable", W::LogPropertyValueChange(bare.get(), "Width", "Codes")},
      {"null", W::LogPropertyValueChange(nullptr, "Width", "Codes")},
      {"generic", W::LogGenericPropertyValueChange(a.get(), "color", json("red"), "Codes")},
      {"generic empty value", W::LogGenericPropertyValueChange(a.get(), "color", json::object(), "Codes")},
      {"generic not registered", W::LogGenericPropertyValueChange(unwatchable.get(), "color", json(1), "Codes")},
      {"function", W::LogFunctionCall(a.get(), json{{"name", "f"}}, "Codes")},
      {"function again", W::LogFunctionCall(a.get(), json{{"name", "f"}}, "Codes")},
      {"addition unwatchable", W::LogObjectAddition(ZEMIQUVWatchable_var(unwatchable.get()), "Codes", 0)},
      {"addition null", W::LogObjectAddition(ZEMIQUVWatchable_var(), "Codes", 0)},
      {"removal never registered", W::LogObjectRemoval(unwatchable.get(), "Codes")},
      {"removal", W::LogObjectRemoval(a.get(), "Codes")},
      {"removal again", W::LogObjectRemoval(a.get(), "Codes")},
      {"constraints null parent", W::LogConstraintsChange(a.get(), nullptr, "Codes")},
  };
  const long expected[] = {0, 1, E_FAIL, 1, E_FAIL, 0, E_FAIL, 1, 0, 0, 1, E_FAIL, 1, 0, 1, E_FAIL};
  for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i)
    EXPECT_EQ(cases[i].result, expected[i]) << cases[i].what;
  EXPECT_FALSE(W::IsRegistered(a.get()));
  const std::string id = IdOf(a.get());
  const json expectedStack = json::parse(R"([
      {"action": "change", "UIModel": {"id": ")" + id + R"(", "properties": {"width": 3}}},
      {"action": "change", "UIModel": {"id": ")" + id + R"(", "properties": {"color": "red"}}},
      {"action": "functionCall", "UIModel": {"id": ")" + id + R"(", "functionCallInfo": {"name": "f"}}},
      {"action": "functionCall", "UIModel": {"id": ")" + id + R"(", "functionCallInfo": {"name": "f"}}},
      {"action": "remove", "UIModel": {"id": ")" + id + R"("}}])");
  EXPECT_EQ(Transactions("Codes"), expectedStack);
}

TEST_F(WatcherLog, RepeatedChangeOfTheSameObjectIsDropped)
{
  auto a = Make<DiagNode>();
  auto b = Make<DiagNode>();
  W::RegisterObject(a.get());
  W::RegisterObject(b.get());
  a->generic = {{"width", 1}};
  b->generic = {{"width", 7}};
  EXPECT_EQ(W::LogPropertyValueChange(a.get(), "Width", "Dedup"), 0);
  EXPECT_EQ(W::LogPropertyValueChange(b.get(), "Width", "Dedup"), 0);
  EXPECT_EQ(W::LogPropertyValueChange(a.get(), "Width", "Dedup"), 0); // dropped: repeats a's newest
  EXPECT_EQ(counter->added, 2);
  a->generic = {{"width", 2}};
  EXPECT_EQ(W::LogPropertyValueChange(a.get(), "Width", "Dedup"), 0);
  a->generic = {{"width", 1}};
  EXPECT_EQ(W::LogPropertyValueChange(a.get(), "Width", "Dedup"), 0); // kept: a's newest said 2
  const json t = Transactions("Dedup");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3]["UIModel"]["properties"], (json{{"width", 1}}));
  EXPECT_EQ(counter->added, 4);
}

TEST_F(WatcherLog, ConstraintsChangeAlwaysNamesTheParent)
{
  auto panel = Make<DiagPanel>();
  auto a = Make<DiagNode>();
  panel->onChild = {{"constraints", {{"col", 4}}}};
  EXPECT_EQ(W::LogConstraintsChange(a.get(), panel.get(), "Constraints"), 1); // not registered
  W::RegisterObject(a.get());
  EXPECT_EQ(W::LogConstraintsChange(a.get(), panel.get(), "Constraints"), 0);
  EXPECT_EQ(Transactions("Constraints"),
            json::parse(R"([{"action": "change", "UIModel": {"id": ")" + IdOf(a.get()) +
                        R"(", "properties": {"constraints": {"col": 4}}, "parentId": ")" + IdOf(panel.get()) +
                        R"(", "parentIsA": "DiagPanel"}}])"));
  panel->onChild = nullptr;
  EXPECT_EQ(W::LogConstraintsChange(a.get(), panel.get(), "Constraints"), E_FAIL);
}

TEST_F(WatcherLog, DisabledLoggingRefusesUntilEveryDisableIsUndone)
{
  auto a = Make<DiagNode>();
  W::RegisterObject(a.get());
  W::DisableLogging();
  W::DisableLogging();
  W::EnableLogging();
  EXPECT_TRUE(W::IsLoggingDisabled());
  EXPECT_EQ(W::LogFunctionCall(a.get(), json{{"f", 1}}, "Off"), E_FAIL);
  EXPECT_EQ(W::LogObjectRemoval(a.get(), "Off"), E_FAIL);
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "Off", 1), E_FAIL);
  W::EnableLogging();
  EXPECT_FALSE(W::IsLoggingDisabled());
  EXPECT_EQ(W::LogFunctionCall(a.get(), json{{"f", 1}}, "Off"), 0);
}

TEST_F(WatcherLog, StacksAreMadeOnFirstUseAndEmptiedByFlushAndClear)
{
  EXPECT_EQ(W::Flush("NeverUsedStack"), json::parse(R"({"UITransactions": []})"));
  EXPECT_EQ(counter->flushed, 1);
  EXPECT_TRUE(W::IsEmpty("AnotherNewStack"));
  auto a = Make<DiagNode>();
  W::RegisterObject(a.get());
  W::LogFunctionCall(a.get(), json{{"f", 1}}, "");
  EXPECT_FALSE(W::IsEmpty("DefaultStack"));
  EXPECT_EQ(W::Flush("DefaultStack")["UITransactions"].size(), 1u); // "" is "DefaultStack"
  W::LogFunctionCall(a.get(), json{{"f", 2}}, "DefaultStack");
  W::Clear("");
  EXPECT_TRUE(W::IsEmpty("DefaultStack"));
  EXPECT_EQ(counter->flushed, 2); // Clear sends nothing
  ZEMIQUVIntrospectable_var intro(a.get());
  EXPECT_TRUE(W::IsPropertyWatchable(intro, "Items"));
  EXPECT_FALSE(W::IsPropertyWatchable(intro, "Title"));
}

TEST_F(WatcherLog, DeduplicationErrorIsTracedAndTheTransactionKept)
{
  auto a = Make<DiagNode>();
  W::RegisterObject(a.get());
  W::LogFunctionCall(a.get(), json{{"f", 1}}, "Broken");
  json bad = {{"action", "change"}, {"UIModel", {{"id", 12}}}};
  testing::internal::CaptureStderr();
  EXPECT_EQ(WatcherAccess::_AddTransaction(bad, "Broken"), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("!!! Error in ZEMQUVWatcher::_AddTransaction(): [json.exception.type_error.302]", 0), 0u) << err;
  EXPECT_EQ(Transactions("Broken").back(), bad);
}

TEST_F(WatcherLog, FailedAdditionDumpLeavesTheObjectToBeAddedAgain)
{
  auto panel = Make<DiagPanel>();
  auto a = Make<DiagNode>();
  a->parent = panel.get();
  panel->onChild = json::array({1}); // not an object: the node dump throws after registering a
  testing::internal::CaptureStderr();
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "FailedAdd", 0), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("type_error.312"), std::string::npos) << err;
  EXPECT_TRUE(W::IsEmpty("FailedAdd"));
  EXPECT_FALSE(W::IsRegistered(a.get()));
  EXPECT_EQ(W::LogFunctionCall(a.get(), json{{"f", 1}}, "FailedAdd"), 1); // still unknown to the tool

  // Once the dump works, the same non-forced addition records the object.
  panel->onChild = {{"constraints", 2}};
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "FailedAdd", 0), 0);
  const json t = Transactions("FailedAdd");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]["action"], "add");
  EXPECT_EQ(t[0]["UIModel"]["id"], IdOf(a.get()));
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "FailedAdd", 0), 1);

  // A forced addition of an object already added keeps it added when its
  // dump fails.
  panel->onChild = json::array({1});
  testing::internal::CaptureStderr();
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "FailedAdd", 1), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(W::IsRegistered(a.get()));
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(a.get()), "FailedAdd", 0), 1);
  EXPECT_TRUE(W::IsEmpty("FailedAdd"));
}

namespace {
// Storage for one SlotNode at a time: each one made is born at the address
// of the one before, as a reused allocation would be.
alignas(alignof(std::max_align_t)) unsigned char g_slot[sizeof(DiagNode) + 64];
bool g_slotTaken = false;

class SlotNode : public DiagNode
{
public:
  static void* operator new(std::size_t i_size)
  {
    if (g_slotTaken || i_size > sizeof g_slot) throw std::bad_alloc();
    g_slotTaken = true;
    return g_slot;
  }
  static void operator delete(void*) { g_slotTaken = false; }
};
} // namespace

TEST_F(WatcherLog, ObjectBornAtADeadObjectsAddressIsAddedAfresh)
{
  auto dead = MakeDiag<SlotNode>();
  const std::string id = IdOf(dead.get());
  ASSERT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(dead.get()), "Reborn", 0), 0);
  dead = nullptr; // dies without its removal being logged

  auto born = MakeDiag<SlotNode>();
  ASSERT_EQ(IdOf(born.get()), id); // same address, so the dead entry answers its address
  EXPECT_TRUE(W::IsRegistered(born.get()));
  EXPECT_EQ(W::GetRegisteredObject(id), nullptr);
  // Not added yet: its changes are not recorded under the dead one's id.
  born->generic = {{"width", 5}};
  const struct
  {
    const char* what;
    long result;
  } before[] = {
      {"native change", W::LogPropertyValueChange(born.get(), "Width", "Reborn")},
      {"generic change", W::LogGenericPropertyValueChange(born.get(), "color", json("red"), "Reborn")},
      {"function call", W::LogFunctionCall(born.get(), json{{"f", 1}}, "Reborn")},
  };
  for (const auto& c : before) EXPECT_EQ(c.result, 1) << c.what;
  auto panel = Make<DiagPanel>();
  panel->onChild = {{"constraints", 1}};
  EXPECT_EQ(W::LogConstraintsChange(born.get(), panel.get(), "Reborn"), 1);

  // A non-forced addition dumps it and replaces the dead entry.
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(born.get()), "Reborn", 0), 0);
  EXPECT_EQ(W::GetRegisteredObject(id), born.get());
  EXPECT_EQ(W::LogObjectAddition(ZEMIQUVWatchable_var(born.get()), "Reborn", 0), 1);
  EXPECT_EQ(W::LogFunctionCall(born.get(), json{{"f", 2}}, "Reborn"), 0);
  json t = Transactions("Reborn");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0]["action"], "add");
  EXPECT_EQ(t[1]["action"], "add");
  EXPECT_EQ(t[2], (json{{"action", "functionCall"}, {"UIModel", {{"id", id}, {"functionCallInfo", {{"f", 2}}}}}}));

  // A removal needs no live entry: an object born at the address of one that
  // died unremoved has that id's removal logged and the stale entry goes.
  born = nullptr;
  auto third = MakeDiag<SlotNode>();
  ASSERT_EQ(IdOf(third.get()), id);
  EXPECT_EQ(W::LogObjectRemoval(third.get(), "Reborn"), 0);
  EXPECT_FALSE(W::IsRegistered(third.get()));
  t = Transactions("Reborn");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], (json{{"action", "remove"}, {"UIModel", {{"id", id}}}}));
}
