// Extended property descriptors: bounds, step and possible values of one
// object's properties, and their announcements through the descriptor's own
// adapter.
#include <cmath>
#include <limits>

#include "EditorsTestSupport.h"
#include "ZEMBoxingOfZEMListValZEMBaseUnknown_var.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMIQUVIntrospectableEx.h"
#include "ZEMQUVIntrospectableExImpl.h"
#include "ZEMQUVPropertyDescriptorEx.h"
#include "ZEMQUVTestSupport.h"

namespace {
typedef ZEMInterfaceVar<ZEMQUVPropertyDescriptorEx> DescriptorVar;

class ExtendedDescriptor : public ZEMQUVReportTest
{
protected:
  void SetUp() override
  {
    widget = MakeTestObject("TestWidget");
    ASSERT_FALSE(widget.IsNull());
    ex = Intro(widget)->GetIntrospectableEx();
    ASSERT_FALSE(ex.IsNull());
  }
  DescriptorVar Descriptor(const char* i_name) { return DescriptorVar::Adopt(ex->GetPropertyDescriptorEx(i_name)); }
  ZEMBaseUnknown_var AsObject(const DescriptorVar& i_d) { return ZEMBaseUnknown_var(i_d.get()); }

  ZEMBaseUnknown_var widget;
  ZEMIQUVIntrospectableEx_var ex;
};

ZEMListValZEMBaseUnknown_var Ints(std::initializer_list<int> i_values)
{
  ZEMListValZEMBaseUnknown_var list;
  for (int v : i_values)
    list.Append(ZEMBoxingOfint::Box(v));
  return list;
}
} // namespace

TEST_F(ExtendedDescriptor, OneObjectPerAdapterAndOneDescriptorPerPropertyName)
{
  EXPECT_EQ(Intro(widget)->GetIntrospectableEx().get(), ex.get());
  DescriptorVar width = Descriptor("Width");
  ASSERT_FALSE(width.IsNull());
  EXPECT_EQ(Descriptor("Width").get(), width.get());
  EXPECT_EQ(width->GetPropertyName().ConvertToUTF8(), "Width");
  EXPECT_EQ(width->GetPropertyDescriptor().GetName().ConvertToUTF8(), "Width");
  // A declarative alias, an undeclared name and the empty name get none.
  EXPECT_TRUE(Descriptor("width").IsNull());
  EXPECT_TRUE(Descriptor("Nope").IsNull());
  EXPECT_TRUE(Descriptor("").IsNull());
  // Inherited properties qualify.
  ZEMBaseUnknown_var button = MakeTestObject("TestButton");
  EXPECT_FALSE(DescriptorVar::Adopt(Intro(button)->GetIntrospectableEx()->GetPropertyDescriptorEx("Width")).IsNull());
  // Each object has its own extras.
  ZEMBaseUnknown_var other = MakeTestObject("TestWidget");
  EXPECT_NE(Intro(other)->GetIntrospectableEx().get(), ex.get());
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ExtendedDescriptor, GettersAnswerTheDefaultsWithoutMakingADescriptor)
{
  EXPECT_TRUE(ex->GetMinimumValue("Width").IsNull());
  EXPECT_TRUE(ex->GetMaximumValue("Width").IsNull());
  EXPECT_EQ(ex->GetSingleStepValue("Width"), 1.0);
  unsigned char exhaustive = 7;
  EXPECT_EQ(ex->GetPossibleValues("Width", exhaustive).Size(), 0);
  EXPECT_EQ(exhaustive, 7); // untouched without descriptor
  // A fresh descriptor has the same defaults, exhaustive flag set.
  DescriptorVar width = Descriptor("Width");
  EXPECT_EQ(width->GetSingleStepValue(), 1.0);
  EXPECT_EQ(width->GetExhaustiveListFlag(), 1);
  ex->GetPossibleValues("Width", exhaustive);
  EXPECT_EQ(exhaustive, 1);
}

