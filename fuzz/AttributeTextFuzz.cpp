// Fuzz target of the attribute-text tokenizers and of the text and JSON
// readers of the library's value types. The input is read as UTF-8 text by
// ParseAttributeString, by the member splitters, by the version reader and
// by every text reader, and, when it parses as
// JSON, by every JSON reader. The lowest bit of the first byte chooses the
// user's local decimal character ("." or ",").
//
// What must hold:
//   - a refused input gives an error result at offset 0 that holds no value;
//   - a value that a text reader accepts is written by its writer, and the
//     text read back; that value writes and reads back again to an equal
//     value (numbers are written with six significant digits, so the first
//     reading may differ from the input's value in its last digits); writers
//     that lose nothing give back a value equal to the first one;
//   - a value that a JSON reader accepts is written by its JSON writer, the
//     JSON reads back to an equal value, and the JSON survives its own text;
//   - split at a one-character separator, the text gives non-empty pieces
//     that join to the text without its separators, the same in a list and
//     in an array; a longer or empty separator gives nothing.
// Run with QUV_DETECT_BAD_INT set for the strict int reader.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfZEMMathDirection.h"
#include "ZEMIQUVValues.h"
#include "ZEMQUVAttributeString.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVListCodecs.h"
#include "ZEMQUVMathCodecs.h"
#include "ZEMQUVScalarCodecs.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVStringUtilities.h"
#include "ZEMSysEnvironment.h"

using nlohmann::json;

