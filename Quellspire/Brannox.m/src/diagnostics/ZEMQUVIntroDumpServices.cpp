// Dump models: loading, watch sets, generic types, related generic
// properties, properties dumped by containers and handler information.
#include "ZEMQUVIntroDumpServices.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "YEXCoreJsonUtilities.h"
#include "ZEMMetaClass.h"
#include "ZEMQUVMetaClass.h"

namespace {
const char* const kDefaultModelName = "KTOToGenericModel";

// The process-wide tables, made on first use and kept until unload.
struct DumpTables
{
  nlohmann::json nativeToGenericModel = nlohmann::json::object(); // model name -> model (null when missing)
  ZEMQUVIntroDumpServices::StringList modelNames;                 // in the order first asked for
  ZEMQUVIntroDumpServices::WatchSetMap ownWatchSets;              // class -> own watch set (latest model)
  ZEMQUVIntroDumpServices::WatchSetMap completeWatchSets;         // class -> complete set, cached
  nlohmann::json handlerInformation = nlohmann::json::object();   // type -> {"dumped", "handlerInformation"}
  ZEMQUVIntroDumpServices::StringList handlerInformationNames;    // files already loaded
  nlohmann::json handlerInformationToDump = nlohmann::json::object(); // queue: type -> text
};

DumpTables& Tables()
{
  static DumpTables s_tables;
  return s_tables;
}
// Built at load, as the library's start-up code creates the empty tables.
const bool s_tablesBuilt = (Tables(), true);

bool Has(const nlohmann::json& i_value, const char* i_key) { return i_value.is_object() && i_value.contains(i_key); }

bool IsEmpty(const nlohmann::json& i_value)
{
  return i_value.is_null() || ((i_value.is_object() || i_value.is_array()) && i_value.empty());
}

bool Contains(const ZEMQUVIntroDumpServices::StringList& i_list, const std::string& i_name)
{
  return std::find(i_list.begin(), i_list.end(), i_name) != i_list.end();
}

// The class model of the first loaded model that lists the class, or null.
const nlohmann::json* FirstClassModel(const std::string& i_className)
{
  DumpTables& t = Tables();
  for (const std::string& name : t.modelNames) {
    auto it = t.nativeToGenericModel.find(name);
    if (it == t.nativeToGenericModel.end() || !it->is_object()) continue;
    auto found = it->find(i_className);
    if (found != it->end()) return &*found;
  }
  return nullptr;
}

std::string ClassNameOf(const ZEMQUVMetaClass* i_pMetaClass) { return i_pMetaClass->GetClassNameW().ConvertToUTF8(); }

// A copy made without recursion: model files may nest values arbitrarily
// deep, and the JSON library's own copy recurses once per level.
nlohmann::json FlatCopy(const nlohmann::json& i_value)
{
  if (!i_value.is_structured()) return i_value;
  nlohmann::json result = i_value.is_object() ? nlohmann::json::object() : nlohmann::json::array();
  // Each pending entry: a source container and the target that receives its copy.
  std::vector<std::pair<const nlohmann::json*, nlohmann::json*>> pending{{&i_value, &result}};
  while (!pending.empty()) {
    auto [source, target] = pending.back();
    pending.pop_back();
    if (source->is_object()) {
      for (auto it = source->begin(); it != source->end(); ++it) {
        nlohmann::json& slot = (*target)[it.key()];
        if (it->is_structured()) {
          slot = it->is_object() ? nlohmann::json::object() : nlohmann::json::array();
          pending.emplace_back(&*it, &slot);
        } else {
          slot = *it;
        }
      }
    } else {
      target->get_ref<nlohmann::json::array_t&>().reserve(source->size());
      for (const nlohmann::json& element : *source) {
        if (element.is_structured()) {
          target->push_back(element.is_object() ? nlohmann::json::object() : nlohmann::json::array());
        } else {
          target->push_back(element);
        }
      }
      // The array is complete: its elements' addresses no longer move.
      for (std::size_t i = 0; i < source->size(); ++i)
        if ((*source)[i].is_structured()) pending.emplace_back(&(*source)[i], &(*target)[i]);
    }
  }
  return result;
}
} // namespace

ZEMQUVIntroDumpServices::ZEMQUVIntroDumpServices() = default;
ZEMQUVIntroDumpServices::~ZEMQUVIntroDumpServices() = default;

void ZEMQUVIntroDumpServices::LoadModel(const std::string& i_modelName)
{
  DumpTables& t = Tables();
  if (Contains(t.modelNames, i_modelName)) return;
  // Listed before it is read: a file that fails to parse is not read again.
  t.modelNames.push_back(i_modelName);
  t.nativeToGenericModel[i_modelName] =
      YEXCoreJsonUtilities::LoadJSONModelIntoMemory(ZEMUnicodeString(i_modelName + ".json"));
  ComputeQUVPropertiesByClassArray(i_modelName);
}

