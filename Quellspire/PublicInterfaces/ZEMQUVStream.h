#pragma once
// Conversion of property values between attribute text, JSON and boxed
// values by the name of the property's type, and the factory dictionary's
// answers (which library holds a class or type, which class a declarative
// name stands for).
//
// The class holds no codec: each value type's codecs are plain functions
// that the library defining the type exports as "ZEMQUV" + T + role, where T
// is the type name without its "enum--" or "bitfield--" prefix and with "::"
// written "__", and role is "Factory", "FactoryFromJSON", "JsonBuilder" or
// "Serializer"; the factory dictionary (ZEMQUVFactoryDictionary.h) names the
// library. A codec is resolved once per type and role and kept, and so is the
// fact that there is none.
//
// Enumerations without their own codec are converted as "int"; the writers
// report a missing enumeration or bit-field codec unless NO_QUV_ASSERT is set
// (then they write the value as an int too).
#include <nlohmann/json_fwd.hpp>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ZEMHashTableStringString;
class ZEMHashDico;

class ExportedByBrannox ZEMQUVStream
{
public:
  ZEMQUVStream() = delete;

  // The codec signatures, one per role.
  typedef ZEMQUVFactoryResult (*Factory)(const ZEMUnicodeString& i_text);
  typedef ZEMQUVFactoryResult (*FactoryFromJSON)(const nlohmann::json& i_value);
  typedef HRESULT (*JsonBuilder)(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
  typedef HRESULT (*Serializer)(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);
  // Exported by enumeration codecs: sets o_names to the table of value names
  // and o_count to their number, and answers the table.
  typedef const ZEMUnicodeString* (*EnumValues)(const ZEMUnicodeString*& o_names, int& o_count);

  // The value of type i_propertyType that i_text denotes, or an error result:
  // code 6 for an empty type name, code 1 when the type has no Factory.
  static ZEMQUVFactoryResult CreatePropertyFromString(const ZEMUnicodeString& i_propertyType,
                                                      const ZEMUnicodeString& i_text);
  // The same from a JSON value: code 5 for an empty one (null, {}, []).
  static ZEMQUVFactoryResult CreatePropertyFromJSON(const ZEMUnicodeString& i_propertyType,
                                                    const nlohmann::json& i_jsonValue);
  // Writes the attribute text of i_value. Answers the Serializer's result, or
  // 0x80004005 without one (o_text then untouched, or "" once the type is
  // known to have none).
  static HRESULT CreateStringFromProperty(const ZEMUnicodeString& i_propertyType, const ZEMBaseUnknown_var& i_value,
                                          ZEMUnicodeString& o_text);
  // Sets o_json to null, then writes the JSON form of i_value. Answers the
  // JsonBuilder's result, or 0x80004005 without one.
  static HRESULT CreateJSONFromProperty(const ZEMUnicodeString& i_propertyType, const ZEMBaseUnknown_var& i_value,
                                        nlohmann::json& o_json);
  // Sets o_json to a JSON string holding the UTF-8 form of i_text; answers 0.
  static HRESULT CreateJSONFromZEMUnicodeString(const ZEMUnicodeString& i_text, nlohmann::json& o_json);

  // The library that the dictionary names for a class or type name, "" when
  // none.
  static ZEMUnicodeString GetLibFactory(const ZEMUnicodeString& i_name);
  // For a declarative name, sets io_objectName to the class it stands for
  // and answers that class's library; for any other name leaves io_objectName
  // untouched and answers the library of i_name ("" when none). Callers set
  // io_objectName to i_name first.
  static ZEMUnicodeString GetLibFactory(const ZEMUnicodeString& i_name, ZEMUnicodeString& io_objectName);

private:
  friend class ZEMQUVStreamPrivate;

  // The codec name part of a type name: without "enum--" (o_isEnum) or
  // "bitfield--" (o_isBitField), "::" written "__".
  static ZEMUnicodeString GetPropertyType(const ZEMUnicodeString& i_propertyType, bool& o_isEnum, bool& o_isBitField);
  // Reads every dictionary file into the two tables.
  static void ZEMReadFactoryDictionnary();
  // The codec of one role for T from its cache, the dictionary and the
  // library; null when there is none (nothing cached then). i_warning: the
  // line written to standard error when no library declares T (readers).
  static void* ResolveCodec(ZEMHashDico& io_cache, const ZEMUnicodeString& i_type, const char* i_role,
                            const char* i_warning);

  // The two dictionary tables, made empty at load and kept until unload.
  static ZEMHashTableStringString& _s_objectNameToLib();
  static ZEMHashTableStringString& _s_declarativeNameToObjectName();
};
