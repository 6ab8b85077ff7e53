// Bit-field text conversion: value to "A|B|C" and back over caller-owned name
// tables, single lookups, the validity check and the reports of bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZEMQUVBitField.h"
#include "ZEMQUVTestSupport.h"

namespace {

// A 32-bit field with flags A = 1, B = 2, C = 8 and "Grün" = 16 (bit 2 has
// no name); the name table also knows the combined flag AB = 3.
class BitField32 : public ZEMQUVReportTest
{
protected:
  // The fixture is built anew for each test, so a test may change the tables, as the one with the
  // empty flag name does, without affecting the others.
  void SetUp() override
  {
    const struct
    {
      unsigned int value;
      const char* name;
    } flags[] = {{1, "A"}, {2, "B"}, {8, "C"}, {16, "Gr\xC3\xBCn"}};
    // Both tables are filled from the same rows, so any single flag that can be written can also
    // be read back.
    for (const auto& f : flags) {
      valueToName.Set(f.value, ZEMUnicodeString(f.name));
      nameToValue.Set(ZEMUnicodeString(f.name), f.value);
    }
    // Known to the reading direction only: "AB|C" reads as 11, but 11 is written as "A|B|C".
    nameToValue.Set(ZEMUnicodeString("AB"), 3u);
  }

  ZEMQUVBitFieldValueToName_ZEMUINT32 valueToName;
  ZEMQUVBitFieldNameToValue_ZEMUINT32 nameToValue;
  // The mask is 27. It leaves out bit 2, so the validity check refuses 4 and any value containing
  // it.
  static constexpr unsigned int kAllFlags = 1 | 2 | 8 | 16;
};

// A 64-bit field with flags at bits 0, 32 and 63.
class BitField64 : public ZEMQUVReportTest
{
protected:
  void SetUp() override
  {
    const struct
    {
      ZEMULONG64 value;
      const char* name;
    } flags[] = {{kLow, "Low"}, {kMid, "Mid"}, {kTop, "Top"}};
    for (const auto& f : flags) {
      valueToName.Set(f.value, ZEMUnicodeString(f.name));
      nameToValue.Set(ZEMUnicodeString(f.name), f.value);
    }
  }

