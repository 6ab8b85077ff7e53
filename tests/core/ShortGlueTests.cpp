// The short class glue: it gathers exactly the rows that the long glue
// writes by hand, and a class written with it, in a library of its own, is
// found through the factory dictionary with its adapter, registrations,
// entries and events.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfint.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUV.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventHandlersSupport.h"
#include "ZEMQUVEventHandlersSupportDescriptor.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVTestSupport.h"

namespace {
// A class of this test only: its rows are gathered, never registered.
class GlueSample : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(GlueSample)
public:
  int GetWidth() const { return 1; }
  void SetWidth(int) {}
  int GetCount() const { return 2; }
  ZEMUnicodeString GetTitle() const { return "t"; }
  void SetTitle(const ZEMUnicodeString&) {}
  bool GetVisible() const { return true; }
  void SetVisible(bool) {}
  double GetRatio() const { return 0.5; }
  ZEMMathPoint GetOrigin() const { return ZEMMathPoint(); }
  void SetOrigin(const ZEMMathPoint&) {}
  ZEMBaseUnknown_var GetContent() const { return ZEMBaseUnknown_var(); }
  void SetContent(const ZEMBaseUnknown_var&) {}
  ZEMBaseUnknown_var GetDock(const ZEMBaseUnknown_var&) const { return ZEMBaseUnknown_var(); }
  void SetDock(const ZEMBaseUnknown_var&, const ZEMBaseUnknown_var&) {}
  ZEMBaseUnknown_var Reset() { return ZEMBaseUnknown_var(); }
  void OnDone(ZEMCommand*, ZEMNotification*, void*) {}
  static ZEMQUVEvent* FullEvent() { return nullptr; }
  static ZEMQUVEventHandler* OnFull(ZEMBaseUnknown*) { return nullptr; }
  static int Add(ZEMBaseUnknown*, ZEMQUVEvent*, ZEMQUVEventHandler*, int) { return 1; }
  static int Remove(ZEMBaseUnknown*, ZEMQUVEvent*, ZEMQUVEventHandler*) { return 1; }
  static int Send(ZEMBaseUnknown*, ZEMQUVEventArgs*) { return 1; }
};
ZEM_IMPLEMENT_CLASS(GlueSample, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")
typedef GlueSample S;

// The rows as the long glue writes them.
const ZEMQUVMetaClassBuilderPropertyStruct_int kInts[] = {
    {"Width", "width", "int", 0, "", 1, &ZEMQUVIntGetter<S, &S::GetWidth>, &ZEMQUVIntSetter<S, &S::SetWidth>, 1},
    {"Count", nullptr, "int", 1, "", 1, &ZEMQUVIntGetter<S, &S::GetCount>, nullptr, 3},
    {"Mode", nullptr, "enum--GlueSample::Mode", 1, "", 1, &ZEMQUVIntGetter<S, &S::GetWidth>,
     &ZEMQUVIntSetter<S, &S::SetWidth>, 1},
};
const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString kStrings[] = {
    {"Title", nullptr, "ZEMUnicodeString", 0, "text", 1, &ZEMQUVStringGetter<S, &S::GetTitle>,
     &ZEMQUVStringSetter<S, &S::SetTitle>, 1},
};
const ZEMQUVMetaClassBuilderPropertyStruct kBoxed[] = {
    {"Visible", nullptr, "bool", 0, "", 1, &ZEMQUVBoxedGetter<S, ZEMBoxingOfbool, &S::GetVisible>,
     &ZEMQUVBoxedSetter<S, ZEMBoxingOfbool, &S::SetVisible>, 1},
    {"Ratio", nullptr, "double", 1, "", 2, &ZEMQUVBoxedGetter<S, ZEMBoxingOfdouble, &S::GetRatio>, nullptr, 1},
    {"Origin", nullptr, "ZEMMathPoint", 0, "", 1, &ZEMQUVBoxedGetter<S, ZEMBoxingOfZEMMathPoint, &S::GetOrigin>,
     &ZEMQUVBoxedSetter<S, ZEMBoxingOfZEMMathPoint, &S::SetOrigin>, 1},
    {"Content", nullptr, "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<S, &S::GetContent>,
     &ZEMQUVComponentSetter<S, &S::SetContent>, 1},
};
const ZEMQUVMetaClassBuilderAttachedPropertyStruct kAttached[] = {
    {"Dock", nullptr, "int", 0, "", 1, &ZEMQUVAttachedGetter<S, &S::GetDock>, &ZEMQUVAttachedSetter<S, &S::SetDock>, 1},
};
const ZEMQUVMetaClassBuilderMethodStruct kMethods[] = {{"Reset", "reset", "int", 1, &ZEMQUVMethodCall<S, &S::Reset>}};

// The same class in the short form.
ZEMQUVGlue::ClassRows<S> ShortRows()
{
  using namespace ZEMQUVGlue;
  return Gather<S>(
      Property<&S::GetWidth, &S::SetWidth>("Width").Declarative("width"), Property<&S::GetCount>("Count").Priority(3),
      Property<&S::GetWidth, &S::SetWidth>("Mode").Type("enum--GlueSample::Mode").ReadOnly(),
      Property<&S::GetTitle, &S::SetTitle>("Title").Tweak("text"), Property<&S::GetVisible, &S::SetVisible>("Visible"),
      Property<&S::GetRatio>("Ratio").ValueTypeFlag(2),
      Property<ZEMBoxingOfZEMMathPoint, &S::GetOrigin, &S::SetOrigin>("Origin"),
      Property<&S::GetContent, &S::SetContent>("Content"), Attached<&S::GetDock, &S::SetDock>("Dock", "int"),
      Method<&S::Reset>("Reset", "int").Declarative("reset"), Event("Full", &S::FullEvent),
      Handler("OnFull", ZEMQUVEventArgs::MetaObject(), &S::OnFull), Callback("OnDone", &S::OnDone),
      Notification("Done", "ZEMNotification"), HandlersSupport("Add", &S::Add, "Remove", &S::Remove, "Send", &S::Send),
      DeclarativeName("sample"));
}

bool SameText(const char* a, const char* b)
{
  return a == b || (a && b && !std::strcmp(a, b));
}

template <class Row> void ExpectSameProperties(const std::vector<Row>& i_short, const Row* i_long, size_t i_count)
{
  ASSERT_EQ(i_short.size(), i_count);
  for (size_t i = 0; i < i_count; ++i) {
    const Row& a = i_short[i];
    const Row& b = i_long[i];
    SCOPED_TRACE(b.name);
    EXPECT_TRUE(SameText(a.name, b.name));
    EXPECT_TRUE(SameText(a.declarativeName, b.declarativeName)) << (a.declarativeName ? a.declarativeName : "(null)");
    EXPECT_TRUE(SameText(a.type, b.type)) << a.type;
    EXPECT_EQ(a.access, b.access);
    EXPECT_TRUE(SameText(a.tweakType, b.tweakType));
    EXPECT_EQ(a.valueTypeFlag, b.valueTypeFlag);
    EXPECT_EQ(a.getter, b.getter);
    EXPECT_EQ(a.setter, b.setter);
    EXPECT_EQ(a.uiPriority, b.uiPriority);
  }
}
} // namespace

