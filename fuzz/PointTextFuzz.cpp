// Fuzz target of the number reading of point, vector and double text against
// the general reading: the members of a text without "=" are its pieces
// between blanks, each read whole by ZEMUnicodeString::ConvertToNum (strtod
// in the "C" locale, blanks and tabs around the number allowed) and refused
// when it is not finite. When the lowest bit of the first byte is set, the
// other bytes are taken as characters of numbers (digits, ".", "e", "E",
// signs, blanks, tabs and an "x"), so that most inputs hold numbers;
// otherwise the input is read as UTF-8 text as it is.
//
// What must hold, with "." as the user's decimal character:
//   - a point text without "=" gives the error of the general reading (too
//     few or too many members first, then a member that is no finite number)
//     or the general reading's components, bit for bit;
//   - so does a float vector's text (two or more members, three read, each
//     within the float range);
//   - a double text gives the general reading's number of the whole text, or
//     an error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../tests/support/ZEMQUVGeneralNumberReading.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMQUVMathCodecs.h"
#include "ZEMQUVScalarCodecs.h"

namespace {
void Require(bool i_condition)
{
  if (!i_condition) std::abort();
}

bool SameBits(double a, double b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void RequireSame(const ZEMQUVFactoryResult& i_result, const numbertest::GeneralOutcome& i_expected,
                 const double* i_components, bool i_float)
{
  Require(i_result.GetErrorCode() == i_expected.code);
  if (i_expected.code != ZEMQUVFactoryResult::NoError) {
    Require(i_result.GetErrorCharacterOffset() == 0 && !i_result.GetObjectW());
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const double expected = i_expected.components[i];
    Require(SameBits(i_components[i], i_float ? static_cast<float>(expected) : expected));
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  if (i_size == 0) return 0;
  std::string bytes;
  if (i_data[0] & 1) {
    static const char kAlphabet[] = "0123456789012345.eE+- \t x";
    for (std::size_t i = 1; i < i_size; ++i)
      bytes += kAlphabet[i_data[i] % (sizeof kAlphabet - 1)];
  } else {
    bytes.assign(reinterpret_cast<const char*>(i_data + 1), i_size - 1);
  }
  const ZEMUnicodeString text(bytes.c_str(), static_cast<int>(bytes.size()));
  if (text.SearchChar(u'=') >= 0) return 0;

  {
    const ZEMQUVFactoryResult result = ZEMQUVZEMMathPointFactory(text);
    ZEMMathPoint point;
    if (result.GetErrorCode() == ZEMQUVFactoryResult::NoError)
      Require(ZEMBoxingOfZEMMathPoint::Unbox(result.GetObjectW(), point) == S_OK);
    const double components[3] = {point.x, point.y, point.z};
    RequireSame(result, numbertest::GeneralReading(text, 3, 3, 3, false), components, false);
  }
  {
    const ZEMQUVFactoryResult result = ZEMQUVZEMMathVectorfFactory(text);
    ZEMMathVectorf vector;
    if (result.GetErrorCode() == ZEMQUVFactoryResult::NoError)
      Require(ZEMBoxingOfZEMMathVectorf::Unbox(result.GetObjectW(), vector) == S_OK);
    const double components[3] = {vector.x, vector.y, vector.z};
    RequireSame(result, numbertest::GeneralReading(text, 2, -1, 3, true), components, true);
  }
  {
    double expected = 0.0;
    const bool read = text.ConvertToNum(&expected) == 1 && std::isfinite(expected);
    const ZEMQUVFactoryResult result = ZEMQUVdoubleFactory(text);
    Require((result.GetErrorCode() == ZEMQUVFactoryResult::NoError) == read);
    double value = 0.0;
    if (read) Require(ZEMBoxingOfdouble::Unbox(result.GetObjectW(), value) == S_OK && SameBits(value, expected));
  }
  return 0;
}
