// The arguments of "PropertiesChanged": a private copy of the changed names
// and values, read in one fixed order.
#include <gtest/gtest.h>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"
#include "ZEMQUVTestSupport.h"

namespace {
typedef ZEMQUVPropertiesChangedEventArgs Args;
ZEMInterfaceVar<Args> Make(const Args::PropertiesMap& i_map)
{
  return ZEMInterfaceVar<Args>::Adopt(new Args(ZEMQUVIntrospectableAdapter::PropertiesChanged(), i_map));
}
} // namespace

TEST_F(ZEMQUVReportTest, PropertiesChangedArguments)
{
  Args::PropertiesMap empty;
  auto none = Make(empty);
  ZEMUnicodeString name("untouched");
  ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(5);
  EXPECT_EQ(none->GetPropertiesModifiedCount(), 0);
  EXPECT_EQ(none->GetModifiedProperty(name, value), 0);
  EXPECT_EQ(name, ZEMUnicodeString("untouched"));
  EXPECT_FALSE(none->IsPropertyModified("A"));
  EXPECT_STREQ(none->IsA(), "ZEMQUVPropertiesChangedEventArgs");
  EXPECT_TRUE(none->IsAKindOf("ZEMQUVEventArgs"));

  Args::PropertiesMap two;
  two.Set("A", ZEMBoxingOfint::Box(1));
  two.Set("B", ZEMBaseUnknown_var()); // a name with a null value
  auto args = Make(two);
  two.Set("C", ZEMBoxingOfint::Box(3)); // the arguments keep their own copy
  EXPECT_EQ(args->GetPropertiesModifiedCount(), 2);
  EXPECT_TRUE(args->IsPropertyModified("B"));
  EXPECT_TRUE(args->GetPropertyValue("B").IsNull());
  EXPECT_FALSE(args->IsPropertyModified("C"));
  // Several entries: 0, but the first name of the order is written.
  ZEMQUVArray<ZEMUnicodeString> names;
  names.Append("kept");
  args->GetModifiedProperties(names);
  ASSERT_EQ(names.GetLength(), 3);
  EXPECT_EQ(names[0], ZEMUnicodeString("kept"));
  EXPECT_EQ(args->GetModifiedProperty(name, value), 0);
  EXPECT_EQ(name, names[1]);
  for (int i = 0; i < 2; ++i) {
    ZEMUnicodeString n;
    ZEMBaseUnknown_var v;
    EXPECT_EQ(args->GetModifiedProperty(n, v, i), 1);
    EXPECT_EQ(n, names[i + 1]);
    EXPECT_EQ(v.get(), args->GetPropertyValue(n).get());
  }
  EXPECT_EQ(reports.Count(), 0u);
  name = "untouched";
  EXPECT_EQ(args->GetModifiedProperty(name, value, -1), 0);
  EXPECT_EQ(args->GetModifiedProperty(name, value, 2), 0);
  EXPECT_EQ(name, ZEMUnicodeString("untouched"));
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_index >= 0|", "i_index < propertiesList.GetLength()|"}));
}
