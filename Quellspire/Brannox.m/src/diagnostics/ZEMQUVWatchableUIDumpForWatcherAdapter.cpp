// The per-object dumper of watchable objects.
#include "ZEMQUVWatchableUIDumpForWatcherAdapter.h"

#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVWatchable.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVIntroDumpServices.h"
#include "ZEMQUVWatcher.h"
#include "ZEMSysEnvironment.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVWatchableUIDumpForWatcherAdapter, ZEMMetaClass::Implementation,
                    ZEMQUVUIDumpForWatcherAdapter::MetaObject(), "ZEMNull", "Quellspire")

namespace {
// Read once, at load; only the presence of the variable counts.
const unsigned char s_shouldDumpIsA = ZEMGetEnv("R5T_DUMPWATCHER_ISA") ? 1 : 0;

bool IsEmpty(const nlohmann::json& i_value)
{
  return i_value.is_null() || ((i_value.is_object() || i_value.is_array()) && i_value.empty());
}
} // namespace

ZEMQUVWatchableUIDumpForWatcherAdapter::ZEMQUVWatchableUIDumpForWatcherAdapter() = default;
ZEMQUVWatchableUIDumpForWatcherAdapter::~ZEMQUVWatchableUIDumpForWatcherAdapter() = default;

unsigned char ZEMQUVWatchableUIDumpForWatcherAdapter::ShouldDumpIsA() { return s_shouldDumpIsA; }

unsigned char ZEMQUVWatchableUIDumpForWatcherAdapter::CanDump()
{
  ZEMIQUVWatchable_var spWatchable(static_cast<ZEMBaseUnknown*>(this));
  if (!spWatchable) {
    Check_Handler_Failed__("spWatchable", __FILE__, __LINE__);
    return 0;
  }
  return spWatchable->IsWatchable();
}

unsigned char ZEMQUVWatchableUIDumpForWatcherAdapter::CanDumpContent()
{
  ZEMIQUVWatchable_var spWatchable(static_cast<ZEMBaseUnknown*>(this));
  if (!spWatchable) {
    Check_Handler_Failed__("spWatchable", __FILE__, __LINE__);
    return 0;
  }
  return spWatchable->IsBlackBox() ? 0 : 1;
}

nlohmann::json ZEMQUVWatchableUIDumpForWatcherAdapter::Dump()
{
  nlohmann::json result;
  ZEMBaseUnknown* impl = GetImpl();
  ZEMIQUVWatchable_var spWatchable(impl);
  if (!spWatchable) {
    Check_Handler_Failed__("spWatchable", __FILE__, __LINE__);
    return result;
  }
  const std::string className = impl->IsA();
  std::string type = spWatchable->GetGenericType();
  if (type.empty()) type = className;
  result["type"] = type;
  result["id"] = ZEMQUVWatcher::RegisterObject(impl);

  nlohmann::json properties = spWatchable->GetJSONDumpedProperties();
  ZEMBaseUnknown_var spParent = spWatchable->GetWatchableParent();
  ZEMIQUVIntrospectable_var spParentIntrospectable(spParent);
  ZEMIQUVWatchable_var spParentWatchable(spParent);
  if (spParentIntrospectable && spParentWatchable) {
    const nlohmann::json names =
        ZEMQUVIntroDumpServices::GetPropertiesToBeDumpedByChildren(spParentIntrospectable->GetQUVMetaClass());
    if (!IsEmpty(names)) {
      const nlohmann::json onChild = spParentWatchable->GetJSONDumpedPropertiesOnChild(
          spParentWatchable->GetGenericType(), ZEMBaseUnknown_var(static_cast<ZEMBaseUnknown*>(this)), names);
      // Members of what the parent dumps overwrite the object's own.
      if (!IsEmpty(onChild)) properties.update(onChild);
    }
  }
  if (s_shouldDumpIsA) result["isA"] = className;
  if (!IsEmpty(properties)) result["properties"] = std::move(properties);
  ZEMQUVIntroDumpServices::MarkHandlerInformationFromType(type);
  return result;
}
