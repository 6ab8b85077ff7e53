// Setters, property and event triggers, the trigger collection and the
// trigger step of the change dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMQUVEventTrigger.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVSetter.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTrigger.h"
#include "ZEMQUVTriggerCollection.h"

namespace {
template <class T>
ZEMInterfaceVar<T> Make()
{
  return ZEMInterfaceVar<T>::Adopt(new T());
}
ZEMInterfaceVar<ZEMQUVSetter> MakeSetter(const ZEMBaseUnknown_var& i_target, const char* i_property,
                                         const ZEMBaseUnknown_var& i_value)
{
  auto setter = Make<ZEMQUVSetter>();
  setter->SetTarget(i_target.get());
  setter->SetProperty(i_property);
  setter->SetValue(i_value);
  return setter;
}
} // namespace

TEST_F(ZEMQUVReportTest, SetterConvertsTextOnceEverythingIsKnown)
{
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  // Whichever of target, property and value comes last completes the conversion.
  auto s1 = Make<ZEMQUVSetter>();
  s1->SetValue(ZEMBoxingOfZEMUnicodeString::Box("hello"));
  s1->SetProperty("Title");
  s1->SetTarget(target.get());
  EXPECT_EQ(TextOf(s1->GetValue()), "hello"); // a string property keeps the text
  auto s2 = MakeSetter(target, "Title", ZEMBoxingOfZEMUnicodeString::Box("42"));
  EXPECT_EQ(TextOf(s2->GetValue()), "42");
  s2->SetProperty("Width"); // an int property: the text becomes the boxed int
  EXPECT_EQ(IntOf(s2->GetValue()), 42);
  s2->SetProperty("Title"); // no longer text: not converted again
  EXPECT_EQ(IntOf(s2->GetValue()), 42);
  // Values that are not text are used as they are.
  auto s3 = MakeSetter(target, "Width", ZEMBoxingOfint::Box(42));
  EXPECT_EQ(IntOf(s3->GetValue()), 42);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, SetterWritesWhenStartedAndWhileCurrent)
{
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(42);
  auto setter = MakeSetter(target, "Width", value);
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 10); // idle: only stored
  EXPECT_TRUE(setter->Start());
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 42);
  Intro(target)->SetProperty("Width", ZEMBoxingOfint::Box(5));
  setter->SetValue(value); // the same object: nothing, even while current
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 5);
  setter->SetValue(ZEMBoxingOfint::Box(43)); // another object while current: written at once
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 43);
  setter->Stop(); // the target keeps what was written
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 43);
  setter->SetValue(ZEMBoxingOfint::Box(44)); // idle: stored only
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 43);
  // With an index, the attached property of that owner is written.
  ZEMBaseUnknown_var child = MakeTestObject("TestButton");
  auto attached = MakeSetter(target, "Dock", ZEMBoxingOfint::Box(7));
  attached->SetIndex(child.get());
  attached->Start();
  EXPECT_EQ(IntOf(Intro(target)->GetAttachedProperty(child, "Dock")), 7);
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 43);
  // A target that is gone: nothing written, still started.
  target = nullptr;
  EXPECT_TRUE(setter->Start());
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, SettersAndTriggersAreIntrospectable)
{
  ZEMQUVMetaClass* trigger = ZEMQUVMetaClass::ForName("ZEMQUVTrigger");
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->GetClassNameW(), ZEMUnicodeString("ZEMQUVTrigger"));
  ASSERT_NE(trigger->GetParentMetaClass(), nullptr);
  EXPECT_EQ(trigger->GetParentMetaClass()->GetClassNameW(), ZEMUnicodeString("ZEMQUVTriggerBase"));
  EXPECT_EQ(ZEMQUVMetaClass::ForName("ZEMQUVEventTrigger")->GetParentMetaClass(), trigger->GetParentMetaClass());
  auto setter = Make<ZEMQUVSetter>();
  ZEMIQUVIntrospectable_var intro(static_cast<ZEMBaseUnknown*>(setter.get()));
  ASSERT_FALSE(intro.IsNull());
  intro->SetProperty("Property", ZEMBoxingOfZEMUnicodeString::Box("Width"));
  EXPECT_EQ(setter->GetProperty(), ZEMUnicodeString("Width"));
  ZEMBaseUnknown_var v = ZEMBoxingOfint::Box(9);
  intro->SetProperty("Value", v);
  EXPECT_EQ(setter->GetValue().get(), v.get());
  auto t = Make<ZEMQUVTrigger>();
  ZEMIQUVIntrospectable_var tIntro(static_cast<ZEMBaseUnknown*>(t.get()));
  tIntro->SetProperty("TriggeringValue", v);
  EXPECT_EQ(t->GetTriggeringValue(), v.get());
  t->Append(static_cast<ZEMBaseUnknown*>(setter.get()));
  ZEMIQUVCollection_var items(tIntro->GetProperty("Items").get());
  ASSERT_FALSE(items.IsNull());
  EXPECT_EQ(items->GetCount(), 1);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, PropertyTriggersStartAndStopOnEveryChange)
{
  ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  auto setter = MakeSetter(target, "Title", ZEMBoxingOfZEMUnicodeString::Box("on"));
  auto trigger = Make<ZEMQUVTrigger>();
  trigger->SetProperty("Visible");
  trigger->SetTriggeringValue(ZEMBoxingOfbool::Box(true).get());
  trigger->Append(static_cast<ZEMBaseUnknown*>(setter.get()));
  trigger->Append(ZEMBoxingOfint::Box(1)); // not an action: skipped
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(source);
  adapter->AddTrigger(trigger.get());
  Intro(source)->SetProperty("Visible", ZEMBoxingOfbool::Box(false)); // no match: stop
  EXPECT_EQ(TextOf(Intro(target)->GetProperty("Title")), "untitled");
  Intro(source)->SetProperty("Visible", ZEMBoxingOfbool::Box(true)); // match: start
  EXPECT_EQ(TextOf(Intro(target)->GetProperty("Title")), "on");
  Intro(target)->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("x"));
  Intro(source)->SetProperty("Visible", ZEMBoxingOfbool::Box(false)); // stopped: the target keeps "x"
  setter->SetValue(ZEMBoxingOfZEMUnicodeString::Box("idle"));
  EXPECT_EQ(TextOf(Intro(target)->GetProperty("Title")), "x");
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(3)); // another property: the trigger is not asked
  EXPECT_EQ(reports.Count(), 0u);
  // A trigger without triggering value reports on every change of its property.
  auto empty = Make<ZEMQUVTrigger>();
  empty->SetProperty("Width");
  adapter->AddTrigger(empty.get());
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(4));
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"spInputValue|"}));
  reports.Clear();
  adapter->RemoveTrigger(empty.get());
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(5));
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, EventTriggersStartTheirActionsWhenTheEventIsSent)
{
  ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  auto setter = MakeSetter(target, "Width", ZEMBoxingOfint::Box(64));
  auto trigger = Make<ZEMQUVEventTrigger>();
  trigger->SetRoutedEvent("Nope");
  trigger->SetRoutedEvent("Clicked"); // before Install: changes the name
  trigger->Append(static_cast<ZEMBaseUnknown*>(setter.get()));
  auto inner = Make<ZEMQUVTrigger>(); // a property trigger in the list: skipped
  trigger->Append(static_cast<ZEMBaseUnknown*>(inner.get()));
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(source);
  adapter->AddTrigger(trigger.get());
  ZEMQUVProperties none;
  adapter->SendEvent("Clicked", none);
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 64);
  EXPECT_EQ(reports.Count(), 0u);
  trigger->SetRoutedEvent("Other");
  EXPECT_EQ(trigger->GetRoutedEvent(), ZEMUnicodeString("Clicked"));
  adapter->RemoveTrigger(trigger.get());
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{
                "_pHandler == NULL|Trigger already installed; we can't change the event name anymore.",
                "NULL == pEventTrigger|As of today, Event Trigger can't be removed from an introspectable."}));
  // Still installed: a second send starts the setter again.
  Intro(target)->SetProperty("Width", ZEMBoxingOfint::Box(1));
  adapter->SendEvent("Clicked", none);
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 64);
  // A trigger that died leaves a handler that reaches nobody.
  trigger = nullptr;
  adapter->SendEvent("Clicked", none);
}