namespace {

// The version reader reports malformed versions; keep them off standard error.
void Quiet(ZEMQUVCheckKind, const char*, const char*, int, const char*) {}

// How the value read back from a written text compares with the first one.
enum class Writing
{
  Exact,       // the text holds the whole value: equal to the first value
  Rounded,     // numbers rounded to six digits: equal from the second reading on
  Renormalised // a direction scaled again to unit length at every reading
};

struct TextCodec
{
  const char* type;
  ZEMQUVStream::Factory factory;
  ZEMQUVStream::Serializer serializer;
  Writing writing;
};

struct JsonCodec
{
  const char* type;
  ZEMQUVStream::FactoryFromJSON factory;
  ZEMQUVStream::JsonBuilder builder;
};

const TextCodec kTextCodecs[] = {
    {"bool", ZEMQUVboolFactory, ZEMQUVboolSerializer, Writing::Exact},
    {"int", ZEMQUVintFactory, ZEMQUVintSerializer, Writing::Exact},
    {"float", ZEMQUVfloatFactory, ZEMQUVfloatSerializer, Writing::Rounded},
    {"double", ZEMQUVdoubleFactory, ZEMQUVdoubleSerializer, Writing::Rounded},
    {"ZEMUnicodeChar", ZEMQUVZEMUnicodeCharFactory, ZEMQUVZEMUnicodeCharSerializer, Writing::Exact},
    {"ZEMUnicodeString", ZEMQUVZEMUnicodeStringFactory, ZEMQUVZEMUnicodeStringSerializer, Writing::Exact},
    {"ZEMString", ZEMQUVZEMStringFactory, ZEMQUVZEMStringSerializer, Writing::Exact},
    {"ZEMListOfZEMUnicodeString", ZEMQUVZEMListOfZEMUnicodeStringFactory, ZEMQUVZEMListOfZEMUnicodeStringSerializer,
     Writing::Exact},
    {"vector_double", ZEMQUVvector_doubleFactory, ZEMQUVvector_doubleSerializer, Writing::Rounded},
    {"ZEMMathPoint", ZEMQUVZEMMathPointFactory, ZEMQUVZEMMathPointSerializer, Writing::Rounded},
    {"ZEMMathPointf", ZEMQUVZEMMathPointfFactory, ZEMQUVZEMMathPointfSerializer, Writing::Rounded},
    {"ZEMMathPoint2Df", ZEMQUVZEMMathPoint2DfFactory, ZEMQUVZEMMathPoint2DfSerializer, Writing::Rounded},
    {"ZEMMathVector", ZEMQUVZEMMathVectorFactory, ZEMQUVZEMMathVectorSerializer, Writing::Rounded},
    {"ZEMMathVectorf", ZEMQUVZEMMathVectorfFactory, ZEMQUVZEMMathVectorfSerializer, Writing::Rounded},
    {"ZEMMathVector2Df", ZEMQUVZEMMathVector2DfFactory, ZEMQUVZEMMathVector2DfSerializer, Writing::Rounded},
    {"ZEMMathDirection", ZEMQUVZEMMathDirectionFactory, ZEMQUVZEMMathDirectionSerializer, Writing::Renormalised},
    {"ZEMMathDirectionf", ZEMQUVZEMMathDirectionfFactory, ZEMQUVZEMMathDirectionfSerializer, Writing::Rounded},
    {"ZEMMathDirection2Df", ZEMQUVZEMMathDirection2DfFactory, ZEMQUVZEMMathDirection2DfSerializer, Writing::Rounded},
    {"ZEMMathLine", ZEMQUVZEMMathLineFactory, ZEMQUVZEMMathLineSerializer, Writing::Rounded},
    {"ZEMMathPlane", ZEMQUVZEMMathPlaneFactory, ZEMQUVZEMMathPlaneSerializer, Writing::Rounded},
    {"ZEMMathQuaternion", ZEMQUVZEMMathQuaternionFactory, ZEMQUVZEMMathQuaternionSerializer, Writing::Rounded},
};

const JsonCodec kJsonCodecs[] = {
    {"bool", ZEMQUVboolFactoryFromJSON, ZEMQUVboolJsonBuilder},
    {"int", ZEMQUVintFactoryFromJSON, ZEMQUVintJsonBuilder},
    {"float", ZEMQUVfloatFactoryFromJSON, ZEMQUVfloatJsonBuilder},
    {"double", ZEMQUVdoubleFactoryFromJSON, ZEMQUVdoubleJsonBuilder},
    {"ZEMUnicodeChar", ZEMQUVZEMUnicodeCharFactoryFromJSON, ZEMQUVZEMUnicodeCharJsonBuilder},
    {"ZEMUnicodeString", ZEMQUVZEMUnicodeStringFactoryFromJSON, ZEMQUVZEMUnicodeStringJsonBuilder},
    {"ZEMString", ZEMQUVZEMStringFactoryFromJSON, ZEMQUVZEMStringJsonBuilder},
    {"ZEMListOfZEMUnicodeString", ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON,
     ZEMQUVZEMListOfZEMUnicodeStringJsonBuilder},
    {"ZEMListOfInt", ZEMQUVZEMListOfIntFactoryFromJSON, ZEMQUVZEMListOfIntJsonBuilder},
    {"ZEMMathPoint", ZEMQUVZEMMathPointFactoryFromJSON, ZEMQUVZEMMathPointJsonBuilder},
    {"ZEMMathPointf", ZEMQUVZEMMathPointfFactoryFromJSON, ZEMQUVZEMMathPointfJsonBuilder},
    {"ZEMMathPoint2Df", ZEMQUVZEMMathPoint2DfFactoryFromJSON, ZEMQUVZEMMathPoint2DfJsonBuilder},
    {"ZEMMathVector", ZEMQUVZEMMathVectorFactoryFromJSON, ZEMQUVZEMMathVectorJsonBuilder},
    {"ZEMMathVectorf", ZEMQUVZEMMathVectorfFactoryFromJSON, ZEMQUVZEMMathVectorfJsonBuilder},
    {"ZEMMathVector2Df", ZEMQUVZEMMathVector2DfFactoryFromJSON, ZEMQUVZEMMathVector2DfJsonBuilder},
    {"ZEMMathDirection", ZEMQUVZEMMathDirectionFactoryFromJSON, ZEMQUVZEMMathDirectionJsonBuilder},
    {"ZEMMathDirectionf", ZEMQUVZEMMathDirectionfFactoryFromJSON, ZEMQUVZEMMathDirectionfJsonBuilder},
    {"ZEMMathDirection2Df", ZEMQUVZEMMathDirection2DfFactoryFromJSON, ZEMQUVZEMMathDirection2DfJsonBuilder},
    {"ZEMMathLine", ZEMQUVZEMMathLineFactoryFromJSON, ZEMQUVZEMMathLineJsonBuilder},
    {"ZEMMathPlane", ZEMQUVZEMMathPlaneFactoryFromJSON, ZEMQUVZEMMathPlaneJsonBuilder},
};

[[noreturn]] void Broken(const char* i_type, const char* i_what, const std::string& i_detail)
{
  std::fprintf(stderr, "%s: %s [%s]\n", i_type, i_what, i_detail.c_str());
  std::abort();
}

bool Equal(const ZEMBaseUnknown_var& i_a, const ZEMBaseUnknown_var& i_b)
{
  ZEMIQUVValues_var values(i_a.get());
  return values && values->Equals(i_b);
}

// A refused input: an error at offset 0 and no value.
bool Refused(const char* i_type, const ZEMQUVFactoryResult& i_result)
{
  if (i_result.GetErrorCode() == ZEMQUVFactoryResult::NoError) {
    if (!i_result.GetObjectW()) Broken(i_type, "success without a value", "");
    return false;
  }
  if (i_result.GetObjectW()) Broken(i_type, "error with a value", "");
  if (i_result.GetErrorCharacterOffset() != 0) Broken(i_type, "error not at offset 0", "");
  return true;
}

ZEMUnicodeString Written(const TextCodec& i_codec, const ZEMBaseUnknown_var& i_value)
{
  ZEMUnicodeString text;
  if (i_codec.serializer(i_value, text) != S_OK) Broken(i_codec.type, "value not written", "");
  return text;
}

ZEMBaseUnknown_var ReadBack(const TextCodec& i_codec, const ZEMUnicodeString& i_text)
{
  const ZEMQUVFactoryResult result = i_codec.factory(i_text);
  if (result.GetErrorCode() != ZEMQUVFactoryResult::NoError || !result.GetObjectW())
    Broken(i_codec.type, "written text not read back", i_text.ConvertToUTF8());
  return result.GetObjectW();
}

void CheckText(const TextCodec& i_codec, const ZEMUnicodeString& i_text)
{
  const ZEMQUVFactoryResult result = i_codec.factory(i_text);
  if (Refused(i_codec.type, result)) return;

  const ZEMUnicodeString first = Written(i_codec, result.GetObjectW());
  const ZEMBaseUnknown_var second = ReadBack(i_codec, first);
  if (i_codec.writing == Writing::Exact && !Equal(result.GetObjectW(), second))
    Broken(i_codec.type, "value changed through its text", first.ConvertToUTF8());

  const ZEMUnicodeString again = Written(i_codec, second);
  const ZEMBaseUnknown_var third = ReadBack(i_codec, again);
  if (i_codec.writing == Writing::Renormalised) {
    ZEMMathDirection direction;
    ZEMBoxingOfZEMMathDirection::Unbox(third, direction);
    const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!(length == 0.0 || std::fabs(length - 1.0) < 1e-9)) Broken(i_codec.type, "direction not of unit length", again.ConvertToUTF8());
  } else if (!Equal(second, third)) {
    Broken(i_codec.type, "value changed through its text", again.ConvertToUTF8());
  }
}

