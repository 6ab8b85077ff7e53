// Property editors: the tweaker's value and text, their announcements, and
// the creation of a tweaker by value type.
#include "EditorsTestSupport.h"
#include "ZEMQUVSetter.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTweaker.h"
#include "ZEMQUVTweakerFactory.h"
#include "ZEMQUVTweakerGenericRepresentation.h"

namespace {
typedef ZEMInterfaceVar<ZEMQUVTweakerGenericRepresentation> GenericVar;

// Each test starts with a fresh tweaker that has no value type yet and with a recorder already
// listening. Take() hands over the names recorded so far and empties the list, so a test that
// wants later changes alone calls it once after its setup.
class Tweaker : public ZEMQUVReportTest
{
protected:
  void SetUp() override
  {
    tweaker = GenericVar::Adopt(new ZEMQUVTweakerGenericRepresentation());
    object = ZEMBaseUnknown_var(tweaker.get());
    recorder = RecordChanges(object);
  }
  GenericVar tweaker;
  ZEMBaseUnknown_var object;
  ZEMInterfaceVar<ChangeRecorder> recorder;
};

// What one value change announces. The lists are compared in order, so the value must be announced
// before its text.
const Names kBoth{"BoxedValue", "ValueAsString"};
} // namespace

TEST_F(Tweaker, IntrospectionOfTheTweakerClasses)
{
  // The style sheet comes from construction: the generic class brings its own, the base class has
  // none unless a name is passed in.
  EXPECT_EQ(tweaker->GetReadOnlyViewStyleSheet().ConvertToUTF8(), "basicDataBlocks.quvstyle");
  auto plain = ZEMInterfaceVar<ZEMQUVTweaker>::Adopt(new ZEMQUVTweaker());
  EXPECT_TRUE(plain->GetReadOnlyViewStyleSheet().IsNull());
  EXPECT_EQ(ZEMQUVTweaker("sheet").GetReadOnlyViewStyleSheet().ConvertToUTF8(), "sheet");

  const ZEMQUVMetaClass* meta = Intro(object)->GetQUVMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassNameW().ConvertToUTF8(), "ZEMQUVTweakerGenericRepresentation");
  ASSERT_NE(meta->GetParentMetaClass(), nullptr);
  EXPECT_EQ(meta->GetParentMetaClass()->GetClassNameW().ConvertToUTF8(), "ZEMQUVTweaker");
  EXPECT_TRUE(meta->IsInstantiable());
  EXPECT_EQ(meta->GetPropertyType("BoxedValue").ConvertToUTF8(), "ZEMBaseUnknown");
  EXPECT_EQ(meta->GetValueTypeFlag("BoxedValue"), 0);
  EXPECT_EQ(meta->GetPropertyType("ValueAsString").ConvertToUTF8(), "ZEMUnicodeString");
  EXPECT_EQ(meta->GetPropertyType("PropertyLabel").ConvertToUTF8(), "ZEMUnicodeString");
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Tweaker, ValueTypeIsSetOnceAndAnnouncesTheValue)
{
  // The first call sets type and value in one step and announces the value, although SetBoxedValue
  // is not called.
  tweaker->SetValueType("int", ZEMBoxingOfint::Box(5));
  EXPECT_EQ(recorder->Take(), kBoth);
  EXPECT_EQ(tweaker->GetValueType().ConvertToUTF8(), "int");
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "5");
  EXPECT_EQ(tweaker->GetRODisplayedValue().ConvertToUTF8(), "5");
  // A second call is refused as a whole: one report, and neither the type, the value 5 nor the
  // recorder changes.
  tweaker->SetValueType("double", ZEMBoxingOfdouble::Box(1.5));
  // A report text is the failed expression, a bar and the message; nothing after the bar means no
  // message.
  EXPECT_EQ(reports.Texts(),
            (Names{"_valueType.IsNull()|You can call ZEMJuqCtlTweakerGenericRepresentation::SetValueType only once"}));
  EXPECT_EQ(tweaker->GetValueType().ConvertToUTF8(), "int");
  EXPECT_EQ(IntOf(tweaker->GetBoxedValue()), 5);
  EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(Tweaker, BoxedValueChangesAreAnnouncedAndRefreshTheText)
{
  tweaker->SetValueType("int", ZEMBoxingOfint::Box(5));
  recorder->Take();
  // Boxes are compared by content, so a new box holding 5 counts as no change.
  tweaker->SetBoxedValue(ZEMBoxingOfint::Box(5)); // an equal box
  EXPECT_TRUE(recorder->Take().empty());
  tweaker->SetBoxedValue(ZEMBoxingOfint::Box(8));
  EXPECT_EQ(recorder->Take(), kBoth);
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "8");
  // Components that are not boxes compare by identity.
  ZEMBaseUnknown_var component = MakeTestObject("TestWidget");
  // Of these three calls the second passes the component already held and is silent; the third
  // passes another object of the same class and counts. Two changes give four names.
  tweaker->SetBoxedValue(component);
  tweaker->SetBoxedValue(component);
  tweaker->SetBoxedValue(MakeTestObject("TestWidget"));
  EXPECT_EQ(recorder->Take(), (Names{"BoxedValue", "ValueAsString", "BoxedValue", "ValueAsString"}));
  // The announcement reads the text, which an int codec cannot make of a
  // component: one report per changed value.
  EXPECT_EQ(reports.Texts(), (Names{"hr == S_OK|", "hr == S_OK|"}));
  reports.Clear();
  // Writes by name take the same road.
  Intro(object)->SetProperty("BoxedValue", ZEMBoxingOfint::Box(3));
  EXPECT_EQ(recorder->Take(), kBoth);
  EXPECT_EQ(TextOf(Intro(object)->GetProperty("ValueAsString")), "3");
  EXPECT_EQ(reports.Texts(), Names{});
}

