// Property bags: copy-on-write sharing, value ownership, reports, equality
// and their box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZEMBoxingOfZEMQUVProperties.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVTestSupport.h"

namespace {

// A component that is not a boxed value.
class PlainComponent : public ZEMBaseUnknown
{
};

// Each call makes a new box, so two calls with the same text give values that are equal but are
// not the same component.
ZEMBaseUnknown_var Str(const char* i_text)
{
  return ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString(i_text));
}

std::vector<std::string> Names(const ZEMQUVProperties& i_bag)
{
  ZEMQUVArray<ZEMUnicodeString> names;
  i_bag.GetPropertiesList(names);
  std::vector<std::string> out;
  for (int i = 0; i < names.GetLength(); ++i)
    out.push_back(names[i].ConvertToUTF8());
  // The bag promises no order for its names, so they are sorted to make the comparisons stable.
  std::sort(out.begin(), out.end());
  return out;
}

class PropertiesTest : public ZEMQUVReportTest
{
};

TEST_F(PropertiesTest, CopiesShareOneBodyUntilOneIsModified)
{
  ZEMQUVProperties first;
  first.SetProperty("a", Str("1"));
  ZEMQUVProperties copy(first);
  ZEMQUVProperties assigned;
  assigned = first;
  EXPECT_TRUE(copy.SharesDataWith(first));
  EXPECT_TRUE(assigned.SharesDataWith(first));

  // The first change to a shared body gives copy a body of its own. The other two bags keep
  // sharing the old one and do not see "b".
  copy.SetProperty("b", Str("2"));
  EXPECT_FALSE(copy.SharesDataWith(first));
  EXPECT_TRUE(assigned.SharesDataWith(first));
  EXPECT_EQ((std::vector<std::string>{"a"}), Names(first));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), Names(copy));
  EXPECT_TRUE(copy.GetProperty("a") == first.GetProperty("a")); // values are shared, not copied

  assigned = assigned; // self-assignment keeps everything
  assigned = first;    // same body: nothing happens
  EXPECT_TRUE(assigned.SharesDataWith(first));
  // Assignment swaps bodies instead of merging: assigned leaves the body of first and joins that
  // of copy.
  assigned = copy;
  EXPECT_TRUE(assigned.SharesDataWith(copy));
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(PropertiesTest, RemoveOnlyUnsharesWhenSomethingIsRemoved)
{
  ZEMQUVProperties first;
  first.SetProperty("a", Str("1"));
  ZEMQUVProperties copy(first);
  // The name is looked up before the body is cloned, so a removal that finds nothing answers 0 and
  // costs no copy.
  EXPECT_EQ(0, copy.RemoveProperty("absent"));
  EXPECT_TRUE(copy.SharesDataWith(first));
  EXPECT_EQ(1, copy.RemoveProperty("a"));
  EXPECT_FALSE(copy.SharesDataWith(first));
  EXPECT_TRUE(copy.GetProperty("a").IsNull());
  EXPECT_FALSE(first.GetProperty("a").IsNull());
  EXPECT_EQ(0, copy.RemoveProperty("a"));
  EXPECT_TRUE(Names(copy).empty()); // the last name removed leaves an empty bag
}

TEST_F(PropertiesTest, ANullValueIsReportedAndNotStored)
{
  ZEMQUVProperties first;
  first.SetProperty("a", Str("1"));
  ZEMQUVProperties copy(first);
  // The null value is refused only after the body was unshared. The contents stay the same, but
  // the bags no longer share, so SharesDataWith must not be taken as a test for equal contents.
  copy.SetProperty("b", ZEMBaseUnknown_var());
  EXPECT_EQ((std::vector<std::string>{"pNewValue|"}), reports.Texts());
  EXPECT_EQ(ZEMQUVCheckKind::Pointer, reports.Reports()[0].kind);
  EXPECT_FALSE(copy.SharesDataWith(first)); // unshared all the same
  EXPECT_EQ((std::vector<std::string>{"a"}), Names(copy));
}

TEST_F(PropertiesTest, TheBagOwnsOneReferencePerStoredValue)
{
  ZEMBaseUnknown_var v1 = Str("one"), v2 = Str("two");
  // Taken as measured, so that the test depends only on the changes in the count and not on how
  // many references a new box starts with.
  const int base = v1->GetRefCount();
  {
    ZEMQUVProperties bag;
    bag.SetProperty("x", v1);
    EXPECT_EQ(base + 1, v1->GetRefCount());
    ZEMQUVProperties copy(bag);
    // The bags shared one body with one reference on v1. Cloning adds a second, base + 2, and
    // replacing "x" in bag then releases one of them, leaving that of copy.
    copy.SetProperty("y", v2); // the clone takes its own reference on v1
    EXPECT_EQ(base + 2, v1->GetRefCount());
    bag.SetProperty("x", v2); // replacing releases the old value
    EXPECT_EQ(base + 1, v1->GetRefCount());
    EXPECT_EQ((std::vector<std::string>{"x"}), Names(bag));
    EXPECT_TRUE(bag.GetProperty("x") == v2);
  }
  EXPECT_EQ(base, v1->GetRefCount());
  EXPECT_EQ(base, v2->GetRefCount());
}