TEST_F(ExtendedDescriptor, BoundsAreCheckedStoredAndAnnouncedOnce)
{
  DescriptorVar width = Descriptor("Width");
  auto recorder = RecordChanges(AsObject(width));
  EXPECT_EQ(ex->SetMinimumValue("Width", ZEMBoxingOfint::Box(2)), S_OK);
  EXPECT_EQ(ex->SetMinimumValue("Width", ZEMBoxingOfint::Box(2)), S_OK); // equal box: no announcement
  EXPECT_EQ(ex->SetMaximumValue("Width", ZEMBoxingOfint::Box(9)), S_OK);
  EXPECT_EQ(recorder->Take(), (Names{"MinimumValue", "MaximumValue"}));
  EXPECT_EQ(IntOf(ex->GetMinimumValue("Width")), 2);
  EXPECT_EQ(IntOf(ex->GetMaximumValue("Width")), 9);
  EXPECT_EQ(IntOf(Intro(AsObject(width))->GetProperty("MaximumValue")), 9);

  // Values that do not fit the property are refused and change nothing.
  EXPECT_EQ(ex->SetMinimumValue("Width", ZEMBoxingOfZEMUnicodeString::Box("2")), E_FAIL);
  EXPECT_EQ(width->SetMaximumValue(ZEMBoxingOfdouble::Box(9.0)), E_FAIL);
  EXPECT_EQ(IntOf(width->GetMaximumValue()), 9);
  // A bool fits an int property.
  EXPECT_EQ(ex->SetMaximumValue("Width", ZEMBoxingOfbool::Box(true)), S_OK);
  // A null bound clears it.
  EXPECT_EQ(ex->SetMinimumValue("Width", ZEMBaseUnknown_var()), S_OK);
  EXPECT_TRUE(ex->GetMinimumValue("Width").IsNull());
  EXPECT_EQ(recorder->Take(), (Names{"MaximumValue", "MinimumValue"}));

  // A bound of a property the class does not declare has no descriptor to go to.
  EXPECT_EQ(ex->SetMinimumValue("Nope", ZEMBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(ex->SetMinimumValue("Nope", ZEMBoxingOfint::Box(1)), E_FAIL);
  // An object property takes components of its kind.
  ZEMBaseUnknown_var child = MakeTestObject("TestButton");
  EXPECT_EQ(ex->SetMinimumValue("Content", child), S_OK);
  EXPECT_EQ(ex->GetMinimumValue("Content").get(), child.get());
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ExtendedDescriptor, SingleStepNeedsANumericPropertyAndAPositiveStep)
{
  struct Case
  {
    const char* property;
    double step;
    HRESULT expected;
  } cases[] = {
      {"Width", 2.5, S_OK},
      {"Ratio", 0.125, S_OK},
      {"Visible", 2.0, E_FAIL}, // bool
      {"Title", 2.0, E_FAIL},   // string
      {"Content", 2.0, E_FAIL}, // component
      {"Nope", 2.0, E_FAIL},    // undeclared
      {"Width", 0.0, E_FAIL},
      {"Width", -1.0, E_FAIL},
      {"Width", std::numeric_limits<double>::quiet_NaN(), E_FAIL},
      {"Width", std::numeric_limits<double>::infinity(), E_FAIL},
  };
  for (const Case& c : cases) {
    ZEMBaseUnknown_var w = MakeTestObject("TestWidget");
    ZEMIQUVIntrospectableEx_var e = Intro(w)->GetIntrospectableEx();
    EXPECT_EQ(e->SetSingleStepValue(c.property, c.step), c.expected) << c.property << " " << c.step;
    EXPECT_EQ(e->GetSingleStepValue(c.property), c.expected == S_OK ? c.step : 1.0) << c.property << " " << c.step;
  }
  DescriptorVar width = Descriptor("Width");
  auto recorder = RecordChanges(AsObject(width));
  EXPECT_EQ(width->SetSingleStepValue(1.0), S_OK); // the default: nothing announced
  EXPECT_EQ(width->SetSingleStepValue(5.0), S_OK);
  EXPECT_EQ(width->SetSingleStepValue(-5.0), E_FAIL);
  EXPECT_EQ(recorder->Take(), (Names{"SingleStepValue"}));
  EXPECT_EQ(width->GetSingleStepValue(), 5.0);
}

TEST_F(ExtendedDescriptor, PossibleValuesWithTheirExhaustiveFlag)
{
  DescriptorVar width = Descriptor("Width");
  auto recorder = RecordChanges(AsObject(width));
  // An empty list while none is stored changes nothing, but the flag given
  // with it is stored (and announced, as it changed).
  EXPECT_EQ(ex->SetPossibleValues("Width", ZEMListValZEMBaseUnknown_var(), 0), S_OK);
  EXPECT_EQ(recorder->Take(), (Names{"ExhaustiveListFlag"}));
  EXPECT_EQ(width->GetExhaustiveListFlag(), 0);

  EXPECT_EQ(ex->SetPossibleValues("Width", Ints({1, 2, 3}), 0), S_OK);
  EXPECT_EQ(recorder->Take(), (Names{"PossibleValues"}));
  unsigned char exhaustive = 9;
  const ZEMListValZEMBaseUnknown_var& stored = ex->GetPossibleValues("Width", exhaustive);
  EXPECT_EQ(exhaustive, 0);
  ASSERT_EQ(stored.Size(), 3);
  EXPECT_EQ(IntOf(stored[3]), 3);
  // Equal boxes in a new list: no change.
  EXPECT_EQ(ex->SetPossibleValues("Width", Ints({1, 2, 3}), 1), S_OK);
  EXPECT_EQ(recorder->Take(), (Names{"ExhaustiveListFlag"}));

  // One item that does not fit refuses the whole list, flag included.
  ZEMListValZEMBaseUnknown_var mixed = Ints({4});
  mixed.Append(ZEMBoxingOfZEMUnicodeString::Box("5"));
  EXPECT_EQ(ex->SetPossibleValues("Width", mixed, 0), E_FAIL);
  EXPECT_EQ(width->SetPossibleValues(mixed), E_FAIL);
  EXPECT_EQ(width->GetPossibleValues().Size(), 3);
  EXPECT_EQ(width->GetExhaustiveListFlag(), 1);
  EXPECT_TRUE(recorder->Take().empty());

  // An empty list removes the stored one.
  EXPECT_EQ(width->SetPossibleValues(ZEMListValZEMBaseUnknown_var()), S_OK);
  EXPECT_EQ(recorder->Take(), (Names{"PossibleValues"}));
  EXPECT_EQ(width->GetPossibleValues().Size(), 0);
  EXPECT_EQ(stored.Size(), 0); // the reference taken earlier is still readable
  EXPECT_EQ(ex->SetPossibleValues("Nope", Ints({1}), 1), E_FAIL);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ExtendedDescriptor, DescriptorIsIntrospectableAndBindable)
{
  DescriptorVar ratio = Descriptor("Ratio");
  ZEMBaseUnknown_var object = AsObject(ratio);
  ZEMIQUVIntrospectable_var intro = Intro(object);
  ASSERT_FALSE(intro.IsNull());
  const ZEMQUVMetaClass* meta = intro->GetQUVMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassNameW().ConvertToUTF8(), "ZEMQUVPropertyDescriptorEx");
  EXPECT_FALSE(meta->IsInstantiable());
  struct Row
  {
    const char* name;
    const char* type;
    const char* tweakType;
    int valueTypeFlag;
  } rows[] = {{"MinimumValue", "ZEMBaseUnknown", "", 0},
              {"MaximumValue", "ZEMBaseUnknown", "", 0},
              {"SingleStepValue", "double", "", 1},
              {"PossibleValues", "ZEMListValZEMBaseUnknown_var", "", 1},
              {"ExhaustiveListFlag", "int", "bool", 1}};
  for (const Row& r : rows) {
    const ZEMQUVPropertyDescriptor& d = meta->GetPropertyDescriptor(r.name);
    EXPECT_EQ(d.GetName().ConvertToUTF8(), r.name);
    EXPECT_EQ(d.GetType().ConvertToUTF8(), r.type) << r.name;
    EXPECT_EQ(d.GetTweakType().ConvertToUTF8(), r.tweakType) << r.name;
    EXPECT_EQ(d.GetValueTypeFlag(), r.valueTypeFlag) << r.name;
    EXPECT_NE(d.GetSetterPropertyObject(), nullptr) << r.name;
  }

  // Writes by name go through the native setters and their checks.
  intro->SetProperty("SingleStepValue", ZEMBoxingOfdouble::Box(0.5));
  intro->SetProperty("SingleStepValue", ZEMBoxingOfint::Box(3));       // not a double: ignored
  intro->SetProperty("SingleStepValue", ZEMBoxingOfdouble::Box(-2.0)); // refused
  EXPECT_EQ(ex->GetSingleStepValue("Ratio"), 0.5);
  intro->SetProperty("ExhaustiveListFlag", ZEMBoxingOfint::Box(0));
  EXPECT_EQ(IntOf(intro->GetProperty("ExhaustiveListFlag")), 0);
  ZEMListValZEMBaseUnknown_var values;
  values.Append(ZEMBoxingOfdouble::Box(0.25));
  intro->SetProperty("PossibleValues", ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(values));
  ZEMListValZEMBaseUnknown_var back;
  ASSERT_EQ(ZEMBoxingOfZEMListValZEMBaseUnknown_var::Unbox(intro->GetProperty("PossibleValues"), back), S_OK);
  ASSERT_EQ(back.Size(), 1);
  double first = 0;
  ZEMBoxingOfdouble::Unbox(back[1], first);
  EXPECT_EQ(first, 0.25);

  // A binding of a descriptor value follows its changes.
  ZEMQUVIntrospectableAdapterAccess::Bind(object, "SingleStepValue", widget, "Ratio");
  EXPECT_EQ(ratio->SetSingleStepValue(4.0), S_OK);
  double bound = 0;
  ZEMBoxingOfdouble::Unbox(Intro(widget)->GetProperty("Ratio"), bound);
  EXPECT_EQ(bound, 4.0);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ExtendedDescriptor, ExtrasOutliveTheirObject)
{
  DescriptorVar width = Descriptor("Width");
  EXPECT_EQ(width->SetMinimumValue(ZEMBoxingOfint::Box(3)), S_OK);
  widget = nullptr;
  EXPECT_EQ(IntOf(ex->GetMinimumValue("Width")), 3);
  EXPECT_EQ(ex->SetMaximumValue("Width", ZEMBoxingOfint::Box(4)), S_OK);
  EXPECT_EQ(width->GetPropertyDescriptor().GetName().ConvertToUTF8(), "Width");
  ex = nullptr;
  EXPECT_EQ(IntOf(width->GetMaximumValue()), 4); // the caller's reference keeps it
}

TEST_F(ExtendedDescriptor, WithoutMetaClassEverythingIsReportedAndRefused)
{
  auto orphan = ZEMInterfaceVar<ZEMQUVIntrospectableExImpl>::Adopt(new ZEMQUVIntrospectableExImpl(nullptr));
  EXPECT_EQ(orphan->GetPropertyDescriptorEx("Width"), nullptr);
  EXPECT_EQ(orphan->SetMinimumValue("Width", ZEMBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(orphan->SetSingleStepValue("Width", 2.0), E_FAIL);
  EXPECT_EQ(orphan->SetPossibleValues("Width", Ints({1}), 1), E_FAIL);
  EXPECT_EQ(orphan->GetSingleStepValue("Width"), 1.0);
  EXPECT_EQ(reports.Texts(), (Names(4, "_pQUVMetaClass|")));
  reports.Clear();

  auto bare = DescriptorVar::Adopt(new ZEMQUVPropertyDescriptorEx(nullptr, ""));
  EXPECT_EQ(reports.Texts(), (Names{"i_pQUVMetaClass|", "!i_propertyName.IsNull()|"}));
  reports.Clear();
  EXPECT_TRUE(bare->GetPropertyDescriptor().GetName().IsNull());
  EXPECT_EQ(bare->SetMinimumValue(ZEMBoxingOfint::Box(1)), E_FAIL);
  EXPECT_EQ(bare->SetMaximumValue(ZEMBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(bare->SetSingleStepValue(2.0), E_FAIL);
  EXPECT_EQ(bare->SetPossibleValues(Ints({1})), E_FAIL);
  EXPECT_EQ(reports.Texts(), (Names(5, "_pQUVMetaClass|")));
  bare->SetExhaustiveListFlag(0); // needs no meta-class
  EXPECT_EQ(bare->GetExhaustiveListFlag(), 0);
}

TEST_F(ExtendedDescriptor, CreationFunctionIsReachableFromOutsideTheLibrary)
{
  // Linking this call at all needs the function exported.
  auto made = ZEMIQUVIntrospectableEx_var::Adopt(ZEMQUVCreateIntrospectableExImpl(Intro(widget)->GetQUVMetaClass()));
  ASSERT_FALSE(made.IsNull());
  EXPECT_NE(made.get(), ex.get()); // an object of its own, not the adapter's
  auto width = DescriptorVar::Adopt(made->GetPropertyDescriptorEx("Width"));
  ASSERT_FALSE(width.IsNull());
  EXPECT_EQ(width->GetPropertyName().ConvertToUTF8(), "Width");
  EXPECT_EQ(made->SetMinimumValue("Width", ZEMBoxingOfint::Box(2)), S_OK);
  EXPECT_EQ(IntOf(made->GetMinimumValue("Width")), 2);
  EXPECT_TRUE(ex->GetMinimumValue("Width").IsNull());
  EXPECT_TRUE(DescriptorVar::Adopt(made->GetPropertyDescriptorEx("width")).IsNull());
}
