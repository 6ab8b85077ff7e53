#pragma once
// What the diagnostics suites share: model files written into the test
// installation root, and a small family of introspectable, watchable test
// classes made in this executable:
//   DiagNode    - Width (int), Title (text), Items (a DiagList), Item (a
//                 DiagHolder), the attached property "Dock";
//   DiagPanel   - a DiagNode whose content is named by its property
//                 "ImplicitCollection" (text, "Children" by default) and held
//                 by "Children";
//   DiagDialog  - a DiagNode of a class that is a kind of "ZEMDialog";
//   DiagListView - a DiagNode of a class that is a kind of "ZEMListView";
//   DiagBare    - a component that offers none of the diagnostics interfaces.
// Every DiagNode is watchable (unless told otherwise) through DiagWatchable,
// dumped by ZEMQUVWatchableUIDumpForWatcherAdapter and walked by
// ZEMQUVObjectVisitorActorAdapter; what its watchable answers is set per
// object by the test.
//
// One source file defines DIAG_DEFINE_CLASSES before including this header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "ZEMIQUVCollection.h"
#include "ZEMQUVWatchFixtures.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMQUVIntroDumpServices.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVWatchableAdapter.h"
#include "ZEMQUVWatcher.h"
#include "ZEMSysEnvironment.h"

using nlohmann::json;

// Writes a model or handler-information file (name + ".json") into the test
// root; the file appears whole (written aside, then renamed), since suites
// of other processes may read the same folder.
inline void WriteDumpFile(const std::string& i_name, const std::string& i_text)
{
  namespace fs = std::filesystem;
  const char* root = ZEMGetEnv("ZEMInstallPath");
  ASSERT_NE(root, nullptr) << "ZEMInstallPath is not set";
  const fs::path dir = fs::path(root) / "resources" / "json" / "DumpModel";
  fs::create_directories(dir);
  const fs::path tmp = dir / (i_name + ".json.tmp" + std::to_string(::getpid()));
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << i_text;
  }
  fs::rename(tmp, dir / (i_name + ".json"));
}

// Access to the protected operations of the services.
struct DumpServicesAccess : ZEMQUVIntroDumpServices
{
  using ZEMQUVIntroDumpServices::_ResetTables;
  using ZEMQUVIntroDumpServices::ComputeRelatedGenericProperties;
};
struct WatcherAccess : ZEMQUVWatcher
{
  using ZEMQUVWatcher::_AddTransaction;
};

// A collection of components.
class DiagList : public ZEMQUVVectorCollection
{
  ZEM_DECLARE_CLASS(DiagList)
};

// A presenter of one child.
class DiagHolder : public ZEMIQUVPresenter
{
  ZEM_DECLARE_CLASS(DiagHolder)
public:
  ZEMBaseUnknown_var child;
  void SetChild(ZEMBaseUnknown_var i_child) override { child = i_child; }
  ZEMBaseUnknown_var GetChild() override { return child; }
};

class DiagNode : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(DiagNode)
public:
  DiagNode();
  int GetWidth() const { return _width; }
  void SetWidth(int i_width);
  ZEMUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZEMUnicodeString& i_title);
  ZEMBaseUnknown_var GetItems() const { return items; }
  ZEMBaseUnknown_var GetItem() const { return item; }
  ZEMBaseUnknown_var GetDock(const ZEMBaseUnknown_var&) const;
  void SetDock(const ZEMBaseUnknown_var& i_to, const ZEMBaseUnknown_var& i_value);

  // What the object's watchable answers.
  unsigned char watchable = 1;
  unsigned char blackBox = 0;
  ZEMBaseUnknown* parent = nullptr; // the test keeps parents alive
  json ownProperties;               // GetJSONDumpedProperties
  json onChild;                     // GetJSONDumpedPropertiesOnChild, for any child
  std::map<std::string, json> generic; // GetPropertyInJSON
  // Arguments of the last GetJSONDumpedPropertiesOnChild.
  std::string onChildType;
  json onChildNames;
  ZEMBaseUnknown* onChildChild = nullptr;
  int onChildCalls = 0;

  ZEMBaseUnknown_var items; // a DiagList when set
  ZEMBaseUnknown_var item;  // a DiagHolder when set

private:
  int _width = 10;
  ZEMUnicodeString _title = "untitled";
};

class DiagPanel : public DiagNode
{
  ZEM_DECLARE_CLASS(DiagPanel)
public:
  ZEMUnicodeString GetImplicitCollection() const { return implicitCollection; }
  ZEMBaseUnknown_var GetChildren() const { return children; }
  ZEMUnicodeString implicitCollection = "Children";
  ZEMBaseUnknown_var children;
};

class DiagDialog : public DiagNode
{
  ZEM_DECLARE_CLASS(DiagDialog)
};

// A DiagNode of a class that is a kind of "ZEMListView".
class DiagListView : public DiagNode
{
  ZEM_DECLARE_CLASS(DiagListView)
};

class DiagBare : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(DiagBare)
};

// The watchable of the test classes.
class DiagWatchable : public ZEMQUVWatchableAdapter
{
  ZEM_DECLARE_CLASS(DiagWatchable)
public:
  unsigned char IsWatchable() const override { return Node()->watchable; }
  unsigned char IsBlackBox() const override { return Node()->blackBox; }
  ZEMBaseUnknown_var GetWatchableParent() const override { return ZEMBaseUnknown_var(Node()->parent); }
  json GetJSONDumpedProperties() override { return Node()->ownProperties; }
  json GetJSONDumpedPropertiesOnChild(const std::string& i_type, const ZEMBaseUnknown_var& i_child,
                                      const json& i_names) override
  {
    DiagNode* n = Node();
    n->onChildType = i_type;
    n->onChildNames = i_names;
    n->onChildChild = i_child.get() ? i_child->GetImpl() : nullptr;
    ++n->onChildCalls;
    return n->onChild;
  }
  json GetPropertyInJSON(const std::string& i_name) override
  {
    auto it = Node()->generic.find(i_name);
    return it == Node()->generic.end() ? json() : it->second;
  }
  // The default choice among several generic types, for the tests.
  std::string Resolve(ZEMQUVIntroDumpServices::StringList& i_types) const { return ResolveGenericType(i_types); }

private:
  DiagNode* Node() const { return static_cast<DiagNode*>(GetImpl()); }
};

// Registers the classes with the object model (once per process).
void EnsureDiagClasses();

// Makes a test object, with the test's registrations in place.
template <class T>
ZEMInterfaceVar<T> MakeDiag()
{
  EnsureDiagClasses();
  return ZEMInterfaceVar<T>::Adopt(new T());
}

// The identifier of an object, as the watcher writes it.
inline std::string IdOf(ZEMBaseUnknown* i_pObject) { return ZEMQUVWatcher::ComputeIdentifier(i_pObject); }

// Fixture: empty dump tables, watch mode off, logging on, empty default stack.
class DiagnosticsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    EnsureDiagClasses();
    DumpServicesAccess::_ResetTables();
    ZEMQUVWatcher::Clear("DefaultStack");
    while (ZEMQUVWatcher::IsLoggingDisabled()) ZEMQUVWatcher::EnableLogging();
  }
  void TearDown() override { DumpServicesAccess::_ResetTables(); }
};
