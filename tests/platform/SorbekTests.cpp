// Strings and the simple hash table.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "ZEMString.h"
#include "ZEMSysSimpleHashTable.h"
#include "ZEMUnicodeString.h"

// Checks the edge behaviour of the string classes and of a hash table that works on
// caller-supplied pointers. The string tests cover null text, conversion between UTF-8 and UTF-16,
// searching and number parsing. The table tests supply their own hash and equality functions, and
// the elements stay in the test's storage, which must outlive their use by the table.
TEST(Strings, NullTextIsEmpty)
{
  ZEMUnicodeString u(static_cast<const char*>(nullptr));
  ZEMString s(static_cast<const char*>(nullptr));
  EXPECT_TRUE(u.IsNull());
  EXPECT_EQ(u.GetLengthInChar(), 0);
  EXPECT_TRUE(s.IsNull());
  EXPECT_STREQ(s.CastToCharPtr(), "");
}

TEST(Strings, UnicodeHoldsUtf16UnitsAndRoundTripsUtf8)
{
  // e-acute (2 bytes), euro sign (3 bytes), G clef (4 bytes: a surrogate pair).
  const char* text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";
  ZEMUnicodeString u(text);
  // Counts UTF-16 units, not characters: one each for the first three and two for the clef.
  // U+1D11E less 0x10000 is 0xD11E, whose upper and lower ten bits give 0xD834 and 0xDD1E.
  EXPECT_EQ(u.GetLengthInChar(), 5);
  EXPECT_EQ(u[1], 0x00E9);
  EXPECT_EQ(u[2], 0x20AC);
  EXPECT_EQ(u[3], 0xD834);
  EXPECT_EQ(u[4], 0xDD1E);
  EXPECT_EQ(u.ConvertToUTF8(), text);
}

TEST(Strings, InvalidUtf8BecomesReplacementCharacters)
{
  struct Case
  {
    const char* bytes;
    std::u16string units;
  } cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\xC3", u"a\uFFFD"},             // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // encoded surrogate
  };
  // A truncated sequence yields one replacement, while the overlong form and the encoded surrogate
  // yield one for each byte.
  for (const auto& c : cases) EXPECT_EQ(ZEMUnicodeString(c.bytes).Units(), c.units) << c.bytes;
  // A lone surrogate written out becomes U+FFFD.
  EXPECT_EQ(ZEMUnicodeString(std::u16string(1, 0xD800)).ConvertToUTF8(), "\xEF\xBF\xBD");
}

TEST(Strings, SearchReplaceAndNumbers)
{
  ZEMUnicodeString s("a.b.c");
  EXPECT_EQ(s.SearchSubString("."), 1);
  // Positions count from 0, and the result is relative to the whole string even when the search
  // starts at 2.
  EXPECT_EQ(s.SearchSubString(".", 2), 3);
  EXPECT_EQ(s.SearchSubString("x"), -1);
  // The request reaches past the five units and is cut at the end of the text.
  EXPECT_EQ(s.SubString(2, 10), ZEMUnicodeString("b.c"));
  EXPECT_EQ(s.SubString(9), ZEMUnicodeString());
  EXPECT_EQ(s.ReplaceAll(".", "::"), 2);
  EXPECT_EQ(s, ZEMUnicodeString("a::b::c"));
  EXPECT_EQ(s.ReplaceAll("", "x"), 0);

  ZEMUnicodeString n;
  n.BuildFromNum(2.5);
  EXPECT_EQ(n, ZEMUnicodeString("2.5"));
  int i = -1;
  EXPECT_EQ(ZEMUnicodeString(" 42 ").ConvertToNum(&i), 1);
  EXPECT_EQ(i, 42);
  EXPECT_EQ(ZEMUnicodeString("4x").ConvertToNum(&i), 0);
  // The value exceeds the range of a 32-bit int, so it is refused, and the check below shows i
  // still holding 42.
  EXPECT_EQ(ZEMUnicodeString("99999999999").ConvertToNum(&i), 0);
  EXPECT_EQ(i, 42);
}

namespace {
unsigned int HashInt(void* p) { return static_cast<unsigned int>(*static_cast<int*>(p) % 7); } // many collisions
int SameInt(void* a, void* b) { return *static_cast<int*>(a) == *static_cast<int*>(b); }
} // namespace

TEST(SimpleHashTable, InsertLocateRemoveKeepEveryElementReachable)
{
  // Random inserts and removals against a reference map, with a poor hash so
  // that probe chains and deletions interact.
  ZEMSysSimpleHashTable table(0, &HashInt, &SameInt);
  // Sized once and never grown, since the table holds addresses of these elements and a
  // reallocation would leave them dangling.
  std::vector<int> storage(2000);
  for (int i = 0; i < 2000; ++i) storage[i] = i;
  std::map<int, bool> present;
  std::mt19937 rng(5);
  for (int step = 0; step < 20000; ++step) {
    int k = static_cast<int>(rng() % 2000);
    if (rng() % 3) {
      void* stored = table.Insert(&storage[k]);
      // Each value has one address, so inserting a value already present answers the same pointer
      // as a first insert.
      EXPECT_EQ(stored, &storage[k]);
      present[k] = true;
    } else {
      void* removed = table.Remove(&storage[k]);
      // For a key not met before, present[k] creates an entry holding false, which matches a
      // removal that finds nothing.
      EXPECT_EQ(removed != nullptr, present[k]);
      present[k] = false;
    }
  }
  int expected = 0;
  for (auto& [k, in] : present) {
    expected += in;
    // A copy at another address, so Locate can succeed only through the hash and equality
    // functions.
    int probe = k;
    EXPECT_EQ(table.Locate(&probe) != nullptr, in) << k;
  }
  EXPECT_EQ(table.Size(), expected);
  // Every position holds one distinct element.
  std::map<void*, int> seen;
  for (int pos = 0; pos < table.Size(); ++pos) ++seen[table.Get(pos)];
  // A duplicate among the positions would make this count smaller than expected.
  EXPECT_EQ(static_cast<int>(seen.size()), expected);
  EXPECT_EQ(table.Get(table.Size()), nullptr);
}

TEST(SimpleHashTable, InsertOfAnEqualElementAnswersTheStoredOne)
{
  ZEMSysSimpleHashTable table(0, &HashInt, &SameInt);
  int a = 3, b = 3;
  EXPECT_EQ(table.Insert(&a), &a);
  // b equals a, so the table keeps a and answers its address; b is not stored.
  EXPECT_EQ(table.Insert(&b), &a);
  EXPECT_EQ(table.Size(), 1);
  EXPECT_EQ(table.Insert(nullptr), nullptr);
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Locate(&a), nullptr);
}
