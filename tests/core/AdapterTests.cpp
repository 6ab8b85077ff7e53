// Access by name through the adapter, bindings and the change dispatch, and
// the "PropertiesChanged" subscription, on classes of another library.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventSubscriberEventListener.h"
#include "ZEMQUVWRefMethEventHandler.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMQUVTestSupport.h"

typedef ZEMQUVIntrospectableAdapterAccess Access;

TEST_F(ZEMQUVReportTest, ReadAndWriteByName)
{
  ZEMBaseUnknown_var w = MakeTestObject("TestWidget");
  ZEMIQUVIntrospectable_var intro = Intro(w);
  ASSERT_FALSE(intro.IsNull());
  // One adapter for the object's whole life.
  EXPECT_EQ(Intro(w).get(), intro.get());
  EXPECT_EQ(intro->GetImpl(), w.get());

  EXPECT_EQ(IntOf(intro->GetProperty("Width")), 10);
  intro->SetProperty("Width", ZEMBoxingOfint::Box(42));
  EXPECT_EQ(IntOf(intro->GetProperty("Width")), 42);
  EXPECT_EQ(IntOf(intro->GetProperty("width")), 42);
  intro->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("Main"));
  EXPECT_EQ(TextOf(intro->GetProperty("Title")), "Main");
  intro->SetProperty("Visible", ZEMBoxingOfint::Box(0)); // an int box unboxes as bool
  bool visible = true;
  EXPECT_EQ(ZEMBoxingOfbool::Unbox(intro->GetProperty("Visible"), visible), S_OK);
  EXPECT_FALSE(visible);
  intro->SetProperty("Ratio", ZEMBoxingOfdouble::Box(0.25));
  double ratio = 0;
  ZEMBoxingOfdouble::Unbox(intro->GetProperty("Ratio"), ratio);
  EXPECT_EQ(ratio, 0.25);
  // A component property takes any component, unchanged.
  ZEMBaseUnknown_var other = MakeTestObject("TestButton");
  intro->SetProperty("Content", other);
  EXPECT_EQ(intro->GetProperty("Content").get(), other.get());
  // A value of another type is dropped without report.
  intro->SetProperty("Width", ZEMBoxingOfZEMUnicodeString::Box("7"));
  EXPECT_EQ(IntOf(intro->GetProperty("Width")), 42);
  // A method through its descriptor.
  ZEMQUVMethodCaller* reset = intro->GetQUVMetaClass()->GetMethodDescriptor("Reset").GetCallerMethodObject();
  ASSERT_NE(reset, nullptr);
  reset->Call(w.get());
  EXPECT_EQ(IntOf(intro->GetProperty("Width")), 0);
  // Attached properties: read and written on the owner for another object.
  intro->SetAttachedProperty(other, "Dock", ZEMBoxingOfint::Box(3));
  EXPECT_EQ(IntOf(intro->GetAttachedProperty(other, "Dock")), 3);
  EXPECT_TRUE(intro->GetAttachedProperty(other, "Width").IsNull()); // not attached: no report
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, UnknownAndReadOnlyPropertiesAreReported)
{
  ZEMBaseUnknown_var w = MakeTestObject("TestWidget");
  ZEMIQUVIntrospectable_var intro = Intro(w);
  intro->SetProperty("Nope", ZEMBoxingOfint::Box(1));
  intro->SetProperty("Count", ZEMBoxingOfint::Box(1));
  EXPECT_TRUE(intro->GetProperty("Nope").IsNull());
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{
                "Introspection error|The property Nope can't be found (or is read only) on object of type TestWidget",
                "Introspection error|The property Count can't be found (or is read only) on object of type TestWidget",
                "Introspection error|The property Nope can't be found on object of type TestWidget"}));
  reports.Clear();
  EXPECT_EQ(intro->GetEventHandler("Nope"), nullptr);
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"The event handler Nope can't be found on object of type TestWidget|"}));
}

