// Node dumps, the visitor actor's walk, structure dumps and change dumps.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "DiagnosticsSupport.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVVisitor.h"

namespace {
using S = ZEMQUVIntroDumpServices;

const char* const kModel = R"({
  "DiagNode": {"type": "Node", "properties": {"width": {"quvProperty": "Width"}, "title": {"quvProperty": "Title"}}},
  "DiagPanel": {"type": ["Panel", "Box"], "properties": {"area": {"dependingQuvProperties": ["Width"]}},
                "propertiesToBeDumpedByChildren": ["constraints"]}
})";

ZEMInterfaceVar<DiagList> ListOf(std::initializer_list<ZEMBaseUnknown*> i_items)
{
  auto list = MakeDiag<DiagList>();
  for (ZEMBaseUnknown* item : i_items) list->items.push_back(ZEMBaseUnknown_var(item));
  return list;
}

// Records the implementations it enters; stops at one of them.
class Recorder : public ZEMQUVVisitor
{
public:
  std::vector<ZEMBaseUnknown*> entered;
  ZEMBaseUnknown* stopAt = nullptr;
  int Enter(ZEMBaseUnknown* i_pObject) override
  {
    entered.push_back(i_pObject->GetImpl());
    return i_pObject->GetImpl() == stopAt ? Stop : Continue;
  }
  int Leave(ZEMBaseUnknown*) override { return Continue; }
};

int Walk(ZEMBaseUnknown* i_pRoot, Recorder& io_visitor)
{
  ZEMIQUVVisitorActor_var actor(i_pRoot);
  EXPECT_TRUE(actor);
  return actor ? actor->Accept(io_visitor) : -1;
}

class Dumps : public DiagnosticsTest
{
protected:
  void SetUp() override
  {
    DiagnosticsTest::SetUp();
    WriteDumpFile("DiagDumpModel", kModel);
    S::LoadModel("DiagDumpModel");
  }
};
} // namespace

TEST_F(Dumps, StructureDumpNestsWatchableContentWithParentProperties)
{
  auto panel = MakeDiag<DiagPanel>();
  auto a = MakeDiag<DiagNode>();
  auto b = MakeDiag<DiagNode>();
  auto c = MakeDiag<DiagNode>();
  panel->children = ListOf({a.get(), b.get()});
  panel->items = ListOf({c.get()}); // not the content: "ImplicitCollection" names "Children"
  a->parent = panel.get();
  b->parent = panel.get();
  a->ownProperties = {{"width", 10}, {"constraints", "own"}};
  b->blackBox = 1;
  b->items = ListOf({c.get()}); // a black box's content is not walked
  panel->onChild = {{"constraints", {{"row", 1}}}};

  const json dump = S::DumpJSONStructure(panel.get());
  const json expected = {
      {"type", "Panel"},
      {"id", IdOf(panel.get())},
      {"children",
       {{{"type", "Node"}, {"id", IdOf(a.get())}, {"properties", {{"width", 10}, {"constraints", {{"row", 1}}}}}},
        {{"type", "Node"}, {"id", IdOf(b.get())}, {"properties", {{"constraints", {{"row", 1}}}}}}}}};
  EXPECT_EQ(dump, expected) << dump.dump(1);
  // The parent was asked with its generic type, the names its class lists and the child.
  EXPECT_EQ(panel->onChildType, "Panel");
  EXPECT_EQ(panel->onChildNames, json::parse(R"(["constraints"])"));
  EXPECT_EQ(panel->onChildChild, b.get());
  // Dumping registers what it dumps.
  EXPECT_TRUE(ZEMQUVWatcher::IsRegistered(panel.get()));
  EXPECT_TRUE(ZEMQUVWatcher::IsRegistered(b.get()));
  EXPECT_FALSE(ZEMQUVWatcher::IsRegistered(c.get()));
  for (auto* o : {static_cast<ZEMBaseUnknown*>(panel.get()), static_cast<ZEMBaseUnknown*>(a.get()),
                  static_cast<ZEMBaseUnknown*>(b.get())})
    ZEMQUVWatcher::UnregisterObject(o);
}

