// The binding step of the change dispatch when target setters change the
// bindings or the caller's variables: every target still bound when the
// dispatch reaches it gets the change, and the attached dispatch stays on the
// object it was called for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMSysWeakRef.h"
#include "ZEMQUVTestSupport.h"

namespace {
typedef ZEMQUVIntrospectableAdapterAccess Access;

int WidthOf(const ZEMBaseUnknown_var& i_object) { return IntOf(Intro(i_object)->GetProperty("Width")); }

// The action of the acting target setter below, run at its first write.
std::function<void()> s_action;
int s_actorWrites = 0;
void Act(ZEMBaseUnknown* i_pObject, int i_value)
{
  ++s_actorWrites;
  Intro(ZEMBaseUnknown_var(i_pObject))->SetProperty("Width", ZEMBoxingOfint::Box(i_value));
  if (s_action) std::exchange(s_action, nullptr)();
}

ZEMQUVBindingTargetData ActingTarget(const ZEMBaseUnknown_var& i_target)
{
  auto* setter = new ZEMQUVStaticPropertySetter_int(&Act);
  ZEMQUVBindingTargetData target = Access::Target(i_target, "Width", setter);
  setter->Release();
  return target;
}

ZEMQUVObjectGet WidthOfSource(const ZEMBaseUnknown_var& i_source)
{
  const ZEMQUVMetaClass* meta = Intro(i_source)->GetQUVMetaClass();
  return ZEMQUVObjectGet(i_source.get(), nullptr, meta->GetPropertyDescriptor("Width").GetGetterPropertyObject(),
                         nullptr, "Width");
}
} // namespace

TEST(BindingDispatch, TargetsStillBoundWhenReachedGetTheChange)
{
  struct Objects
  {
    ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var before = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var actor = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var after = MakeTestObject("TestWidget");
    ZEMBaseUnknown_var added = MakeTestObject("TestWidget");
    ZEMQUVBindingTargetData actorTarget;
    ZEMQUVIntrospectableAdapter* adapter() { return AdapterOf(source); }
    void Remove(const ZEMBaseUnknown_var& i_target)
    {
      ZEMQUVBindingTargetData t = Access::Target(i_target, "Width");
      Access::RemoveBinding(adapter(), "Width", &t);
    }
  };
  struct Case
  {
    const char* label;
    bool withBefore;
    std::function<void(Objects&)> action;
    int before, after, added; // widths after the change; 10 is untouched
    unsigned listeners;
  } cases[] = {
      {"the actor unbinds itself", false, [](Objects& o) { Access::RemoveBinding(o.adapter(), "Width", &o.actorTarget); },
       0, 21, 10, 1},
      {"the actor unbinds itself and the target before it", true,
       [](Objects& o) {
         o.Remove(o.before);
         Access::RemoveBinding(o.adapter(), "Width", &o.actorTarget);
       },
       21, 21, 10, 1},
      {"the actor unbinds the target after it", false, [](Objects& o) { o.Remove(o.after); }, 0, 10, 10, 1},
      {"the actor unbinds itself and binds another target", false,
       [](Objects& o) {
         Access::RemoveBinding(o.adapter(), "Width", &o.actorTarget);
         Access::Bind(o.source, "Width", o.added, "Width");
       },
       0, 21, 21, 2},
      {"the actor changes nothing", true, [](Objects&) {}, 21, 21, 10, 3},
  };
  for (const Case& c : cases) {
    Objects o;
    Intro(o.source)->GetProperty("Width"); // caches the meta-class, which counting needs
    if (c.withBefore) Access::Bind(o.source, "Width", o.before, "Width");
    o.actorTarget = ActingTarget(o.actor);
    ZEMQUVObjectGet get = WidthOfSource(o.source);
    Access::SetBindingTarget(o.adapter(), "Width", get, o.actorTarget, 0);
    Access::Bind(o.source, "Width", o.after, "Width");
    s_actorWrites = 0;
    s_action = [&o, &c]() { c.action(o); };
    Intro(o.source)->SetProperty("Width", ZEMBoxingOfint::Box(21));
    s_action = nullptr;
    EXPECT_EQ(s_actorWrites, 1) << c.label;
    EXPECT_EQ(WidthOf(o.actor), 21) << c.label;
    if (c.withBefore) {
      EXPECT_EQ(WidthOf(o.before), c.before) << c.label;
    }
    EXPECT_EQ(WidthOf(o.after), c.after) << c.label;
    EXPECT_EQ(WidthOf(o.added), c.added) << c.label;
    EXPECT_EQ(o.adapter()->GetNbListener("Width"), c.listeners) << c.label;
  }
}

// After the first write of a dispatch, int targets of one record are written
// the short way; a target of another type among them, or one that died, must
// still be handled as the first one would be.
TEST(BindingDispatch, LaterTargetsOfMixedKindsAndDeadOnes)
{
  ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var first = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var dead = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var text = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var alsoDead = MakeTestObject("TestButton");
  ZEMBaseUnknown_var last = MakeTestObject("TestButton");
  Intro(source)->GetProperty("Width"); // caches the meta-class, which counting needs
  Access::Bind(source, "Width", first, "Width");
  Access::Bind(source, "Width", dead, "Width");
  Access::Bind(source, "Width", text, "Title"); // int to string: boxed, and ignored
  Access::Bind(source, "Width", alsoDead, "Width");
  Access::Bind(source, "Width", last, "Width");
  dead = nullptr;
  alsoDead = nullptr;
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(33));
  EXPECT_EQ(WidthOf(first), 33);
  EXPECT_EQ(TextOf(Intro(text)->GetProperty("Title")), "untitled");
  EXPECT_EQ(WidthOf(text), 10);
  EXPECT_EQ(WidthOf(last), 33);
  EXPECT_EQ(AdapterOf(source)->GetNbListener("Width"), 3u);
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(34));
  EXPECT_EQ(WidthOf(first), 34);
  EXPECT_EQ(WidthOf(last), 34);
}

