// The watcher's registry, identifiers and events.
#include <cstdint>
#include <string>
#include <vector>

#include "DiagnosticsSupport.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVWatcherDispatcher.h"
#include "ZEMQUVWatcherEventArgs.h"

namespace {
std::string Decimal(const void* i_p) { return std::to_string(reinterpret_cast<std::uintptr_t>(i_p)); }

// Records the event name and stack id of each event it receives.
class StackRecorder : public ZEMQUVEventHandler
{
public:
  std::vector<std::string> seen;
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs* i_pArgs) override
  {
    auto* args = dynamic_cast<ZEMQUVWatcherEventArgs*>(i_pArgs);
    seen.push_back(std::string(i_pArgs->GetEvent()->GetName()) + ":" + (args ? args->GetTransactionStackId() : "?"));
  }
  const ZEMMetaClass* GetArgsMetaClass() const override { return ZEMQUVWatcherEventArgs::MetaObject(); }
};

class WatcherRegistry : public DiagnosticsTest
{
};
} // namespace

TEST_F(WatcherRegistry, IdentifiersNameTheImplementation)
{
  auto node = MakeDiag<DiagNode>();
  auto dialog = MakeDiag<DiagDialog>();
  ZEMIQUVWatchable_var watchable(node.get());
  ASSERT_TRUE(watchable);
  ASSERT_NE(static_cast<ZEMBaseUnknown*>(watchable.get()), static_cast<ZEMBaseUnknown*>(node.get()));
  EXPECT_EQ(ZEMQUVWatcher::ComputeIdentifier(node.get()), Decimal(node.get()));
  EXPECT_EQ(ZEMQUVWatcher::ComputeIdentifier(watchable.get()), Decimal(node.get()));
  EXPECT_EQ(ZEMQUVWatcher::ComputeIdentifier(dialog.get()), "dlg_" + Decimal(dialog.get()));
  EXPECT_EQ(ZEMQUVWatcher::ComputeIdentifier(nullptr), "");
}

TEST_F(WatcherRegistry, RegistersOnceUnregistersOnce)
{
  auto node = MakeDiag<DiagNode>();
  ZEMIQUVWatchable_var watchable(node.get());
  EXPECT_FALSE(ZEMQUVWatcher::IsRegistered(node.get()));
  const std::string id = ZEMQUVWatcher::RegisterObject(node.get());
  EXPECT_EQ(id, Decimal(node.get()));
  // Through the interface: the same entry and identifier.
  EXPECT_EQ(ZEMQUVWatcher::RegisterObject(watchable.get()), id);
  EXPECT_TRUE(ZEMQUVWatcher::IsRegistered(watchable.get()));
  EXPECT_EQ(ZEMQUVWatcher::GetRegisteredObject(id), node.get());
  EXPECT_EQ(ZEMQUVWatcher::UnregisterObject(watchable.get()), 0);
  EXPECT_EQ(ZEMQUVWatcher::UnregisterObject(node.get()), E_FAIL);
  EXPECT_FALSE(ZEMQUVWatcher::IsRegistered(node.get()));
  EXPECT_EQ(ZEMQUVWatcher::GetRegisteredObject(id), nullptr);
  EXPECT_EQ(ZEMQUVWatcher::RegisterObject(nullptr), "");
  EXPECT_EQ(ZEMQUVWatcher::UnregisterObject(nullptr), E_FAIL);
  EXPECT_FALSE(ZEMQUVWatcher::IsRegistered(nullptr));
}

