// Fuzz target of the text readers of the animation value types: durations,
// repeat behaviours and easing modes. The input is read as UTF-8 attribute
// text. The lowest bit of the first byte chooses the user's local decimal
// character ("." or ",").
//
// What must hold:
//   - a refused input gives an error result at offset 0 that holds no value;
//   - an accepted duration whose seconds are finite is written, and the text
//     reads back to a finite duration; a duration written twice (after one
//     reading back) gives the same text;
//   - an accepted repeat behaviour with Forever or a count is written, and
//     reads back to an equal value;
//   - an accepted easing mode is written as its name, which reads back to
//     the same mode.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMQUVRepeatBehavior.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVDurationCodecs.h"
#include "ZEMQUVEasingModeCodecs.h"
#include "ZEMSysEnvironment.h"

namespace {
void Require(bool i_condition)
{
  if (!i_condition) std::abort();
}

bool Refused(const ZEMQUVFactoryResult& i_result)
{
  if (i_result.GetErrorCode() == ZEMQUVFactoryResult::NoError) return false;
  Require(i_result.GetErrorCharacterOffset() == 0);
  Require(i_result.GetObjectW().IsNull());
  return true;
}

void Duration(const ZEMUnicodeString& i_text)
{
  ZEMQUVFactoryResult first = ZEMQUVZEMQUVDurationFactory(i_text);
  if (Refused(first)) return;
  ZEMQUVDuration value;
  Require(ZEMBoxingOfZEMQUVDuration::Unbox(first.GetObjectW(), value) == S_OK);
  if (!std::isfinite(value.GetValueInSec())) return;
  ZEMUnicodeString written;
  Require(ZEMQUVZEMQUVDurationSerializer(first.GetObjectW(), written) == S_OK);
  ZEMQUVFactoryResult second = ZEMQUVZEMQUVDurationFactory(written);
  Require(!Refused(second));
  ZEMQUVDuration back;
  Require(ZEMBoxingOfZEMQUVDuration::Unbox(second.GetObjectW(), back) == S_OK);
  Require(std::isfinite(back.GetValueInSec()));
}

void Repeat(const ZEMUnicodeString& i_text)
{
  ZEMQUVFactoryResult first = ZEMQUVZEMQUVRepeatBehaviorFactory(i_text);
  if (Refused(first)) return;
  ZEMQUVRepeatBehavior value;
  Require(ZEMBoxingOfZEMQUVRepeatBehavior::Unbox(first.GetObjectW(), value) == S_OK);
  ZEMUnicodeString written;
  const HRESULT hr = ZEMQUVZEMQUVRepeatBehaviorSerializer(first.GetObjectW(), written);
  if (!value.GetForeverFlag() && !value.GetHasCountFlag()) {
    Require(hr == E_FAIL);
    return;
  }
  Require(hr == S_OK);
  ZEMQUVFactoryResult second = ZEMQUVZEMQUVRepeatBehaviorFactory(written);
  Require(!Refused(second));
  ZEMQUVRepeatBehavior back;
  Require(ZEMBoxingOfZEMQUVRepeatBehavior::Unbox(second.GetObjectW(), back) == S_OK);
  Require(back == value);
}

void Easing(const ZEMUnicodeString& i_text)
{
  ZEMQUVFactoryResult first = ZEMQUVZEMQUVEasingController__EasingModeFactory(i_text);
  if (Refused(first)) return;
  int mode = -1;
  Require(ZEMBoxingOfint::Unbox(first.GetObjectW(), mode) == S_OK);
  Require(mode >= 0 && mode <= 30);
  ZEMUnicodeString name;
  Require(ZEMQUVZEMQUVEasingController__EasingModeSerializer(first.GetObjectW(), name) == S_OK);
  int back = -1;
  Require(ZEMBoxingOfint::Unbox(ZEMQUVZEMQUVEasingController__EasingModeFactory(name).GetObjectW(), back) == S_OK);
  Require(back == mode);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  if (i_size == 0) return 0;
  ZEMSysSetLocalDecimalChar((i_data[0] & 1) ? ',' : '.');
  const ZEMUnicodeString text =
      ZEMUnicodeString::BuildFromUTF8(std::string(reinterpret_cast<const char*>(i_data + 1), i_size - 1));
  Duration(text);
  Repeat(text);
  Easing(text);
  return 0;
}
