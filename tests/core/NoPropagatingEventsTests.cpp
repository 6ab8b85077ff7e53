// With ZEMQUVIntrospectableAdapter_dontUsePropagatingEvents defined at load
// (a CTest run of its own): no handlers by event name, no named events.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CoreTestSupport.h"
#include "ZEMQUV.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVEventTrigger.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTriggerCollection.h"

// Checks what is left of named events when propagating events are switched off by the environment.
// Adding a handler by name is refused with a report, while sending an event is silently ignored.
// Checking a data binding still tells an event from other entries, and a trigger can be stored
// without being tied to its event.
TEST(NoPropagatingEvents, HandlersByNameAndSendEventAreOff)
{
  // Only the presence of the variable counts here, so an empty value also lets the test run.
  if (!std::getenv("ZEMQUVIntrospectableAdapter_dontUsePropagatingEvents"))
    GTEST_SKIP() << "runs with ZEMQUVIntrospectableAdapter_dontUsePropagatingEvents set";
  ZEMQUVReportCapture reports;
  EXPECT_EQ(ZEMQUVIntrospectableAdapter::UsePropagatingEvents(), 0);
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  ZEMQUVEventHandler* handler = nullptr;
  ZEMQUVIntrospectableAdapterAccess::AddHandler(AdapterOf(a), "Clicked", b.get(), "OnClicked", handler);
  EXPECT_EQ(handler, nullptr);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"usePropagatingEvents|"}));
  reports.Clear();
  ZEMQUVProperties none;
  AdapterOf(a)->SendEvent("Clicked", none);
  EXPECT_EQ(reports.Count(), 0u);
  const ZEMQUVMetaClass& m = *ZEMQUVMetaClass::ForName("TestWidget");
  EXPECT_EQ(ZEMQUV::CheckDataBinding(m, "Nope", m, "OnClicked").ConvertToUTF8(), "Unknown event 'Nope' on 'TestWidget'.");
  // The source name is the same as above; the target decides the wording, "event" for the handler
  // "OnClicked" and "entry" for the property "Width".
  EXPECT_EQ(ZEMQUV::CheckDataBinding(m, "Nope", m, "Width").ConvertToUTF8(), "Unknown entry 'Nope' on 'TestWidget'.");
  // An event trigger is stored but not installed: its name can still change.
  auto trigger = ZEMInterfaceVar<ZEMQUVEventTrigger>::Adopt(new ZEMQUVEventTrigger());
  trigger->SetRoutedEvent("Clicked");
  AdapterOf(a)->AddTrigger(trigger.get());
  trigger->SetRoutedEvent("Other");
  EXPECT_EQ(trigger->GetRoutedEvent(), ZEMUnicodeString("Other"));
  EXPECT_EQ(reports.Count(), 0u);
}