TEST_F(PropertiesTest, AnEmptyNameIsReportedYetStored)
{
  ZEMQUVProperties bag;
  // Storing and reading each check the name, hence the two identical reports, but neither call
  // stops there: the value is stored and found again.
  bag.SetProperty("", Str("v"));
  EXPECT_FALSE(bag.GetProperty("").IsNull());
  EXPECT_EQ((std::vector<std::string>{"i_name.GetLengthInChar() >= 1|", "i_name.GetLengthInChar() >= 1|"}),
            reports.Texts());
  EXPECT_EQ(ZEMQUVCheckKind::True, reports.Reports()[0].kind);
}

TEST_F(PropertiesTest, GetPropertiesListAppends)
{
  ZEMQUVProperties bag;
  bag.SetProperty("p", Str("1"));
  bag.SetProperty("q", Str("2"));
  ZEMQUVArray<ZEMUnicodeString> names;
  // An entry already in the list shows that the bag's names are added behind it and that the list
  // is not cleared first.
  names.Append("existing");
  bag.GetPropertiesList(names);
  ASSERT_EQ(3, names.GetLength());
  EXPECT_TRUE(names[0] == ZEMUnicodeString("existing"));
  EXPECT_TRUE((names[1] == ZEMUnicodeString("p") && names[2] == ZEMUnicodeString("q")) ||
              (names[1] == ZEMUnicodeString("q") && names[2] == ZEMUnicodeString("p")));
}

TEST_F(PropertiesTest, EqualityByNamesAndValues)
{
  ZEMQUVProperties a, b;
  EXPECT_TRUE(a == b); // both empty
  a.SetProperty("x", ZEMBoxingOfint::Box(7));
  a.SetProperty("y", Str("s"));
  b.SetProperty("y", Str("s")); // another box, an equal value, another order
  b.SetProperty("x", ZEMBoxingOfint::Box(7));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);

  ZEMQUVProperties extra(b);
  // The extra bag contains all that a has and one name more, so checking only that the names of a
  // are present would wrongly call them equal.
  extra.SetProperty("z", Str("s"));
  EXPECT_FALSE(a == extra);
  ZEMQUVProperties other(b);
  other.SetProperty("x", ZEMBoxingOfdouble::Box(7.0)); // same number, another type
  EXPECT_FALSE(a == other);
  // Same number of entries and the same values, but "w" in place of "y": the names have to match
  // too.
  ZEMQUVProperties renamed;
  renamed.SetProperty("x", ZEMBoxingOfint::Box(7));
  renamed.SetProperty("w", Str("s"));
  EXPECT_FALSE(a == renamed);
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(PropertiesTest, PlainComponentsCompareByIdentity)
{
  // These components are not boxed values, so there is no content to compare. Bags a and b are
  // equal because both hold c1 itself; c2 is of the same class but another object.
  ZEMBaseUnknown_var c1 = ZEMBaseUnknown_var::Adopt(new PlainComponent);
  ZEMBaseUnknown_var c2 = ZEMBaseUnknown_var::Adopt(new PlainComponent);
  ZEMQUVProperties a, b, c;
  a.SetProperty("c", c1);
  b.SetProperty("c", c1);
  c.SetProperty("c", c2);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
}

TEST_F(PropertiesTest, TheBoxOfABag)
{
  ZEMQUVProperties bag;
  bag.SetProperty("k", ZEMBoxingOfint::Box(3));
  ZEMBaseUnknown_var box = ZEMBoxingOfZEMQUVProperties::Box(bag);
  ZEMIQUVValues_var values(box);
  // The box must answer the values interface; the assertion stops the test before a null pointer
  // is used.
  ASSERT_TRUE(values);
  EXPECT_STREQ("ZEMQUVProperties", values->GetType());

  ZEMQUVProperties out;
  ASSERT_EQ(S_OK, ZEMBoxingOfZEMQUVProperties::Unbox(box, out));
  EXPECT_TRUE(out.SharesDataWith(bag)); // the box holds a cheap copy
  EXPECT_EQ(E_FAIL, ZEMBoxingOfZEMQUVProperties::Unbox(ZEMBoxingOfint::Box(3), out));

  // A box never changes: a later change of the bag unshares it from the box.
  bag.SetProperty("k", ZEMBoxingOfint::Box(4));
  ZEMQUVProperties boxed;
  ZEMBoxingOfZEMQUVProperties::Unbox(box, boxed);
  // Starts at a value other than the expected 3, so that a failed Unbox, whose result is not
  // checked here, still shows in the comparison.
  int k = 0;
  ZEMBoxingOfint::Unbox(boxed.GetProperty("k"), k);
  EXPECT_EQ(3, k);

  ZEMQUVProperties same;
  same.SetProperty("k", ZEMBoxingOfint::Box(3));
  // Equals compares the contents of the boxed bags: same holds an equal 3 in another box, while
  // bag holds 4 by now. A plain boxed 3 is no bag and is unequal without a report.
  EXPECT_TRUE(values->Equals(ZEMBoxingOfZEMQUVProperties::Box(same)));
  EXPECT_FALSE(values->Equals(ZEMBoxingOfZEMQUVProperties::Box(bag)));
  EXPECT_FALSE(values->Equals(ZEMBoxingOfint::Box(3)));
  EXPECT_EQ(0u, reports.Count());
}

} // namespace