namespace {
// Points the variable the caller of SetAttachedProperty passed at another
// object, from a target setter run by the attached dispatch.
ZEMBaseUnknown_var* s_pCallerVariable = nullptr;
ZEMBaseUnknown_var s_otherObject;
void Repoint(ZEMBaseUnknown* i_pObject, int i_value)
{
  Intro(ZEMBaseUnknown_var(i_pObject))->SetProperty("Width", ZEMBoxingOfint::Box(i_value));
  if (s_pCallerVariable) *s_pCallerVariable = s_otherObject;
}
} // namespace

TEST_F(ZEMQUVReportTest, TheAttachedDispatchStaysOnTheObjectItWasCalledFor)
{
  ZEMBaseUnknown_var owner = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var first = MakeTestObject("TestButton");
  ZEMBaseUnknown_var second = MakeTestObject("TestButton");
  ZEMBaseUnknown_var repointer = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var firstTarget = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var secondTargets[] = {MakeTestObject("TestWidget"), MakeTestObject("TestWidget")};
  Intro(owner)->SetAttachedProperty(second, "Dock", ZEMBoxingOfint::Box(5)); // before any binding

  const ZEMQUVMetaClass* meta = Intro(owner)->GetQUVMetaClass();
  ZEMQUVAttachedPropertyGetter* dock = meta->GetAttachedPropertyDescriptor("Dock").GetGetterPropertyObject();
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(owner);
  ZEMQUVObjectGet ofFirst(owner.get(), first.get(), nullptr, dock, "Dock");
  ZEMQUVObjectGet ofSecond(owner.get(), second.get(), nullptr, dock, "Dock");
  auto* setter = new ZEMQUVStaticPropertySetter_int(&Repoint);
  ZEMQUVBindingTargetData t = Access::Target(repointer, "Width", setter);
  setter->Release();
  Access::SetBindingTarget(adapter, "Dock", ofFirst, t, 0);
  ZEMQUVBindingTargetData t2 = Access::Target(firstTarget, "Width");
  Access::SetBindingTarget(adapter, "Dock", ofFirst, t2, 0);
  for (const ZEMBaseUnknown_var& target : secondTargets) {
    ZEMQUVBindingTargetData t3 = Access::Target(target, "Width");
    Access::SetBindingTarget(adapter, "Dock", ofSecond, t3, 0);
  }

  ZEMBaseUnknown_var variable = first;
  s_pCallerVariable = &variable;
  s_otherObject = second;
  Intro(owner)->SetAttachedProperty(variable, "Dock", ZEMBoxingOfint::Box(7));
  s_pCallerVariable = nullptr;
  s_otherObject = nullptr;

  EXPECT_EQ(variable.get(), second.get()); // the setter did repoint it
  EXPECT_EQ(WidthOf(repointer), 7);
  EXPECT_EQ(WidthOf(firstTarget), 7);
  EXPECT_EQ(WidthOf(secondTargets[0]), 10);
  EXPECT_EQ(WidthOf(secondTargets[1]), 10);
  EXPECT_EQ(reports.Count(), 0u);
}

// A target setter that drops the last reference to the source, during a
// change announced by the source's own setter (a literal name, nothing but
// bindings observing): the dispatch keeps the source alive to its end, the
// targets after it still get the change, and the source dies after.
TEST(BindingDispatch, TheSourceOutlivesATargetThatDropsItsLastReference)
{
  static const char kWidth[] = "Width";
  ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var actor = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var after = MakeTestObject("TestWidget");
  Intro(source)->SetProperty("Width", ZEMBoxingOfint::Box(21));
  ZEMQUVBindingTargetData actorTarget = ActingTarget(actor);
  ZEMQUVObjectGet get = WidthOfSource(source);
  Access::SetBindingTarget(AdapterOf(source), "Width", get, actorTarget, 0);
  Access::Bind(source, "Width", after, "Width");
  ZEMBaseUnknown* raw = source.get();
  ZEMSysWeakRef* weak = raw->GetComponentWeakRef();
  weak->AddRef();

  // The first notice finds the name; the second one is the repeated notice.
  ZEMQUVNotifyPropertyChange(raw, kWidth);
  EXPECT_EQ(WidthOf(after), 21);
  Intro(after)->SetProperty("Width", ZEMBoxingOfint::Box(10));
  Intro(actor)->SetProperty("Width", ZEMBoxingOfint::Box(10));
  s_actorWrites = 0;
  s_action = [&source]() { source = nullptr; };
  ZEMQUVNotifyPropertyChange(raw, kWidth);
  s_action = nullptr;
  EXPECT_EQ(s_actorWrites, 1);
  EXPECT_EQ(WidthOf(actor), 21);
  EXPECT_EQ(WidthOf(after), 21);
  EXPECT_EQ(weak->GetObject(), nullptr) << "the source dies once the dispatch is done";
  weak->Release();
}
