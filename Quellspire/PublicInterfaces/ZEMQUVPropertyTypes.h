#pragma once
// The property type codes and access modes shared by descriptors and
// accessor objects.
#include <cstdint>

// Type code of a property, computed from its type name.
enum ZEMQUVPropertyTypeCode : std::int32_t
{
  ZEMQUVUnknownPropertyType = 0, // any other name
  ZEMQUVIntPropertyType = 1,     // "int"
  ZEMQUVBoolPropertyType = 2,    // "bool"
  ZEMQUVFloatPropertyType = 3,   // "float"
  ZEMQUVDoublePropertyType = 4,  // "double"
  ZEMQUVUnicodeStringPropertyType = 5, // "ZEMUnicodeString"
  ZEMQUVStringPropertyType = 6,  // "ZEMString"
  ZEMQUVTimePropertyType = 7     // "ZEMTime"
};

// Whether a property can be written through introspection.
enum ZEMQUVPropertyAccess : std::int32_t
{
  ZEMQUVReadWrite = 0,
  ZEMQUVReadOnly = 1
};
