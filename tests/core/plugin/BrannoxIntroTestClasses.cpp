// Introspectable classes of a library of their own, loaded by name through
// the factory dictionary: a widget, a button deriving from it, and a special
// button without a builder of its own.
#include <cstring>
#include <map>
#include <string>

#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlersSupport.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"
#include "ZEMQUVSingleEventPathBuilder.h"

// Default visibility keeps a symbol exported even when the library is compiled with hidden
// visibility.
#define TEST_EXPORT __attribute__((visibility("default")))

// Width, Title, Visible and Ratio notify from their setters; SetContent and SetSize only store, so
// a direct write to those two announces nothing.
class TestWidget : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(TestWidget)
public:
  int GetWidth() const { return _width; }
  void SetWidth(int i_width)
  {
    // Counted before the equality test, so a write that changes nothing counts too: on a new
    // widget SetWidth(10) takes the count from 0 to 1 and returns without notifying.
    ++_widthWrites;
    if (i_width == _width) return;
    // Stored before notifying, so a listener that reads Width back gets the new value, and one
    // that writes the same value again stops at the equality test instead of looping.
    _width = i_width;
    ZEMQUVNotifyPropertyChange(this, "Width");
  }
  ZEMUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZEMUnicodeString& i_title)
  {
    if (i_title == _title) return;
    _title = i_title;
    ZEMQUVNotifyPropertyChange(this, "Title");
  }
  bool GetVisible() const { return _visible; }
  void SetVisible(bool i_visible)
  {
    if (i_visible == _visible) return;
    _visible = i_visible;
    ZEMQUVNotifyPropertyChange(this, "Visible");
  }
  double GetRatio() const { return _ratio; }
  void SetRatio(double i_ratio)
  {
    // There is no equality test here: writing 1.5 over the initial 1.5 still notifies.
    _ratio = i_ratio;
    ZEMQUVNotifyPropertyChange(this, "Ratio");
  }
  ZEMBaseUnknown_var GetContent() const { return _content; }
  void SetContent(const ZEMBaseUnknown_var& i_content) { _content = i_content; }
  int GetWidthWrites() const { return _widthWrites; }
  int GetSize() const { return _size; }
  void SetSize(int i_size) { _size = i_size; }
  // Writing Mirror writes Width too: a setter that re-enters the dispatch.
  int GetMirror() const { return _width; }
  // The notification goes out under the name "Width", never "Mirror", and the write is counted by
  // SetWidth.
  void SetMirror(int i_value) { SetWidth(i_value); }
  ZEMBaseUnknown_var Reset()
  {
    // Going through the setter makes the reset count as a write and notify, unless the width is 0
    // already.
    SetWidth(0);
    return ZEMBoxingOfint::Box(0);
  }

  // "Dock", a property this class attaches to other objects.
  ZEMBaseUnknown_var GetDock(const ZEMBaseUnknown_var& i_to) const
  {
    // The key is the GetImpl pointer, as in SetDock. A null handle looks up nullptr, which SetDock
    // never stores, so it gets the boxed 0 like an object without a value.
    auto it = _docks.find(i_to.get() ? i_to->GetImpl() : nullptr);
    return it == _docks.end() ? ZEMBoxingOfint::Box(0) : it->second;
  }
  void SetDock(const ZEMBaseUnknown_var& i_to, const ZEMBaseUnknown_var& i_value)
  {
    if (i_to.IsNull()) return;
    _docks[i_to->GetImpl()] = i_value;
    // The value is already in the map here, so a read of Dock during the dispatch finds it.
    // Without an adapter the value is stored and nothing is dispatched.
    if (ZEMQUVIntrospectableAdapter* adapter = ZEMQUVExistingAdapter(this))
      adapter->DispatchModifyAttachedProperty("Dock", i_to);
  }

  // The event "Clicked", its handlers support and the handler entry "OnClicked".
  static ZEMQUVEvent* ClickedEvent()
  {
    // The local static is initialised once, on the first call, so adding, removing and dispatching
    // can all refer to the same event pointer.
    static ZEMQUVEvent* s_pEvent = ZEMQUVIntrospectableAdapter::GetEventFactory()->NewEvent(
        "Clicked", 2, ZEMQUVEventArgs::MetaObject(), TestWidget::MetaObject());
    return s_pEvent;
  }
  static int AddClickHandler(ZEMBaseUnknown* i_pObj, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
  {
    // The cast is unchecked: i_pObj must be a TestWidget or a class derived from it. The same
    // holds for removal and dispatch.
    return static_cast<TestWidget*>(i_pObj)->_support.AddHandler(i_pEvent, i_pHandler, i_flags);
  }
  static int RemoveClickHandler(ZEMBaseUnknown* i_pObj, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
  {
    return static_cast<TestWidget*>(i_pObj)->_support.RemoveHandler(i_pEvent, i_pHandler);
  }
  static int DispatchClick(ZEMBaseUnknown* i_pObj, ZEMQUVEventArgs* i_pArgs)
  {
    // The path lives for this one dispatch and is given only the widget's own support, the one
    // AddClickHandler fills.
    ZEMQUVSingleEventPathBuilder path(&static_cast<TestWidget*>(i_pObj)->_support);
    return path.Dispatch(i_pObj, i_pArgs);
  }
  static ZEMQUVEventHandler* OnClicked(ZEMBaseUnknown* i_pObj);
  static ZEMQUVEventHandler* OnChanged(ZEMBaseUnknown* i_pObj);
  int GetClicks() const { return _clicks; }
  void OnDone(ZEMCommand*, ZEMNotification*, void*) {}
  // Public because ClickCounter, a class outside this one, increments it directly.
  int _clicks = 0;

private:
  ZEMQUVEventHandlersSupport _support;
  int _width = 10;
  int _widthWrites = 0;
  int _size = 3;
  ZEMUnicodeString _title = "untitled";
  bool _visible = true;
  double _ratio = 1.5;
  ZEMBaseUnknown_var _content;
  // The keys are plain pointers and do not keep the target objects alive.
  std::map<ZEMBaseUnknown*, ZEMBaseUnknown_var> _docks;
};
ZEM_IMPLEMENT_CLASS(TestWidget, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

namespace {
// Counts the events it receives on its widget. A test handler: it holds the
// widget by plain pointer and is used only while the widget lives.
class ClickCounter : public ZEMQUVEventHandler
{
public:
  explicit ClickCounter(TestWidget* i_pWidget) : _pWidget(i_pWidget) {}
  // Sender and arguments are ignored, so handlers from OnClicked and OnChanged add to the same
  // count.
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs*) override { ++_pWidget->_clicks; }

private:
  TestWidget* _pWidget;
};
} // namespace

// Each call allocates a new counter and hands it to the caller as a plain pointer.
ZEMQUVEventHandler* TestWidget::OnClicked(ZEMBaseUnknown* i_pObj) { return new ClickCounter(static_cast<TestWidget*>(i_pObj)); }
ZEMQUVEventHandler* TestWidget::OnChanged(ZEMBaseUnknown* i_pObj) { return new ClickCounter(static_cast<TestWidget*>(i_pObj)); }

class TestButton : public TestWidget
{
  ZEM_DECLARE_CLASS(TestButton)
public:
  ZEMUnicodeString GetLabel() const { return _label; }
  void SetLabel(const ZEMUnicodeString& i_label)
  {
    _label = i_label;
    ZEMQUVNotifyPropertyChange(this, "Label");
  }
  // A method with the name of an inherited property. It answers 99 where the property starts at 3,
  // so a test can tell which of the two was reached.
  ZEMBaseUnknown_var Size() { return ZEMBoxingOfint::Box(99); }

private:
  ZEMUnicodeString _label = "OK";
};
ZEM_IMPLEMENT_CLASS(TestButton, ZEMMetaClass::Implementation, TestWidget::MetaObject(), "ZEMNull", "Test")

// No builder: it answers with its nearest ancestor's meta-class.
class TestSpecialButton : public TestButton
{
  ZEM_DECLARE_CLASS(TestSpecialButton)
};
ZEM_IMPLEMENT_CLASS(TestSpecialButton, ZEMMetaClass::Implementation, TestButton::MetaObject(), "ZEMNull", "Test")

// --------------------------------------------------------------------------
// Glue

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(TestWidget, TEST_EXPORT);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(TestWidget, "Test")
ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(TestButton, TEST_EXPORT);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(TestButton, "Test")
ZEMQUV_DECLARE_BUILDER_CREATION(TestWidget, TEST_EXPORT);
ZEMQUV_DECLARE_BUILDER_CREATION(TestButton, TEST_EXPORT);

// Describes TestWidget by tables that bind names to accessors. The tables are static so that their
// addresses stay valid after the function returns, and they are handed over before CreateMetaClass
// is called.
ZEMQUVMetaClassBuilder* fctCreateTestWidgetQUVMetaClassBuilder()
{
  typedef TestWidget W;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "TestWidget";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // The names need not match the members: "Count" reads GetWidthWrites, and "SelectedItems" reads
  // GetSize, so it answers 3 on a new widget. Rows with a nullptr setter offer no way to write.
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Width", "width", "int", 0, "", 1, &ZEMQUVIntGetter<W, &W::GetWidth>, &ZEMQUVIntSetter<W, &W::SetWidth>, 1},
      {"Count", "", "int", 1, "", 1, &ZEMQUVIntGetter<W, &W::GetWidthWrites>, nullptr, 1},
      {"Size", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<W, &W::GetSize>, &ZEMQUVIntSetter<W, &W::SetSize>, 1},
      {"Mirror", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<W, &W::GetMirror>, &ZEMQUVIntSetter<W, &W::SetMirror>, 1},
      {"Clicks", nullptr, "int", 1, "", 1, &ZEMQUVIntGetter<W, &W::GetClicks>, nullptr, 1},
      {"SelectedItems", nullptr, "int", 1, "", 1, &ZEMQUVIntGetter<W, &W::GetSize>, nullptr, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Title", nullptr, "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<W, &W::GetTitle>,
       &ZEMQUVStringSetter<W, &W::SetTitle>, 1},
  };
  // bool and double have no typed table here, so their accessors go through a boxing class;
  // Content is a component already and needs none.
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Visible", nullptr, "bool", 0, "", 1, &ZEMQUVBoxedGetter<W, ZEMBoxingOfbool, &W::GetVisible>,
       &ZEMQUVBoxedSetter<W, ZEMBoxingOfbool, &W::SetVisible>, 1},
      {"Ratio", nullptr, "double", 0, "", 1, &ZEMQUVBoxedGetter<W, ZEMBoxingOfdouble, &W::GetRatio>,
       &ZEMQUVBoxedSetter<W, ZEMBoxingOfdouble, &W::SetRatio>, 1},
      {"Content", nullptr, "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<W, &W::GetContent>,
       &ZEMQUVComponentSetter<W, &W::SetContent>, 1},
  };
  static const ZEMQUVMetaClassBuilderAttachedPropertyStruct attached[] = {
      {"Dock", nullptr, "int", 0, "", 1, &ZEMQUVAttachedGetter<W, &W::GetDock>, &ZEMQUVAttachedSetter<W, &W::SetDock>,
       1},
  };
  static const ZEMQUVMetaClassBuilderMethodStruct methods[] = {
      {"Reset", nullptr, "int", 1, &ZEMQUVMethodCall<W, &W::Reset>},
  };
  // The row holds the function, not its result, so filling the table does not create the event.
  static const ZEMQUVMetaClassBuilderEventStruct events[] = {{"Clicked", &W::ClickedEvent}};
  static const ZEMQUVMetaClassBuilderEventHandlerStruct handlers[] = {
      {"OnClicked", ZEMQUVEventArgs::MetaObject(), &W::OnClicked},
      {"OnChanged", ZEMQUVPropertiesChangedEventArgs::MetaObject(), &W::OnChanged}};
  static const ZEMQUVMetaClassBuilderCommandNotificationStruct notifications[] = {{"Done", "ZEMNotification"}};
  // The cast converts the TestWidget member pointer to the table's common callback type, so it may
  // be called only on an object that really is a TestWidget.
  static const ZEMQUVMetaClassBuilderCommandCallbackStruct callbacks[] = {
      {"OnDone", static_cast<ZEMQUVCommandCallbackFunc>(&W::OnDone)}};
  static ZEMQUVEventHandlersSupportDescriptor support("AddClickHandler", &W::AddClickHandler, "RemoveClickHandler",
                                                      &W::RemoveClickHandler, "DispatchClick", &W::DispatchClick);
  // Each count must equal the rows of its table. A seventh row in ints needs a 7 here or it goes
  // unseen, and a count that is too large reads past the array.
  builder->SetProperties_int(6, ints);
  builder->SetEvents(1, events);
  builder->SetEventHandlers(2, handlers);
  builder->SetCommandNotifications(1, notifications);
  builder->SetCommandCallbacks(1, callbacks);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetProperties(3, boxed);
  builder->SetAttachedProperties(1, attached);
  builder->SetMethods(1, methods);
  // nullptr stands where TestButton's builder passes its parent's name, "TestWidget".
  builder->CreateMetaClass(&ZEMQUVInstantiate<TestWidget>, nullptr, &support);
  return builder;
}

