// Making, validating and undoing bindings through the binding API.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMQUV.h"
#include "ZEMQUVProperties.h"
#include "ZEMQUVTestSupport.h"

namespace {
// Exercises the binding API on two levels: the pure check, which compares two entries of
// meta-classes and answers with a text, and the connect and disconnect calls, which work on live
// objects. Check serves the first level and turns the answer into UTF-8, empty when the binding is
// accepted. The other tests write a source, read the target back, and compare what the fixture's
// reports collected, where a bar separates the two parts of each report. Expected reports stand in
// the order of the calls that caused them.
std::string Check(const char* i_source, const char* i_sourceName, const char* i_target, const char* i_targetName)
{
  return ZEMQUV::CheckDataBinding(*ZEMQUVMetaClass::ForName(i_source), i_sourceName, *ZEMQUVMetaClass::ForName(i_target),
                                  i_targetName)
      .ConvertToUTF8();
}
} // namespace

TEST_F(ZEMQUVReportTest, BindingValidationTexts)
{
  // Both ends of each row are entries of TestWidget, so no object has to be created. The whole
  // text is compared, line breaks included, which makes any change of wording in the check show up
  // here.
  struct Case
  {
    const char* sourceName;
    const char* targetName;
    const char* text;
  } cases[] = {
      {"Width", "Width", ""},
      {"Width", "Visible", ""},   // int to bool: both int-like
      {"Content", "Ratio", ""},   // an object property binds to anything
      {"Width", "Ratio", "The properties 'Width' of 'TestWidget' and 'Ratio' of 'TestWidget' are not compatible."},
      {"Width", "Count", "The property 'Count' of 'TestWidget' is read-only, it can't be bound this way."},
      {"Width", "SelectedItems",
       "The property 'SelectedItems' of 'TestWidget' is read-only, it can't be bound this way.\n"
       "Maybe you meant to bind it the other way :\n"
       "  <TestWidget SelectedItems=\"@Width Mode=OneWayToSource\" ... />"},
      {"Width", "Nope", "Unknown entry 'Nope' on 'TestWidget'."},
      {"Width", "Reset", "The entry 'Reset' of 'TestWidget' must be a Property or an attached property."},
      {"Width", "OnClicked", "The event handler 'OnClicked' of 'TestWidget' must be bound with an event."},
      {"Width", "Clicked", "Entry type of 'Clicked' of 'TestWidget' can't be bound this way."},
      {"Reset", "Width", "Entry type of 'Reset' of 'TestWidget' can't be bound this way."},
      {"Nope", "Width",
       "The source entry 'Nope' is neither an entry of the source object 'TestWidget' nor the qualified name of an event."},
      {"Clicked", "Width", "The event 'Clicked' of 'TestWidget' must be bound with an event handler."},
      {"Clicked", "OnClicked", ""},
      {"Clicked", "Nope", "Unknown event handler 'Nope' on 'TestWidget'."},
      {"TestWidget.Clicked", "OnClicked", ""}, // a qualified event of another class
      {"Clicked", "OnChanged",
       "The event handler 'OnChanged' of 'TestWidget' expects argument of type 'ZEMQUVPropertiesChangedEventArgs' but "
       "the event 'Clicked' of 'TestWidget' uses arguments of type 'ZEMQUVEventArgs'."},
      {"Done", "OnDone", ""},     // command notification to command callback
      {"Done", "Width", "The entry 'Done' of 'TestWidget' must be a Property or an attached property."},
      {"Dock", "Width", ""},      // attached property to property
  };
  // The two names are printed on a mismatch, since the line number is the same for the whole
  // table.
  for (const auto& c : cases) EXPECT_EQ(Check("TestWidget", c.sourceName, "TestWidget", c.targetName), c.text) << c.sourceName << " -> " << c.targetName;
  // The check only returns its text. Reporting it is left to Connect, as the next test shows.
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, ConnectBindsReportsAndDisconnects)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestButton");
  ZEMQUV::Connect(Intro(a), "Width", Intro(b), "Width", 1); // applied at once
  // The 10 is a's initial Width, copied by the last argument 1 before a has changed at all.
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 10);
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(31));
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 31);
  EXPECT_EQ(reports.Count(), 0u);
  // A failed validation is reported and the binding made all the same.
  ZEMQUV::Connect(Intro(a), "Width", Intro(b), "Ratio", 0);
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"Error in binding|The properties 'Width' of 'TestWidget' and 'Ratio' of "
                                      "'TestButton' are not compatible."}));
  // Width of b and Ratio of b both count, which proves that the incompatible pair was stored.
  EXPECT_EQ(AdapterOf(a)->GetNbListener("Width"), 2u);
  // Emptied here so that the count of 0 further down speaks for the two Disconnect calls alone.
  reports.Clear();
  ZEMQUV::Disconnect(Intro(a), "Width", Intro(b), "Width");
  ZEMQUV::Disconnect(Intro(a), "Width", Intro(b), "Nope"); // unknown: nothing
  // The binding to Ratio is the one left; removing a target matches its property as well as its
  // object.
  EXPECT_EQ(AdapterOf(a)->GetNbListener("Width"), 1u);
  Intro(a)->SetProperty("Width", ZEMBoxingOfint::Box(32));
  // a has moved on to 32, while b keeps the 31 it received last.
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Width")), 31);
  EXPECT_EQ(reports.Count(), 0u);
  ZEMQUV::Connect(ZEMIQUVIntrospectable_var(), "Width", Intro(b), "Width", 0);
  // A null source ends the call with a report that holds the parameter's name and an empty second
  // part.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_spSourceObject|"}));
}

