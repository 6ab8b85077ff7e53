#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include <string>
#include <nlohmann/json.hpp>


ExportedByBrannox extern const IID IID_ZEMIQUVWatchable;

class ExportedByBrannox ZEMIQUVWatchable : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVWatchable, ExportedByBrannox)
public:
  // What the dump and watch services ask of a watched object.
  virtual unsigned char IsWatchable() const = 0;
  virtual unsigned char IsBlackBox() const = 0;
  virtual ZEMBaseUnknown_var GetWatchableParent() const = 0;
  virtual std::string GetGenericType() const = 0;
  virtual nlohmann::json GetJSONDumpedProperties() = 0;
  virtual nlohmann::json GetJSONDumpedPropertiesOnChild(const std::string& i_genericType,
                                                        const ZEMBaseUnknown_var& i_child,
                                                        const nlohmann::json& i_propertyNames) = 0;
  virtual nlohmann::json GetPropertyInJSON(const std::string& i_genericProperty) = 0;
  virtual nlohmann::json GetPropertyOnChildInJSON(const ZEMBaseUnknown_var& i_child,
                                                  const std::string& i_propertyName) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVWatchable> ZEMIQUVWatchable_var;