TEST_F(ZEMQUVReportTest, TriggerCollectionRules)
{
  auto collection = Make<ZEMQUVTriggerCollection>();
  ZEMIQUVCollection_var items(static_cast<ZEMBaseUnknown*>(collection.get()));
  ASSERT_FALSE(items.IsNull());
  EXPECT_NE(static_cast<ZEMBaseUnknown*>(items.get()), static_cast<ZEMBaseUnknown*>(collection.get())); // a TIE object
  EXPECT_EQ(items->GetImpl(), static_cast<ZEMBaseUnknown*>(collection.get()));
  auto property = Make<ZEMQUVTrigger>();
  auto event = Make<ZEMQUVEventTrigger>();
  items->Append(static_cast<ZEMBaseUnknown*>(Make<ZEMQUVSetter>().get())); // not a trigger: dropped
  items->Append(static_cast<ZEMBaseUnknown*>(property.get()));
  items->Append(static_cast<ZEMBaseUnknown*>(event.get()));
  EXPECT_EQ(items->GetCount(), 2);
  EXPECT_EQ(reports.Count(), 0u);
  items->Clear();
  EXPECT_EQ(items->GetCount(), 1); // the event trigger stays
  EXPECT_EQ(items->GetAt(0).get(), static_cast<ZEMBaseUnknown*>(event.get()));
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{
                "Remove of triggers not fully supported!|", "Remove of triggers not fully supported!|",
                "NULL == pEventTrigger|As of today, Event Trigger can't be removed from an introspectable."}));
  reports.Clear();
  items->Remove(ZEMBaseUnknown_var());
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_object|"}));
}

