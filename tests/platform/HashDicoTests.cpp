// The string-keyed dictionary answers the same whether it compares its few
// names in turn or hashes them: every size across the switch between the two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMHashDico.h"

namespace {

// Names that tell a length-only or prefix-only comparison apart from a real one.
const std::vector<std::u16string> kNames = {u"Value", u"Valud", u"Val", u"ValueX", u"",
                                            u"W\u00e9rt", u"Width", u"Height", u"x"};

// Names go in by order of kNames, so at each size the first names must be found and the rest must
// not. With size 2, only "Value" and "Valud" answer an address and the other seven names give
// null.
TEST(HashDico, LocateFindsExactlyTheInsertedNamesAtEverySize)
{
  for (std::size_t size = 0; size <= kNames.size(); ++size) {
    ZEMHashDico dico;
    std::vector<int> values(kNames.size());
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(dico.Insert(ZEMUnicodeString(kNames[i]), &values[i]), 1);
    ASSERT_EQ(dico.Size(), static_cast<int>(size));
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      void* expected = i < size ? &values[i] : nullptr;
      EXPECT_EQ(dico.Locate(ZEMUnicodeString(kNames[i])), expected) << "size " << size << ", name " << i;
    }
    // "Values" has the length of "ValueX" and differs in its last letter; "value" differs from
    // "Value" in case alone. Neither is ever inserted.
    EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"Values")), nullptr);
    EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"value")), nullptr);
  }
}

TEST(HashDico, LocateAfterRemovalAndAcrossGrowth)
{
  ZEMHashDico dico;
  int a = 0, b = 0, c = 0;
  dico.Insert(ZEMUnicodeString(u"A"), &a);
  dico.Insert(ZEMUnicodeString(u"B"), &b);
  EXPECT_EQ(dico.Remove(ZEMUnicodeString(u"A")), &a);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"A")), nullptr);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"B")), &b);
  // Sized once, so the addresses handed to the dictionary stay valid.
  std::vector<int> many(40);
  for (std::size_t i = 0; i < many.size(); ++i)
    dico.Insert(ZEMUnicodeString(u"n" + std::u16string(i + 1, u'x')), &many[i]);
  // "A" returns with another value, so an entry left from before its removal would show as &a.
  dico.Insert(ZEMUnicodeString(u"A"), &c);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"A")), &c);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"nxxx")), &many[2]);
  // The loop stops at index 37. Entries 38 and 39 remain, with "B" and the second "A": four in
  // all.
  for (std::size_t i = 0; i + 2 < many.size(); ++i) dico.Remove(ZEMUnicodeString(u"n" + std::u16string(i + 1, u'x')));
  EXPECT_EQ(dico.Size(), 4);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"B")), &b);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"n" + std::u16string(40, u'x'))), &many[39]);
  EXPECT_EQ(dico.Locate(ZEMUnicodeString(u"nx")), nullptr);
}

} // namespace
