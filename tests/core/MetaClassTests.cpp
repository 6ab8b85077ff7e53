// Meta-classes of classes of another library, found through the factory
// dictionary and built by the builders that library registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMQUVMetaClassBuilder.h"
#include "ZEMQUVTestSupport.h"

namespace {
// The order of i_list is kept, so a caller can check where an entry stands; a caller that does not
// care about order sorts the result itself.
std::vector<std::string> Names(const ZEMQUVDynArray<ZEMQUVPropertyDescriptor>& i_list)
{
  std::vector<std::string> out;
  for (int i = 0; i < i_list.GetLength(); ++i) out.push_back(i_list[i].GetName().ConvertToUTF8());
  return out;
}
} // namespace

// The first ForName call has to yield the complete meta-class: the later checks read its
// properties, attached properties and methods without any further set-up in the test.
TEST(MetaClassRegistry, BuildsAClassOfAnotherLibraryOnFirstLookup)
{
  ZEMQUVMetaClass* widget = ZEMQUVMetaClass::ForName("TestWidget");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetClassNameW(), ZEMUnicodeString("TestWidget"));
  EXPECT_EQ(widget->GetParentMetaClass(), nullptr);
  // A second lookup must answer the same object, not an equal one: other tests compare
  // meta-classes by pointer.
  EXPECT_EQ(ZEMQUVMetaClass::ForName("TestWidget"), widget);
  EXPECT_TRUE(widget->IsInstantiable());
  // Bound as a reference, because the lookup by declarative name below is compared by address; a
  // copy here would make that check fail.
  const ZEMQUVPropertyDescriptor& width = widget->GetPropertyDescriptor("Width");
  EXPECT_EQ(width.GetName(), ZEMUnicodeString("Width"));
  EXPECT_EQ(width.GetType(), ZEMUnicodeString("int"));
  EXPECT_EQ(width.GetOwnerClassName(), ZEMUnicodeString("TestWidget"));
  // Found under its declarative name too, and listed once.
  EXPECT_EQ(&widget->GetPropertyDescriptor("width"), &width);
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> own;
  // Only plain properties are listed. The attached property "Dock" and the method "Reset", both
  // looked up further down, are not among the ten names expected.
  widget->GetOwnPropertiesList(own);
  std::vector<std::string> names = Names(own);
  // Sorted first, so that the check does not depend on the order in which the class lists its own
  // rows; the expected names are in alphabetical order for that reason.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Clicks", "Content", "Count", "Mirror", "Ratio", "SelectedItems", "Size",
                                             "Title", "Visible", "Width"}));
  // A read-only row has no setter.
  EXPECT_EQ(widget->GetPropertyDescriptor("Count").GetSetterPropertyObject(), nullptr);
  EXPECT_EQ(widget->GetPropertyAccess("Count"), ZEMQUVReadOnly);
  EXPECT_EQ(widget->GetAttachedPropertyDescriptor("Dock").GetName(), ZEMUnicodeString("Dock"));
  EXPECT_EQ(widget->GetIntrospectableEntryType("Reset"), ZEMQUVDescriptorBase::Method);
}

TEST(MetaClassRegistry, DeclarativeNamesAncestorsAndMisses)
{
  // Looked up by the declarative name first, then by the class name: both have to lead to one
  // object, whichever name is used first.
  ZEMQUVMetaClass* button = ZEMQUVMetaClass::ForName("button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetClassNameW(), ZEMUnicodeString("TestButton"));
  EXPECT_EQ(ZEMQUVMetaClass::ForName("TestButton"), button);
  ASSERT_EQ(button->GetParentMetaClass(), ZEMQUVMetaClass::ForName("TestWidget"));
  // A method "Size" of the class does not hide the parent's property "Size".
  EXPECT_EQ(button->GetPropertyDescriptor("Size").GetOwnerClassName(), ZEMUnicodeString("TestWidget"));
  // The two lookups answer differently for the same name. Asking for a property passes over the
  // method and reaches the parent, while asking for the kind of entry stops at the class's own
  // "Size", the method.
  EXPECT_EQ(button->GetIntrospectableEntryType("Size"), ZEMQUVDescriptorBase::Method);
  // Lists put the ancestors' entries first.
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> all;
  button->GetPropertiesList(all);
  std::vector<std::string> names = Names(all);
  // Ten properties of TestWidget and one of TestButton give 11. The size is asserted rather than
  // expected, because back() on an empty vector is undefined.
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.back(), "Label");
  // Misses answer one shared empty descriptor.
  const ZEMQUVPropertyDescriptor& m1 = button->GetPropertyDescriptor("Nothing");
  const ZEMQUVPropertyDescriptor& m2 = button->GetPropertyDescriptor("Else");
  EXPECT_EQ(&m1, &m2);
  EXPECT_EQ(m1.GetName(), ZEMUnicodeString());
  // A missing property answers read-only, just as the existing "Count" does, so this answer alone
  // does not tell a miss from a read-only property. The entry type does: it is NoEntry for a miss.
  EXPECT_EQ(button->GetPropertyAccess("Nothing"), ZEMQUVReadOnly);
  EXPECT_EQ(button->GetPropertyType("Nothing"), ZEMUnicodeString());
  EXPECT_EQ(button->GetIntrospectableEntryType("Nothing"), ZEMQUVDescriptorBase::NoEntry);
}