// A native setter skips the change dispatch only while nothing could observe
// the change; whatever is added later (a binding, a trigger, the watch mode)
// is seen from the next change on.
TEST_F(ZEMQUVReportTest, ObserversAddedAfterUnobservedChangesSeeTheNextOnes)
{
  ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(source);
  EXPECT_FALSE(adapter->IsChangeObserved());
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(5));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 10);

  ZEMQUVIntrospectableAdapterAccess::Bind(source, "Width", target, "Width");
  EXPECT_TRUE(adapter->IsChangeObserved());
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(6));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 6);

  ZEMBaseUnknown_var other = MakeTestObject("TestWidget");
  ZEMQUVIntrospectableAdapter* otherAdapter = AdapterOf(other);
  auto setter = MakeSetter(target, "Title", ZEMBoxingOfZEMUnicodeString::Box("seen"));
  auto trigger = Make<ZEMQUVTrigger>();
  trigger->SetProperty("Visible");
  trigger->SetTriggeringValue(ZEMBoxingOfbool::Box(true).get());
  trigger->Append(static_cast<ZEMBaseUnknown*>(setter.get()));
  Intro(other)->SetProperty("Visible", ZEMBoxingOfbool::Box(true));
  EXPECT_EQ(TextOf(Intro(target)->GetProperty("Title")), "untitled");
  Intro(other)->SetProperty("Visible", ZEMBoxingOfbool::Box(false));
  otherAdapter->AddTrigger(trigger.get());
  EXPECT_TRUE(otherAdapter->IsChangeObserved());
  Intro(other)->SetProperty("Visible", ZEMBoxingOfbool::Box(true));
  EXPECT_EQ(TextOf(Intro(target)->GetProperty("Title")), "seen");

  ZEMBaseUnknown_var quiet = MakeTestObject("TestWidget");
  ZEMQUVIntrospectableAdapter* quietAdapter = AdapterOf(quiet);
  EXPECT_FALSE(quietAdapter->IsChangeObserved());
  ZEMQUVSetWatchMode(1);
  EXPECT_TRUE(quietAdapter->IsChangeObserved());
  ZEMQUVSetWatchMode(0);
  EXPECT_FALSE(quietAdapter->IsChangeObserved());
  EXPECT_EQ(reports.Count(), 0u);
}
