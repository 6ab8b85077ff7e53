// A library of codecs that the codecs suite finds by name at run time, named
// by its own dictionary file (BrannoxTestCodecs.ZEMFactory):
//   "TestPoint"               two numbers 'x y' (a ZEMMathPoint2Df box), all four roles
//   "enum--TestColor"         Red, Green, Blue: text reader and writer only
//   "bitfield--TestFlags"     A|B|C: text reader only
//   "enum--TestShapes::Kind"  Circle, Square: text reader and writer, exported with "__"
//   "TestPathLibrary"         a reader the dictionary names through a path (refused)
#include <nlohmann/json.hpp>

#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMQUVStringUtilities.h"

#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

// C linkage exports the plain function name, which is what makes a lookup by name at run time
// possible. The names follow one pattern: prefix, type name, then the role, such as Factory,
// FactoryFromJSON, JsonBuilder or Serializer.
#define TEST_CODEC extern "C" __attribute__((visibility("default")))

namespace {
ZEMQUVFactoryResult Failed(ZEMQUVFactoryResult::ErrorCode i_code, const char* i_message)
{
  return ZEMQUVFactoryResult(0, i_code, ZEMUnicodeString(i_message));
}

// The value of a name in a table, -1 when absent.
int IndexOf(const ZEMUnicodeString& i_name, const char* const* i_names, int i_count)
{
  // The comparison is exact and the first match wins. The position is the result, so "Blue" in the
  // colour table gives 2.
  for (int i = 0; i < i_count; ++i)
    if (i_name == ZEMUnicodeString(i_names[i])) return i;
  return -1;
}

// The order of these tables is part of the codecs: for colours and kinds the position is the boxed
// value, for flags it is the bit number. Moving an entry changes the numbers read and written.
const char* const kColors[] = {"Red", "Green", "Blue"};
const char* const kKinds[] = {"Circle", "Square"};
const char* const kFlags[] = {"A", "B", "C"};

ZEMQUVFactoryResult EnumFromText(const ZEMUnicodeString& i_text, const char* const* i_names, int i_count)
{
  const int value = IndexOf(i_text, i_names, i_count);
  if (value < 0) return Failed(ZEMQUVFactoryResult::InvalidEnumValue, "not a value of the enumeration");
  return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(value));
}

HRESULT EnumToText(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text, const char* const* i_names, int i_count)
{
  int value = 0;
  // The range test protects the table access below. On failure the output text is left untouched.
  if (FAILED(ZEMBoxingOfint::Unbox(i_value, value)) || value < 0 || value >= i_count) return E_FAIL;
  o_text = ZEMUnicodeString(i_names[value]);
  return S_OK;
}
} // namespace

TEST_CODEC ZEMQUVFactoryResult ZEMQUVTestPointFactory(const ZEMUnicodeString& i_text)
{
  ZEMListValZEMUnicodeString members;
  ZEMGetMembers(i_text, members, ZEMUnicodeString(" "));
  if (members.Size() != 2) return Failed(ZEMQUVFactoryResult::BadNumberOfAttributes, "two numbers expected");
  double coords[2];
  for (int i = 0; i < 2; ++i) {
    // The list counts from 1 and the array from 0, so member 1 goes to coords[0]. The copy lets
    // the decimal sign be changed without touching the list.
    ZEMUnicodeString number = members[i + 1];
    // Has to come before ConvertToNum, which then gets the number with the local decimal sign.
    ZEMQUVChangeDecimalPointToLocal(number);
    if (!number.ConvertToNum(&coords[i])) return Failed(ZEMQUVFactoryResult::InvalidAttributes, "not a number");
  }
  return ZEMQUVFactoryResult(
      ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(static_cast<float>(coords[0]), static_cast<float>(coords[1]))));
}

TEST_CODEC ZEMQUVFactoryResult ZEMQUVTestPointFactoryFromJSON(const nlohmann::json& i_value)
{
  // The order matters: the elements may only be indexed once the value is known to be an array of
  // two. Integers count as numbers too, so [1, 2.5] is accepted.
  if (!i_value.is_array() || i_value.size() != 2 || !i_value[0].is_number() || !i_value[1].is_number())
    return Failed(ZEMQUVFactoryResult::InvalidAttributes, "an array of two numbers expected");
  return ZEMQUVFactoryResult(
      ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(i_value[0].get<float>(), i_value[1].get<float>())));
}

TEST_CODEC HRESULT ZEMQUVTestPointJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json)
{
  ZEMMathPoint2Df point;
  if (FAILED(ZEMBoxingOfZEMMathPoint2Df::Unbox(i_value, point))) return E_FAIL;
  // The same two-element form that the JSON reader above accepts.
  o_json = nlohmann::json::array({point.x, point.y});
  return S_OK;
}

TEST_CODEC HRESULT ZEMQUVTestPointSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  ZEMMathPoint2Df point;
  if (FAILED(ZEMBoxingOfZEMMathPoint2Df::Unbox(i_value, point))) return E_FAIL;
  ZEMUnicodeString x, y;
  // "%g" writes at most six significant digits, so 1234567 becomes 1.23457e+06; the text can be
  // less exact than the stored float, unlike the JSON form.
  x.BuildFromNum(static_cast<double>(point.x), "%g");
  y.BuildFromNum(static_cast<double>(point.y), "%g");
  o_text = x + ZEMUnicodeString(" ") + y;
  return S_OK;
}

TEST_CODEC ZEMQUVFactoryResult ZEMQUVTestColorFactory(const ZEMUnicodeString& i_text)
{
  return EnumFromText(i_text, kColors, 3);
}

TEST_CODEC HRESULT ZEMQUVTestColorSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  return EnumToText(i_value, o_text, kColors, 3);
}

// A C identifier cannot contain "::", so the exported name has "__" in its place.
TEST_CODEC ZEMQUVFactoryResult ZEMQUVTestShapes__KindFactory(const ZEMUnicodeString& i_text)
{
  return EnumFromText(i_text, kKinds, 2);
}

TEST_CODEC HRESULT ZEMQUVTestShapes__KindSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  return EnumToText(i_value, o_text, kKinds, 2);
}

// Here the table position is a bit number: "A|C" gives 1 << 0 | 1 << 2 = 5, and a repeated name
// changes nothing. One unknown name fails the whole text, and the bits gathered so far are
// dropped.
TEST_CODEC ZEMQUVFactoryResult ZEMQUVTestFlagsFactory(const ZEMUnicodeString& i_text)
{
  ZEMListValZEMUnicodeString names;
  ZEMGetMembers(i_text, names, ZEMUnicodeString("|"));
  int value = 0;
  for (const ZEMUnicodeString& name : names) {
    const int bit = IndexOf(name, kFlags, 3);
    if (bit < 0) return Failed(ZEMQUVFactoryResult::InvalidBitFieldValue, "not a flag of the bit field");
    value |= 1 << bit;
  }
  return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(value));
}

// Ignores its text and returns a boxed 1, so a call that did reach it would show as a plain
// success.
TEST_CODEC ZEMQUVFactoryResult ZEMQUVTestPathLibraryFactory(const ZEMUnicodeString&)
{
  return ZEMQUVFactoryResult(ZEMBoxingOfint::Box(1));
}