TEST(ShortGlue, GathersTheRowsTheLongGlueWritesByHand)
{
  ZEMQUVGlue::ClassRows<S> rows = ShortRows();
  ExpectSameProperties(rows.ints, kInts, std::size(kInts));
  ExpectSameProperties(rows.strings, kStrings, std::size(kStrings));
  ExpectSameProperties(rows.boxed, kBoxed, std::size(kBoxed));
  ExpectSameProperties(rows.attached, kAttached, std::size(kAttached));
  ASSERT_EQ(rows.methods.size(), 1u);
  EXPECT_STREQ(rows.methods[0].name, kMethods[0].name);
  EXPECT_STREQ(rows.methods[0].declarativeName, kMethods[0].declarativeName);
  EXPECT_STREQ(rows.methods[0].type, kMethods[0].type);
  EXPECT_EQ(rows.methods[0].valueTypeFlag, kMethods[0].valueTypeFlag);
  EXPECT_EQ(rows.methods[0].caller, kMethods[0].caller);
  ASSERT_EQ(rows.events.size(), 1u);
  EXPECT_EQ(rows.events[0].name, ZEMUnicodeString("Full"));
  EXPECT_EQ(rows.events[0].eventFunc, &S::FullEvent);
  ASSERT_EQ(rows.handlers.size(), 1u);
  EXPECT_EQ(rows.handlers[0].name, ZEMUnicodeString("OnFull"));
  EXPECT_EQ(rows.handlers[0].argumentsClass, ZEMQUVEventArgs::MetaObject());
  EXPECT_EQ(rows.handlers[0].handlerFunc, &S::OnFull);
  ASSERT_EQ(rows.callbacks.size(), 1u);
  EXPECT_EQ(rows.callbacks[0].name, ZEMUnicodeString("OnDone"));
  EXPECT_TRUE(rows.callbacks[0].callback == static_cast<ZEMQUVCommandCallbackFunc>(&S::OnDone));
  ASSERT_EQ(rows.notifications.size(), 1u);
  EXPECT_EQ(rows.notifications[0].notificationClassName, ZEMUnicodeString("ZEMNotification"));
  ASSERT_TRUE(rows.hasSupport);
  EXPECT_EQ(rows.support.GetAddHandlerName(), ZEMUnicodeString("Add"));
  EXPECT_EQ(rows.support.GetDispatchFunc(), &S::Send);
  EXPECT_STREQ(rows.declarativeClassName, "sample");
}

