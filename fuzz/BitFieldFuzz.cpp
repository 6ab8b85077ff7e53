// Fuzz target of the bit-field text reader. The input is read as UTF-8 text
// and as raw UTF-16 code units (lone surrogates included) and converted with
// small name tables of a 32-bit and a 64-bit field. A text refused must leave
// the value 0; a value accepted must hold only known flags, write back to a
// text without failure, and read back from that text to the same value. The
// first input bytes also serve as a value to write, which must read back
// whenever it was written whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ZEMQUVBitField.h"
#include "ZEMQUVCheck.h"

namespace {

[[noreturn]] void Mismatch(const char* i_what, const ZEMUnicodeString& i_text)
{
  std::fprintf(stderr, "bit-field round trip broken (%s) for \"%s\"\n", i_what, i_text.ConvertToUTF8().c_str());
  std::abort();
}

void IgnoreReport(ZEMQUVCheckKind, const char*, const char*, int, const char*) {}

// Flag names of one field: single-bit flags in both tables, combined flags
// in the name table only.
template <class U> struct Flag
{
  U value;
  const char* name;
  bool single;
};

const Flag<unsigned int> kFlags32[] = {
    {1u, "A", true},
    {2u, "B", true},
    {8u, "C", true},
    {16u, "Gr\xC3\xBCn", true},
    {0x80000000u, "Hi", true},
    {3u, "AB", false},
    {0x80000008u, "HiC", false},
};
const Flag<ZEMULONG64> kFlags64[] = {
    {1u, "A", true},
    {ZEMULONG64(1) << 32, "Mid", true},
    {ZEMULONG64(1) << 63, "Top", true},
    {(ZEMULONG64(1) << 63) | 1u, "TopA", false},
};

template <class U, class ValueToName, class NameToValue, size_t N> struct Field
{
  ValueToName valueToName;
  NameToValue nameToValue;
  U all = 0;
  U named = 0;

  explicit Field(const Flag<U> (&i_flags)[N])
  {
    for (const Flag<U>& f : i_flags) {
      nameToValue.Set(ZEMUnicodeString(f.name), f.value);
      all |= f.value;
      if (f.single) {
        valueToName.Set(f.value, ZEMUnicodeString(f.name));
        named |= f.value;
      }
    }
  }
};

typedef Field<unsigned int, ZEMQUVBitFieldValueToName_ZEMUINT32, ZEMQUVBitFieldNameToValue_ZEMUINT32,
              sizeof kFlags32 / sizeof kFlags32[0]>
    Field32;
typedef Field<ZEMULONG64, ZEMQUVBitFieldValueToName_ZEMULONG64, ZEMQUVBitFieldNameToValue_ZEMULONG64,
              sizeof kFlags64 / sizeof kFlags64[0]>
    Field64;

const Field32& Fields32()
{
  static const Field32 s_field(kFlags32);
  return s_field;
}
const Field64& Fields64()
{
  static const Field64 s_field(kFlags64);
  return s_field;
}

// The width-specific calls, behind one name for the checks below.
HRESULT FromText(const Field32& f, const ZEMUnicodeString& t, unsigned int& v)
{
  return ZEMQUVBitFieldGetValueFromString_ZEMUINT32(f.nameToValue, t, v);
}
HRESULT FromText(const Field64& f, const ZEMUnicodeString& t, ZEMULONG64& v)
{
  return ZEMQUVBitFieldGetValueFromString_ZEMULONG64(f.nameToValue, t, v);
}
HRESULT ToText(const Field32& f, unsigned int v, ZEMUnicodeString& t)
{
  return ZEMQUVBitFieldGetStringFromValue_ZEMUINT32(f.valueToName, v, t);
}
HRESULT ToText(const Field64& f, ZEMULONG64 v, ZEMUnicodeString& t)
{
  return ZEMQUVBitFieldGetStringFromValue_ZEMULONG64(f.valueToName, v, t);
}
HRESULT FromName(const Field32& f, const ZEMUnicodeString& t, unsigned int& v)
{
  return ZEMQUVBitFieldGetValueFromSingleString_ZEMUINT32(f.nameToValue, t, v);
}
HRESULT FromName(const Field64& f, const ZEMUnicodeString& t, ZEMULONG64& v)
{
  return ZEMQUVBitFieldGetValueFromSingleString_ZEMULONG64(f.nameToValue, t, v);
}
bool Valid(unsigned int all, unsigned int v)
{
  return ZEMQUVBitFieldCheckValid_ZEMUINT32(all, v) != 0;
}
bool Valid(ZEMULONG64 all, ZEMULONG64 v)
{
  return ZEMQUVBitFieldCheckValid_ZEMULONG64(all, v) != 0;
}

template <class U, class F> void CheckText(const F& i_field, const ZEMUnicodeString& i_text)
{
  U value = static_cast<U>(0x5A5A5A5A);
  const HRESULT rc = FromText(i_field, i_text, value);
  if (rc != S_OK) {
    if (rc != E_FAIL) Mismatch("reader result", i_text);
    if (value != 0) Mismatch("partial value after a failure", i_text);
  } else {
    if (!Valid(i_field.all, value)) Mismatch("unknown bits accepted", i_text);
    ZEMUnicodeString written;
    if (ToText(i_field, value, written) != S_OK) Mismatch("accepted value not writable", i_text);
    U back = 0;
    if (FromText(i_field, written, back) != S_OK || back != value) Mismatch("written text reads differently", i_text);
    ZEMUnicodeString again;
    if (ToText(i_field, back, again) != S_OK || again != written) Mismatch("text form not canonical", i_text);
  }

  // A single name never splits at "|".
  U single = static_cast<U>(0x5A5A5A5A);
  if (FromName(i_field, i_text, single) == S_OK) {
    if (i_text.SearchChar(u'|') >= 0 || single == 0) Mismatch("single name", i_text);
  } else if (single != 0) {
    Mismatch("single name failure value", i_text);
  }
}

// A value written whole reads back; one written in part reads back to its
// named bits.
template <class U, class F> void CheckValue(const F& i_field, U i_value)
{
  ZEMUnicodeString text;
  const HRESULT rc = ToText(i_field, i_value, text);
  const bool whole = Valid(i_field.named, i_value);
  if ((rc == S_OK) != whole) Mismatch("writer result", text);
  U back = 0;
  if (FromText(i_field, text, back) != S_OK || back != (i_value & i_field.named)) Mismatch("value round trip", text);
}

void CheckAll(const ZEMUnicodeString& i_text)
{
  CheckText<unsigned int>(Fields32(), i_text);
  CheckText<ZEMULONG64>(Fields64(), i_text);
  ZEMQUVBitFieldAssertStringInput(i_text, ZEMUnicodeString("FuzzFlags"), ZEMUnicodeString("fuzzing"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* i_data, size_t i_size)
{
  static const bool s_quiet = (ZEMQUVSetCheckHandler(&IgnoreReport), true);
  (void)s_quiet;
  if (i_size > 8192) return 0;

  CheckAll(ZEMUnicodeString::BuildFromUTF8(std::string_view(reinterpret_cast<const char*>(i_data), i_size)));

  std::u16string units;
  for (size_t i = 0; i + 1 < i_size; i += 2)
    units += static_cast<char16_t>(i_data[i] | (i_data[i + 1] << 8));
  CheckAll(ZEMUnicodeString(units));

  ZEMULONG64 raw = 0;
  if (i_size) std::memcpy(&raw, i_data, i_size < sizeof raw ? i_size : sizeof raw);
  CheckValue<unsigned int>(Fields32(), static_cast<unsigned int>(raw));
  CheckValue<ZEMULONG64>(Fields64(), raw);
  ZEMQUVBitFieldAssertValueInput_ZEMULONG64(raw, ZEMUnicodeString("FuzzFlags"), ZEMUnicodeString("fuzzing"));
  return 0;
}