void ZEMQUVIntroDumpServices::ComputeQUVPropertiesByClassArray(const std::string& i_modelName)
{
  DumpTables& t = Tables();
  const nlohmann::json& model = t.nativeToGenericModel[i_modelName];
  // key() raises the JSON library's iterator error for a model that is not an object.
  for (auto it = model.begin(); it != model.end(); ++it) {
    const std::string className = it.key();
    const nlohmann::json& classModel = *it;
    StringSet watched;
    if (Has(classModel, "properties")) {
      const nlohmann::json& properties = classModel["properties"];
      for (auto p = properties.begin(); p != properties.end(); ++p) {
        static_cast<void>(p.key());
        const nlohmann::json& entry = *p;
        if (Has(entry, "quvProperty")) {
          watched.insert(entry["quvProperty"].get<std::string>());
        } else if (Has(entry, "dependingQuvProperties") && entry["dependingQuvProperties"].is_array()) {
          for (const nlohmann::json& name : entry["dependingQuvProperties"]) watched.insert(name.get<std::string>());
        }
      }
    }
    if (Has(classModel, "contentDependingQuvProperties") && classModel["contentDependingQuvProperties"].is_array()) {
      for (const nlohmann::json& name : classModel["contentDependingQuvProperties"])
        watched.insert(name.get<std::string>());
    }
    t.ownWatchSets[className] = std::move(watched);
  }
}

void ZEMQUVIntroDumpServices::LoadHandlerInformation(const std::string& i_fileName)
{
  DumpTables& t = Tables();
  if (Contains(t.handlerInformationNames, i_fileName)) return;
  t.handlerInformationNames.push_back(i_fileName);
  nlohmann::json file = YEXCoreJsonUtilities::LoadJSONModelIntoMemory(ZEMUnicodeString(i_fileName + ".json"));
  // Members of an object; positions "0", "1"... of an array; "" for a single value.
  for (auto& item : file.items()) {
    const std::string type = item.key();
    if (t.handlerInformation.contains(type)) continue; // the first file that names a type wins
    nlohmann::json entry = nlohmann::json::object();
    entry["dumped"] = false;
    entry["handlerInformation"] = std::move(item.value());
    t.handlerInformation[type] = std::move(entry);
  }
}

const nlohmann::json& ZEMQUVIntroDumpServices::GetNativeToGenericModel(const std::string& i_modelName)
{
  static const nlohmann::json s_null;
  const nlohmann::json& models = Tables().nativeToGenericModel;
  auto it = models.find(i_modelName);
  return it == models.end() ? s_null : *it;
}

const ZEMQUVIntroDumpServices::StringList& ZEMQUVIntroDumpServices::GetOrderedNativeToGenericModelNameList()
{
  return Tables().modelNames;
}

const ZEMQUVIntroDumpServices::WatchSetMap& ZEMQUVIntroDumpServices::GetQUVPropertiesToWatchOnClasses()
{
  return Tables().ownWatchSets;
}

const ZEMQUVIntroDumpServices::StringSet& ZEMQUVIntroDumpServices::GetSetOfPropertiesToWatchOnMetaClass(
    const ZEMQUVMetaClass* i_pMetaClass)
{
  static const StringSet s_empty;
  if (!i_pMetaClass) return s_empty;
  DumpTables& t = Tables();
  const std::string className = ClassNameOf(i_pMetaClass);
  auto cached = t.completeWatchSets.find(className);
  if (cached != t.completeWatchSets.end()) return cached->second;
  StringSet complete;
  auto own = t.ownWatchSets.find(className);
  if (own != t.ownWatchSets.end()) complete = own->second;
  if (const ZEMQUVMetaClass* parent = i_pMetaClass->GetParentMetaClass()) {
    const StringSet& inherited = GetSetOfPropertiesToWatchOnMetaClass(parent);
    complete.insert(inherited.begin(), inherited.end());
  }
  // The parent's computation may have cached this very name (a class whose
  // ancestor bears its name): the first stored set stays.
  return t.completeWatchSets.emplace(className, std::move(complete)).first->second;
}