  // Bits 32 and 63 are lost if a conversion passes through 32 bits, and bit 63 is also the sign
  // bit of a signed 64-bit integer.
  static constexpr ZEMULONG64 kLow = 1;
  // The cast comes before the shift because shifting a 32-bit int by 32 is undefined.
  static constexpr ZEMULONG64 kMid = ZEMULONG64(1) << 32;
  static constexpr ZEMULONG64 kTop = ZEMULONG64(1) << 63;
  ZEMQUVBitFieldValueToName_ZEMULONG64 valueToName;
  ZEMQUVBitFieldNameToValue_ZEMULONG64 nameToValue;
};

struct ValueToTextCase
{
  unsigned int value;
  HRESULT rc;
  const char* text;
};

TEST_F(BitField32, ValueToTextListsNamedBitsLowestFirst)
{
  // For example 13 is 8 + 4 + 1: C and A have names and 4 has none, so the text is "A|C" and the
  // result E_FAIL. Zero has no bits to name and succeeds with an empty text.
  const ValueToTextCase cases[] = {
      {0, S_OK, ""},
      {1, S_OK, "A"},
      {8, S_OK, "C"},
      {9, S_OK, "A|C"},
      {11, S_OK, "A|B|C"},
      {27, S_OK, "A|B|C|Gr\xC3\xBCn"},
      // Bits without a name cannot be written: the text keeps the named
      // ones and the result says it is not the whole value.
      {4, E_FAIL, ""},
      {13, E_FAIL, "A|C"},
      {0x80000001u, E_FAIL, "A"},
      {0xFFFFFFFFu, E_FAIL, "A|B|C|Gr\xC3\xBCn"},
  };
  for (const ValueToTextCase& c : cases) {
    SCOPED_TRACE(c.value);
    // The earlier content shows that the text is replaced in all these cases, including zero and
    // the failures.
    ZEMUnicodeString text("previous");
    EXPECT_EQ(ZEMQUVBitFieldGetStringFromValue_ZEMUINT32(valueToName, c.value, text), c.rc);
    EXPECT_EQ(text.ConvertToUTF8(), c.text);
  }
  // The conversions signal bad input through their result alone; reports come from the separate
  // Assert functions tested at the end.
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(BitField32, ValueWithAnEmptyFlagNameIsNotWritable)
{
  // "A||C" would read back as an error: a flag named "" makes the text
  // partial instead.
  valueToName.Set(2u, ZEMUnicodeString(""));
  ZEMUnicodeString text;
  // 11 is A, B and C. Set has replaced the name of 2 with "", so that bit is left out together
  // with its separator and counts as unnamed.
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromValue_ZEMUINT32(valueToName, 11, text), E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "A|C");
}

struct TextToValueCase
{
  std::string text;
  HRESULT rc;
  unsigned int value;
};

TEST_F(BitField32, TextToValueOrsTheNamedFlags)
{
  // Flags are combined with OR, not added: "A|A" stays 1, and "AB|C" is 3 | 8 = 11. The order of
  // the names does not matter.
  const TextToValueCase cases[] = {
      {"", S_OK, 0},
      {"A", S_OK, 1},
      {"C|A", S_OK, 9},
      {"A|B|C", S_OK, 11},
      {"A|A", S_OK, 1},
      {"AB|C", S_OK, 11},
      {"Gr\xC3\xBCn|A", S_OK, 17},
  };
  for (const TextToValueCase& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    // A start value that no case expects, so a call that leaves the output unwritten is noticed,
    // also where the answer is 0.
    unsigned int value = 0xDEAD;
    EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMUINT32(nameToValue, ZEMUnicodeString(c.text.c_str()), value), c.rc);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(BitField32, BadTextFailsWithValueZero)
{
  // Many of these texts contain valid names next to the bad piece. The value must still be 0, so
  // flags already gathered may not leak out on failure.
  const std::string bad[] = {// empty pieces
                             "|", "||", "|A", "A|", "A||B", "A|B|", "A|||B",
                             // names the table does not hold, pieces are not trimmed, case counts
                             "X", "A|X", "X|A", " A", "A |B", "A| B", "a", "A,B", "A B",
                             // numbers are no names, however large
                             "1", "0", "4294967296", "99999999999999999999999999999999",
                             // other characters
                             "Gru\xCC\x88n", "\xC3\xBC", "\xFF\xFE", std::string("A\0B", 3), "A\tB",
                             // a long text with one bad piece at the end
                             [] {
                               std::string s;
                               for (int i = 0; i < 20000; ++i)
                                 s += "A|";
                               return s + "Z";
                             }()};
  for (const std::string& text : bad) {
    // Cut to 40 bytes because the longest text has 40001 characters.
    SCOPED_TRACE("'" + text.substr(0, 40) + "'");
    unsigned int value = 0xDEAD;
    // Passed as a std::string, so the zero character in "A\0B" is part of the input. Through
    // c_str() the text would end there and read as the valid name "A".
    EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMUINT32(nameToValue, ZEMUnicodeString::BuildFromUTF8(text), value),
              E_FAIL);
    EXPECT_EQ(value, 0u);
  }

  // Lone surrogates (text that never came from UTF-8).
  const ZEMUnicodeChar lone[] = {u'A', u'|', 0xD800, 0};
  unsigned int value = 0xDEAD;
  EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMUINT32(nameToValue, ZEMUnicodeString(lone), value), E_FAIL);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(BitField32, LongTextOfKnownNamesReads)
{
  // One C and 20000 times A give 8 | 1 = 9: the length and the repeats change nothing.
  std::string text = "C";
  for (int i = 0; i < 20000; ++i)
    text += "|A";
  unsigned int value = 0;
  EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMUINT32(nameToValue, ZEMUnicodeString(text.c_str()), value), S_OK);
  EXPECT_EQ(value, 9u);
}

