#include "ZEMQUVStream.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "YEXCoreServices.h"
#include "ZEMHashDico.h"
#include "ZEMHashTableStringString.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVFactoryDictionary.h"
#include "ZEMSysEnvironment.h"

namespace {
// Cached for a type and role that has no codec; never called.
void* const kNoCodec = reinterpret_cast<void*>(static_cast<std::uintptr_t>(0xbadbeef));

// The name parts of the codec functions.
const char* const kPrefix = "ZEMQUV";
const char* const kFactory = "Factory";
const char* const kFactoryFromJSON = "FactoryFromJSON";
const char* const kJsonBuilder = "JsonBuilder";
const char* const kSerializer = "Serializer";
[[maybe_unused]] const char* const kBinaryUnstreamer = "BinaryUnstreamer";

const char* const kFromStringWarning = "[W] ZEMQUVStream::CreatePropertyFromString : no library found for Type : %s\n";
const char* const kFromJSONWarning = "[W] ZEMQUVStream::CreatePropertyFromJSON : no library found for Type : %s\n";

const std::u16string_view kEnumPrefix = u"enum--";
const std::u16string_view kBitFieldPrefix = u"bitfield--";

// The process-wide state: one codec cache per role, keyed by the type's
// codec name part, and the two dictionary tables.
struct StreamState
{
  ZEMHashDico factories{30};
  ZEMHashDico factoriesFromJSON{30};
  ZEMHashDico jsonBuilders{30};
  ZEMHashDico serializers{30};
  ZEMHashTableStringString* pObjectNameToLib = new ZEMHashTableStringString(10);
  ZEMHashTableStringString* pDeclarativeNameToObjectName = new ZEMHashTableStringString(10);
  const ZEMUnicodeString intType{"int"};

  StreamState() = default;
  StreamState(const StreamState&) = delete;
  StreamState& operator=(const StreamState&) = delete;
  ~StreamState()
  {
    pDeclarativeNameToObjectName->Release();
    pObjectNameToLib->Release();
  }
};

StreamState& State()
{
  static StreamState s_state;
  return s_state;
}

// Made at load, as the rest of the library's process-wide tables.
[[maybe_unused]] const bool s_stateMade = (State(), true);

std::string Narrow(const ZEMUnicodeString& i_text)
{
  return YEXCoreServices::StdStringFromZEMUnicodeString(i_text);
}

ZEMQUVFactoryResult NoFactory(const ZEMUnicodeString& i_type, const char* i_from)
{
  ZEMUnicodeString message("The property type '");
  message += i_type;
  message += ZEMUnicodeString("' has NO factory to create the value from ");
  message += ZEMUnicodeString(i_from);
  return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::FactoryNotFound, message);
}

// The report of a writer that finds no codec for an enumeration or a bit
// field; the last line shows the dictionary line that would declare it.
void ReportNoWriter(const char* i_title, const char* i_first, const char* i_kind, const ZEMUnicodeString& i_type,
                    int i_line)
{
  const std::string type = Narrow(i_type);
  std::string message = i_first + type + "\n";
  message += "Maybe you didn't call its declare/implement macros\n";
  message += std::string("Or you forgot to declare your ") + i_kind + " in <framework>.ZEMFactory\n";
  message += "(Add : '" + type + " libMyDll' )\n\n";
  CheckFailure__(i_title, __FILE__, i_line, message.c_str());
}

void ReportNoEnumWriter(const ZEMUnicodeString& i_type, int i_line)
{
  ReportNoWriter("No enum factory", "No enum serializer have been declared for enum ", "enum", i_type, i_line);
}

void ReportNoBitFieldWriter(const ZEMUnicodeString& i_type, int i_line)
{
  ReportNoWriter("No bitfield factory", "No bitfield factory have been declared for bitfield ", "bitfield", i_type,
                 i_line);
}

// The NO_QUV_ASSERT switch of one fallback site of the writers (the text and
// the JSON writer, each for enumerations and for bit fields): read the first
// time that site is reached, so each of the four sites has its own.
enum class FallbackSite
{
  TextEnum,
  TextBitField,
  JsonEnum,
  JsonBitField
};

template <FallbackSite> bool NoAssertAt()
{
  static const bool s_noAssert = ZEMGetEnv("NO_QUV_ASSERT") != nullptr;
  return s_noAssert;
}