TEST_F(Tweaker, TextIsConvertedWithTheValueTypeCodec)
{
  tweaker->SetValueType("int", ZEMBoxingOfint::Box(0));
  recorder->Take();
  tweaker->SetValueAsString("42");
  EXPECT_EQ(recorder->Take(), kBoth);
  EXPECT_EQ(IntOf(tweaker->GetBoxedValue()), 42);
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "42");
  tweaker->SetValueAsString("42"); // the up-to-date text: nothing
  EXPECT_TRUE(recorder->Take().empty());

  // A text that gives an equal value stays the text shown.
  tweaker->SetValueAsString("+42");
  // "+42" reads as 42, which equals the value held, so nothing is announced; yet the getter keeps
  // answering the text as typed instead of writing 42 anew.
  EXPECT_TRUE(recorder->Take().empty());
  EXPECT_EQ(IntOf(tweaker->GetBoxedValue()), 42);
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "+42");

  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Tweaker, TextThatDoesNotConvertReplacesTheValueByNull)
{
  tweaker->SetValueType("ZEMMathPoint", ZEMBaseUnknown_var());
  tweaker->SetValueAsString("1 2 3");
  EXPECT_FALSE(tweaker->GetBoxedValue().IsNull());
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "1 2 3");
  recorder->Take();
  // Reading the text of the null start value may have left reports, which must not mix with those
  // of the failing text.
  reports.Clear();
  tweaker->SetValueAsString("1 2"); // a point has three members
  // The announcement of "ValueAsString" reads the text of the null value.
  EXPECT_EQ(reports.Texts(), (Names{"result.GetErrorCode() == ZEMQUVFactoryResult::NoError|", "hr == S_OK|"}));
  EXPECT_EQ(recorder->Take(), kBoth);
  EXPECT_TRUE(tweaker->GetBoxedValue().IsNull());
  reports.Clear();
  // No text is stored for null, so this read tries the conversion again and makes one more report.
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), ""); // null has no text: it stays out of date
  EXPECT_EQ(reports.Texts(), (Names{"hr == S_OK|"}));
  reports.Clear();
  // Recovering with a good text.
  Intro(object)->SetProperty("ValueAsString", ZEMBoxingOfZEMUnicodeString::Box("4 5 6"));
  EXPECT_FALSE(tweaker->GetBoxedValue().IsNull());
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "4 5 6");
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Tweaker, StringValuesAndMissingValueType)
{
  // Without a value type no codec can be chosen: the setter and the getter make one report each,
  // and the text "x" is dropped.
  tweaker->SetValueAsString("x");
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "");
  EXPECT_EQ(reports.Texts(), (Names{"_valueType != \"\"|", "_valueType != \"\"|"}));
  EXPECT_TRUE(tweaker->GetBoxedValue().IsNull());
  EXPECT_TRUE(recorder->Take().empty());
  reports.Clear();

  tweaker->SetValueType("ZEMUnicodeString", ZEMBoxingOfZEMUnicodeString::Box("hi"));
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "hi");
  tweaker->SetValueAsString("there");
  EXPECT_EQ(TextOf(tweaker->GetBoxedValue()), "there");
  EXPECT_EQ(tweaker->GetValueAsString().ConvertToUTF8(), "there");
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Tweaker, LabelAndBoundViewsFollowTheTweaker)
{
  Intro(object)->SetProperty("PropertyLabel", ZEMBoxingOfZEMUnicodeString::Box("Width"));
  tweaker->SetPropertyLabel("Width");
  EXPECT_EQ(recorder->Take(), (Names{"PropertyLabel"}));
  EXPECT_EQ(TextOf(Intro(object)->GetProperty("PropertyLabel")), "Width");

  ZEMBaseUnknown_var view = MakeTestObject("TestWidget");
  // The view is bound before a value exists; its title then follows from the announcements of
  // "ValueAsString", first by SetValueType and then by SetValueAsString.
  ZEMQUVIntrospectableAdapterAccess::Bind(object, "ValueAsString", view, "Title");
  tweaker->SetValueType("int", ZEMBoxingOfint::Box(12));
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "12");
  tweaker->SetValueAsString("13");
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "13");
  EXPECT_TRUE(reports.Texts().empty());
}