TEST_F(ZEMQUVReportTest, ShortGlueBuildsTheMetaClassOfTheRows)
{
  ZEMQUVGlue::ClassRows<S> rows = ShortRows();
  ZEMQUVMetaClassBuilder* builder = rows.Build("GlueSample", nullptr);
  ZEMQUVMetaClass* meta = builder->GetMetaClass();
  delete builder;
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassNameW(), ZEMUnicodeString("GlueSample"));
  EXPECT_EQ(meta->GetDeclarativeClassName(), ZEMUnicodeString("sample"));
  EXPECT_EQ(meta->GetParentMetaClass(), nullptr);
  EXPECT_TRUE(meta->IsInstantiable());
  EXPECT_EQ(meta->GetPropertyDescriptor("width").GetName(), ZEMUnicodeString("Width"));
  EXPECT_EQ(meta->GetPropertyType("Origin"), ZEMUnicodeString("ZEMMathPoint"));
  EXPECT_EQ(meta->GetPropertyAccess("Count"), 1);
  EXPECT_EQ(meta->GetIntrospectableEntryType("Reset"), 5);
  EXPECT_EQ(meta->GetIntrospectableEntryType("Full"), 3);
  ASSERT_NE(meta->GetEventHandlersSupportDescriptor(), nullptr);
  EXPECT_EQ(meta->GetEventHandlersSupportDescriptor()->GetRemoveHandlerName(), ZEMUnicodeString("Remove"));
  EXPECT_TRUE(reports.Texts().empty());
  meta->Release();
}

// ---------------------------------------------------------------------------
// Classes of a library of their own, written with the short glue.

namespace {
ZEMBaseUnknown_var Make(const char* i_className)
{
  ZEMQUVMetaClass* made = nullptr;
  return ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject(i_className, made));
}
int IntOf(const ZEMBaseUnknown_var& i_value)
{
  int v = -1;
  ZEMBoxingOfint::Unbox(i_value, v);
  return v;
}
} // namespace

