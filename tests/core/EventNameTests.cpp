// External event names, handlers hooked by event name and named events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventExternalName.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVTestSupport.h"

namespace {
// Gives error texts as std::string, so that substr, back and comparison with literals work on
// them.
std::string Err(const ZEMUnicodeString& i_s) { return i_s.ConvertToUTF8(); }
} // namespace

TEST_F(ZEMQUVReportTest, ParsingExternalNames)
{
  // On any error both parts stay empty, even where one was readable: "A.B.C" gives no class and no
  // event. The error column holds just the start of the message, up to where the specific reason
  // follows.
  struct Case
  {
    const char* text;
    const char* classPart;
    const char* eventPart;
    const char* error; // "" when valid
  } cases[] = {
      {"Click", "", "Click", ""},
      {"Button.Click", "Button", "Click", ""},
      {"A.B.C", "", "",
       "External name \"A.B.C\" is qualified and the name of the function is invalid: "},
      {"1x.Click", "", "", "External name \"1x.Click\" is qualified and the name of the class is invalid: "},
      {"bad name", "", "", "External name \"bad name\" is unqualified and the name of the function is invalid: "},
  };
  for (const auto& c : cases) {
    // Starts with a text that no case expects, so a valid name passes only if the constructor
    // resets the string to null.
    ZEMUnicodeString error("not touched");
    ZEMQUVEventExternalName name(c.text, &error, 0);
    EXPECT_EQ(name.GetClassNameW().ConvertToUTF8(), c.classPart) << c.text;
    EXPECT_EQ(name.GetEventFuncName().ConvertToUTF8(), c.eventPart) << c.text;
    // Compares as many characters as the table gives. For a valid name that is zero characters,
    // which always matches, so the null check below does the real work there.
    EXPECT_EQ(Err(error).substr(0, std::string(c.error).size()), c.error) << c.text;
    if (!*c.error) {
      EXPECT_TRUE(error.IsNull());
      EXPECT_EQ(name.ToString().ConvertToUTF8(), c.text);
    } else {
      EXPECT_EQ(Err(error).back(), '.');
    }
  }
  EXPECT_EQ(reports.Count(), 0u);
  // Without an error string the message is reported, unless silent.
  ZEMQUVEventExternalName reported("bad name", nullptr, 0);
  // The last argument set to 1 suppresses the report, so the count stays at the 1 made by the line
  // above.
  ZEMQUVEventExternalName silent("bad name", nullptr, 1);
  EXPECT_EQ(reports.Count(), 1u);
  reports.Clear();
  ZEMQUVEventExternalName empty("", nullptr, 1); // valid text, but no event name
  // The silent argument does not cover this check: a missing event name is reported even with 1.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"!_eventFuncName.IsNull()|"}));
}

TEST_F(ZEMQUVReportTest, ResolvingExternalNames)
{
  const ZEMQUVMetaClass* widget = ZEMQUVMetaClass::ForName("TestWidget");
  const ZEMQUVMetaClass* button = ZEMQUVMetaClass::ForName("TestButton");
  ASSERT_NE(widget, nullptr);
  ZEMUnicodeString error;
  // Looks the event up through TestButton. The later comparison shows that this is the very object
  // found through TestWidget, so code may compare events by pointer across the two classes.
  ZEMQUVEvent* clicked = ZEMQUVEventExternalName("Clicked", nullptr, 0).ResolveEvent(button, &error, 0);
  ASSERT_NE(clicked, nullptr);
  EXPECT_STREQ(clicked->GetName(), "Clicked");
  // A qualified name resolves through its own class, whatever is passed.
  EXPECT_EQ(ZEMQUVEventExternalName("TestWidget.Clicked", nullptr, 0).ResolveEvent(nullptr, nullptr, 0), clicked);
  // One row for each way to fail: an unqualified name without a meta-class, an unknown event, an
  // unknown class and a text that did not parse.
  struct Case
  {
    const char* text;
    const ZEMQUVMetaClass* meta;
    const char* error;
  } cases[] = {
      {"Clicked", nullptr, "External name \"Clicked\" is unqualified and i_pMetaClass is NULL."},
      {"Nope", widget, "Failed to find event Nope on meta-class of TestWidget while resolving external name \"Nope\"."},
      {"NoClass.Clicked", widget,
       "Failed to find meta-class of NoClass while resolving external name \"NoClass.Clicked\"."},
      {"bad name", widget, "Invalid external name"},
  };
  for (const auto& c : cases) {
    // Built silently because "bad name" would otherwise report in the constructor and spoil the
    // zero count expected after the loop.
    ZEMQUVEventExternalName name(c.text, nullptr, 1);
    // Overwrites the previous row's message, so a call that leaves the string alone cannot pass on
    // old text.
    error = "x";
    EXPECT_EQ(name.ResolveEvent(c.meta, &error, 0), nullptr) << c.text;
    EXPECT_EQ(Err(error), c.error);
  }
  EXPECT_EQ(reports.Count(), 0u);
  // This query answers 0 for an unknown event and for a null meta-class, and reports neither;
  // callers can use it to probe.
  EXPECT_EQ(ZEMQUVEventExternalName::IsEventExternalName("Clicked", widget), 1);
  EXPECT_EQ(ZEMQUVEventExternalName::IsEventExternalName("Nope", widget), 0);
  EXPECT_EQ(ZEMQUVEventExternalName::IsEventExternalName("Clicked", nullptr), 0);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, HandlersByEventNameAndSendEvent)
{
  ZEMBaseUnknown_var source = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  ZEMQUVIntrospectableAdapter* adapter = AdapterOf(source);
  ZEMQUVEventHandler* handler = nullptr;
  // The last argument is an output: the call stores the handler it made there. The caller receives
  // a reference and must release it, which happens after RemoveHandler because that call still
  // needs the pointer.
  ZEMQUVIntrospectableAdapterAccess::AddHandler(adapter, "Clicked", target.get(), "OnClicked", handler);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(reports.Count(), 0u);
  ZEMQUVProperties unused;
  adapter->SendEvent("Clicked", unused);
  adapter->SendEvent("Clicked", unused);
  // Two sends must reach the target's OnClicked twice. After removal a third send leaves the
  // number at 2, which proves that the handler was really unhooked.
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Clicks")), 2);
  ZEMQUVIntrospectableAdapterAccess::RemoveHandler(adapter, "Clicked", target.get(), "OnClicked", handler);
  handler->Release();
  adapter->SendEvent("Clicked", unused);
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Clicks")), 2);

  adapter->SendEvent("Nope", unused);
  ZEMQUVIntrospectableAdapterAccess::AddHandler(adapter, "Nope", target.get(), "OnClicked", handler);
  ZEMQUVIntrospectableAdapterAccess::AddHandler(adapter, "Clicked", nullptr, "OnClicked", handler);
  const auto& r = reports.Reports();
  // Stops the test on a wrong number, because the lines below index three entries. They are, in
  // order, the unknown event on send, the unknown event on hooking and the null target.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].expression, "Event Nope not found on class TestWidget");
  EXPECT_EQ(r[1].expression, "pEvent");
  EXPECT_EQ(r[1].message,
            "Failed to find event Nope on meta-class of TestWidget while resolving external name \"Nope\".");
  EXPECT_EQ(r[2].expression, "i_pTarget");
}