TEST(TweakerFactory, CreatesTheClassNamedAfterTheValueType)
{
  ZEMQUVReportCapture reports;
  struct Case
  {
    // With an empty className the class looked for is "ZEMQUVTweaker" followed by the value type,
    // so an empty type gives the base class. A className that is given takes the place of that
    // rule.
    const char* valueType;
    const char* className;
    const char* expected; // class of the result, null for none
  } cases[] = {
      {"GenericRepresentation", "", "ZEMQUVTweakerGenericRepresentation"},
      {"", "", "ZEMQUVTweaker"},
      {"int", "ZEMQUVTweakerGenericRepresentation", "ZEMQUVTweakerGenericRepresentation"},
      {"ZEMBoolean", "", nullptr}, // looks for "ZEMQUVTweakerint", which no library holds
      {"NoSuchType", "", nullptr},
      {"int", "ZEMQUVSetter", nullptr}, // a known class that is not a tweaker
  };
  for (const Case& c : cases) {
    ZEMQUVTweaker* made = ZEMQUVTweakerFactory::Create(c.valueType, ZEMString("p"), "label", nullptr, c.className);
    // Null is the whole answer to a failed creation: the last check of the test expects no report.
    if (!c.expected) {
      EXPECT_EQ(made, nullptr) << c.valueType << " " << c.className;
      continue;
    }
    ASSERT_NE(made, nullptr) << c.valueType << " " << c.className;
    EXPECT_STREQ(made->IsA(), c.expected);
    // Create does not set the value type it was given; the caller can still make the one
    // SetValueType call.
    EXPECT_TRUE(made->GetValueType().IsNull());
    // Create hands back a reference that the caller must release.
    made->Release();
  }
  EXPECT_TRUE(reports.Texts().empty());
}