void CheckJson(const JsonCodec& i_codec, const json& i_value)
{
  const ZEMQUVFactoryResult result = i_codec.factory(i_value);
  if (Refused(i_codec.type, result)) return;

  json written = "untouched";
  if (i_codec.builder(result.GetObjectW(), written) != S_OK) Broken(i_codec.type, "value not written as JSON", "");
  std::string text;
  try {
    text = written.dump();
    if (json::parse(text) != written) Broken(i_codec.type, "JSON changed through its text", text);
  } catch (const json::exception& e) {
    Broken(i_codec.type, "JSON not written out", e.what());
  }
  const ZEMQUVFactoryResult back = i_codec.factory(written);
  if (back.GetErrorCode() != ZEMQUVFactoryResult::NoError) Broken(i_codec.type, "written JSON not read back", text);
  if (!Equal(result.GetObjectW(), back.GetObjectW())) Broken(i_codec.type, "value changed through JSON", text);
}

void CheckTokenizer(const ZEMUnicodeString& i_text, const ZEMUnicodeString& i_separator)
{
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  const HRESULT result = ParseAttributeString(i_text, names, values, i_separator);
  if (i_separator.GetLengthInChar() != 1) {
    if (result != E_FAIL || names.Size() || values.Size()) Broken("ParseAttributeString", "bad separator", "");
    return;
  }
  const bool named = i_text.SearchChar(u'=') >= 0;
  if (named ? values.Size() != names.Size() : values.Size() != 0)
    Broken("ParseAttributeString", "names and values do not pair", i_text.ConvertToUTF8());
  for (const ZEMUnicodeString& name : names)
    if (name.IsNull() || name.SearchSubString(i_separator) >= 0 || (named && name.SearchChar(u'=') >= 0))
      Broken("ParseAttributeString", "bad name", i_text.ConvertToUTF8());
}