TEST_F(ZEMQUVReportTest, AShortGlueClassIsFoundThroughTheDictionary)
{
  ZEMQUVMetaClass* widget = ZEMQUVMetaClass::ForName("ShortWidget");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(ZEMQUVMetaClass::ForName("shortWidget"), widget); // the declarative name of its line
  EXPECT_EQ(widget->GetDeclarativeClassName(), ZEMUnicodeString("shortWidget"));
  EXPECT_EQ(widget->GetPropertyType("Mode"), ZEMUnicodeString("enum--ShortWidget::Mode"));
  EXPECT_EQ(widget->GetPropertyType("Visible"), ZEMUnicodeString("bool"));
  EXPECT_EQ(widget->GetPropertyAccess("Writes"), 1);
  ZEMQUVMetaClass* button = ZEMQUVMetaClass::ForName("ShortButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetParentMetaClass(), widget);
  EXPECT_EQ(button->GetPropertyType("Title"), ZEMUnicodeString("ZEMUnicodeString")); // inherited

  // The adapter, its creation function and the builder's, under their names.
  ZEMBaseUnknown_var object = Make("ShortButton");
  ASSERT_FALSE(object.IsNull());
  ZEMIQUVIntrospectable_var intro(object.get());
  ASSERT_FALSE(intro.IsNull());
  EXPECT_STREQ(intro->GetImpl(1)->IsA(), "ShortButtonQUVIntro");
  for (const char* name :
       {"CreateBOAZEMIQUVIntrospectableShortWidgetQUVIntro", "fctCreateShortWidgetQUVMetaClassBuilder",
        "CreateBOAZEMIQUVIntrospectableShortButtonQUVIntro", "fctCreateShortButtonQUVMetaClassBuilder"})
    EXPECT_NE(ZEMGetEntryPoint("BrannoxShortGlueClasses", name).function, nullptr) << name;
  auto* made = static_cast<ZEMQUVMetaClassBuilder*>(
      ZEMCreateExternalObject("ShortWidgetQUVMetaClassBuilder", nullptr, "BrannoxShortGlueClasses", nullptr));
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->_className, "ShortWidget");
  made->GetMetaClass()->Release();
  delete made;

  // Properties by name, through the boxing and typed rows.
  intro->SetProperty("Width", ZEMBoxingOfint::Box(42));
  EXPECT_EQ(IntOf(intro->GetProperty("width")), 42);
  intro->SetProperty("Origin", ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1, 2, 3)));
  ZEMMathPoint origin;
  EXPECT_EQ(ZEMBoxingOfZEMMathPoint::Unbox(intro->GetProperty("Origin"), origin), S_OK);
  EXPECT_EQ(origin, ZEMMathPoint(1, 2, 3));
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ZEMQUVReportTest, AShortGlueEventIsRaisedToTheHandlersConnectedByName)
{
  ZEMBaseUnknown_var source = Make("ShortWidget");
  ZEMBaseUnknown_var target = Make("ShortWidget");
  ASSERT_FALSE(source.IsNull());
  ZEMIQUVIntrospectable_var from(source.get());
  ZEMIQUVIntrospectable_var to(target.get());
  ZEMQUV::Connect(from, "Full", to, "OnFull", 0);
  from->SetProperty("Width", ZEMBoxingOfint::Box(50));
  EXPECT_EQ(IntOf(to->GetProperty("Fulls")), 0);
  from->SetProperty("Width", ZEMBoxingOfint::Box(100)); // raises "Full"
  EXPECT_EQ(IntOf(to->GetProperty("Fulls")), 1);
  static_cast<ZEMQUVIntrospectableAdapter*>(from->GetImpl(1))->SendEvent("Full", ZEMQUVProperties());
  EXPECT_EQ(IntOf(to->GetProperty("Fulls")), 2);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST(ShortGlue, AClassWhoseLibraryDoesNotLoadIsNullAndTheLoaderSaysWhyOnce)
{
  testing::internal::CaptureStderr();
  EXPECT_EQ(ZEMQUVMetaClass::ForName("GhostWidget"), nullptr);
  EXPECT_EQ(ZEMQUVMetaClass::ForName("GhostWidget"), nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("[W] ZEMSysLoadLibrary : cannot load library BrannoxNoSuchWidgets : ", 0), 0u) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}