ZEMQUVIntroDumpServices::StringList ZEMQUVIntroDumpServices::GetGenericTypeFromName(const std::string& i_className)
{
  LoadModel(kDefaultModelName);
  StringList types;
  const nlohmann::json* classModel = FirstClassModel(i_className);
  if (!classModel || !Has(*classModel, "type")) return types;
  const nlohmann::json& type = (*classModel)["type"];
  if (type.is_string()) {
    types.push_back(type.get<std::string>());
  } else if (type.is_array()) {
    for (const nlohmann::json& element : type)
      if (element.is_string()) types.push_back(element.get<std::string>());
  }
  return types;
}

ZEMQUVIntroDumpServices::StringList ZEMQUVIntroDumpServices::GetGenericTypeFromZEMMetaClass(
    const ZEMMetaClass* i_pMetaClass)
{
  for (const ZEMMetaClass* meta = i_pMetaClass; meta; meta = meta->GetBaseClass()) {
    StringList types = GetGenericTypeFromName(meta->GetClassName());
    if (!types.empty()) return types;
  }
  return StringList();
}

ZEMQUVIntroDumpServices::StringList ZEMQUVIntroDumpServices::GetGenericTypeFromZEMQUVMetaClass(
    const ZEMQUVMetaClass* i_pMetaClass)
{
  for (const ZEMQUVMetaClass* meta = i_pMetaClass; meta; meta = meta->GetParentMetaClass()) {
    StringList types = GetGenericTypeFromName(ClassNameOf(meta));
    if (!types.empty()) return types;
  }
  return StringList();
}

nlohmann::json ZEMQUVIntroDumpServices::GetPropertiesToBeDumpedByChildren(const ZEMQUVMetaClass* i_pMetaClass)
{
  nlohmann::json result = nlohmann::json::array();
  if (!i_pMetaClass) return result;
  const nlohmann::json* classModel = FirstClassModel(ClassNameOf(i_pMetaClass));
  if (classModel && Has(*classModel, "propertiesToBeDumpedByChildren"))
    result = FlatCopy((*classModel)["propertiesToBeDumpedByChildren"]);
  if (const ZEMQUVMetaClass* parent = i_pMetaClass->GetParentMetaClass()) {
    nlohmann::json inherited = GetPropertiesToBeDumpedByChildren(parent);
    if (!IsEmpty(inherited))
      for (nlohmann::json& element : inherited) result.push_back(std::move(element));
  }
  return result;
}

ZEMQUVIntroDumpServices::StringList ZEMQUVIntroDumpServices::ComputeRelatedGenericProperties(
    ZEMBaseUnknown*, const std::string& i_nativeProperty, const ZEMQUVMetaClass* i_pMetaClass)
{
  StringList related;
  const nlohmann::json property(i_nativeProperty);
  for (const ZEMQUVMetaClass* meta = i_pMetaClass; meta; meta = meta->GetParentMetaClass()) {
    const nlohmann::json* classModel = FirstClassModel(ClassNameOf(meta));
    if (!classModel || !Has(*classModel, "properties")) continue;
    const nlohmann::json& properties = (*classModel)["properties"];
    for (auto it = properties.begin(); it != properties.end(); ++it) {
      const nlohmann::json& entry = *it;
      if (!entry.is_object()) continue;
      if (entry.contains("quvProperty")) {
        if (entry["quvProperty"] == property) related.push_back(it.key());
        continue;
      }
      if (!entry.contains("dependingQuvProperties") || !entry["dependingQuvProperties"].is_array()) continue;
      for (const nlohmann::json& name : entry["dependingQuvProperties"]) {
        if (name.get<std::string>() == i_nativeProperty) {
          related.push_back(it.key());
          break;
        }
      }
    }
  }
  return related;
}

void ZEMQUVIntroDumpServices::MarkHandlerInformationFromType(const std::string& i_genericType)
{
  DumpTables& t = Tables();
  auto it = t.handlerInformation.find(i_genericType);
  if (it == t.handlerInformation.end() || !Has(*it, "dumped") || (*it)["dumped"] != false) return;
  (*it)["dumped"] = true;
  if (!t.handlerInformationToDump.contains(i_genericType)) {
    // Read where it is stored: the information may be nested deeper than a
    // copy could recurse. Anything but text raises the JSON type error.
    static const nlohmann::json s_none;
    const nlohmann::json* information = Has(*it, "handlerInformation") ? &(*it)["handlerInformation"] : &s_none;
    t.handlerInformationToDump[i_genericType] = information->get<std::string>();
  }
}

nlohmann::json ZEMQUVIntroDumpServices::FlushHandlerInformation()
{
  DumpTables& t = Tables();
  nlohmann::json flushed = std::move(t.handlerInformationToDump);
  t.handlerInformationToDump = nlohmann::json::object();
  return flushed;
}

void ZEMQUVIntroDumpServices::_ResetTables()
{
  Tables() = DumpTables();
}