// Whether a writer that has no codec for the type goes on to the int writer.
// An enumeration or a bit field does when the switch of its site is set and
// is reported otherwise; nothing is cached, so the report comes again at the
// next call. Any other type is remembered as having no writer.
bool WritesAsInt(ZEMHashDico& io_cache, const ZEMUnicodeString& i_type, bool i_isEnum, bool i_isBitField,
                 bool (*i_enumSwitch)(), bool (*i_bitFieldSwitch)(), int i_line)
{
  if (!i_isEnum && !i_isBitField) {
    io_cache.Insert(i_type, kNoCodec);
    return false;
  }
  if (i_isEnum ? i_enumSwitch() : i_bitFieldSwitch()) return true;
  if (i_isEnum)
    ReportNoEnumWriter(i_type, i_line);
  else
    ReportNoBitFieldWriter(i_type, i_line);
  return false;
}
} // namespace

ZEMHashTableStringString& ZEMQUVStream::_s_objectNameToLib()
{
  return *State().pObjectNameToLib;
}

ZEMHashTableStringString& ZEMQUVStream::_s_declarativeNameToObjectName()
{
  return *State().pDeclarativeNameToObjectName;
}

ZEMUnicodeString ZEMQUVStream::GetPropertyType(const ZEMUnicodeString& i_propertyType, bool& o_isEnum,
                                               bool& o_isBitField)
{
  const std::u16string_view received(i_propertyType.Units());
  ZEMUnicodeString type = i_propertyType;
  o_isEnum = received.starts_with(kEnumPrefix);
  if (o_isEnum) type = type.SubString(static_cast<int>(kEnumPrefix.size()));
  o_isBitField = received.starts_with(kBitFieldPrefix);
  if (o_isBitField) type = type.SubString(static_cast<int>(kBitFieldPrefix.size()));
  // Every "::" (a class-qualified name may hold more than one), so that the
  // name can be part of an exported function's name.
  type.ReplaceAll(ZEMUnicodeString("::"), ZEMUnicodeString("__"));
  return type;
}

void ZEMQUVStream::ZEMReadFactoryDictionnary()
{
  ZEMQUVFactoryDictionary::Read(_s_objectNameToLib(), _s_declarativeNameToObjectName());
}

void* ZEMQUVStream::ResolveCodec(ZEMHashDico& io_cache, const ZEMUnicodeString& i_type, const char* i_role,
                                 const char* i_warning)
{
  if (_s_objectNameToLib().Size() == 0) ZEMReadFactoryDictionnary();
  const std::string library = Narrow(_s_objectNameToLib().GetValue(i_type));
  const std::string type = Narrow(i_type);
  if (library.empty() && i_warning) std::fprintf(stderr, i_warning, type.c_str());
  // A name holding a zero character would be cut short there and could name
  // another function than the codec: it names none.
  if (type.find('\0') != std::string::npos) return nullptr;
  const std::string function = kPrefix + type + i_role;
  const LibraryHandler handler = ZEMGetEntryPoint(library.c_str(), function.c_str(), nullptr, 1, 1, 0);
  if (handler.function) io_cache.Insert(i_type, handler.function);
  return handler.function;
}

ZEMQUVFactoryResult ZEMQUVStream::CreatePropertyFromString(const ZEMUnicodeString& i_propertyType,
                                                           const ZEMUnicodeString& i_text)
{
  if (i_propertyType.GetLengthInChar() == 0) {
    Check_TRUE_Failed__("i_propertyType.GetLengthInChar() != 0", __FILE__, __LINE__);
    return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::EmptyPropertyString);
  }
  bool isEnum = false;
  bool isBitField = false;
  const ZEMUnicodeString type = GetPropertyType(i_propertyType, isEnum, isBitField);
  StreamState& state = State();
  ZEMHashDico& cache = state.factories;
  void* pCodec = cache.Locate(type);
  if (!pCodec) pCodec = ResolveCodec(cache, type, kFactory, kFromStringWarning);
  if (pCodec == kNoCodec) return NoFactory(type, "a string.");
  if (pCodec) return reinterpret_cast<Factory>(pCodec)(i_text);

  if (isEnum) {
    // The integer text of the enumeration's values; from now on the
    // enumeration goes to the int codec directly.
    ZEMQUVFactoryResult result = CreatePropertyFromString(state.intType, i_text);
    if (void* pInt = cache.Locate(state.intType)) cache.Insert(type, pInt);
    return result;
  }
  cache.Insert(type, kNoCodec);
  return NoFactory(type, "a string.");
}