TEST_F(Dumps, NodeTypeFallsBackToTheClassNameAndUnwatchableObjectsAreLeftOut)
{
  DumpServicesAccess::_ResetTables(); // no model at all
  auto panel = MakeDiag<DiagPanel>();
  auto hidden = MakeDiag<DiagNode>();
  auto inner = MakeDiag<DiagNode>();
  hidden->watchable = 0;
  hidden->items = ListOf({inner.get()});
  panel->children = ListOf({hidden.get()});
  // Without a model the parent lists no properties for its children: not asked.
  inner->parent = panel.get();
  EXPECT_EQ(S::DumpJSONStructure(panel.get()), (json{{"type", "DiagPanel"}, {"id", IdOf(panel.get())}}));
  EXPECT_EQ(panel->onChildCalls, 0);
  EXPECT_TRUE(S::DumpJSONStructure(MakeDiag<DiagBare>().get()).is_null());
  EXPECT_TRUE(S::DumpJSONStructure(nullptr).is_null());
  ZEMQUVWatcher::UnregisterObject(panel.get());
}

TEST_F(Dumps, DumpingQueuesTheHandlerInformationOfEachTypeOnce)
{
  WriteDumpFile("DiagDumpHandlers", R"({"Node": "node help", "Panel": "panel help"})");
  S::LoadHandlerInformation("DiagDumpHandlers");
  auto a = MakeDiag<DiagNode>();
  auto b = MakeDiag<DiagNode>();
  S::DumpJSONStructure(a.get());
  S::DumpJSONStructure(b.get());
  EXPECT_EQ(S::FlushHandlerInformation(), (json{{"Node", "node help"}}));
  S::DumpJSONStructure(a.get());
  EXPECT_EQ(S::FlushHandlerInformation(), json::object());
  ZEMQUVWatcher::UnregisterObject(a.get());
  ZEMQUVWatcher::UnregisterObject(b.get());
}

TEST_F(Dumps, StructureDumpReportsAJsonErrorOnStandardErrorAndAnswersNull)
{
  auto panel = MakeDiag<DiagPanel>();
  auto a = MakeDiag<DiagNode>();
  a->parent = panel.get();
  panel->onChild = json::array({1}); // not an object: cannot be merged
  testing::internal::CaptureStderr();
  const json dump = S::DumpJSONStructure(a.get());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(dump.is_null());
  char prefix[128];
  std::snprintf(prefix, sizeof prefix, "Exception in ZEMQUVIntroDumpServices::DumpJSONStructure(0x%016" PRIXPTR " DiagNode): ",
                reinterpret_cast<std::uintptr_t>(a.get()));
  EXPECT_EQ(err.rfind(prefix, 0), 0u) << err;
  EXPECT_NE(err.find("type_error.312"), std::string::npos) << err;
  EXPECT_EQ(err.back(), '\n');
  ZEMQUVWatcher::UnregisterObject(a.get());
}

TEST_F(Dumps, ResolveGenericTypeTakesTheFirstAndReportsAnEmptyList)
{
  auto a = MakeDiag<DiagNode>();
  ZEMIQUVWatchable_var w(a.get());
  auto* watchable = dynamic_cast<DiagWatchable*>(w.get());
  ASSERT_NE(watchable, nullptr);
  ZEMQUVIntroDumpServices::StringList two{"First", "Second"};
  EXPECT_EQ(watchable->Resolve(two), "First");
  ZEMQUVReportCapture reports;
  ZEMQUVIntroDumpServices::StringList none;
  EXPECT_EQ(watchable->Resolve(none), "");
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_genericTypes.size() > 0|"}));
}

TEST_F(Dumps, ActorWalksTheNamedCollectionAndStopsAtTheFirstRefusal)
{
  auto panel = MakeDiag<DiagPanel>();
  auto x = MakeDiag<DiagNode>();
  auto y = MakeDiag<DiagNode>();
  auto z = MakeDiag<DiagNode>();
  auto other = MakeDiag<DiagNode>();
  panel->children = ListOf({x.get(), MakeDiag<DiagBare>().get(), y.get(), z.get()});
  panel->items = ListOf({other.get()});
  {
    Recorder visitor;
    EXPECT_EQ(Walk(panel.get(), visitor), 1);
    EXPECT_EQ(visitor.entered, (std::vector<ZEMBaseUnknown*>{panel.get(), x.get(), y.get(), z.get()}));
  }
  {
    Recorder visitor;
    visitor.stopAt = y.get();
    EXPECT_EQ(Walk(panel.get(), visitor), 0);
    EXPECT_EQ(visitor.entered, (std::vector<ZEMBaseUnknown*>{panel.get(), x.get(), y.get()}));
  }
  for (const char* name : {"NoSuchProperty", ""}) {
    // A name that is no entry: no collection; the presenter "Item" is empty.
    panel->implicitCollection = name;
    ZEMQUVReportCapture reports;
    Recorder visitor;
    EXPECT_EQ(Walk(panel.get(), visitor), 1);
    EXPECT_EQ(visitor.entered, (std::vector<ZEMBaseUnknown*>{panel.get()}));
    EXPECT_EQ(reports.Count(), 0u);
  }
  {
    // An entry that is not a property (the attached "Dock") has no getter: reported.
    panel->implicitCollection = "Dock";
    ZEMQUVReportCapture reports;
    Recorder visitor;
    EXPECT_EQ(Walk(panel.get(), visitor), 1);
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"pObj|"}));
  }
}