TEST_F(ZEMQUVReportTest, UnknownEmptyAndCyclicNames)
{
  EXPECT_EQ(ZEMQUVMetaClass::ForName(""), nullptr);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"!i_classNameOrDeclarativeName.IsNull()|"}));
  // Only the empty name is reported. Clearing here lets the count at the end prove that unknown
  // and cyclic names are answered with null and no report.
  reports.Clear();
  EXPECT_EQ(ZEMQUVMetaClass::ForName("NoSuchClassAnywhere"), nullptr);
  // Asked twice on purpose: a repeated miss must stay a silent null, as the first one was.
  EXPECT_EQ(ZEMQUVMetaClass::ForName("NoSuchClassAnywhere"), nullptr);
  // Two declarative names standing for each other end, without recursing.
  EXPECT_EQ(ZEMQUVMetaClass::ForName("CycleA"), nullptr);
  EXPECT_EQ(ZEMQUVMetaClass::ForName("CycleB"), nullptr);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST(MetaClassRegistry, ClassWithoutBuilderAnswersWithItsAncestors)
{
  ZEMBaseUnknown_var special = MakeTestObject("TestSpecialButton");
  ASSERT_FALSE(special.IsNull());
  ZEMIQUVIntrospectable_var intro = Intro(special);
  ASSERT_FALSE(intro.IsNull());
  const ZEMQUVMetaClass* meta = intro->GetQUVMetaClass();
  // The object, the class name and the MetaObject are three ways to ask, and all have to end at
  // the meta-class of TestButton. Code that holds only the meta-class therefore reads "TestButton"
  // as the class name of a TestSpecialButton.
  EXPECT_EQ(meta, ZEMQUVMetaClass::ForName("TestButton"));
  EXPECT_EQ(ZEMQUVMetaClass::ForName("TestSpecialButton"), meta);
  EXPECT_EQ(ZEMQUVMetaClass::ForMetaObject(special->GetMetaObject()), meta);
}

TEST_F(ZEMQUVReportTest, InstantiateByName)
{
  ZEMQUVMetaClass* meta = nullptr;
  // Adopt takes over the reference that the creation call returns, so the object is released once,
  // when obj goes out of scope.
  auto obj = ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject("TestWidget", meta));
  ASSERT_FALSE(obj.IsNull());
  EXPECT_EQ(meta, ZEMQUVMetaClass::ForName("TestWidget"));
  EXPECT_STREQ(obj->IsA(), "TestWidget");
  // A non-null value that is never dereferenced: it makes the check below prove that a failed
  // creation writes null to the output instead of leaving it as it was.
  meta = reinterpret_cast<ZEMQUVMetaClass*>(1);
  EXPECT_EQ(CreateIntrospectableObject("NoSuchClassAnywhere", meta), nullptr);
  EXPECT_EQ(meta, nullptr);
  EXPECT_EQ(reports.Count(), 0u);
}

namespace {
// Two getters with fixed, different answers: the number read back tells which row a descriptor was
// built from, 0 for Zero and 1 for One.
ZEMBaseUnknown_var Zero(ZEMBaseUnknown*) { return ZEMBoxingOfint::Box(0); }
ZEMBaseUnknown_var One(ZEMBaseUnknown*) { return ZEMBoxingOfint::Box(1); }
} // namespace

TEST_F(ZEMQUVReportTest, BuilderRows)
{
  ZEMQUVMetaClassBuilder builder;
  builder._className = "LocalClass";
  builder._declarativeClassName = "";
  builder._aliasClassNamespace = "";
  const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      {"A", "a", "int", 0, "", 1, &Zero, nullptr, 1},
      {"A", nullptr, "int", 0, "", 1, &One, nullptr, 1}, // replaces the first
  };
  // Both rows are called "A", but only the first has the declarative name "a". Afterwards "A"
  // leads to the second row and reads 1, while "a" still leads to the first and reads 0.
  builder.SetProperties(2, rows);
  // A count of 1 without an array is reported once per call, and the rows set before it still
  // answer below.
  builder.SetProperties(1, static_cast<const ZEMQUVMetaClassBuilderPropertyStruct*>(nullptr));
  builder.SetMethods(1, nullptr);
  builder.SetEvents(1, nullptr);
  const ZEMQUVMetaClassBuilderEventStruct events[] = {{"A", nullptr}, {"Click", nullptr}};
  builder.SetEvents(2, events); // "A" is taken: skipped
  ZEMQUVMetaClass* meta = builder.GetMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(builder.GetMetaClass(), meta);
  // The texts stand in the order of the three calls. The event "A" that was skipped adds no
  // report, so a name clash between kinds passes silently.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pProperties|", "i_pMethods|", "i_pEvents|"}));
  ZEMBaseUnknown_var any = ZEMBoxingOfint::Box(5); // the getters ignore their object
  EXPECT_EQ(IntOf(meta->GetPropertyDescriptor("A").GetGetterPropertyObject()->Get(any.get())), 1);
  // The earlier row still stands under its declarative name.
  EXPECT_EQ(IntOf(meta->GetPropertyDescriptor("a").GetGetterPropertyObject()->Get(any.get())), 0);
  EXPECT_EQ(meta->GetEventDescriptor("Click").GetName(), ZEMUnicodeString("Click"));
  EXPECT_EQ(meta->GetIntrospectableEntryType("A"), ZEMQUVDescriptorBase::Property);
  // The rows carry no owner; the name comes from _className of the builder, which is set before
  // any row is added.
  EXPECT_EQ(meta->GetPropertyDescriptor("A").GetOwnerClassName(), ZEMUnicodeString("LocalClass"));
  meta->Release();
}

