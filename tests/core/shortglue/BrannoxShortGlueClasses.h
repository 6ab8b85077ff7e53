/*
 * Declares a widget and a button whose introspection is described by compact rows instead of
 * hand-filled tables. The rows macro at the end names the widget's members, and the source file
 * passes it to the glue's define macro. A width write stores the value, notifies and, from 100 on,
 * raises the "Full" event through the widget's own handlers support. Counters made by OnFull add
 * what they receive to the widget they were made for, where it is read back as "Fulls". Members
 * named in the rows must stay reachable from outside the class.
 */
#pragma once
// Introspectable classes of a library of their own, written with the short
// class glue: a widget with every kind of entry and a button deriving from it.
#include <map>

#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlersSupport.h"

#define SHORT_GLUE_EXPORT __attribute__((visibility("default")))

// Only SetWidth notifies; the other setters just store their value.
class ShortWidget : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ShortWidget)
public:
  int GetWidth() const { return _width; }
  void SetWidth(int i_width)
  {
    // An equal write stops here, so writing 100 twice raises "Full" once.
    if (i_width == _width) return;
    _width = i_width;
    ZEMQUVNotifyPropertyChange(this, "Width");
    // The test looks at the value, not at the crossing: from 10, writing 99 raises nothing, 100
    // raises the event and 120 raises it again. It reads the field after the notification, so a
    // width changed by a listener is the one tested.
    if (_width >= 100) ZEMQUVRaiseEvent(this, _handlers, FullEvent());
  }
  int GetWrites() const { return _writes; }
  ZEMUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZEMUnicodeString& i_title) { _title = i_title; }
  bool GetVisible() const { return _visible; }
  void SetVisible(bool i_visible) { _visible = i_visible; }
  double GetRatio() const { return _ratio; }
  ZEMMathPoint GetOrigin() const { return _origin; }
  void SetOrigin(const ZEMMathPoint& i_origin) { _origin = i_origin; }
  ZEMBaseUnknown_var GetContent() const { return _content; }
  void SetContent(const ZEMBaseUnknown_var& i_content) { _content = i_content; }
  ZEMBaseUnknown_var GetDock(const ZEMBaseUnknown_var& i_to) const
  {
    auto it = _docks.find(i_to.get() ? i_to->GetImpl() : nullptr);
    return it == _docks.end() ? ZEMBoxingOfint::Box(0) : it->second;
  }
  void SetDock(const ZEMBaseUnknown_var& i_to, const ZEMBaseUnknown_var& i_value)
  {
    // A null target is ignored. Nothing is dispatched for a new value, unlike in TestWidget.
    if (!i_to.IsNull()) _docks[i_to->GetImpl()] = i_value;
  }
  ZEMBaseUnknown_var Reset()
  {
    // 0 is below 100, so the reset can notify "Width" but does not itself raise "Full".
    SetWidth(0);
    return ZEMBoxingOfint::Box(0);
  }
  void OnDone(ZEMCommand*, ZEMNotification*, void*) {}

  // The event "Full", sent when Width reaches 100, and the handler entry
  // "OnFull", which counts the events it receives in Fulls.
  static ZEMQUVEvent* FullEvent()
  {
    static ZEMQUVEvent* s_pEvent = ZEMQUVNewEvent<ShortWidget>("Full");
    return s_pEvent;
  }
  static ZEMQUVEventHandler* OnFull(ZEMBaseUnknown* i_pObject);
  int GetFulls() const { return _fulls; }
  // Public because the handler class in the source file increments it directly.
  int _fulls = 0;

  // Public because the HandlersSupport row takes a pointer to this member. SetWidth raises through
  // the same object, so handlers registered there receive "Full".
  ZEMQUVEventHandlersSupport _handlers;

private:
  int _width = 10;
  int _writes = 0;
  ZEMUnicodeString _title = "untitled";
  bool _visible = true;
  double _ratio = 1.5;
  ZEMMathPoint _origin;
  ZEMBaseUnknown_var _content;
  std::map<ZEMBaseUnknown*, ZEMBaseUnknown_var> _docks;
};
ZEMQUV_DECLARE_INTROSPECTABLE(ShortWidget, SHORT_GLUE_EXPORT);

class ShortButton : public ShortWidget
{
  ZEM_DECLARE_CLASS(ShortButton)
public:
  ZEMUnicodeString GetLabel() const { return _label; }
  void SetLabel(const ZEMUnicodeString& i_label) { _label = i_label; }

private:
  ZEMUnicodeString _label = "OK";
};
ZEMQUV_DECLARE_INTROSPECTABLE(ShortButton, SHORT_GLUE_EXPORT);

// The rows of ShortWidget as they are written by hand with the long glue,
// for the tests that compare both forms.
#define SHORT_WIDGET_ROWS                                                                                              \
  Property<&ShortWidget::GetWidth, &ShortWidget::SetWidth>("Width").Declarative("width"),                              \
      Property<&ShortWidget::GetWrites>("Writes"), Property<&ShortWidget::GetFulls>("Fulls").Priority(3),              \
      Property<&ShortWidget::GetTitle, &ShortWidget::SetTitle>("Title").Tweak("text"),                                 \
      Property<&ShortWidget::GetVisible, &ShortWidget::SetVisible>("Visible"),                                         \
      Property<&ShortWidget::GetRatio>("Ratio").ValueTypeFlag(2),                                                      \
      Property<ZEMBoxingOfZEMMathPoint, &ShortWidget::GetOrigin, &ShortWidget::SetOrigin>("Origin"),                   \
      Property<&ShortWidget::GetContent, &ShortWidget::SetContent>("Content"),                                         \
      Property<&ShortWidget::GetWidth, &ShortWidget::SetWidth>("Mode").Type("enum--ShortWidget::Mode").ReadOnly(),     \
      Attached<&ShortWidget::GetDock, &ShortWidget::SetDock>("Dock", "int"),                                           \
      Method<&ShortWidget::Reset>("Reset", "int").Declarative("reset"), Event("Full", &ShortWidget::FullEvent),        \
      Handler("OnFull", ZEMQUVEventArgs::MetaObject(), &ShortWidget::OnFull),                                          \
      Callback("OnDone", &ShortWidget::OnDone), Notification("Done", "ZEMNotification"),                               \
      HandlersSupport<&ShortWidget::_handlers>(), DeclarativeName("shortWidget")