TEST_F(ZEMQUVReportTest, AnUnlinkedAdapterHasNoMetaClass)
{
  auto adapter = ZEMInterfaceVar<ZEMQUVIntrospectableAdapter>::Adopt(new ZEMQUVIntrospectableAdapter());
  adapter->SetProperty("Width", ZEMBoxingOfint::Box(1));
  EXPECT_TRUE(adapter->GetProperty("Width").IsNull());
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"pQUVMetaClass|", "pQUVMetaClass|"}));
}

TEST(Bindings, ChangesReachLiveTargetsAndDeadOnesAreDropped)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var c = MakeTestObject("TestButton");
  Access::Bind(a, "Width", b, "Width");
  Access::Bind(a, "Width", c, "Width");
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(a);
  // Counting does not resolve the meta-class: before any access there is none.
  EXPECT_EQ(adapter->GetNbListener("Width"), 0u);
  Intro(a)->GetProperty("Width");
  EXPECT_EQ(adapter->GetNbListener("Width"), 2u);
  b = nullptr; // the binding does not keep it alive
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(77));
  EXPECT_EQ(IntOf(Intro(c)->GetProperty("Width")), 77);
  EXPECT_EQ(adapter->GetNbListener("Width"), 1u);
  // The same target twice is stored twice; one removal removes both.
  ZEMQUVBindingTargetData t = Access::Target(c, "Width");
  Access::Bind(a, "Width", c, "Width");
  EXPECT_EQ(adapter->GetNbListener("Width"), 2u);
  Access::RemoveBinding(adapter, "Width", &t);
  EXPECT_EQ(adapter->GetBinding("Width"), nullptr);
  EXPECT_EQ(adapter->GetNbListener("Width"), 0u);
}

TEST(Bindings, ApplyNowAndTypedCopies)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestButton");
  Intro(a)->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("source"));
  Access::Bind(a, "Title", b, "Label", true); // string to string, at once
  EXPECT_EQ(TextOf(Intro(b)->GetProperty("Label")), "source");
  Access::Bind(a, "Width", b, "Title"); // int to string: the string setter ignores the boxed int
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(5));
  EXPECT_EQ(TextOf(Intro(b)->GetProperty("Title")), "untitled");
  Access::Bind(a, "Ratio", b, "Ratio");
  Intro(a)->SetProperty("Ratio", ZEMBoxingOfdouble::Box(2.5));
  double r = 0;
  ZEMBoxingOfdouble::Unbox(Intro(b)->GetProperty("Ratio"), r);
  EXPECT_EQ(r, 2.5);
}

TEST(Bindings, CyclesAndReentrantSettersTerminate)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  Access::Bind(a, "Width", b, "Width");
  Access::Bind(b, "Width", a, "Width");
  Access::Bind(b, "Width", b, "Mirror"); // writes Width of b again from its own dispatch
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(8));
  EXPECT_EQ(IntOf(Intro(a)->GetProperty("Width")), 8);
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 8);
}

namespace {
// A target setter that removes the binding that is writing it.
ZEMQUVIntrospectableAdapter* s_source = nullptr;
ZEMQUVBindingTargetData* s_self = nullptr;
int s_writes = 0;
void RemoveMyself(ZEMBaseUnknown*, int)
{
  ++s_writes;
  Access::RemoveBinding(s_source, "Width", s_self);
}
} // namespace

TEST(Bindings, ASetterMayRemoveTheBindingThatWritesIt)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  s_source = AdapterOf(a);
  auto* setter = new ZEMQUVStaticPropertySetter_int(&RemoveMyself);
  ZEMQUVBindingTargetData target = Access::Target(b, "Width", setter);
  setter->Release();
  s_self = &target;
  const ZEMQUVMetaClass* meta = Intro(a)->GetQUVMetaClass();
  ZEMQUVObjectGet get(a.get(), nullptr, meta->GetPropertyDescriptor("Width").GetGetterPropertyObject(), nullptr,
                      "Width");
  Access::SetBindingTarget(s_source, "Width", get, target, 0);
  Access::Bind(a, "Width", b, "Width"); // a second target after the one that removes itself
  s_writes = 0;
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(21));
  EXPECT_EQ(s_writes, 1);
  EXPECT_EQ(s_source->GetNbListener("Width"), 1u);
  // The remaining target moved into the place the dispatch had passed; the
  // next change reaches it.
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(22));
  EXPECT_EQ(s_writes, 1);
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 22);
}