// Lookups answer what the walk up the ancestry finds, also after the entries
// of a class already looked up changed: rows added later to its builder,
// a row replacing another, an entry of the class that now hides its parent's.
TEST_F(ZEMQUVReportTest, LookupsFollowEntriesAddedAfterTheFirstLookup)
{
  ZEMQUVMetaClass* widget = ZEMQUVMetaClass::ForName("TestWidget");
  ASSERT_NE(widget, nullptr);
  ZEMQUVMetaClassBuilder builder;
  builder._className = "LocalDerivedClass";
  builder._declarativeClassName = "";
  builder._aliasClassNamespace = "";
  const ZEMQUVMetaClassBuilderPropertyStruct first[] = {{"A", nullptr, "int", 0, "", 1, &Zero, nullptr, 1}};
  builder.SetProperties(1, first);
  // The parent is given by its class name, and no function to create instances is passed. The
  // "Width" checks below rest on this link to TestWidget.
  builder.CreateMetaClass(nullptr, "TestWidget");
  ZEMQUVMetaClass* meta = builder.GetMetaClass();
  ASSERT_NE(meta, nullptr);
  ZEMBaseUnknown_var any = ZEMBoxingOfint::Box(5);
  EXPECT_EQ(IntOf(meta->GetPropertyDescriptor("A").GetGetterPropertyObject()->Get(any.get())), 0);
  EXPECT_TRUE(meta->GetMethodDescriptor("A").GetName().IsNull()); // the same name, another kind
  // An inherited property is answered with the parent's own descriptor, not a copy, hence the
  // comparison of addresses.
  EXPECT_EQ(&meta->GetPropertyDescriptor("Width"), &widget->GetPropertyDescriptor("Width"));
  // Asked before the row exists: this miss must not be remembered, or "B" would still be missing
  // after it is added below.
  EXPECT_TRUE(meta->GetPropertyDescriptor("B").GetName().IsNull());
  EXPECT_EQ(IntOf(meta->GetPropertyDescriptor("A").GetGetterPropertyObject()->Get(any.get())), 0);

  const ZEMQUVMetaClassBuilderPropertyStruct later[] = {
      {"A", nullptr, "int", 0, "", 1, &One, nullptr, 1}, // replaces the row looked up above
      {"B", nullptr, "int", 0, "", 1, &One, nullptr, 1},
      {"Width", nullptr, "int", 0, "", 1, &Zero, nullptr, 1}}; // hides the parent's
  // The count has to match the array, since the builder gets only a pointer to the first row.
  builder.SetProperties(3, later);
  // The same expression read 0 before the call above; 1 shows that the lookup now ends at the new
  // row and not at a remembered one.
  EXPECT_EQ(IntOf(meta->GetPropertyDescriptor("A").GetGetterPropertyObject()->Get(any.get())), 1);
  EXPECT_EQ(meta->GetPropertyDescriptor("B").GetName(), ZEMUnicodeString("B"));
  EXPECT_EQ(meta->GetPropertyDescriptor("Width").GetOwnerClassName(), ZEMUnicodeString("LocalDerivedClass"));
  // Hiding works for the derived class only: asked directly, the parent still answers with its own
  // "Width".
  EXPECT_EQ(widget->GetPropertyDescriptor("Width").GetOwnerClassName(), ZEMUnicodeString("TestWidget"));
  const ZEMQUVMetaClassBuilderEventStruct events[] = {{"Tapped", nullptr}};
  builder.SetEvents(1, events);
  EXPECT_EQ(meta->GetEventDescriptor("Tapped").GetName(), ZEMUnicodeString("Tapped"));
  EXPECT_TRUE(meta->GetPropertyDescriptor("Tapped").GetName().IsNull());
  EXPECT_TRUE(reports.Texts().empty());
  meta->Release();
}
