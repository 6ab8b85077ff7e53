// The text and JSON codecs of the list value types.
#include "ZEMQUVListCodecs.h"

#include <vector>

#include "ZEMBoxingOfZEMListOfInt.h"
#include "ZEMBoxingOfZEMListOfZEMUnicodeString.h"
#include "ZEMBoxingOfvector_double.h"
#include "codecs/ZEMQUVCodecSupport.h"

#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

using ZEMQUVCodecs::Failure;
using ZEMQUVCodecs::json;

namespace {
constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;
} // namespace

// ---------------------------------------------------------------------------
// ZEMListOfZEMUnicodeString

ZEMQUVFactoryResult ZEMQUVZEMListOfZEMUnicodeStringFactory(const ZEMUnicodeString& i_text)
{
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  ZEMQUVCodecs::SplitMembers(i_text, names, values);
  // Only the names of the split become elements. This reader has no failure result: whatever
  // number of names is found, none included, is a list.
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMListOfZEMUnicodeString::Box(names));
}

ZEMQUVFactoryResult ZEMQUVZEMListOfZEMUnicodeStringFactoryFromJSON(const json& i_value)
{
  // One element that is not a string refuses the whole array; an empty array gives an empty list.
  if (!i_value.is_array()) return Failure(kInvalid);
  ZEMListValZEMUnicodeString list;
  for (const json& element : i_value) {
    if (!element.is_string()) return Failure(kInvalid);
    list.Append(ZEMQUVCodecs::StringFromUTF8(element.get_ref<const json::string_t&>()));
  }
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMListOfZEMUnicodeString::Box(list));
}

HRESULT ZEMQUVZEMListOfZEMUnicodeStringJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  // Cast looks at the box in place, so the list is walked without unboxing a copy. A value of
  // another type answers E_FAIL and leaves o_json as it was.
  const ZEMBoxingOfZEMListOfZEMUnicodeString* pBox = ZEMBoxingOfZEMListOfZEMUnicodeString::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // An array also for the empty list, which its reader takes back.
  json array = json::array();
  for (const ZEMUnicodeString& element : pBox->GetValue()) array.push_back(element.ConvertToUTF8());
  o_json = std::move(array);
  return S_OK;
}

HRESULT ZEMQUVZEMListOfZEMUnicodeStringSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMListOfZEMUnicodeString* pBox = ZEMBoxingOfZEMListOfZEMUnicodeString::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // The text is replaced also for the empty list: what the caller's text held
  // before is no part of the value.
  std::u16string text;
  bool first = true;
  for (const ZEMUnicodeString& element : pBox->GetValue()) {
    // The blank goes before each element but the first, so the text has none at either end.
    if (!first) text += u' ';
    first = false;
    text += element.Units();
  }
  o_text = ZEMUnicodeString(std::move(text));
  return S_OK;
}

// ---------------------------------------------------------------------------
// ZEMListOfInt

ZEMQUVFactoryResult ZEMQUVZEMListOfIntFactoryFromJSON(const json& i_value)
{
  if (!i_value.is_array()) return Failure(kInvalid);
  ZEMRawCollint list;
  for (const json& element : i_value) {
    int value = 0;
    // The list is boxed after the last element has been converted, so a failure halfway gives an
    // error and no shortened list.
    if (!ZEMQUVCodecs::JsonToInt(element, value)) return Failure(kInvalid);
    list.Append(value);
  }
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMListOfInt::Box(list));
}

HRESULT ZEMQUVZEMListOfIntJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMListOfInt* pBox = ZEMBoxingOfZEMListOfInt::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // Built as an array from the start, so that an empty list becomes [] and not null, which the
  // reader would refuse.
  json array = json::array();
  for (int element : pBox->GetValue()) array.push_back(element);
  o_json = std::move(array);
  return S_OK;
}

// ---------------------------------------------------------------------------
// vector_double

ZEMQUVFactoryResult ZEMQUVvector_doubleFactory(const ZEMUnicodeString& i_text)
{
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  ZEMQUVCodecs::SplitMembers(i_text, names, values);
  // The two checks give different errors: a text without members has a bad number of attributes,
  // while one with "name=value" members is invalid, since a list of numbers has no names.
  if (names.Size() == 0) return Failure(ZEMQUVFactoryResult::BadNumberOfAttributes);
  if (values.Size() != 0) return Failure(kInvalid);
  std::vector<double> numbers;
  numbers.reserve(static_cast<size_t>(names.Size()));
  // Unlike the string list, each member must be a number; a single bad one refuses the text.
  for (const ZEMUnicodeString& name : names) {
    double number = 0.0;
    if (!ZEMQUVCodecs::ReadNumber(name, number)) return Failure(kInvalid);
    numbers.push_back(number);
  }
  return ZEMQUVFactoryResult(ZEMBoxingOfvector_double::Box(numbers));
}

HRESULT ZEMQUVvector_doubleJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfvector_double* pBox = ZEMBoxingOfvector_double::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  json array = json::array();
  // An empty vector gives [].
  for (double element : pBox->GetValue()) array.push_back(element);
  o_json = std::move(array);
  return S_OK;
}

HRESULT ZEMQUVvector_doubleSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& io_text)
{
  const ZEMBoxingOfvector_double* pBox = ZEMBoxingOfvector_double::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // Appended to what the caller's text holds.
  std::u16string& text = io_text.Units();
  // Tells the first number of this vector, not whether the text is empty: no blank is put between
  // what the caller had and the first number.
  bool first = true;
  for (double element : pBox->GetValue()) {
    if (!first) text += u' ';
    first = false;
    ZEMQUVCodecs::AppendNumber(element, text);
  }
  return S_OK;
}