ZEMQUVFactoryResult ZEMQUVStream::CreatePropertyFromJSON(const ZEMUnicodeString& i_propertyType,
                                                         const nlohmann::json& i_jsonValue)
{
  if (i_jsonValue.empty()) {
    Check_TRUE_Failed__("!i_jsonValue.empty()", __FILE__, __LINE__);
    return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::EmptyValueJSONObject);
  }
  bool isEnum = false;
  bool isBitField = false;
  const ZEMUnicodeString type = GetPropertyType(i_propertyType, isEnum, isBitField);
  StreamState& state = State();
  ZEMHashDico& cache = state.factoriesFromJSON;
  void* pCodec = cache.Locate(type);
  if (!pCodec) pCodec = ResolveCodec(cache, type, kFactoryFromJSON, kFromJSONWarning);
  if (pCodec == kNoCodec) return NoFactory(type, "a JSON object.");
  if (pCodec) return reinterpret_cast<FactoryFromJSON>(pCodec)(i_jsonValue);

  if (isEnum) {
    ZEMQUVFactoryResult result = CreatePropertyFromJSON(state.intType, i_jsonValue);
    if (void* pInt = cache.Locate(state.intType)) cache.Insert(type, pInt);
    return result;
  }
  cache.Insert(type, kNoCodec);
  return NoFactory(type, "a JSON object.");
}

HRESULT ZEMQUVStream::CreateStringFromProperty(const ZEMUnicodeString& i_propertyType,
                                               const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  bool isEnum = false;
  bool isBitField = false;
  const ZEMUnicodeString type = GetPropertyType(i_propertyType, isEnum, isBitField);
  StreamState& state = State();
  ZEMHashDico& cache = state.serializers;
  void* pCodec = cache.Locate(type);
  if (!pCodec) pCodec = ResolveCodec(cache, type, kSerializer, nullptr);
  if (pCodec == kNoCodec) {
    o_text = ZEMUnicodeString();
    return E_FAIL;
  }
  if (pCodec) return reinterpret_cast<Serializer>(pCodec)(i_value, o_text);

  if (!WritesAsInt(cache, type, isEnum, isBitField, &NoAssertAt<FallbackSite::TextEnum>,
                   &NoAssertAt<FallbackSite::TextBitField>, __LINE__))
    return E_FAIL;
  const HRESULT rc = CreateStringFromProperty(state.intType, i_value, o_text);
  if (void* pInt = cache.Locate(state.intType)) cache.Insert(type, pInt);
  return rc;
}

HRESULT ZEMQUVStream::CreateJSONFromProperty(const ZEMUnicodeString& i_propertyType, const ZEMBaseUnknown_var& i_value,
                                             nlohmann::json& o_json)
{
  o_json = nullptr;
  bool isEnum = false;
  bool isBitField = false;
  const ZEMUnicodeString type = GetPropertyType(i_propertyType, isEnum, isBitField);
  StreamState& state = State();
  ZEMHashDico& cache = state.jsonBuilders;
  void* pCodec = cache.Locate(type);
  if (!pCodec) pCodec = ResolveCodec(cache, type, kJsonBuilder, nullptr);
  if (pCodec == kNoCodec) return E_FAIL;
  if (pCodec) return reinterpret_cast<JsonBuilder>(pCodec)(i_value, o_json);

  if (!WritesAsInt(cache, type, isEnum, isBitField, &NoAssertAt<FallbackSite::JsonEnum>,
                   &NoAssertAt<FallbackSite::JsonBitField>, __LINE__))
    return E_FAIL;
  const HRESULT rc = CreateJSONFromProperty(state.intType, i_value, o_json);
  if (void* pInt = cache.Locate(state.intType)) cache.Insert(type, pInt);
  return rc;
}

HRESULT ZEMQUVStream::CreateJSONFromZEMUnicodeString(const ZEMUnicodeString& i_text, nlohmann::json& o_json)
{
  // The UTF-8 form of a string is always valid UTF-8 (unpaired surrogates
  // become U+FFFD), so the JSON value can always be dumped.
  o_json = YEXCoreServices::StdStringFromZEMUnicodeString(i_text);
  return S_OK;
}

ZEMUnicodeString ZEMQUVStream::GetLibFactory(const ZEMUnicodeString& i_name)
{
  if (_s_objectNameToLib().Size() == 0) ZEMReadFactoryDictionnary();
  return _s_objectNameToLib().GetValue(i_name);
}

ZEMUnicodeString ZEMQUVStream::GetLibFactory(const ZEMUnicodeString& i_name, ZEMUnicodeString& io_objectName)
{
  if (_s_objectNameToLib().Size() == 0) ZEMReadFactoryDictionnary();
  const ZEMUnicodeString objectName = _s_declarativeNameToObjectName().GetValue(i_name);
  if (objectName.IsNull()) return _s_objectNameToLib().GetValue(i_name);
  io_objectName = objectName;
  return _s_objectNameToLib().GetValue(objectName);
}
