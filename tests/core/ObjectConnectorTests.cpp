// The object connector re-targets a view's bindings, listenings and triggers
// to a replaceable model; template data keeps an instance's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMQUVObjectConnector.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVSetter.h"
#include "ZEMQUVTemplateData.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTrigger.h"

namespace {
// Owns the one reference to a connector and releases it at the end of the scope. The defaults
// apply bindings and make the fallback value optional; a test that needs a mandatory fallback
// passes 0 as the second argument.
struct Connector
{
  explicit Connector(int i_apply = 1, int i_fallbackOptional = 1) : p(new ZEMQUVObjectConnector(i_apply, i_fallbackOptional)) {}
  ~Connector() { p->Release(); }
  ZEMQUVObjectConnector* operator->() const { return p; }
  ZEMQUVObjectConnector* p;
};
} // namespace

TEST_F(ZEMQUVReportTest, BindingsFollowTheModel)
{
  ZEMBaseUnknown_var view = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var model1 = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var model2 = MakeTestObject("TestWidget");
  Intro(model1)->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("first"));
  Intro(model2)->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("second"));
  Connector c;
  // Registered while detached: applied at the first model.
  c->RegisterBindingWithModelObjectAsSource("Title", "Title", Intro(view), 1, ZEMBaseUnknown_var());
  c->RegisterBindingWithModelObjectAsTarget("Width", Intro(view), "Width", 0);
  // Sets up both directions. The title goes from model to view at once, while the width runs the
  // other way and reaches the model when the view's own value next changes.
  c->SetModelObject(model1.get());
  EXPECT_EQ(c->GetModelObject(), model1.get());
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "first");
  Intro(view)->SetProperty("Width", ZEMBoxingOfint::Box(70)); // the view writes into the model
  EXPECT_EQ(IntOf(Intro(model1)->GetProperty("Width")), 70);
  // Another model: everything torn down on the old one and made on the new one.
  c->SetModelObject(model2.get());
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "second");
  // A write to the model just left must not reach the view; if the old binding were still there,
  // "stale" would replace "second".
  Intro(model1)->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("stale"));
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "second");
  Intro(view)->SetProperty("Width", ZEMBoxingOfint::Box(71));
  EXPECT_EQ(IntOf(Intro(model2)->GetProperty("Width")), 71);
  // The old model keeps 70, the last width it received: leaving it neither resets it nor passes on
  // the later 71.
  EXPECT_EQ(IntOf(Intro(model1)->GetProperty("Width")), 70);
  c->SetModelObject(model2.get()); // the current model: nothing
  c->SetModelObject(nullptr);      // detaches
  EXPECT_EQ(c->GetModelObject(), nullptr);
  Intro(model2)->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("after"));
  // Detaching does not clear the view. It keeps the last title it was given, and the write to the
  // former model no longer arrives.
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "second");
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, AModelWithoutThePropertyGivesTheFallbackOnce)
{
  ZEMBaseUnknown_var view = MakeTestObject("TestButton");
  ZEMBaseUnknown_var model = MakeTestObject("TestWidget"); // has no "Label"
  // The 0 makes the fallback mandatory, so the registration with a null value below is reported.
  // With the default of 1, the same null value passes silently in the test above.
  Connector c(1, 0);
  c->RegisterBindingWithModelObjectAsSource("Label", "Label", Intro(view), 1, ZEMBaseUnknown_var());
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pValueToSetIfGetterIsNULL|"}));
  reports.Clear();
  // The same binding again, now with a fallback: since the model has no "Label", the view gets
  // "none" when the model is set.
  c->RegisterBindingWithModelObjectAsSource("Label", "Label", Intro(view), 1, ZEMBoxingOfZEMUnicodeString::Box("none"));
  c->SetModelObject(model.get());
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Label")), "none");
  // Only the fallback is written; no binding is left behind on the model for a property it does
  // not have.
  EXPECT_EQ(AdapterOf(model)->GetBinding("Label"), nullptr);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, TriggersAndListeningsFollowTheModel)
{
  ZEMBaseUnknown_var view = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var model = MakeTestObject("TestWidget"); // Visible is true
  auto setter = ZEMInterfaceVar<ZEMQUVSetter>::Adopt(new ZEMQUVSetter());
  setter->SetTarget(view.get());
  setter->SetProperty("Title");
  setter->SetValue(ZEMBoxingOfZEMUnicodeString::Box("visible model"));
  auto trigger = ZEMInterfaceVar<ZEMQUVTrigger>::Adopt(new ZEMQUVTrigger());
  trigger->SetProperty("Visible");
  trigger->SetTriggeringValue(ZEMBoxingOfbool::Box(true).get());
  trigger->Append(static_cast<ZEMBaseUnknown*>(setter.get()));
  Connector c;
  // Registered while no model is set, so the trigger has nothing to watch until SetModelObject
  // ties it to the model.
  c->RegisterTrigger(trigger.get());
  // The view's "Clicked" runs the model's "OnClicked" handler.
  c->RegisterEventListening("Clicked", view.get(), "OnClicked", nullptr);
  c->RegisterEventListening("Clicked", view.get(), "OnClicked", nullptr); // kept once
  ZEMQUVDynArray<ZEMSysWeakRef*> emitters;
  c->GetEventEmitterList("Clicked", emitters);
  // Two equal registrations leave one emitter. If both were kept, the single event sent below
  // would raise "Clicks" to 2 instead of 1.
  EXPECT_EQ(emitters.GetLength(), 1);
  c->SetModelObject(model.get()); // the trigger runs at once on the model's state
  EXPECT_EQ(TextOf(Intro(view)->GetProperty("Title")), "visible model");
  ZEMQUVProperties none;
  AdapterOf(view)->SendEvent("Clicked", none);
  EXPECT_EQ(IntOf(Intro(model)->GetProperty("Clicks")), 1);
  // Takes effect while the model is still attached: the next event leaves "Clicks" at 1.
  c->UnregisterEventListening("Clicked", view.get());
  AdapterOf(view)->SendEvent("Clicked", none);
  EXPECT_EQ(IntOf(Intro(model)->GetProperty("Clicks")), 1);
  // The array still holds the entry from the first call; a length of 0 shows that the list is
  // replaced and not appended to.
  c->GetEventEmitterList("Clicked", emitters);
  EXPECT_EQ(emitters.GetLength(), 0);
  c->DetachViewFromItsModelObject();
  EXPECT_EQ(c->GetModelObject(), nullptr);
  EXPECT_EQ(reports.Count(), 0u);
}

