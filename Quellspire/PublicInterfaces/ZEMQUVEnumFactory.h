#pragma once
// The four codecs of an enumeration, whose property type is "enum--" + its
// qualified name Q and whose value is a boxed int. For the exported name T
// (Q with "::" written "__") they are exported as "ZEMQUV" + T + role:
//  - EnumValues: the table of the value names (entry i names value i) and its size;
//  - Factory: a text that is a name (exact, letter case significant) or a
//    decimal number from 0 to N - 1 gives the boxed int; any other text an
//    error with code 9 whose message lists every name;
//  - JsonBuilder: the name of the value as a JSON string;
//  - Serializer: the name of the value as text.
// The writers answer 0x80004005 for a value that is not an int box or not a
// value of the enumeration. There is no JSON reader: enumerations are read
// from JSON as ints.
//
//   ZEMQUV_DECLARE_ENUMFACTORY(ExportedByBrannoxC, MyClass__MyEnum);        // in a header
//   ZEMQUV_IMPLEMENT_ENUMFACTORY(ExportedByBrannoxC, MyClass__MyEnum, "A", "B", "C")  // in one source
#include <nlohmann/json_fwd.hpp>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

// What the generated functions do, given the enumeration's name table.
class ExportedByBrannox ZEMQUVEnumFactory
{
public:
  ZEMQUVEnumFactory() = delete;
  // i_exportedName is T; the message shows it with "__" written "::".
  static ZEMQUVFactoryResult Factory(const char* i_exportedName, const ZEMUnicodeString* i_names, int i_count,
                                     const ZEMUnicodeString& i_text);
  static HRESULT JsonBuilder(const ZEMUnicodeString* i_names, int i_count, const ZEMBaseUnknown_var& i_value,
                             nlohmann::json& o_json);
  static HRESULT Serializer(const ZEMUnicodeString* i_names, int i_count, const ZEMBaseUnknown_var& i_value,
                            ZEMUnicodeString& o_text);
};

#if defined(__clang__)
#define ZEMQUV_ENUMFACTORY_PUSH _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wreturn-type-c-linkage\"")
#define ZEMQUV_ENUMFACTORY_POP _Pragma("clang diagnostic pop")
#else
#define ZEMQUV_ENUMFACTORY_PUSH
#define ZEMQUV_ENUMFACTORY_POP
#endif

#define ZEMQUV_DECLARE_ENUMFACTORY(Export, T)                                                                   \
  ZEMQUV_ENUMFACTORY_PUSH                                                                                      \
  Export const ZEMUnicodeString* ZEMQUV##T##EnumValues(const ZEMUnicodeString*& o_names, int& o_count);        \
  Export ZEMQUVFactoryResult ZEMQUV##T##Factory(const ZEMUnicodeString& i_text);                               \
  Export HRESULT ZEMQUV##T##JsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);            \
  Export HRESULT ZEMQUV##T##Serializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)            \
  ZEMQUV_ENUMFACTORY_POP

// The name table is built once, on first use, and lives until unload.
#define ZEMQUV_IMPLEMENT_ENUMFACTORY(Export, T, ...)                                                            \
  namespace {                                                                                                  \
  struct ZEMQUVEnumTable_##T                                                                                   \
  {                                                                                                            \
    static const ZEMUnicodeString* Names(int& o_count)                                                         \
    {                                                                                                          \
      static const ZEMUnicodeString s_names[] = {__VA_ARGS__};                                                 \
      o_count = static_cast<int>(sizeof(s_names) / sizeof(s_names[0]));                                        \
      return s_names;                                                                                          \
    }                                                                                                          \
  };                                                                                                           \
  }                                                                                                            \
  ZEMQUV_ENUMFACTORY_PUSH                                                                                      \
  Export const ZEMUnicodeString* ZEMQUV##T##EnumValues(const ZEMUnicodeString*& o_names, int& o_count)         \
  {                                                                                                            \
    o_names = ZEMQUVEnumTable_##T::Names(o_count);                                                             \
    return o_names;                                                                                            \
  }                                                                                                            \
  Export ZEMQUVFactoryResult ZEMQUV##T##Factory(const ZEMUnicodeString& i_text)                                \
  {                                                                                                            \
    int count = 0;                                                                                             \
    const ZEMUnicodeString* names = ZEMQUVEnumTable_##T::Names(count);                                         \
    return ZEMQUVEnumFactory::Factory(#T, names, count, i_text);                                               \
  }                                                                                                            \
  Export HRESULT ZEMQUV##T##JsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json)             \
  {                                                                                                            \
    int count = 0;                                                                                             \
    const ZEMUnicodeString* names = ZEMQUVEnumTable_##T::Names(count);                                         \
    return ZEMQUVEnumFactory::JsonBuilder(names, count, i_value, o_json);                                      \
  }                                                                                                            \
  Export HRESULT ZEMQUV##T##Serializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)            \
  {                                                                                                            \
    int count = 0;                                                                                             \
    const ZEMUnicodeString* names = ZEMQUVEnumTable_##T::Names(count);                                         \
    return ZEMQUVEnumFactory::Serializer(names, count, i_value, o_text);                                       \
  }                                                                                                            \
  ZEMQUV_ENUMFACTORY_POP