void CheckMembers(const ZEMUnicodeString& i_text, const ZEMUnicodeString& i_separator)
{
  ZEMListValZEMUnicodeString members;
  members.Append(ZEMUnicodeString("kept"));
  const HRESULT result = ZEMGetMembers(i_text, members, i_separator);
  ZEMQUVArray<ZEMUnicodeString> array;
  array.Append(ZEMUnicodeString("dropped"));
  ZEMQUVPutMembersInArray(i_text, array, i_separator);
  if (members.Size() == 0 || members[1] != ZEMUnicodeString("kept"))
    Broken("ZEMGetMembers", "list emptied", i_text.ConvertToUTF8());
  if (i_separator.GetLengthInChar() != 1) {
    if (result != E_FAIL || members.Size() != 1 || array.GetLength() != 0)
      Broken("ZEMGetMembers", "bad separator", i_text.ConvertToUTF8());
    return;
  }
  if (result != S_OK || array.GetLength() != members.Size() - 1)
    Broken("ZEMGetMembers", "list and array differ", i_text.ConvertToUTF8());
  std::u16string joined;
  // Positions of the list start at 1, of the array at 0; the list's first
  // member is the one it held before.
  for (int i = 2; i <= members.Size(); ++i) {
    const ZEMUnicodeString& member = members[i];
    if (member.GetLengthInChar() == 0 || member.SearchSubString(i_separator) >= 0 || array[i - 2] != member)
      Broken("ZEMGetMembers", "bad member", i_text.ConvertToUTF8());
    joined += member.Units();
  }
  std::u16string expected = i_text.Units();
  std::erase(expected, i_separator.Units()[0]);
  if (joined != expected) Broken("ZEMGetMembers", "members do not join to the text", i_text.ConvertToUTF8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* i_data, size_t i_size)
{
  static const bool s_quiet = (ZEMQUVSetCheckHandler(&Quiet), true);
  (void)s_quiet;
  if (i_size > 4096) return 0;
  ZEMSysSetLocalDecimalChar(i_size && (i_data[0] & 1) ? ',' : '.');

  const ZEMUnicodeString text(reinterpret_cast<const char*>(i_data), static_cast<int>(i_size));
  CheckTokenizer(text, ZEMUnicodeString(" "));
  CheckTokenizer(text, text.SubString(0, 1));
  CheckMembers(text, ZEMUnicodeString(";"));
  CheckMembers(text, text.SubString(0, 1));
  CheckMembers(text, text.SubString(0, 2));
  ConvertQuvStyleVersionToInt(text);
  for (const TextCodec& codec : kTextCodecs) CheckText(codec, text);

  const json value = json::parse(i_data, i_data + i_size, nullptr, false);
  if (!value.is_discarded())
    for (const JsonCodec& codec : kJsonCodecs) CheckJson(codec, value);

  ZEMSysSetLocalDecimalChar('.');
  return 0;
}