TEST_F(Dumps, ActorFallsBackToThePresenterOnlyWithoutCollection)
{
  auto node = MakeDiag<DiagNode>();
  auto child = MakeDiag<DiagNode>();
  auto holder = MakeDiag<DiagHolder>();
  holder->child = ZEMBaseUnknown_var(child.get());
  node->item = ZEMBaseUnknown_var(holder.get());
  {
    Recorder visitor;
    EXPECT_EQ(Walk(node.get(), visitor), 1);
    EXPECT_EQ(visitor.entered, (std::vector<ZEMBaseUnknown*>{node.get(), child.get()}));
  }
  {
    // An empty collection ends the walk: the presenter is not looked at.
    node->items = ListOf({});
    Recorder visitor;
    EXPECT_EQ(Walk(node.get(), visitor), 1);
    EXPECT_EQ(visitor.entered, (std::vector<ZEMBaseUnknown*>{node.get()}));
  }
}

TEST_F(Dumps, ChangeDumpHoldsTheRelatedGenericValues)
{
  auto panel = MakeDiag<DiagPanel>();
  panel->generic = {{"width", 3}, {"area", json::array()}, {"title", json::object()}};
  // Related by the class ("area") and by its parent ("width"); [] is kept.
  EXPECT_EQ(S::GetDumpRelatedToPropertyChange(panel.get(), "Width"),
            (json{{"id", IdOf(panel.get())}, {"properties", {{"area", json::array()}, {"width", 3}}}}));
  EXPECT_TRUE(ZEMQUVWatcher::IsRegistered(panel.get()));
  ZEMQUVWatcher::UnregisterObject(panel.get());
  // {} and null are left out; nothing left: null, and nothing registered.
  EXPECT_TRUE(S::GetDumpRelatedToPropertyChange(panel.get(), "Title").is_null());
  EXPECT_TRUE(S::GetDumpRelatedToPropertyChange(panel.get(), "Unrelated").is_null());
  EXPECT_FALSE(ZEMQUVWatcher::IsRegistered(panel.get()));
  EXPECT_TRUE(S::GetDumpRelatedToPropertyChange(MakeDiag<DiagBare>().get(), "Width").is_null());
  EXPECT_TRUE(S::GetRelatedGenericProperties(nullptr, "Width").is_null());
}

TEST_F(Dumps, ChildChangeDumpAsksTheParentForTheOneListedProperty)
{
  auto panel = MakeDiag<DiagPanel>();
  auto a = MakeDiag<DiagNode>();
  panel->onChild = {{"constraints", {{"row", 2}}}};
  EXPECT_EQ(S::GetDumpRelatedToChildPropertyChange(a.get(), panel.get(), "constraints"),
            (json{{"id", IdOf(a.get())}, {"properties", {{"constraints", {{"row", 2}}}}}}));
  EXPECT_EQ(panel->onChildNames, json::parse(R"(["constraints"])"));
  EXPECT_EQ(panel->onChildType, "Panel");
  EXPECT_EQ(panel->onChildChild, a.get());
  const int calls = panel->onChildCalls;
  EXPECT_TRUE(S::GetDumpRelatedToChildPropertyChange(a.get(), panel.get(), "dock").is_null());
  EXPECT_EQ(panel->onChildCalls, calls);
  panel->onChild = json::object();
  EXPECT_TRUE(S::GetDumpRelatedToChildPropertyChange(a.get(), panel.get(), "constraints").is_null());
  EXPECT_TRUE(S::GetDumpRelatedToChildPropertyChange(nullptr, panel.get(), "constraints").is_null());
  EXPECT_TRUE(S::GetDumpRelatedToChildPropertyChange(a.get(), MakeDiag<DiagBare>().get(), "constraints").is_null());
  // All the names, for the "add" of a child.
  panel->onChild = {{"constraints", 1}};
  EXPECT_EQ(S::GetJSONDumpedPropertiesOnChild(panel.get(), a.get()), (json{{"constraints", 1}}));
  ZEMQUVWatcher::UnregisterObject(a.get());
}
