// The dumps built from the dump models: structure dumps of object trees and
// change dumps of native and child properties.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVUIDumpForWatcher.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMIQUVWatchable.h"
#include "ZEMQUVGenericUIDumpVisitor.h"
#include "ZEMQUVIntroDumpServices.h"
#include "ZEMQUVWatcher.h"
#include "ZEMSysEnvironment.h"

namespace {
// Read once, at load: change dumps carry "isA" when the variable is defined.
const bool s_dumpIsA = ZEMGetEnv("R5T_DUMPWATCHER_ISA") != nullptr;

bool IsEmpty(const nlohmann::json& i_value)
{
  return i_value.is_null() || ((i_value.is_object() || i_value.is_array()) && i_value.empty());
}
} // namespace

nlohmann::json ZEMQUVIntroDumpServices::GetRelatedGenericProperties(ZEMBaseUnknown* i_pObject,
                                                                    const std::string& i_nativeProperty)
{
  nlohmann::json result;
  ZEMIQUVIntrospectable_var spIntrospectable(i_pObject);
  ZEMIQUVWatchable_var spWatchable(i_pObject);
  if (!spIntrospectable || !spWatchable) return result;
  const StringList names =
      ComputeRelatedGenericProperties(i_pObject, i_nativeProperty, spIntrospectable->GetQUVMetaClass());
  for (const std::string& name : names) {
    nlohmann::json value = spWatchable->GetPropertyInJSON(name);
    if (value.is_null() || (value.is_object() && value.empty())) continue;
    result[name] = std::move(value);
  }
  return result;
}

nlohmann::json ZEMQUVIntroDumpServices::GetDumpRelatedToPropertyChange(ZEMBaseUnknown* i_pObject,
                                                                       const std::string& i_nativeProperty)
{
  nlohmann::json properties = GetRelatedGenericProperties(i_pObject, i_nativeProperty);
  if (!i_pObject || IsEmpty(properties)) return nlohmann::json();
  nlohmann::json dump;
  dump["id"] = ZEMQUVWatcher::RegisterObject(i_pObject);
  if (s_dumpIsA) dump["isA"] = i_pObject->GetImpl()->IsA();
  dump["properties"] = std::move(properties);
  return dump;
}

nlohmann::json ZEMQUVIntroDumpServices::GetJSONDumpedPropertiesOnChild(ZEMBaseUnknown* i_pParent,
                                                                       ZEMBaseUnknown* i_pChild)
{
  ZEMIQUVIntrospectable_var spIntrospectable(i_pParent);
  ZEMIQUVWatchable_var spWatchable(i_pParent);
  if (!spIntrospectable || !spWatchable) return nlohmann::json();
  const nlohmann::json names = GetPropertiesToBeDumpedByChildren(spIntrospectable->GetQUVMetaClass());
  const std::string type = spWatchable->GetGenericType();
  return spWatchable->GetJSONDumpedPropertiesOnChild(type, ZEMBaseUnknown_var(i_pChild), names);
}

nlohmann::json ZEMQUVIntroDumpServices::GetDumpRelatedToChildPropertyChange(ZEMBaseUnknown* i_pChild,
                                                                            ZEMBaseUnknown* i_pParent,
                                                                            const std::string& i_propertyName)
{
  if (!i_pChild || !i_pParent) return nlohmann::json();
  ZEMIQUVIntrospectable_var spIntrospectable(i_pParent);
  ZEMIQUVWatchable_var spWatchable(i_pParent);
  if (!spIntrospectable || !spWatchable) return nlohmann::json();
  const nlohmann::json names = GetPropertiesToBeDumpedByChildren(spIntrospectable->GetQUVMetaClass());
  if (!names.is_array()) return nlohmann::json();
  bool listed = false;
  for (const nlohmann::json& name : names) {
    if (name.get<std::string>() == i_propertyName) {
      listed = true;
      break;
    }
  }
  if (!listed) return nlohmann::json();
  const std::string type = spWatchable->GetGenericType();
  nlohmann::json values =
      spWatchable->GetJSONDumpedPropertiesOnChild(type, ZEMBaseUnknown_var(i_pChild), nlohmann::json::array({i_propertyName}));
  if (IsEmpty(values)) return nlohmann::json();
  nlohmann::json dump;
  dump["id"] = ZEMQUVWatcher::RegisterObject(i_pChild);
  if (s_dumpIsA) dump["isA"] = i_pChild->GetImpl()->IsA();
  dump["properties"] = std::move(values);
  return dump;
}

nlohmann::json ZEMQUVIntroDumpServices::DumpJSONStructure(ZEMBaseUnknown* i_pObject)
{
  nlohmann::json result;
  try {
    ZEMIQUVVisitorActor_var spActor(i_pObject);
    if (!spActor) return result;
    ZEMQUVGenericUIDumpVisitor visitor(IID_ZEMIQUVUIDumpForWatcher);
    spActor->Accept(visitor);
    const nlohmann::json& dump = visitor.GetDump();
    if (!IsEmpty(dump)) result = dump.is_array() ? dump[0] : dump.front();
  } catch (const std::exception& e) {
    // The address as the platform's "%p" writes it: 16 upper-case hex digits
    // (glibc's own "%p" would add a second "0x").
    std::fprintf(stderr, "Exception in ZEMQUVIntroDumpServices::DumpJSONStructure(0x%016" PRIXPTR " %s): %s\n",
                 reinterpret_cast<std::uintptr_t>(i_pObject), i_pObject ? i_pObject->GetImpl()->IsA() : "NULL",
                 e.what());
    result = nlohmann::json();
  }
  return result;
}
