#pragma once
// Dump models and the dumps built from them.
//
// A dump model (resources/json/DumpModel/<name>.json) maps native class names
// to generic types and generic properties to the native properties that
// carry them. The services load models and handler information on demand,
// answer the generic types of a class (walking up its ancestors), compute the
// watch set of a class, relate native property changes to generic
// properties, and build the structure and change dumps of objects.
//
// Every table is process-wide, filled on demand and never reloaded: a file is
// read at most once per name, also when it was missing or did not parse.
// Nothing here takes a lock; the services run on the UI thread.
#include <list>
#include <map>
#include <set>
#include <string>
#include <nlohmann/json.hpp>
#include "ExportedByBrannox.h"

class ZEMBaseUnknown;
class ZEMMetaClass;
class ZEMQUVMetaClass;

class ExportedByBrannox ZEMQUVIntroDumpServices
{
public:
  typedef std::list<std::string> StringList;
  typedef std::set<std::string> StringSet;
  typedef std::map<std::string, StringSet> WatchSetMap;

  // Models and handler information.
  static void LoadModel(const std::string& i_modelName);
  static void LoadHandlerInformation(const std::string& i_fileName);
  // The model loaded under the name; null for a name never loaded.
  static const nlohmann::json& GetNativeToGenericModel(const std::string& i_modelName);
  static const StringList& GetOrderedNativeToGenericModelNameList();
  static const WatchSetMap& GetQUVPropertiesToWatchOnClasses();

  // The complete watch set of a class (its own set and its ancestors'),
  // fixed at the first query; the reference stays valid for the process.
  static const StringSet& GetSetOfPropertiesToWatchOnMetaClass(const ZEMQUVMetaClass* i_pMetaClass);
  // Generic types; the meta-class forms walk up to the nearest listed ancestor.
  static StringList GetGenericTypeFromName(const std::string& i_className);
  static StringList GetGenericTypeFromZEMMetaClass(const ZEMMetaClass* i_pMetaClass);
  static StringList GetGenericTypeFromZEMQUVMetaClass(const ZEMQUVMetaClass* i_pMetaClass);
  // The names a container dumps on its children: the class's own, then its
  // ancestors' (an array).
  static nlohmann::json GetPropertiesToBeDumpedByChildren(const ZEMQUVMetaClass* i_pMetaClass);

  // Handler information: queued the first time a type is dumped, taken by Flush.
  static void MarkHandlerInformationFromType(const std::string& i_genericType);
  static nlohmann::json FlushHandlerInformation();

  // Dumps. Identifiers come from the watcher's registry, which the dumps fill.
  static nlohmann::json GetRelatedGenericProperties(ZEMBaseUnknown* i_pObject, const std::string& i_nativeProperty);
  static nlohmann::json GetDumpRelatedToPropertyChange(ZEMBaseUnknown* i_pObject, const std::string& i_nativeProperty);
  static nlohmann::json GetDumpRelatedToChildPropertyChange(ZEMBaseUnknown* i_pChild, ZEMBaseUnknown* i_pParent,
                                                            const std::string& i_propertyName);
  static nlohmann::json GetJSONDumpedPropertiesOnChild(ZEMBaseUnknown* i_pParent, ZEMBaseUnknown* i_pChild);
  static nlohmann::json DumpJSONStructure(ZEMBaseUnknown* i_pObject);

protected:
  // The generic properties of the class (and its ancestors) that the native
  // property carries or depends on, in model key order.
  static StringList ComputeRelatedGenericProperties(ZEMBaseUnknown* i_pObject, const std::string& i_nativeProperty,
                                                    const ZEMQUVMetaClass* i_pMetaClass);
  // Forgets every model, watch set and piece of handler information, as at
  // load. Nothing in the library calls it: it lets test and fuzz programs
  // start again from empty tables. References handed out before are void.
  static void _ResetTables();

private:
  ZEMQUVIntroDumpServices();
  ~ZEMQUVIntroDumpServices();
  static void ComputeQUVPropertiesByClassArray(const std::string& i_modelName);
};