TEST_F(BitField32, EveryValidValueReadsBackFromItsText)
{
  // Values 0 to 63 cover the four named bits and two unnamed ones, 2 and 5. Sixteen values are
  // valid and make the round trip; the other 48 must fail to be written.
  for (unsigned int value = 0; value < 64; ++value) {
    SCOPED_TRACE(value);
    ZEMUnicodeString text;
    const HRESULT written = ZEMQUVBitFieldGetStringFromValue_ZEMUINT32(valueToName, value, text);
    // Ties the two functions together: a value outside the mask, such as 4 or 32, must be refused
    // by the writer too.
    if (!ZEMQUVBitFieldCheckValid_ZEMUINT32(kAllFlags, value)) {
      EXPECT_EQ(written, E_FAIL);
      continue;
    }
    // An ASSERT, because reading back a partial text would only produce a misleading second
    // failure.
    ASSERT_EQ(written, S_OK);
    unsigned int back = 0xDEAD;
    EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMUINT32(nameToValue, text, back), S_OK);
    EXPECT_EQ(back, value);
  }
}

TEST_F(BitField32, SingleLookups)
{
  // A failed single lookup leaves the name as it was, unlike the full conversion, which replaces
  // its text even when it fails.
  ZEMUnicodeString name("kept");
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromSingleValue_ZEMUINT32(valueToName, 8, name), S_OK);
  EXPECT_EQ(name.ConvertToUTF8(), "C");
  name = ZEMUnicodeString("kept");
  // Not a single flag of the table (even though A|B would name it).
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromSingleValue_ZEMUINT32(valueToName, 3, name), E_FAIL);
  EXPECT_EQ(name.ConvertToUTF8(), "kept");
  // Zero is no flag of the table, so the single lookup fails, although the full conversion writes
  // it as an empty text.
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromSingleValue_ZEMUINT32(valueToName, 0, name), E_FAIL);
  EXPECT_EQ(name.ConvertToUTF8(), "kept");

  // The name is looked up whole: "AB" is an entry, while "A|B" is not split and fails. The empty
  // text fails here too, though the full reader takes it as 0. On failure the value is set to 0.
  const struct
  {
    const char* name;
    HRESULT rc;
    unsigned int value;
  } cases[] = {{"AB", S_OK, 3}, {"C", S_OK, 8}, {"A|B", E_FAIL, 0}, {"", E_FAIL, 0}, {"X", E_FAIL, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unsigned int value = 0xDEAD;
    EXPECT_EQ(ZEMQUVBitFieldGetValueFromSingleString_ZEMUINT32(nameToValue, ZEMUnicodeString(c.name), value), c.rc);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(reports.Count(), 0u);
}

TEST(ZEMQUVBitFieldCheckValid, EveryBitMustBeAFlag)
{
  // A value is valid when it has no bit outside the mask. With mask 11 (8 + 2 + 1), 10 passes and
  // 4 does not; 0 passes with any mask, even an empty one.
  const struct
  {
    unsigned int all, value;
    unsigned char valid;
  } cases32[] = {{11, 4, 0}, {11, 10, 1}, {11, 11, 1}, {11, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0xFFFFFFFFu, 0x80000000u, 1}};
  for (const auto& c : cases32)
    EXPECT_EQ(ZEMQUVBitFieldCheckValid_ZEMUINT32(c.all, c.value), c.valid) << c.all << " " << c.value;

  const ZEMULONG64 top = ZEMULONG64(1) << 63;
  // The rows put the stray bit above the mask as well as below it. The last one has all low 32
  // bits allowed and only bit 32 set, which a comparison cut to 32 bits would accept.
  const struct
  {
    ZEMULONG64 all, value;
    unsigned char valid;
  } cases64[] = {{top | 1, top, 1},
                 {1, top, 0},
                 {top, top | 1, 0},
                 {~ZEMULONG64(0), ~ZEMULONG64(0), 1},
                 {0xFFFFFFFFu, ZEMULONG64(1) << 32, 0}};
  for (const auto& c : cases64)
    EXPECT_EQ(ZEMQUVBitFieldCheckValid_ZEMULONG64(c.all, c.value), c.valid) << c.all << " " << c.value;
}

TEST_F(BitField64, HighBitsConvertBothWays)
{
  ZEMUnicodeString text;
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromValue_ZEMULONG64(valueToName, kTop | kMid | kLow, text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "Low|Mid|Top");
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromValue_ZEMULONG64(valueToName, kTop, text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "Top");
  // Bit 1 has no name.
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromValue_ZEMULONG64(valueToName, kTop | 2, text), E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "Top");

  ZEMULONG64 value = 0;
  EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMULONG64(nameToValue, ZEMUnicodeString("Top|Low"), value), S_OK);
  EXPECT_EQ(value, kTop | kLow);
  EXPECT_EQ(ZEMQUVBitFieldGetValueFromString_ZEMULONG64(nameToValue, ZEMUnicodeString("Top||Low"), value), E_FAIL);
  EXPECT_EQ(value, 0u);
  // The failure before has already left 0, so another start value is needed to see this call reset
  // it.
  value = 7;
  EXPECT_EQ(
      ZEMQUVBitFieldGetValueFromString_ZEMULONG64(nameToValue, ZEMUnicodeString("Top|9223372036854775808"), value),
      E_FAIL);
  EXPECT_EQ(value, 0u);

  ZEMUnicodeString name("kept");
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromSingleValue_ZEMULONG64(valueToName, kMid, name), S_OK);
  EXPECT_EQ(name.ConvertToUTF8(), "Mid");
  // Bit 31 lies just below Mid and has no name. The lookup fails and the name from the previous
  // call stays.
  EXPECT_EQ(ZEMQUVBitFieldGetStringFromSingleValue_ZEMULONG64(valueToName, kMid >> 1, name), E_FAIL);
  EXPECT_EQ(name.ConvertToUTF8(), "Mid");
  EXPECT_EQ(ZEMQUVBitFieldGetValueFromSingleString_ZEMULONG64(nameToValue, ZEMUnicodeString("Top"), value), S_OK);
  EXPECT_EQ(value, kTop);
  // Differs from the entry only in case. The value still holds Top from the call before and must
  // drop to 0.
  EXPECT_EQ(ZEMQUVBitFieldGetValueFromSingleString_ZEMULONG64(nameToValue, ZEMUnicodeString("top"), value), E_FAIL);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(reports.Count(), 0u);
}

