// Default implementation of ZEMIQUVWatchable.
#include "ZEMQUVWatchableAdapter.h"

#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVCheck.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVWatchableAdapter, ZEMMetaClass::Implementation, ZEMIQUVWatchable::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVWatchableAdapter::ZEMQUVWatchableAdapter() = default;
ZEMQUVWatchableAdapter::~ZEMQUVWatchableAdapter() = default;

unsigned char ZEMQUVWatchableAdapter::IsWatchable() const { return 0; }
unsigned char ZEMQUVWatchableAdapter::IsBlackBox() const { return 0; }
ZEMBaseUnknown_var ZEMQUVWatchableAdapter::GetWatchableParent() const { return ZEMBaseUnknown_var(); }

std::string ZEMQUVWatchableAdapter::GetGenericType() const
{
  ZEMBaseUnknown* impl = GetImpl();
  ZEMQUVIntroDumpServices::StringList types;
  ZEMIQUVIntrospectable_var spIntrospectable(impl);
  if (spIntrospectable) {
    types = ZEMQUVIntroDumpServices::GetGenericTypeFromZEMQUVMetaClass(spIntrospectable->GetQUVMetaClass());
  } else {
    types = ZEMQUVIntroDumpServices::GetGenericTypeFromZEMMetaClass(impl->GetMetaObject());
  }
  if (types.empty()) return impl->IsA();
  if (types.size() == 1) return types.front();
  return ResolveGenericType(types);
}

std::string ZEMQUVWatchableAdapter::ResolveGenericType(ZEMQUVIntroDumpServices::StringList& i_genericTypes) const
{
  if (!(i_genericTypes.size() > 0)) {
    Check_TRUE_Failed__("i_genericTypes.size() > 0", __FILE__, __LINE__);
    return std::string();
  }
  return i_genericTypes.front();
}

nlohmann::json ZEMQUVWatchableAdapter::GetJSONDumpedProperties() { return nlohmann::json(); }

nlohmann::json ZEMQUVWatchableAdapter::GetJSONDumpedPropertiesOnChild(const std::string&, const ZEMBaseUnknown_var&,
                                                                      const nlohmann::json&)
{
  return nlohmann::json();
}

nlohmann::json ZEMQUVWatchableAdapter::GetPropertyInJSON(const std::string&) { return nlohmann::json(); }

nlohmann::json ZEMQUVWatchableAdapter::GetPropertyOnChildInJSON(const ZEMBaseUnknown_var&, const std::string&)
{
  return nlohmann::json();
}