TEST_F(ZEMQUVReportTest, ConnectingAnEventToAHandlerHooksIt)
{
  ZEMBaseUnknown_var a = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var b = MakeTestObject("TestWidget");
  // An event as the source takes another path: the handler is attached to the event, so nothing is
  // added to the table of property bindings.
  ZEMQUV::Connect(Intro(a), "Clicked", Intro(b), "OnClicked", 0);
  EXPECT_EQ(reports.Count(), 0u);
  EXPECT_EQ(AdapterOf(a)->GetBinding("Clicked"), nullptr); // no binding record
  ZEMQUVProperties none;
  AdapterOf(a)->SendEvent("Clicked", none);
  // One event sent without properties raises the counter of b to 1, so the handler ran exactly
  // once.
  EXPECT_EQ(IntOf(Intro(b)->GetProperty("Clicks")), 1);
}

TEST_F(ZEMQUVReportTest, AttachedBindingsThroughTheApi)
{
  ZEMBaseUnknown_var owner = MakeTestObject("TestWidget");
  ZEMBaseUnknown_var child = MakeTestObject("TestButton");
  ZEMBaseUnknown_var target = MakeTestObject("TestWidget");
  // The binding lives on the owner, and the child selects whose Dock value is followed.
  ZEMQUV::ConnectAttachedProperty(Intro(owner), "Dock", Intro(child), Intro(target), "Width", 0);
  Intro(owner)->SetAttachedProperty(child, "Dock", ZEMBoxingOfint::Box(14));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 14);
  // Undoing needs the same child as well as the same target, because attached bindings are kept
  // per child.
  ZEMQUV::DisconnectAttachedProperty(Intro(owner), "Dock", Intro(child), Intro(target), "Width");
  Intro(owner)->SetAttachedProperty(child, "Dock", ZEMBoxingOfint::Box(15));
  EXPECT_EQ(IntOf(Intro(target)->GetProperty("Width")), 14);
  // A property into an attached property of a child.
  ZEMQUV::ConnectPropertyToAttachedProperty(Intro(target), "Width", Intro(owner), "Dock", Intro(child), 1);
  // Dock of the child was left at 15 above, so reading 14 shows that Width of the target was
  // copied at once.
  EXPECT_EQ(IntOf(Intro(owner)->GetAttachedProperty(child, "Dock")), 14);
  EXPECT_EQ(reports.Count(), 0u);
  // Checks that end the operation.
  ZEMQUV::ConnectAttachedProperty(Intro(owner), "Dock", Intro(child), Intro(target), "Count", 0);
  // Dock is an int and Title a string. Unlike Connect, which binds in spite of a mismatch, this
  // call stops.
  ZEMQUV::ConnectAttachedProperty(Intro(owner), "Dock", Intro(child), Intro(target), "Title", 0);
  ZEMQUV::ConnectAttachedProperty(Intro(owner), "Reset", Intro(child), Intro(target), "Width", 0);
  ZEMQUV::ConnectAttachedProperty(Intro(owner), "Dock", ZEMIQUVIntrospectable_var(), Intro(target), "Width", 0);
  // The texts are the failed conditions themselves, in the order of the four calls: read-only
  // target, different types, a method as the source, and a null child.
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{
                "targetPropertyDesc.GetAccess()!=ZEMQUVPropertyDescriptor::ReadOnly|",
                "sourcePropertyDesc.GetType()==targetPropertyDesc.GetType()|",
                "sourcePropertyType == ZEMQUVDescriptorBase::Property || sourcePropertyType == "
                "ZEMQUVDescriptorBase::AttachedProperty|",
                "i_spSourceChildObject|"}));
}
