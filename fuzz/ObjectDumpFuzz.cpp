// Fuzz target of the object and change dumps driven by a dump model. Each
// input is written as the model file "Fuzz.json" of a temporary installation
// root (named by ZEMInstallPath for the whole run) and loaded into fresh
// tables, as a dump model and as handler information. A small tree of
// watchable, introspectable objects made once at start-up (a FuzzNode root
// whose "Items" hold two FuzzNode children) is then dumped: its structure,
// the change dumps of its native properties, and the properties the root
// dumps on a child. The watchable hands the model's own values back into
// the dumps: the number of names a parent dumps on its children comes back
// as the child's properties, and a generic property's value is its name.
//
// The JSON library's errors are the services' answers to bad models;
// anything else (a crash, a leak, a dump of the wrong shape) is a fault.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "../tests/support/ZEMQUVWatchFixtures.h"
#include "FuzzDumpModelRoot.h"
#include "ZEMFillDictionary.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVUIDumpForWatcher.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVIntroDumpServices.h"
#include "ZEMQUVObjectVisitorActorAdapter.h"
#include "ZEMQUVWatchableAdapter.h"
#include "ZEMQUVWatchableUIDumpForWatcherAdapter.h"
#include "ZEMQUVWatcher.h"

using nlohmann::json;

// A collection of components.
class FuzzList : public ZEMQUVVectorCollection
{
  ZEM_DECLARE_CLASS(FuzzList)
};

class FuzzNode : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(FuzzNode)
public:
  int GetWidth() const { return _width; }
  void SetWidth(int i_width) { _width = i_width; }
  ZEMUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZEMUnicodeString& i_title) { _title = i_title; }
  ZEMBaseUnknown_var GetItems() const { return items; }

  ZEMBaseUnknown* parent = nullptr; // kept alive by the tree
  ZEMBaseUnknown_var items;         // a FuzzList on the root

private:
  int _width = 10;
  ZEMUnicodeString _title = "untitled";
};

class FuzzWatchable : public ZEMQUVWatchableAdapter
{
  ZEM_DECLARE_CLASS(FuzzWatchable)
public:
  unsigned char IsWatchable() const override { return 1; }
  ZEMBaseUnknown_var GetWatchableParent() const override { return ZEMBaseUnknown_var(Node()->parent); }
  json GetJSONDumpedProperties() override { return json::object(); }
  json GetJSONDumpedPropertiesOnChild(const std::string& i_type, const ZEMBaseUnknown_var&, const json& i_names) override
  {
    // Not a copy of the names: they may be nested deeper than a copy could recurse.
    return json{{"type", i_type}, {"names", i_names.size()}};
  }
  json GetPropertyInJSON(const std::string& i_name) override { return json(i_name); }

private:
  FuzzNode* Node() const { return static_cast<FuzzNode*>(GetImpl()); }
};

ZEM_IMPLEMENT_CLASS(FuzzList, ZEMMetaClass::Implementation, ZEMIQUVCollection::MetaObject(), "ZEMNull", "Fuzz")
ZEM_IMPLEMENT_CLASS(FuzzNode, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Fuzz")
ZEM_IMPLEMENT_CLASS(FuzzWatchable, ZEMMetaClass::Extension, ZEMQUVWatchableAdapter::MetaObject(), "FuzzNode", "Fuzz")

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(FuzzNode, );
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(FuzzNode, "Fuzz")
ZEMQUV_DECLARE_BUILDER_CREATION(FuzzNode, );

ZEMQUVMetaClassBuilder* fctCreateFuzzNodeQUVMetaClassBuilder()
{
  typedef FuzzNode N;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "FuzzNode";
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Width", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<N, &N::GetWidth>, &ZEMQUVIntSetter<N, &N::SetWidth>, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Title", nullptr, "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<N, &N::GetTitle>,
       &ZEMQUVStringSetter<N, &N::SetTitle>, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Items", nullptr, "ZEMBaseUnknown", 1, "", 0, &ZEMQUVComponentGetter<N, &N::GetItems>, nullptr, 1},
  };
  builder->SetProperties_int(1, ints);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetProperties(1, boxed);
  builder->CreateMetaClass(&ZEMQUVInstantiate<FuzzNode>, nullptr);
  return builder;
}

namespace {

ZEMBaseUnknown_var s_root_node;
ZEMBaseUnknown_var s_children[2];

struct Services : ZEMQUVIntroDumpServices
{
  using ZEMQUVIntroDumpServices::_ResetTables;
};

// The structure dump reports a JSON error on standard error; the others are expected too.
void Quiet(ZEMQUVCheckKind, const char*, const char*, int, const char*) {}

[[noreturn]] void Broken(const char* i_what)
{
  std::fprintf(stderr, "object dumps broken: %s\n", i_what);
  std::abort();
}

// Runs one dump; the JSON library's errors are answers, not faults.
template <class F>
void Query(F&& i_query)
{
  try {
    i_query();
  } catch (const json::exception&) {
  }
}

// A change dump is null or an object with the object's identifier and its properties.
void CheckChangeDump(const json& i_dump)
{
  if (i_dump.is_null()) return;
  if (!i_dump.is_object() || !i_dump.contains("id") || !i_dump["id"].is_string() || !i_dump.contains("properties"))
    Broken("change dump");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzzroot::MakeDumpModelRoot("objectdump");
  ZEMQUVSetCheckHandler(&Quiet);

  const ZEMMetaClass* pClass = FuzzNode::MetaObject();
  ZEMQUVWatchFixtures::RegisterWatchedClass<FuzzWatchable>(pClass, &CreateBOAZEMIQUVIntrospectableFuzzNodeQUVIntro);
  ZEMFillDictionary::Register("FuzzNodeQUVMetaClassBuilder",
                              +[]() -> void* { return fctCreateFuzzNodeQUVMetaClassBuilder(); });

  auto* root = new FuzzNode();
  s_root_node = ZEMBaseUnknown_var::Adopt(root);
  auto* list = new FuzzList();
  root->items = ZEMBaseUnknown_var::Adopt(list);
  for (ZEMBaseUnknown_var& child : s_children) {
    auto* node = new FuzzNode();
    child = ZEMBaseUnknown_var::Adopt(node);
    node->parent = root;
    list->items.push_back(child);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  fuzzroot::WriteDumpModel(i_data, i_size);
  Services::_ResetTables();
  Query([] { Services::LoadModel("Fuzz"); });
  Query([] { Services::LoadHandlerInformation("Fuzz"); });

  ZEMBaseUnknown* root = s_root_node.get();
  ZEMBaseUnknown* child = s_children[0].get();
  Query([root] {
    const json structure = Services::DumpJSONStructure(root);
    if (!structure.is_null() && !structure.is_object()) Broken("structure dump");
  });
  for (const char* property : {"Width", "Title", "Items", ""}) {
    Query([child, property] { CheckChangeDump(Services::GetDumpRelatedToPropertyChange(child, property)); });
    Query([child, root, property] {
      CheckChangeDump(Services::GetDumpRelatedToChildPropertyChange(child, root, property));
    });
  }
  Query([root, child] { Services::GetJSONDumpedPropertiesOnChild(root, child); });
  Query([] { Services::FlushHandlerInformation(); });
  return 0;
}
