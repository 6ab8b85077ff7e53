// Fuzz target of the dump-model reader. Each input is written as the model
// file "Fuzz.json" of a temporary installation root, which ZEMInstallPath
// names for the whole run (set once, at start-up: the services read it once),
// and loaded into fresh tables, as a dump model and as handler information.
// The JSON library's errors are the loader's answers to bad files; anything
// else (a crash, a leak, a table left inconsistent) is a fault. The queries
// of the two classes FuzzChild and FuzzParent (its parent) then run against
// the loaded model, and the tables must agree with the file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "FuzzDumpModelRoot.h"
#include "ZEMFillDictionary.h"
#include "ZEMQUVIntroDumpServices.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVMetaClassBuilder.h"

namespace {

const ZEMQUVMetaClass* s_pChild = nullptr;
const ZEMQUVMetaClass* s_pParent = nullptr;

struct Services : ZEMQUVIntroDumpServices
{
  using ZEMQUVIntroDumpServices::_ResetTables;
  using ZEMQUVIntroDumpServices::ComputeRelatedGenericProperties;
};

[[noreturn]] void Broken(const char* i_what)
{
  std::fprintf(stderr, "dump tables broken: %s\n", i_what);
  std::abort();
}

void* MakeParentBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "FuzzParent";
  builder->CreateMetaClass(nullptr, nullptr);
  return builder;
}

void* MakeChildBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "FuzzChild";
  builder->CreateMetaClass(nullptr, "FuzzParent");
  return builder;
}

// Runs one query; the JSON library's errors are answers, not faults.
template <class F>
void Query(F&& i_query)
{
  try {
    i_query();
  } catch (const nlohmann::json::exception&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzzroot::MakeDumpModelRoot("dumpmodel");
  ZEMFillDictionary::Register("FuzzParentQUVMetaClassBuilder", &MakeParentBuilder);
  ZEMFillDictionary::Register("FuzzChildQUVMetaClassBuilder", &MakeChildBuilder);
  s_pChild = ZEMQUVMetaClass::ForName("FuzzChild");
  s_pParent = s_pChild ? s_pChild->GetParentMetaClass() : nullptr;
  if (!s_pChild || !s_pParent) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  fuzzroot::WriteDumpModel(i_data, i_size);
  Services::_ResetTables();

  bool loaded = true;
  try {
    Services::LoadModel("Fuzz");
  } catch (const nlohmann::json::exception&) {
    loaded = false;
  }
  // Listed once, whatever the file held, and never read again.
  const auto& names = Services::GetOrderedNativeToGenericModelNameList();
  if (names.size() != 1 || names.front() != "Fuzz") Broken("model name list");
  Services::LoadModel("Fuzz");
  if (names.size() != 1) Broken("model read twice");

  // Own watch sets only for classes of the model, which must then be an object.
  const nlohmann::json& model = Services::GetNativeToGenericModel("Fuzz");
  for (const auto& entry : Services::GetQUVPropertiesToWatchOnClasses())
    if (!model.is_object() || !model.contains(entry.first)) Broken("watch set of an unlisted class");
  if (loaded && model.is_object() && Services::GetQUVPropertiesToWatchOnClasses().size() != model.size())
    Broken("a class without its own watch set");

  // The complete set of the child holds its own set and its parent's.
  const auto& complete = Services::GetSetOfPropertiesToWatchOnMetaClass(s_pChild);
  for (const char* className : {"FuzzChild", "FuzzParent"}) {
    auto own = Services::GetQUVPropertiesToWatchOnClasses().find(className);
    if (own == Services::GetQUVPropertiesToWatchOnClasses().end()) continue;
    for (const std::string& property : own->second)
      if (!complete.count(property)) Broken("complete watch set misses a property");
  }
  if (&Services::GetSetOfPropertiesToWatchOnMetaClass(s_pChild) != &complete) Broken("complete set not cached");

  Query([] { Services::GetGenericTypeFromZEMQUVMetaClass(s_pChild); });
  Query([] { Services::GetPropertiesToBeDumpedByChildren(s_pChild); });
  for (const char* property : {"Width", "Title", "constraints", ""})
    Query([property] { Services::ComputeRelatedGenericProperties(nullptr, property, s_pChild); });

  // The same bytes as handler information.
  Query([] { Services::LoadHandlerInformation("Fuzz"); });
  if (model.is_object()) {
    for (auto it = model.begin(); it != model.end(); ++it) {
      const std::string type = it.key();
      Query([&type] { Services::MarkHandlerInformationFromType(type); });
    }
  }
  Query([] { Services::MarkHandlerInformationFromType(""); });
  Query([] { Services::MarkHandlerInformationFromType("0"); });
  const nlohmann::json flushed = Services::FlushHandlerInformation();
  if (!flushed.is_object()) Broken("flushed handler information");
  for (const auto& item : flushed.items())
    if (!item.value().is_string()) Broken("flushed information is not text");
  if (!Services::FlushHandlerInformation().empty()) Broken("queue not emptied");
  return 0;
}
