#pragma once
// The general reading of a point, vector or direction text without "=", as
// a reference for the codecs' one-pass reading (the codec tests and the
// point text fuzz target): the members are the non-empty pieces between
// blanks, each read whole by ZEMUnicodeString::ConvertToNum (strtod in the
// "C" locale, blanks and tabs around the number allowed) and refused when it
// is not finite or, for a float type, beyond the float range.
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "ZEMQUVFactoryResult.h"
#include "ZEMUnicodeString.h"

namespace numbertest {

struct GeneralOutcome
{
  ZEMQUVFactoryResult::ErrorCode code = ZEMQUVFactoryResult::NoError;
  // The numbers read, as doubles (0 where not read).
  double components[3] = {0.0, 0.0, 0.0};
  // The members of the text, in order.
  std::vector<std::u16string> members;
};

// For a type whose text has i_min .. i_max members (i_max < 0: any number)
// of which the first i_read (at most 3) are numbers.
inline GeneralOutcome GeneralReading(const ZEMUnicodeString& i_text, int i_min, int i_max, int i_read, bool i_float)
{
  GeneralOutcome outcome;
  const std::u16string& text = i_text.Units();
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(u' ', start);
    if (end == std::u16string::npos) end = text.size();
    if (end > start) outcome.members.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const int count = static_cast<int>(outcome.members.size());
  if (count < i_min || (i_max >= 0 && count > i_max)) {
    outcome.code = ZEMQUVFactoryResult::BadNumberOfAttributes;
    return outcome;
  }
  for (int i = 0; i < count && i < i_read; ++i) {
    double value = 0.0;
    if (ZEMUnicodeString(outcome.members[static_cast<size_t>(i)]).ConvertToNum(&value) != 1 ||
        !std::isfinite(value) || (i_float && std::fabs(value) > static_cast<double>(FLT_MAX))) {
      outcome.code = ZEMQUVFactoryResult::InvalidAttributes;
      return outcome;
    }
    outcome.components[i] = value;
  }
  return outcome;
}

} // namespace numbertest