TEST(Bindings, AttachedPropertiesBindPerAttachedToObject)
{
  ZEMBaseUnknown_var owner = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var child = MakeTestObject("TestButton");
  ZEMBaseUnknown_var other = MakeTestObject("TestButton");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  const ZEMQUVMetaClass* meta = Intro(owner)->GetQUVMetaClass();
  ZEMQUVAttachedPropertyGetter* dock = meta->GetAttachedPropertyDescriptor("Dock").GetGetterPropertyObject();
  ZEMQUVObjectGet get(owner.get(), child.get(), nullptr, dock, "Dock");
  ZEMQUVBindingTargetData t = Access::Target(target, "Width");
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(owner);
  Intro(owner)->GetProperty("Width"); // caches the meta-class, which counting needs
  Access::SetBindingTarget(adapter, "Dock", get, t, 0);
  EXPECT_EQ(adapter->GetBinding("Dock"), nullptr); // an attached table is no ordinary record
  EXPECT_EQ(adapter->GetNbListener("Dock", child), 1u);
  EXPECT_EQ(adapter->GetNbListener("Dock", other), 0u);
  Intro(owner)->SetAttachedProperty(other, "Dock", ZEMBoxingOfint::Box(4));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 10);
  Intro(owner)->SetAttachedProperty(child, "Dock", ZEMBoxingOfint::Box(6));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 6);
  // A dead attached-to object leaves nothing usable behind.
  child = nullptr;
  ZEMBaseUnknown_var late = MakeTestObject("TestButton"); // may reuse the address
  Intro(owner)->SetAttachedProperty(late, "Dock", ZEMBoxingOfint::Box(9));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 6);
  // A read handle whose child is already dead binds nothing.
  ZEMBaseUnknown_var gone = MakeTestObject("TestButton");
  ZEMQUVObjectGet dead(owner.get(), gone.get(), nullptr, dock, "Dock");
  gone = nullptr;
  Access::SetBindingTarget(adapter, "Dock", dead, t, 1);
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 6);
  Access::RemoveAttachedBinding(adapter, "Dock", late, &t);
  adapter->DispatchModifyAttachedProperty("Dock", ZEMBaseUnknown_var()); // nothing
}

namespace {
class Listener : public ZEMQUVEventSubscriberEventListener
{
public:
  void OnChanged(ZEMBaseUnknown* i_pSender, ZEMQUVPropertiesChangedEventArgs* i_pArgs)
  {
    sender = i_pSender;
    ZEMUnicodeString name;
    ZEMBaseUnknown_var value;
    single = i_pArgs->GetModifiedProperty(name, value);
    names.push_back(name.ConvertToUTF8());
    values.push_back(IntOf(value));
  }
  void Other(ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs*) { ++others; }
  ZEMBaseUnknown* sender = nullptr;
  int single = -1;
  int others = 0;
  std::vector<std::string> names;
  std::vector<int> values;
};
ZEMQUVPropertiesChangedMethod M(void (Listener::*i_m)(ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs*))
{
  return static_cast<ZEMQUVPropertiesChangedMethod>(i_m);
}
} // namespace

TEST(PropertiesChanged, OneEntryWithTheValueAfterTheBindings)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  auto listener = ZEMInterfaceVar<Listener>::Adopt(new Listener());
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(a);
  EXPECT_FALSE(adapter->GetPropertiesChangedFlag());
  adapter->SubscribeToPropertiesChangedEvent(listener.get(), M(&Listener::OnChanged));
  adapter->SubscribeToPropertiesChangedEvent(listener.get(), M(&Listener::Other)); // already subscribed
  EXPECT_TRUE(adapter->GetPropertiesChangedFlag());
  Access::Bind(a, "Width", b, "Width");
  Access::Bind(b, "Width", a, "Size"); // a binding of the target writes back into the source
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(12));
  EXPECT_EQ(listener->names, (std::vector<std::string>{"Width"}));
  EXPECT_EQ(listener->values, (std::vector<int>{12}));
  EXPECT_EQ(listener->single, 1);
  EXPECT_EQ(listener->sender, static_cast<ZEMBaseUnknown*>(adapter));
  EXPECT_EQ(listener->others, 0);
  // Not sent when the caller does not ask for it.
  adapter->DispatchModifyProperty("Width", 0);
  EXPECT_EQ(listener->names.size(), 1u);
  // A listener that died leaves its handler, which then calls nothing.
  listener = nullptr;
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(13));
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 13);
}

