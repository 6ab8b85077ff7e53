// The codecs of durations and repeat behaviours.
#include "ZEMQUVDurationCodecs.h"

#include <cfloat>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMQUVRepeatBehavior.h"
#include "ZEMQUVStringUtilities.h"
#include "ZEMSysDecimalChar.h"
#include "ZEMSysNumberText.h"
#include "codecs/ZEMQUVCodecSupport.h"

namespace {
const ZEMUnicodeString& FieldSeparator()
{
  static const ZEMUnicodeString s_colon(":");
  return s_colon;
}
const ZEMUnicodeString& CountName()
{
  static const ZEMUnicodeString s_count("Count");
  return s_count;
}
const ZEMUnicodeString& ForeverName()
{
  static const ZEMUnicodeString s_forever("Forever");
  return s_forever;
}
const char* const kRepeatFormat = "Format : \"Count=5\" or \"Forever\"";

// The narrow form of a number's text written with the local decimal
// character, with "." in its place.
std::string NumberWithPoint(const ZEMUnicodeString& i_text)
{
  std::string bytes = i_text.ConvertToUTF8();
  const ZEMUnicodeChar local = ZEMSysGetDecimalChar();
  if (local != u'.' && local < 0x80)
    for (char& c : bytes)
      if (c == static_cast<char>(local)) c = '.';
  return bytes;
}

// The leading number of a text written with the local decimal character, as
// the C library's atof reads it (hexadecimal forms included, one sign at
// most), whatever locale the C library was given: 0 when the text does not
// start with a number. o_overflow tells a number beyond the double range
// (read as an infinity) from a written infinity.
double LeadingNumber(const ZEMUnicodeString& i_text, bool& o_overflow)
{
  const std::string bytes = NumberWithPoint(i_text);
  double value = 0.0;
  ZEMSysReadDouble(bytes.data(), bytes.data() + bytes.size(), value, &o_overflow);
  return value;
}

// Whether a part that ConvertToNum read as an infinity is a number beyond
// the double range rather than a written infinity.
bool Overflows(const ZEMUnicodeString& i_part)
{
  bool overflow = false;
  LeadingNumber(i_part, overflow);
  return overflow;
}

// A number of seconds that a float holds (NaN and infinities included);
// false for a finite number beyond the float range.
bool ToSeconds(double i_value, float& o_seconds)
{
  if (std::isfinite(i_value) && std::fabs(i_value) > static_cast<double>(FLT_MAX)) return false;
  o_seconds = static_cast<float>(i_value);
  return true;
}
} // namespace

ZEMQUVFactoryResult ZEMQUVZEMQUVDurationFactory(const ZEMUnicodeString& i_text)
{
  ZEMListValZEMUnicodeString names, values;
  ZEMQUVCodecs::SplitMembers(i_text, names, values);
  if (names.Size() != 1) return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::BadNumberOfAttributes);

  ZEMUnicodeString local(names[1]);
  ZEMQUVChangeDecimalPointToLocal(local);
  ZEMListValZEMUnicodeString parts;
  ZEMGetMembers(local, parts, FieldSeparator());

  // Numbers beyond the float range are refused, also those beyond the double
  // range that the readers take as infinities, and sums of finite parts that
  // overflow: only a written infinity (or NaN) gives a non-finite duration.
  double seconds = 0.0;
  if (parts.Size() == 1) {
    bool overflow = false;
    seconds = LeadingNumber(local, overflow);
    if (overflow) return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::InvalidAttributes);
  } else if (parts.Size() == 3) {
    double hms[3] = {0.0, 0.0, 0.0};
    bool finiteParts = true;
    for (int i = 0; i < 3; ++i) {
      if (!parts[i + 1].ConvertToNum(&hms[i])) return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::InvalidAttributes);
      if (std::isinf(hms[i]) && Overflows(parts[i + 1]))
        return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::InvalidAttributes);
      finiteParts = finiteParts && std::isfinite(hms[i]);
    }
    seconds = hms[0] * 3600.0 + hms[1] * 60.0 + hms[2];
    if (finiteParts && !std::isfinite(seconds)) return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::InvalidAttributes);
  } else {
    return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::BadNumberOfAttributes);
  }
  float value = 0.0f;
  if (!ToSeconds(seconds, value)) return ZEMQUVCodecs::Failure(ZEMQUVFactoryResult::InvalidAttributes);
  ZEMQUVDuration duration(0.0f);
  duration.SetValueInSec(value);
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMQUVDuration::Box(duration));
}

