// The class glue of the walkthrough's classes: one definition per class.
#include "WalkthroughWidgets.h"

#include "ZEMBaseUnknown_WR.h"

namespace {
// The handler that "SwitchOn" makes for a lamp. The sender keeps it; it
// reaches its lamp through a weak reference, so a lamp that died is left alone.
class LampSwitch : public ZEMQUVEventHandler
{
public:
  explicit LampSwitch(Lamp* i_pLamp) : _lamp(i_pLamp) {}
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs*) override
  {
    if (ZEMBaseUnknown* lamp = _lamp.Get()) static_cast<Lamp*>(lamp)->SetOn(true);
  }
  int IsReceiverDead() const override { return _lamp.Get() == nullptr; }

private:
  ZEMBaseUnknown_WR _lamp;
};
} // namespace

ZEMQUVEventHandler* Lamp::SwitchOn(ZEMBaseUnknown* i_pLamp)
{
  return new LampSwitch(static_cast<Lamp*>(i_pLamp));
}

ZEMQUV_DEFINE_INTROSPECTABLE(Slider, ZEMBaseUnknown, "Walkthrough",
                             Property<&Slider::GetValue, &Slider::SetValue>("Value").Declarative("value"),
                             Property<&Slider::GetCaption>("Caption"), Event("Full", &Slider::FullEvent),
                             HandlersSupport<&Slider::_handlers>());

ZEMQUV_DEFINE_INTROSPECTABLE(Lamp, ZEMBaseUnknown, "Walkthrough", Property<&Lamp::GetOn, &Lamp::SetOn>("On"),
                             Handler("SwitchOn", ZEMQUVEventArgs::MetaObject(), &Lamp::SwitchOn));