namespace {
// A target setter that, at its first write, subscribes a listener to the
// object whose change it receives.
ZEMQUVIntrospectableAdapter* s_pSubscribeTo = nullptr;
Listener* s_pLateListener = nullptr;
void SubscribeOnWrite(ZEMBaseUnknown* i_pObject, int i_value)
{
  Intro(ZEMBaseUnknown_var(i_pObject))->SetProperty("Width", ZEMBoxingOfint::Box(i_value));
  if (ZEMQUVIntrospectableAdapter* adapter = std::exchange(s_pSubscribeTo, nullptr))
    adapter->SubscribeToPropertiesChangedEvent(s_pLateListener, M(&Listener::OnChanged));
}
} // namespace

// The steps after the bindings see what the binding step's setters made:
// a listener subscribed by a target, during a change that only bindings
// observed when it was announced, gets that very change.
TEST(PropertiesChanged, AListenerSubscribedByABindingTargetGetsTheChangeInDispatch)
{
  static const char kWidth[] = "Width";
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(21));
  auto* setter = new ZEMQUVStaticPropertySetter_int(&SubscribeOnWrite);
  ZEMQUVBindingTargetData target = Access::Target(b, "Width", setter);
  setter->Release();
  const ZEMQUVMetaClass* meta = Intro(a)->GetQUVMetaClass();
  ZEMQUVObjectGet get(a.get(), nullptr, meta->GetPropertyDescriptor("Width").GetGetterPropertyObject(), nullptr,
                      "Width");
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(a);
  Access::SetBindingTarget(adapter, "Width", get, target, 0);
  ZEMQUVNotifyPropertyChange(a.get(), kWidth); // finds the name and the record
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 21);

  auto listener = ZEMInterfaceVar<Listener>::Adopt(new Listener());
  s_pSubscribeTo = adapter;
  s_pLateListener = listener.get();
  Intro(b)->SetProperty("Width", ZEMBoxingOfint::Box(10));
  ZEMQUVNotifyPropertyChange(a.get(), kWidth); // the same notice again
  s_pSubscribeTo = nullptr;
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 21);
  EXPECT_EQ(listener->names, (std::vector<std::string>{"Width"}));
  EXPECT_EQ(listener->values, (std::vector<int>{21}));
}

TEST(PropertiesChanged, FlagFollowsTheHandlers)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(a);
  auto listener = ZEMInterfaceVar<Listener>::Adopt(new Listener());
  auto* handler = new ZEMQUVWRefMethEventHandler<ZEMQUVEventSubscriberEventListener, ZEMQUVPropertiesChangedEventArgs>(
      listener.get(), M(&Listener::OnChanged));
  EXPECT_NE(adapter->AddHandler(ZEMQUVIntrospectableAdapter::PropertiesChanged(), handler, 0), 0);
  EXPECT_TRUE(adapter->GetPropertiesChangedFlag());
  EXPECT_NE(adapter->RemoveHandler(ZEMQUVIntrospectableAdapter::PropertiesChanged(), handler), 0);
  EXPECT_FALSE(adapter->GetPropertiesChangedFlag());
  handler->Release();
  EXPECT_STREQ(ZEMQUVIntrospectableAdapter::PropertiesChanged()->GetName(), "PropertiesChanged");
  EXPECT_EQ(ZEMQUVIntrospectableAdapter::PropertiesChanged(), ZEMQUVIntrospectableAdapter::PropertiesChanged());
}
