#pragma once
// The walkthrough's application classes, in a library of their own that the
// program never links: the introspection layer finds them by name through
// the factory dictionary file WalkthroughWidgets.ZEMFactory and loads the
// library when a class is first asked for.
#include "ZEMQUVClassGlue.h"

#define WALKTHROUGH_EXPORT __attribute__((visibility("default")))

// A slider: a Value that notifies its changes, a read-only Caption, and the
// event "Full", sent when Value reaches 100.
class Slider : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(Slider)
public:
  int GetValue() const { return _value; }
  void SetValue(int i_value)
  {
    if (i_value == _value) return;
    const bool wasFull = _value >= 100;
    _value = i_value;
    ZEMQUVNotifyPropertyChange(this, "Value"); // bindings, triggers, "PropertiesChanged"
    if (!wasFull && _value >= 100) ZEMQUVRaiseEvent(this, _handlers, FullEvent());
  }
  ZEMUnicodeString GetCaption() const { return _caption; }

  static ZEMQUVEvent* FullEvent()
  {
    static ZEMQUVEvent* s_pEvent = ZEMQUVNewEvent<Slider>("Full");
    return s_pEvent;
  }
  ZEMQUVEventHandlersSupport _handlers; // who listens to "Full"

private:
  int _value = 0;
  ZEMUnicodeString _caption = "Volume";
};
ZEMQUV_DECLARE_INTROSPECTABLE(Slider, WALKTHROUGH_EXPORT);

// A lamp that a slider's "Full" event switches on, through its event
// handler "SwitchOn".
class Lamp : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(Lamp)
public:
  bool GetOn() const { return _on; }
  void SetOn(bool i_on) { _on = i_on; }
  static ZEMQUVEventHandler* SwitchOn(ZEMBaseUnknown* i_pLamp);

private:
  bool _on = false;
};
ZEMQUV_DECLARE_INTROSPECTABLE(Lamp, WALKTHROUGH_EXPORT);
