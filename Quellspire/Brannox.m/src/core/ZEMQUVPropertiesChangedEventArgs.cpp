#include "ZEMQUVPropertiesChangedEventArgs.h"

#include "ZEMQUVCheck.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVPropertiesChangedEventArgs, ZEMMetaClass::Implementation, ZEMQUVEventArgs::MetaObject(),
                    "ZEMNull", "Quellspire")

namespace {
// Calls i_visit(name, value) for each entry in the map's order until it answers false.
template <class F>
void Walk(const ZEMQUVPropertiesChangedEventArgs::PropertiesMap& i_map, F i_visit)
{
  auto* it = i_map.CreateIterator();
  for (; !it->IsDone(); it->Next()) {
    auto* item = it->CurrentItem();
    if (!item || !i_visit(item->GetKey(), item->GetValue())) break;
  }
  delete it;
}
} // namespace

ZEMQUVPropertiesChangedEventArgs::ZEMQUVPropertiesChangedEventArgs(ZEMQUVEvent* i_pEvent,
                                                                   const PropertiesMap& i_properties)
    : ZEMQUVEventArgs(i_pEvent)
{
  Walk(i_properties, [this](const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) {
    _properties.Set(i_name, i_value);
    return true;
  });
}

ZEMQUVPropertiesChangedEventArgs::~ZEMQUVPropertiesChangedEventArgs() = default;

void ZEMQUVPropertiesChangedEventArgs::GetModifiedProperties(ZEMQUVArray<ZEMUnicodeString>& io_names) const
{
  Walk(_properties, [&](const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var&) {
    io_names.Append(i_name);
    return true;
  });
}

int ZEMQUVPropertiesChangedEventArgs::GetModifiedProperty(ZEMUnicodeString& o_name, ZEMBaseUnknown_var& o_value) const
{
  const int count = _properties.GetSize();
  if (count == 0) return 0;
  Walk(_properties, [&](const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) {
    o_name = i_name;
    o_value = i_value;
    return false;
  });
  return count == 1 ? 1 : 0;
}

int ZEMQUVPropertiesChangedEventArgs::GetModifiedProperty(ZEMUnicodeString& o_name, ZEMBaseUnknown_var& o_value,
                                                          int i_index) const
{
  if (i_index < 0) {
    Check_TRUE_Failed__("i_index >= 0", __FILE__, __LINE__);
    return 0;
  }
  if (i_index >= _properties.GetSize()) {
    Check_TRUE_Failed__("i_index < propertiesList.GetLength()", __FILE__, __LINE__);
    return 0;
  }
  int position = 0;
  Walk(_properties, [&](const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) {
    if (position++ != i_index) return true;
    o_name = i_name;
    o_value = i_value;
    return false;
  });
  return 1;
}

ZEMBaseUnknown_var ZEMQUVPropertiesChangedEventArgs::GetPropertyValue(const ZEMUnicodeString& i_name) const
{
  const ZEMBaseUnknown_var* value = _properties.Locate(i_name);
  return value ? *value : ZEMBaseUnknown_var();
}
