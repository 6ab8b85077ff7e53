#pragma once
// What the value codecs share: error results, numbers in attribute text and
// in JSON, and the member lists of attribute text.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ZEMCollections.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMUnicodeString.h"

namespace ZEMQUVCodecs {

using json = nlohmann::json;

// An error result at character offset 0 with the fixed message of its code.
ZEMQUVFactoryResult Failure(ZEMQUVFactoryResult::ErrorCode i_code);

// The separator of the members of compound values: one blank.
const ZEMUnicodeString& Blank();

// The names (and values) of the members of i_text, split at blanks by
// ParseAttributeString; its answer is not needed by the codecs.
void SplitMembers(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_names,
                  ZEMListValZEMUnicodeString& o_values);

// Reads a number of attribute text: "." is taken as the user's local decimal
// character, then the text is converted whole. Refuses (false, o_value
// untouched) a text that holds no number and one whose number is not finite
// (NaN, infinities, numbers beyond the double range).
bool ReadNumber(const ZEMUnicodeString& i_text, double& o_value);
// The same for a piece of a longer text, read in place.
bool ReadNumber(std::u16string_view i_text, double& o_value);

// Reads a plain decimal number at io_p, where attribute text mostly holds
// one: an optional sign, digits with an optional "." and an optional
// exponent ("e" or "E", an optional sign, digits), followed by i_end or a
// blank. Only numbers whose value one correctly rounded multiplication or
// division of two exact doubles gives are taken: at most 19 significant
// digits whose integer is at most 2^53, scaled by a power of ten within
// 10^-22 .. 10^22 (or zero). That value is the one the general reading gives
// (strtod's in the "C" locale) bit for bit. "." is the decimal point: only
// for the local decimal character ".". Anything else answers false with io_p
// and o_value untouched, and the caller reads the text the general way.
bool ReadPlainNumber(const char16_t*& io_p, const char16_t* i_end, double& o_value);
// ReadNumber of a piece without the plain number's pass, for a caller that
// tried ReadPlainNumber on it already.
bool ReadNumberGenerally(std::u16string_view i_text, double& o_value);

// The members of attribute text that holds no "=", found in place: the
// non-empty pieces between blanks, the names that ParseAttributeString gives
// for such a text. Answers their number and stores the first ones (at most
// i_max) in o_members, which point into i_text.
int BlankSeparatedMembers(const ZEMUnicodeString& i_text, std::u16string_view* o_members, int i_max);

// A double that a float holds without overflow (false otherwise).
bool NarrowToFloat(double i_value, float& o_value);

// Appends i_value written with "%g" and "." as decimal point.
void AppendNumber(double i_value, std::u16string& io_text);
// Appends i_value written with "%d".
void AppendInt(int i_value, std::u16string& io_text);

// Numbers of JSON values. A double from a JSON integer, unsigned integer or
// floating number (and a boolean, 0 or 1, when i_acceptBoolean); false for
// other kinds and for values that are not finite.
bool JsonToDouble(const json& i_value, double& o_value, bool i_acceptBoolean);
// A float likewise, also refusing numbers beyond the float range.
bool JsonToFloat(const json& i_value, float& o_value);
// An int from a JSON boolean, integer, unsigned integer or floating number
// (truncated toward zero); false for other kinds and for numbers outside the
// int range.
bool JsonToInt(const json& i_value, int& o_value);

// The UTF-8 bytes of a JSON string as a platform string, whole (a zero
// character is kept).
inline ZEMUnicodeString StringFromUTF8(const std::string& i_bytes)
{
  return ZEMUnicodeString::BuildFromUTF8(i_bytes);
}

} // namespace ZEMQUVCodecs