class BitFieldReports : public ZEMQUVReportTest
{
};

TEST_F(BitFieldReports, NameTheInputContextAndField)
{
  // The calls take the field before the context, while the message prints the context first;
  // swapping the two would show in the expected texts.
  const ZEMUnicodeString field("TestFlags");
  const ZEMUnicodeString context("property Style");
  ZEMQUVBitFieldAssertStringInput(ZEMUnicodeString("A||B"), field, context);
  // The "%s" must come out literally, which shows that the input is not used as a format string.
  ZEMQUVBitFieldAssertStringInput(ZEMUnicodeString("Gr\xC3\xBCn 100%s"), field, context);
  // An empty text is reported like any other, although the reader accepts it as 0: the function
  // does not judge its input.
  ZEMQUVBitFieldAssertStringInput(ZEMUnicodeString(""), field, context);
  ZEMQUVBitFieldAssertValueInput_ZEMUINT32(4294967295u, field, context);
  // Must print as a positive number; treated as signed, bit 63 would give a minus sign.
  ZEMQUVBitFieldAssertValueInput_ZEMULONG64(ZEMULONG64(1) << 63, field, context);
  ZEMQUVBitFieldAssertValueInput_ZEMULONG64(~ZEMULONG64(0), field, ZEMUnicodeString("the setter"));

  const std::vector<std::string> expected = {
      "BitField Error|The string 'A||B' is not a valid input for property Style of BitField TestFlags",
      "BitField Error|The string 'Gr\xC3\xBCn 100%s' is not a valid input for property Style of BitField TestFlags",
      "BitField Error|The string '' is not a valid input for property Style of BitField TestFlags",
      "BitField Error|The number '4294967295' is not a valid input for property Style of BitField TestFlags",
      "BitField Error|The number '9223372036854775808' is not a valid input for property Style of BitField "
      "TestFlags",
      "BitField Error|The number '18446744073709551615' is not a valid input for the setter of BitField TestFlags",
  };
  // One report per call, in call order, so the whole list is compared at once.
  EXPECT_EQ(reports.Texts(), expected);
  for (const ZEMQUVCapturedReport& r : reports.Reports())
    EXPECT_EQ(r.kind, ZEMQUVCheckKind::Failure);
}

} // namespace