TEST_F(WatcherRegistry, IdentifiersAreReadAsNumbers)
{
  auto node = MakeDiag<DiagNode>();
  auto dialog = MakeDiag<DiagDialog>();
  const std::string id = ZEMQUVWatcher::RegisterObject(node.get());
  const std::string dialogId = ZEMQUVWatcher::RegisterObject(dialog.get());
  struct Case
  {
    std::string text;
    ZEMBaseUnknown* expected;
  };
  const Case cases[] = {
      {id, node.get()},
      {"  " + id + "xyz", node.get()}, // leading blanks skipped, trailing letters ignored
      {dialogId, nullptr},             // "dlg_" holds no number
      {"", nullptr},
      {"abc", nullptr},
      {"99999999999999999999999", nullptr}, // out of range
      {"12", nullptr},                      // no entry
  };
  for (const Case& c : cases) EXPECT_EQ(ZEMQUVWatcher::GetRegisteredObject(c.text), c.expected) << c.text;
  ZEMQUVWatcher::UnregisterObject(node.get());
  ZEMQUVWatcher::UnregisterObject(dialog.get());
}

TEST_F(WatcherRegistry, DeadObjectsAreNotFoundAgain)
{
  auto node = MakeDiag<DiagNode>();
  ZEMBaseUnknown* raw = node.get();
  const std::string id = ZEMQUVWatcher::RegisterObject(raw);
  EXPECT_EQ(ZEMQUVWatcher::GetRegisteredObject(id), raw);
  node = nullptr; // the registry keeps nothing alive
  // The entry outlives the object (it stays until unregistered), but finds
  // nothing any more. (A dead object's pointer can no longer be handed to
  // the watcher: it is read for its implementation.)
  EXPECT_EQ(ZEMQUVWatcher::GetRegisteredObject(id), nullptr);
}

TEST_F(WatcherRegistry, DispatcherEventsCarryTheStackId)
{
  ZEMQUVEvent* added = ZEMQUVWatcherDispatcher::TransactionAdded();
  ZEMQUVEvent* flushed = ZEMQUVWatcherDispatcher::Flushed();
  ASSERT_NE(added, nullptr);
  ASSERT_NE(flushed, nullptr);
  EXPECT_EQ(ZEMQUVWatcherDispatcher::TransactionAdded(), added);
  EXPECT_STREQ(added->GetName(), "TransactionAdded");
  EXPECT_STREQ(flushed->GetName(), "Flushed");
  EXPECT_EQ(added->GetPropagation(), 2);
  EXPECT_EQ(added->GetArgumentType(), ZEMQUVWatcherEventArgs::MetaObject());
  EXPECT_EQ(added->GetOwnerType(), ZEMQUVSimpleEventListener::MetaObject());

  const ZEMMetaClass* argsClass = ZEMQUVWatcherEventArgs::MetaObject();
  EXPECT_STREQ(argsClass->GetClassName(), "ZEMQUVWatcherEventArgs");
  EXPECT_EQ(argsClass->GetBaseClass(), ZEMQUVEventArgs::MetaObject());
  EXPECT_STREQ(argsClass->GetFrameworkName(), "Quellspire");
  EXPECT_EQ(ZEMQUVWatcherEventArgs::CreateItself(), nullptr);

  auto recorder = ZEMInterfaceVar<StackRecorder>::Adopt(new StackRecorder());
  ZEMQUVWatcherDispatcher* dispatcher = ZEMQUVWatcher::GetDispatcher();
  ASSERT_NE(dispatcher, nullptr);
  dispatcher->AddHandler(added, recorder.get(), 0);
  dispatcher->AddHandler(flushed, recorder.get(), 0);
  auto node = MakeDiag<DiagNode>();
  ZEMQUVWatcher::RegisterObject(node.get());
  EXPECT_EQ(ZEMQUVWatcher::LogFunctionCall(node.get(), json{{"f", 1}}, "RegistryStack"), 0);
  ZEMQUVWatcher::Flush("RegistryStack");
  ZEMQUVWatcher::Flush("");
  dispatcher->RemoveHandler(added, recorder.get());
  dispatcher->RemoveHandler(flushed, recorder.get());
  // The stack id is the one the caller passed, "" included.
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"TransactionAdded:RegistryStack", "Flushed:RegistryStack", "Flushed:"}));
  ZEMQUVWatcher::UnregisterObject(node.get());
}
