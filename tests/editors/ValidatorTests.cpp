// The validator base and the data it decides on.
#include "EditorsTestSupport.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVValidator.h"

namespace {
typedef ZEMQUVValidator::ValidationData Data;
class Validator : public ZEMQUVReportTest
{
protected:
  // A new fixture object, and with it a new validator, is made for each test.
  ZEMInterfaceVar<ZEMQUVValidator> validator = ZEMInterfaceVar<ZEMQUVValidator>::Adopt(new ZEMQUVValidator());
  ZEMQUVValidator::OutputMessage message;
};
} // namespace

TEST_F(Validator, BaseAcceptsAndDataCarriesTheEdit)
{
  ZEMBaseUnknown_var item = MakeTestObject("TestWidget");
  Intro(item)->SetProperty("Width", ZEMBoxingOfint::Box(4));
  // The data takes the new value, the property name, the item, the column and the row, in that
  // order. Building it writes nothing: the item's "Width" stays 4 while the new value is 10.
  Data data(ZEMBoxingOfint::Box(10), "Width", Intro(item), 2, 7);
  EXPECT_TRUE(reports.Texts().empty());
  // The base class answers 1 here, and below also for an unknown property and a missing item.
  EXPECT_EQ(validator->Validate(data), 1);
  EXPECT_EQ(validator->ValidateAndRaiseMessage(data, message), 1);
  EXPECT_EQ(IntOf(data.GetNewValue()), 10);
  EXPECT_EQ(IntOf(data.GetOldValue()), 4);
  EXPECT_EQ(data.GetEditedProperty().ConvertToUTF8(), "Width");
  EXPECT_EQ(data.GetDataItem().get(), Intro(item).get());
  EXPECT_EQ(data.GetColumnNumber(), 2);
  EXPECT_EQ(data.GetRowNumber(), 7);
  // The old value is read at each call: it follows the item.
  Intro(item)->SetProperty("Width", ZEMBoxingOfint::Box(5));
  EXPECT_EQ(IntOf(data.GetOldValue()), 5);
  EXPECT_STREQ(validator->IsA(), "ZEMQUVValidator");
  EXPECT_TRUE(validator->IsAKindOf("ZEMBaseUnknown"));
}

TEST_F(Validator, UnknownPropertyIsReportedButTheDataStillAnswers)
{
  ZEMBaseUnknown_var item = MakeTestObject("TestWidget");
  Data data(ZEMBoxingOfint::Box(1), "Nope", Intro(item), 0, 0);
  // The name is checked while the data is built, before a getter is called; the item has no
  // "Nope".
  EXPECT_EQ(reports.Texts(), (Names{"!type.IsNull()|"}));
  reports.Clear();
  EXPECT_EQ(IntOf(data.GetNewValue()), 1);
  EXPECT_TRUE(data.GetOldValue().IsNull()); // the item's GetProperty reports the unknown name
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].expression, "Introspection error");
  EXPECT_EQ(validator->Validate(data), 1);
}

TEST_F(Validator, MissingDataItemIsReportedAtEachUse)
{
  Data data(ZEMBaseUnknown_var(), "Width", ZEMIQUVIntrospectable_var(), 1, 1);
  EXPECT_TRUE(data.GetDataItem().IsNull());
  EXPECT_TRUE(data.GetOldValue().IsNull());
  // Three uses, three reports: the construction, GetDataItem and GetOldValue.
  EXPECT_EQ(reports.Texts(), (Names(3, "_spDataItem|")));
  // The null answered here is the new value that was passed in, not a sign of the missing item.
  EXPECT_TRUE(data.GetNewValue().IsNull());
  EXPECT_EQ(validator->ValidateAndRaiseMessage(data, message), 1);
}