ZEMQUVMetaClassBuilder* fctCreateTestButtonQUVMetaClassBuilder()
{
  typedef TestButton B;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "TestButton";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Label", "label", "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<B, &B::GetLabel>,
       &ZEMQUVStringSetter<B, &B::SetLabel>, 2},
  };
  static const ZEMQUVMetaClassBuilderMethodStruct methods[] = {
      {"Size", nullptr, "int", 1, &ZEMQUVMethodCall<B, &B::Size>},
  };
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetMethods(1, methods);
  // Naming the parent replaces repeating its rows: the tables above list only what TestButton
  // adds.
  builder->CreateMetaClass(&ZEMQUVInstantiate<TestButton>, "TestWidget");
  return builder;
}

namespace {
// Declared ahead to break a circle: the registration functions use the module, and the module is
// built from the table that lists them.
ZEMOMModule* Module();
ZEMOMModule* RegisterWidgetAdapter() { ZEMQUV_ADAPTER_REGISTRATION_BODY(TestWidget, Module()); }
ZEMOMModule* RegisterWidgetBuilder() { ZEMQUV_BUILDER_REGISTRATION_BODY(TestWidget, Module()); }
ZEMOMModule* RegisterButtonAdapter() { ZEMQUV_ADAPTER_REGISTRATION_BODY(TestButton, Module()); }
ZEMOMModule* RegisterButtonBuilder() { ZEMQUV_BUILDER_REGISTRATION_BODY(TestButton, Module()); }
extern "C" {
ZEM_REGISTRATION_SECTION const ZEMPFRegister IntroTestTable[] = {
    nullptr, &RegisterWidgetAdapter, &RegisterWidgetBuilder, &RegisterButtonAdapter, &RegisterButtonBuilder, nullptr};
}
// The pointers are those of the first and last entries, both nullptr. With four functions between
// them the last index is 5; another registration moves it to 6.
ZEMOMModule s_module(ZEMOMModuleInfo{&IntroTestTable[0], &IntroTestTable[5]});
ZEMOMModule* Module() { return &s_module; }
} // namespace

// Makes an object of a class by name, as the application would with its own classes.
extern "C" TEST_EXPORT ZEMBaseUnknown* BrannoxIntroTestCreate(const char* i_className)
{
  // The comparison is exact and case-sensitive, and i_className must not be null because strcmp
  // reads through it.
  if (!std::strcmp(i_className, "TestWidget")) return new TestWidget();
  if (!std::strcmp(i_className, "TestButton")) return new TestButton();
  if (!std::strcmp(i_className, "TestSpecialButton")) return new TestSpecialButton();
  // An unknown name gives nullptr, so callers must test the result before using it.
  return nullptr;
}