HRESULT ZEMQUVZEMQUVDurationJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json)
{
  o_json = nullptr;
  ZEMQUVDuration duration;
  if (ZEMBoxingOfZEMQUVDuration::Unbox(i_value, duration) != S_OK) return E_FAIL;
  o_json = static_cast<double>(duration.GetValueInSec() * 1000.0f);
  return S_OK;
}

HRESULT ZEMQUVZEMQUVDurationSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  ZEMQUVDuration duration;
  if (ZEMBoxingOfZEMQUVDuration::Unbox(i_value, duration) != S_OK) return E_FAIL;
  const float s = duration.GetValueInSec();
  // NaN and infinities have no 'h:m:s' form that reads back.
  if (!std::isfinite(s)) return E_FAIL;
  std::u16string text;
  if (s < 60.0f) {
    text = u"0:0:";
    ZEMQUVCodecs::AppendNumber(s, text);
  } else {
    // Whole hours and minutes are kept as floats: the same numbers as their
    // int truncation, without overflow for very long durations.
    const float h = floorf(s / 3600.0f);
    const float r = s - 3600.0f * h;
    const float m = floorf(r / 60.0f);
    const float sec = r - 60.0f * m;
    ZEMQUVCodecs::AppendNumber(h, text);
    text += u':';
    ZEMQUVCodecs::AppendNumber(m, text);
    text += u':';
    ZEMQUVCodecs::AppendNumber(sec, text);
  }
  o_text = ZEMUnicodeString(std::move(text));
  return S_OK;
}

ZEMQUVFactoryResult ZEMQUVZEMQUVRepeatBehaviorFactory(const ZEMUnicodeString& i_text)
{
  ZEMListValZEMUnicodeString names, values;
  ZEMQUVCodecs::SplitMembers(i_text, names, values);
  ZEMQUVRepeatBehavior behavior;
  if (names.Size() == 1 && values.Size() == 0) {
    if (names[1] != ForeverName())
      return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::InvalidAttributes, ZEMUnicodeString(kRepeatFormat));
    behavior.SetForeverFlag(1);
    return ZEMQUVFactoryResult(ZEMBoxingOfZEMQUVRepeatBehavior::Box(behavior));
  }
  if (names.Size() == 1 && values.Size() == 1) {
    int count = 0;
    if (names[1] != CountName() || !values[1].ConvertToNum(&count))
      return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::InvalidAttributes, ZEMUnicodeString(kRepeatFormat));
    behavior.SetCount(static_cast<unsigned int>(count));
    return ZEMQUVFactoryResult(ZEMBoxingOfZEMQUVRepeatBehavior::Box(behavior));
  }
  return ZEMQUVFactoryResult(0, ZEMQUVFactoryResult::BadNumberOfAttributes, ZEMUnicodeString(kRepeatFormat));
}

HRESULT ZEMQUVZEMQUVRepeatBehaviorJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json)
{
  ZEMQUVRepeatBehavior behavior;
  if (ZEMBoxingOfZEMQUVRepeatBehavior::Unbox(i_value, behavior) != S_OK) return E_FAIL;
  if (behavior.GetForeverFlag())
    o_json = -1;
  else
    o_json = behavior.GetCount();
  return S_OK;
}

HRESULT ZEMQUVZEMQUVRepeatBehaviorSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  ZEMQUVRepeatBehavior behavior;
  if (ZEMBoxingOfZEMQUVRepeatBehavior::Unbox(i_value, behavior) != S_OK) return E_FAIL;
  if (behavior.GetForeverFlag()) {
    o_text = ForeverName();
    return S_OK;
  }
  if (behavior.GetCount() == 0) return E_FAIL;
  std::u16string text = u"Count=";
  ZEMQUVCodecs::AppendInt(static_cast<int>(behavior.GetCount()), text);
  o_text = ZEMUnicodeString(std::move(text));
  return S_OK;
}
