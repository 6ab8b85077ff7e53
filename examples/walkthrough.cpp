// A walk along the main road of the library.
//
// Every property value that crosses a library interface travels as a boxed
// value: a reference-counted component holding one value of a known type.
// Any introspectable object is then read and written by property name
// through the one adapter of its implementation, described by a meta-class
// built from the rows of its class's glue.
//
// The classes walked through (Slider, Lamp) live in a library of their own,
// WalkthroughWidgets, that this program does not link: a factory dictionary
// file names it, and it is loaded when a class is first asked for. Run with
// ZEMInstallPath holding the package's root and the application's, e.g.
//   ZEMInstallPath="/opt/brannox;/opt/myapp" ./walkthrough
#include <cstdio>

#include "ZEMApplication.h"
#include "ZEMBoxingOfZEMAngle.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUV.h"
#include "ZEMQUVBeginStoryboard.h"
#include "ZEMQUVEventSubscriberEventListener.h"
#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"
#include "ZEMQUVSetter.h"
#include "ZEMQUVStoryboard.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTrigger.h"

namespace {
void Step(const char* i_title)
{
  std::printf("\n== %s\n", i_title);
}

// Listens to "PropertiesChanged" of the sliders it subscribed to.
class Observer : public ZEMQUVEventSubscriberEventListener
{
public:
  void OnChanged(ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs* i_pArgs)
  {
    ZEMUnicodeString name;
    ZEMBaseUnknown_var value;
    i_pArgs->GetModifiedProperty(name, value);
    int v = 0;
    ZEMBoxingOfint::Unbox(value, v);
    std::printf("  PropertiesChanged: %s = %d\n", name.ConvertToUTF8().c_str(), v);
  }
};

ZEMBaseUnknown_var Make(const char* i_className)
{
  ZEMQUVMetaClass* made = nullptr;
  return ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject(i_className, made));
}
} // namespace

