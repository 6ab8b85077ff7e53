#pragma once
// Arguments of "PropertiesChanged" (and of a data block's
// "PrivatePropertiesChanged"): the changed properties and their new values,
// in a private copy of the sender's map.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVHashMap.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVPropertiesChangedEventArgs : public ZEMQUVEventArgs
{
  ZEM_DECLARE_CLASS(ZEMQUVPropertiesChangedEventArgs)
public:
  typedef ZEMQUVHashMap<ZEMUnicodeString, ZEMBaseUnknown_var> PropertiesMap;

  // Copies every entry of the map (each value gains a reference).
  ZEMQUVPropertiesChangedEventArgs(ZEMQUVEvent* i_pEvent, const PropertiesMap& i_properties);
  ~ZEMQUVPropertiesChangedEventArgs() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  const PropertiesMap& GetModifiedProperties() const { return _properties; }
  // Appends every name, in the map's order, to the caller's array.
  void GetModifiedProperties(ZEMQUVArray<ZEMUnicodeString>& io_names) const;
  int GetPropertiesModifiedCount() const { return _properties.GetSize(); }
  // The first name and its value; 1 when it is the only entry, 0 when there
  // are several (outputs written) or none (outputs untouched).
  int GetModifiedProperty(ZEMUnicodeString& o_name, ZEMBaseUnknown_var& o_value) const;
  // The name and value at an index of the map's order; out of range:
  // reported, 0, outputs untouched.
  int GetModifiedProperty(ZEMUnicodeString& o_name, ZEMBaseUnknown_var& o_value, int i_index) const;
  // The value stored under the name, null when it is not there.
  ZEMBaseUnknown_var GetPropertyValue(const ZEMUnicodeString& i_name) const;
  int IsPropertyModified(const ZEMUnicodeString& i_name) const { return _properties.Contains(i_name); }

private:
  PropertiesMap _properties;
};
