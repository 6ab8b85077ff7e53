// A walk along the main road of the library, as far as it stands today.
//
// Every property value that crosses a library interface travels as a boxed
// value: a reference-counted component holding one value of a known type.
// Any introspectable object is then read and written by property name
// through the one adapter of its implementation, described by a meta-class
// built from the rows of its class's builder.
#include <cstdio>

#include "ZEMBoxingOfZEMAngle.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMQUV.h"
#include "ZEMQUVSetter.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTrigger.h"
#include "ZEMQUVEventSubscriberEventListener.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"

namespace {
void Step(const char* i_title) { std::printf("\n== %s\n", i_title); }

// An application class that describes itself to the introspection layer.
class Slider : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(Slider)
public:
  int GetValue() const { return _value; }
  void SetValue(int i_value)
  {
    if (i_value == _value) return;
    _value = i_value;
    ZEMQUVNotifyPropertyChange(this, "Value"); // bindings, triggers, "PropertiesChanged"
  }
  ZEMUnicodeString GetCaption() const { return _caption; }
  void SetCaption(const ZEMUnicodeString& i_caption) { _caption = i_caption; }

private:
  int _value = 0;
  ZEMUnicodeString _caption = "Volume";
};
} // namespace

ZEM_IMPLEMENT_CLASS(Slider, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Walkthrough")

// The class's glue: its adapter, its builder and their registrations.
ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(Slider, );
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(Slider, "Walkthrough")
ZEMQUV_DECLARE_BUILDER_CREATION(Slider, );

ZEMQUVMetaClassBuilder* fctCreateSliderQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "Slider";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Value", "value", "int", 0, "", 1, &ZEMQUVIntGetter<Slider, &Slider::GetValue>,
       &ZEMQUVIntSetter<Slider, &Slider::SetValue>, 1}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Caption", nullptr, "ZEMUnicodeString", 1, "", 1, &ZEMQUVStringGetter<Slider, &Slider::GetCaption>, nullptr, 1}};
  builder->SetProperties_int(1, ints);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->CreateMetaClass(&ZEMQUVInstantiate<Slider>, nullptr);
  return builder;
}

namespace {
ZEMOMModule* Module();
ZEMOMModule* RegisterAdapter() { ZEMQUV_ADAPTER_REGISTRATION_BODY(Slider, Module()); }
ZEMOMModule* RegisterBuilder() { ZEMQUV_BUILDER_REGISTRATION_BODY(Slider, Module()); }
extern "C" {
ZEM_REGISTRATION_SECTION const ZEMPFRegister WalkthroughTable[] = {nullptr, &RegisterAdapter, &RegisterBuilder, nullptr};
}
ZEMOMModule s_module(ZEMOMModuleInfo{&WalkthroughTable[0], &WalkthroughTable[3]});
ZEMOMModule* Module() { return &s_module; }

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

  Step("A meta-class, built on first use from the class's builder");
  ZEMQUVMetaClass* meta = ZEMQUVMetaClass::ForName("Slider");
  std::printf("meta-class of \"%s\"; property \"Value\" of type %s, found also as \"value\"\n",
              meta->GetClassNameW().ConvertToUTF8().c_str(),
              meta->GetPropertyDescriptor("value").GetType().ConvertToUTF8().c_str());

  Step("Reading and writing by name through the adapter");
  ZEMQUVMetaClass* made = nullptr;
  auto slider = ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject("Slider", made));
  ZEMIQUVIntrospectable_var intro(slider.get());
  std::printf("asking twice gives the same adapter: %s\n", ZEMIQUVIntrospectable_var(slider.get()) == intro ? "yes" : "no");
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
  intro->SubscribeToPropertiesChangedEvent(
      observer.get(), static_cast<ZEMQUVPropertiesChangedMethod>(&Observer::OnChanged));
  intro->SetProperty("Value", ZEMBoxingOfint::Box(11));
  intro->SetProperty("Value", ZEMBoxingOfint::Box(11)); // unchanged: the setter notifies nobody

  Step("A binding carries every change into its target");
  auto mirror = ZEMBaseUnknown_var::Adopt(CreateIntrospectableObject("Slider", made));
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
  return 0;
}