int main()
{
  Step("Boxing values");
  ZEMBaseUnknown_var width = ZEMBoxingOfint::Box(640);
  ZEMBaseUnknown_var title = ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("Main window"));
  ZEMBaseUnknown_var origin = ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1.0, 2.0, 0.5));
  for (const ZEMBaseUnknown_var& v : {width, title, origin}) {
    // The values interface answers the type name of any box.
    ZEMIQUVValues_var values(v.get());
    std::printf("a %-16s box (class %s)\n", values->GetType(), v->IsA());
  }

  Step("Equality is by type name and value, never by identity");
  ZEMIQUVValues_var values(width.get());
  ZEMBaseUnknown_var again = ZEMBoxingOfint::Box(640);
  std::printf("Box(640) equals another Box(640): %s (same object: %s)\n", values->Equals(again) ? "yes" : "no",
              width.get() == again.get() ? "yes" : "no");
  ZEMBaseUnknown_var angle = ZEMBoxingOfZEMAngle::Box(0.5);
  ZEMBaseUnknown_var half = ZEMBoxingOfdouble::Box(0.5);
  std::printf("an angle of 0.5 equals a double of 0.5: %s\n",
              ZEMIQUVValues_var(angle.get())->Equals(half) ? "yes" : "no");

  Step("Unboxing");
  int w = 0;
  HRESULT rc = ZEMBoxingOfint::Unbox(width, w);
  std::printf("Unbox int: rc=%d value=%d\n", rc, w);
  double d = -1;
  rc = ZEMBoxingOfdouble::Unbox(angle, d);
  std::printf("an angle box refused as double: rc=0x%08X, value untouched: %g\n", static_cast<unsigned>(rc), d);

  Step("A class of a library of its own, found through the factory dictionary");
  std::printf("the dictionary names library \"%s\" for Slider\n",
              ZEMQUVStream::GetLibFactory("Slider").ConvertToUTF8().c_str());
  ZEMQUVMetaClass* meta = ZEMQUVMetaClass::ForName("Slider");
  if (!meta) {
    std::printf("Slider is not found: see \"A class is not found\" in README.md\n");
    return 1;
  }
  std::printf("meta-class of \"%s\", built on first use; property \"Value\" of type %s, found also as \"value\"\n",
              meta->GetClassNameW().ConvertToUTF8().c_str(),
              meta->GetPropertyDescriptor("value").GetType().ConvertToUTF8().c_str());
  std::printf("the declarative name \"slider\" stands for the same class: %s\n",
              ZEMQUVMetaClass::ForName("slider") == meta ? "yes" : "no");

  Step("Reading and writing by name through the adapter");
  ZEMBaseUnknown_var slider = Make("Slider");
  ZEMIQUVIntrospectable_var intro(slider.get());
  std::printf("asking twice gives the same adapter: %s\n",
              ZEMIQUVIntrospectable_var(slider.get()) == intro ? "yes" : "no");
  intro->SetProperty("Value", ZEMBoxingOfint::Box(7));
  ZEMBoxingOfint::Unbox(intro->GetProperty("Value"), w);
  ZEMUnicodeString caption;
  ZEMBoxingOfZEMUnicodeString::Unbox(intro->GetProperty("Caption"), caption);
  std::printf("Value = %d, Caption = \"%s\"\n", w, caption.ConvertToUTF8().c_str());
  std::printf("writing the read-only Caption is reported and changes nothing:\n");
  std::fflush(stdout);
  intro->SetProperty("Caption", ZEMBoxingOfZEMUnicodeString::Box("Bass"));

  Step("Observing changes");
  auto observer = ZEMInterfaceVar<Observer>::Adopt(new Observer());
  intro->SubscribeToPropertiesChangedEvent(observer.get(),
                                           static_cast<ZEMQUVPropertiesChangedMethod>(&Observer::OnChanged));
  intro->SetProperty("Value", ZEMBoxingOfint::Box(11));
  intro->SetProperty("Value", ZEMBoxingOfint::Box(11)); // unchanged: the setter notifies nobody

  Step("A binding carries every change into its target");
  ZEMBaseUnknown_var mirror = Make("Slider");
  ZEMIQUVIntrospectable_var mirrorIntro(mirror.get());
  ZEMQUV::Connect(intro, "Value", mirrorIntro, "Value", 1); // 1: copy the current value now
  ZEMBoxingOfint::Unbox(mirrorIntro->GetProperty("Value"), w);
  std::printf("bound: the mirror's Value is %d\n", w);
  intro->SetProperty("Value", ZEMBoxingOfint::Box(25));
  ZEMBoxingOfint::Unbox(mirrorIntro->GetProperty("Value"), w);
  std::printf("after Value = 25 on the source, the mirror's Value is %d\n", w);
  std::printf("binding Value to the read-only Caption is reported with its reason (and writes nothing):\n");
  std::fflush(stdout);
  ZEMQUV::Connect(intro, "Value", mirrorIntro, "Caption", 0);
  ZEMQUV::Disconnect(intro, "Value", mirrorIntro, "Caption"); // made all the same: undo it

  Step("Values from and to text by type name");
  ZEMQUVFactoryResult point = ZEMQUVStream::CreatePropertyFromString("ZEMMathPoint", "1.5 2 -3");
  ZEMUnicodeString pointText;
  ZEMQUVStream::CreateStringFromProperty("ZEMMathPoint", point.GetObjectW(), pointText);
  std::printf("\"1.5 2 -3\" as a ZEMMathPoint writes back as \"%s\"\n", pointText.ConvertToUTF8().c_str());
  ZEMQUVFactoryResult bad = ZEMQUVStream::CreatePropertyFromString("ZEMMathPoint", "1 2");
  std::printf("\"1 2\" as a ZEMMathPoint: error %d (%s)\n", static_cast<int>(bad.GetErrorCode()),
              ZEMQUVFactoryResult::GetErrorCodeText(bad.GetErrorCode()));

  Step("A property trigger runs its setter when the value matches");
  auto setter = ZEMInterfaceVar<ZEMQUVSetter>::Adopt(new ZEMQUVSetter());
  setter->SetTarget(mirror.get());
  setter->SetProperty("Value");
  setter->SetValue(ZEMBoxingOfZEMUnicodeString::Box("100")); // text, converted for the int property
  auto trigger = ZEMInterfaceVar<ZEMQUVTrigger>::Adopt(new ZEMQUVTrigger());
  trigger->SetProperty("Value");
  trigger->SetTriggeringValue(ZEMBoxingOfint::Box(50).get());
  trigger->Append(static_cast<ZEMBaseUnknown*>(setter.get()));
  ZEMQUV::Disconnect(intro, "Value", mirrorIntro, "Value");
  static_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1))->AddTrigger(trigger.get());
  intro->SetProperty("Value", ZEMBoxingOfint::Box(50));
  ZEMBoxingOfint::Unbox(mirrorIntro->GetProperty("Value"), w);
  std::printf("source Value = 50 matches the trigger: the mirror's Value is now %d\n", w);

  Step("An event of one object hooked to an event handler of another");
  ZEMBaseUnknown_var fader = Make("Slider");
  ZEMBaseUnknown_var lamp = Make("Lamp");
  ZEMIQUVIntrospectable_var faderIntro(fader.get());
  ZEMIQUVIntrospectable_var lampIntro(lamp.get());
  ZEMQUV::Connect(faderIntro, "Full", lampIntro, "SwitchOn", 0); // the slider sends "Full" at 100
  bool on = true;
  ZEMBoxingOfbool::Unbox(lampIntro->GetProperty("On"), on);
  std::printf("the lamp is %s\n", on ? "on" : "off");

  Step("A storyboard animates the slider; the application's event loop drives it");
  // Animations advance only inside the main application's event loop (a
  // 20 ms time-out of ZEMApplication): without one, nothing ticks.
  ZEMApplication application;
  auto storyboard = ZEMInterfaceVar<ZEMQUVStoryboard>::Adopt(new ZEMQUVStoryboard());
  auto animation = ZEMInterfaceVar<ZEMQUVIntAnimation>::Adopt(new ZEMQUVIntAnimation());
  animation->SetFrom_int(0);
  animation->SetTo_int(100);
  animation->SetDuration(ZEMQUVDuration(0.2f));
  ZEMBaseUnknown_var child(animation.get());
  storyboard->Append(child);
  storyboard->SetTarget(child, fader.get());
  storyboard->SetTargetProperty(child, "Value");
  auto begin = ZEMInterfaceVar<ZEMQUVBeginStoryboard>::Adopt(new ZEMQUVBeginStoryboard());
  begin->SetChild(ZEMBaseUnknown_var(storyboard.get()));
  std::printf("started: %s\n", begin->Start() ? "yes" : "no");
  application.Run(); // returns when no time-out is left: the storyboard finished
  ZEMBoxingOfint::Unbox(faderIntro->GetProperty("Value"), w);
  ZEMBoxingOfbool::Unbox(lampIntro->GetProperty("On"), on);
  std::printf("after the storyboard the slider's Value is %d, and its \"Full\" event switched the lamp %s\n", w,
              on ? "on" : "off");
  return 0;
}