struct ZEMQUVTemplateDataAccess
{
  static HRESULT RegisterName(ZEMQUVTemplateData* d, const char* n, ZEMBaseUnknown* o) { return d->RegisterName(n, o); }
  static void SetViewObject(ZEMQUVTemplateData* d, ZEMBaseUnknown* o) { d->SetViewObject(o); }
  static void Fill(ZEMQUVTemplateData* d)
  {
    d->SetTemplateName("Card");
    d->SetVariationName("Compact");
    d->SetUserTemplate();
  }
};

TEST_F(ZEMQUVReportTest, TemplateDataNamesAndView)
{
  typedef ZEMQUVTemplateDataAccess A;
  auto data = ZEMInterfaceVar<ZEMQUVTemplateData>::Adopt(new ZEMQUVTemplateData(1));
  ASSERT_NE(data->GetModelObjectConnector(), nullptr);
  // The default constructor makes no connector, unlike the argument 1 above. The temporary object
  // lives until the end of the statement, long enough for the call on it.
  EXPECT_EQ(ZEMInterfaceVar<ZEMQUVTemplateData>::Adopt(new ZEMQUVTemplateData())->GetModelObjectConnector(), nullptr);
  A::Fill(data.get());
  EXPECT_EQ(data->GetTemplateName(), ZEMUnicodeString("Card"));
  EXPECT_EQ(data->GetVariationName(), ZEMUnicodeString("Compact"));
  EXPECT_EQ(data->IsUserTemplate(), 1);
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  EXPECT_EQ(A::RegisterName(data.get(), "title", a.get()), S_OK);
  // A name already taken is refused through the return value alone; the list of reports at the end
  // has no entry for it.
  EXPECT_EQ(A::RegisterName(data.get(), "title", b.get()), E_FAIL); // the first wins
  EXPECT_EQ(data->FindName("title"), a.get());
  EXPECT_EQ(data->FindFromName("other"), nullptr);
  // Drops the test's reference, the last one: registering a name does not keep its object alive.
  a = nullptr;
  EXPECT_EQ(data->FindName("title"), nullptr); // destroyed: null, the name stays taken
  EXPECT_EQ(A::RegisterName(data.get(), "title", b.get()), E_FAIL);
  EXPECT_EQ(A::RegisterName(data.get(), "x", nullptr), E_FAIL);
  A::SetViewObject(data.get(), b.get());
  // By now a is null, so this passes a null pointer. The view object can be set only once: b
  // stays, and the call leaves the second of the two reports compared below.
  A::SetViewObject(data.get(), a.get());
  EXPECT_EQ(data->GetViewObject(), b.get());
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pObject|The object trying to be registered with a quv:name is NULL",
                                                       "!_pViewObjectWR|"}));
}
