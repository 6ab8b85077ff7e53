// The framework's static value helpers.
#include "ZEMQUV.h"

#include <string>

#include "ZEMIQUVValues.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVMetaClass.h"

// Two nulls are equal, a null and an object are not. Objects are compared by content only when
// both give a ZEMIQUVValues; otherwise the handles themselves are compared.
int ZEMQUV::BoxingObjectsAreEqual(const ZEMBaseUnknown_var& i_a, const ZEMBaseUnknown_var& i_b)
{
  if (i_a.IsNull() && i_b.IsNull()) return 1;
  if (i_a.IsNull() || i_b.IsNull()) return 0;
  ZEMIQUVValues_var a(i_a.get());
  ZEMIQUVValues_var b(i_b.get());
  if (!a.IsNull() && !b.IsNull()) return a->Equals(b) ? 1 : 0;
  return i_a == i_b ? 1 : 0;
}

// Order counts, and elements at the same position may both be null. These lists are indexed from
// 1, hence the loop bounds.
int ZEMQUV::BoxingListAreEqual(const ZEMListValZEMBaseUnknown_var& i_a, const ZEMListValZEMBaseUnknown_var& i_b)
{
  if (i_a.Size() != i_b.Size()) return 0;
  for (int i = 1; i <= i_a.Size(); ++i)
    if (!BoxingObjectsAreEqual(i_a[i], i_b[i])) return 0;
  return 1;
}

int ZEMQUV::ContainsProperty(const ZEMIQUVIntrospectable_var& i_spIntrospectable,
                             const ZEMUnicodeString& i_propertyName)
{
  if (i_spIntrospectable.IsNull()) {
    Check_Handler_Failed__("i_spIntrospectable", __FILE__, __LINE__);
    return 0;
  }
  const ZEMQUVMetaClass* meta = i_spIntrospectable->GetQUVMetaClass();
  if (!meta) {
    Check_Pointer_Failed__("i_spIntrospectable->GetQUVMetaClass()", __FILE__, __LINE__);
    return 0;
  }
  if (i_propertyName.IsNull()) {
    Check_TRUE_Failed__("!i_propertyName.IsNull()", __FILE__, __LINE__);
    return 0;
  }
  // Presence is read from the descriptor returned for the name: a null name in it means that the
  // property is not there.
  return meta->GetPropertyDescriptor(i_propertyName).GetName().IsNull() ? 0 : 1;
}

// Looks up the declared type and the value-type flag, then leaves the decision to the overload
// below.
unsigned char ZEMQUV::IsValueCompatible(const ZEMBaseUnknown_var& i_value, const ZEMQUVMetaClass& i_metaClass,
                                        const ZEMUnicodeString& i_propertyName)
{
  return IsValueCompatible(i_value, i_metaClass.GetPropertyType(i_propertyName),
                           i_metaClass.GetValueTypeFlag(i_propertyName));
}

// Value types need an equal type name and a value; other types accept null and derived classes.
unsigned char ZEMQUV::IsValueCompatible(const ZEMBaseUnknown_var& i_value, const ZEMUnicodeString& i_typeName,
                                        int i_valueTypeFlag)
{
  if (i_typeName.IsNull()) return 0;
  std::string type = i_typeName.ConvertToUTF8();
  // Enumerations and booleans are compared as "int". The box's own "bool" is mapped the same way
  // below, so a boxed bool fits an "enum--" property.
  if (type.compare(0, 6, "enum--") == 0 || type == "bool") type = "int";
  if (i_valueTypeFlag) {
    ZEMIQUVValues_var values(i_value.get());
    if (values.IsNull()) return 0;
    std::string valueType = values->GetType();
    if (valueType == "bool") valueType = "int";
    return valueType == type ? 1 : 0;
  }
  if (i_value.IsNull()) return 1;
  return i_value->IsAKindOf(type.c_str()) ? 1 : 0;
}
