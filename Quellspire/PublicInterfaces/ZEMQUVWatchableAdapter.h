#pragma once
// Default implementation of ZEMIQUVWatchable, for UI libraries to derive
// from and attach to their classes: nothing is watchable, no black box, no
// parent, no JSON; the generic type comes from the dump models.
#include "ExportedByBrannox.h"
#include "ZEMIQUVWatchable.h"
#include "ZEMQUVIntroDumpServices.h"

class ExportedByBrannox ZEMQUVWatchableAdapter : public ZEMIQUVWatchable
{
  ZEM_DECLARE_CLASS(ZEMQUVWatchableAdapter)
public:
  ZEMQUVWatchableAdapter();
  ~ZEMQUVWatchableAdapter() override;

  unsigned char IsWatchable() const override;
  unsigned char IsBlackBox() const override;
  ZEMBaseUnknown_var GetWatchableParent() const override;
  // The generic type of the implementation's class or of its nearest listed
  // ancestor; the class name when no model lists any; ResolveGenericType
  // chooses among several.
  std::string GetGenericType() const override;
  nlohmann::json GetJSONDumpedProperties() override;
  nlohmann::json GetJSONDumpedPropertiesOnChild(const std::string& i_genericType, const ZEMBaseUnknown_var& i_child,
                                                const nlohmann::json& i_propertyNames) override;
  nlohmann::json GetPropertyInJSON(const std::string& i_genericProperty) override;
  nlohmann::json GetPropertyOnChildInJSON(const ZEMBaseUnknown_var& i_child,
                                          const std::string& i_propertyName) override;

protected:
  // The first type listed; an empty list is reported and answers "".
  virtual std::string ResolveGenericType(ZEMQUVIntroDumpServices::StringList& i_genericTypes) const;
};
