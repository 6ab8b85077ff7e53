// Data blocks: checked reads and writes by name, update transactions, the
// two change events, clones, bindings through the binding API, and the
// static provider with its tooltip block.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "DataBlockTestSupport.h"
#include "CoreTestSupport.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMIQUVIntrospectableProvider.h"
#include "ZEMQUV.h"
#include "ZEMQUVStaticIntrospectableProvider.h"
#include "ZEMQUVTestSupport.h"

namespace {
// Makes an object whose run-time class carries the given name. The bit-field checks go by that
// name: a property of type "bitfield--TestScope::Flags" takes an object of class
// "ZEMBoxingOfTestScope__Flags", that is, the box prefix followed by the scoped name with "::"
// turned into "__".
ZEMBaseUnknown_var FlagsBox(const char* i_className)
{
  return MakeNamed(i_className);
}

ZEMBaseUnknown_var Text(const char* i_text)
{
  return ZEMBoxingOfZEMUnicodeString::Box(i_text);
}
ZEMBaseUnknown_var Int(int i_value)
{
  return ZEMBoxingOfint::Box(i_value);
}

// Expected text for a refused write. A bar separates the two parts of a report, so a report with
// an empty second part ends with the bar, as "i_spPropertyValue|" does. The text for a failed read
// differs: it lacks "(or is read only)", since a read-only property can be read.
const std::string kUnknownSet =
    "Introspection error|The property %s can't be found (or is read only) on object of type ";

// Puts the name in place of the first "%s", so Unknown("Id") yields "... The property Id can't be
// found (or is read only) ...". The pattern must contain "%s": without it find() answers npos and
// replace() throws std::out_of_range.
std::string Unknown(const char* i_name, const std::string& i_pattern = kUnknownSet)
{
  std::string s = i_pattern;
  s.replace(s.find("%s"), 2, i_name);
  return s;
}

// i_type is the type as the block reports it, prefix included: "enum--TestMode" for an enumeration
// and "bitfield--TestScope::Flags" for a bit field, not the class name of the box.
std::string Mismatch(const char* i_name, const char* i_type)
{
  return std::string("Introspection error|The type of the given parameter ") + i_name +
         " doesn't match the type of the registered property with this name which is " + i_type;
}

// A block kind with one property of each sort.
class DataBlockTest : public ZEMQUVReportTest
{
protected:
  // The order of the declarations is part of the fixture, because the property list is expected in
  // that same order. The closing assertions make sure that each test starts with a block and
  // without reports; if one of them fails, gtest does not run the test body.
  void SetUp() override
  {
    const ZEMUnicodeString none;
    // The 1 after the default value marks a value property, which refuses a null write. Content
    // and Owner pass 0 there: they are object properties, start as null and accept null again
    // later.
    factory.AddProperty("Width", "int", F::ReadWrite, none, Int(10), 1, 0, none);
    factory.AddProperty("Title", "ZEMUnicodeString", F::ReadWrite, none, Text("untitled"), 1, 0, none);
    factory.AddProperty("Content", "ZEMBaseUnknown", F::ReadWrite, none, ZEMBaseUnknown_var(), 0, 0, none);
    factory.AddProperty("Id", "int", F::ReadOnly, none, Int(7), 1, 0, none);
    // The enumeration type is given without a prefix, yet the block describes it as
    // "enum--TestMode". Its values are plain boxed ints, as the default shows.
    factory.AddEnum("Mode", "TestMode", F::ReadWrite, "", none, Int(1), 0, none);
    factory.AddProperty("Owner", "ZEMIQUVIntrospectable", F::ReadWrite, none, ZEMBaseUnknown_var(), 0, 0, none);
    factory.AddProperty("Flags", "bitfield--TestScope::Flags", F::ReadWrite, none,
                        FlagsBox("ZEMBoxingOfTestScope__Flags"), 1, 0, none);
    // Two scope levels, so that "Outer::Inner::Flags" matches "ZEMBoxingOfOuter__Inner__Flags"
    // only if both separators are converted; a conversion of the first one alone would pass for
    // Flags above and fail here.
    factory.AddProperty("Deep", "bitfield--Outer::Inner::Flags", F::ReadWrite, none,
                        FlagsBox("ZEMBoxingOfOuter__Inner__Flags"), 1, 0, none);
    // The block comes after the declarations because it knows only the properties its factory had
    // when it was made.
    block = Own(factory.CreateDataBlock());
    ASSERT_FALSE(block.IsNull());
    ASSERT_EQ(reports.Count(), 0u);
  }

  // Adds a recorder for the event and answers it.
  ChangeRecorder_var Listen(ZEMQUVEvent* i_pEvent, ZEMQUVDataBlock* i_pBlock = nullptr)
  {
    ChangeRecorder_var recorder = NewRecorder();
    // A null i_pBlock means the fixture's own block. The result 1 stands for a registration that
    // succeeded. EXPECT_EQ is needed here: the ASSERT macros return without a value and do not
    // compile in a function that has a result.
    EXPECT_EQ((i_pBlock ? i_pBlock : block.get())->AddHandler(i_pEvent, recorder.get(), 0), 1);
    return recorder;
  }

  typedef ZEMQUVDataBlockFactory F;
  // Declared before the block, so the block's reference is dropped before the factory is
  // destroyed. The last test in this suite covers the other order.
  ZEMQUVDataBlockFactory factory;
  DataBlock_var block;
};
} // namespace

TEST_F(DataBlockTest, AnswersTheInterfaceItselfAndDescribesItsDeclarations)
{
  // The block implements the interface itself, without a separate adapter object, so asking for
  // the interface must lead back to the same object. Both sides are cast to ZEMBaseUnknown to
  // compare the same base address.
  ZEMIQUVIntrospectable_var intro(static_cast<ZEMBaseUnknown*>(block.get()));
  ASSERT_FALSE(intro.IsNull());
  EXPECT_EQ(static_cast<ZEMBaseUnknown*>(intro.get()), static_cast<ZEMBaseUnknown*>(block.get()));
  // The function hands back a bare pointer that carries a reference of its own. No smart pointer
  // takes it over here, which is why a Release has to follow.
  EXPECT_EQ(CreateBOAZEMIQUVIntrospectableZEMQUVDataBlock(block.get(), nullptr), block.get());
  block->Release(); // the creation function's reference
  EXPECT_STREQ(block->IsA(), "ZEMQUVDataBlock");
  EXPECT_TRUE(block->IsAKindOf("ZEMQUVIntrospectableAdapter"));
  EXPECT_EQ(block->GetMetaObject()->GetBaseClass(), ZEMQUVIntrospectableAdapter::MetaObject());
  EXPECT_STREQ(ZEMQUVDataBlockPrivate::MetaObject()->GetClassName(), "ZEMQUVDataBlockPrivate");

  ZEMQUVArray<ZEMUnicodeString> names;
  // Proves that GetPropertiesList replaces the contents of the array: if it appended, the joined
  // text would begin with "stale ".
  names.Append("stale");
  block->GetPropertiesList(names);
  std::string joined;
  for (const ZEMUnicodeString& n : names)
    joined += n.ConvertToUTF8() + " ";
  EXPECT_EQ(joined, "Width Title Content Id Mode Owner Flags Deep ");
  EXPECT_EQ(block->GetPropertiesNumber(), 8);
  EXPECT_EQ(block->GetPropertyType("Mode"), ZEMUnicodeString("enum--TestMode"));
  // The queries answer an unknown name quietly, with an empty type or 0, unlike GetProperty, which
  // reports it. A 0 from IsReadOnlyProperty therefore does not prove that the property exists or
  // can be written.
  EXPECT_EQ(block->GetPropertyType("Nope"), ZEMUnicodeString());
  EXPECT_EQ(block->IsReadOnlyProperty("Id"), 1);
  EXPECT_EQ(block->IsReadOnlyProperty("Width"), 0);
  EXPECT_EQ(block->IsReadOnlyProperty("Nope"), 0);
  EXPECT_EQ(block->ContainProperty("Title"), 1);
  EXPECT_EQ(block->ContainProperty("Nope"), 0);
  EXPECT_EQ(reports.Count(), 0u);
  // An empty name is reported by each query.
  EXPECT_EQ(block->GetPropertyType(""), ZEMUnicodeString());
  EXPECT_EQ(block->IsReadOnlyProperty(""), 0);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"!i_propertyName.IsNull()|", "!i_propertyName.IsNull()|"}));
}

TEST_F(DataBlockTest, StartsWithTheDefaultsAndReadsByName)
{
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 10);
  EXPECT_EQ(TextValue(block->GetProperty("Title")), "untitled");
  // Null is a regular value for an object property and is read without a report. An unknown name
  // also reads as null, so the report is what tells the two cases apart.
  EXPECT_TRUE(block->GetProperty("Content").IsNull());
  EXPECT_EQ(IntValue(block->GetProperty("Id")), 7);
  EXPECT_EQ(IntValue(block->GetProperty("Mode")), 1);
  EXPECT_EQ(reports.Count(), 0u);

  EXPECT_TRUE(block->GetProperty("Nope").IsNull());
  EXPECT_TRUE(block->GetProperty("").IsNull());
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"Introspection error|The property Nope can't be found on object of type ",
                                      "!i_propertyName.IsNull()|"}));
  reports.Clear();
  // The name of a real property is used on purpose of contrast: the attached call must not fall
  // through to the block's own Width, which still reads 10 afterwards.
  block->SetAttachedProperty(block.get(), "Width", Int(1));
  EXPECT_TRUE(block->GetAttachedProperty(block.get(), "Width").IsNull());
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"Attached properties are not defined for ZEMQUVDataBlock.|",
                                                       "Attached properties are not defined for ZEMQUVDataBlock.|"}));
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 10);
}

TEST_F(DataBlockTest, RefusedWritesReportAndChangeNothing)
{
  // One refused write per row, with the single report it must cause. There is no conversion
  // between types: a bool box does not fit an int, nor a double box an enumeration. In the last
  // row the eleven X's are as long as "ZEMBoxingOf", so code that cut eleven characters without
  // looking at them would be left with "int" and wrongly accept the object for Width.
  struct Case
  {
    const char* name;
    ZEMBaseUnknown_var value;
    std::string report;
  } cases[] = {
      {"Nope", Int(1), Unknown("Nope")},
      {"Id", Int(8), Unknown("Id")}, // read-only
      {"", Int(1), "!i_propertyName.IsNull()|"},
      {"Width", ZEMBaseUnknown_var(), "i_spPropertyValue|"},
      {"Width", Text("12"), Mismatch("Width", "int")},
      {"Width", ZEMBoxingOfbool::Box(true), Mismatch("Width", "int")},
      {"Title", Int(3), Mismatch("Title", "ZEMUnicodeString")},
      {"Mode", ZEMBoxingOfdouble::Box(1.0), Mismatch("Mode", "enum--TestMode")},
      {"Owner", Int(1), Mismatch("Owner", "ZEMIQUVIntrospectable")},
      {"Flags", FlagsBox("ZEMBoxingOfOtherScope__Flags"), Mismatch("Flags", "bitfield--TestScope::Flags")},
      {"Flags", ZEMBaseUnknown_var(), "i_spPropertyValue|"},
      // Not a box: its class name is not cut to fit a value type.
      {"Width", FlagsBox((std::string(11, 'X') + "int").c_str()), Mismatch("Width", "int")},
  };
  // Listening starts before the loop, so a write that reported an error but still sent its event
  // would be noticed after it.
  ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  for (const Case& c : cases) {
    // Without this, the texts of the earlier rows would add up and the comparison with a single
    // report would fail from the second row on.
    reports.Clear();
    block->SetProperty(c.name, c.value);
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{c.report}) << c.name;
  }
  EXPECT_TRUE(changes->received.empty());
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 10);
  EXPECT_EQ(IntValue(block->GetProperty("Id")), 7);
  EXPECT_EQ(TextValue(block->GetProperty("Title")), "untitled");
}

TEST_F(DataBlockTest, AcceptedValuesFollowTheDeclaredType)
{
  // A second block serves as a value for Owner, since a block is itself a kind of
  // ZEMIQUVIntrospectable.
  DataBlock_var other = Own(factory.CreateDataBlock());
  ZEMBaseUnknown_var object = ZEMBaseUnknown_var::Adopt(new CountedObject());
  // The rows run in order on one block, so Owner first holds the other block and then goes back to
  // null. Values with a default use a different one, such as 11 over 10 for Width: an equal write
  // is dropped, and the check in the loop needs the new box to be stored.
  struct Case
  {
    const char* name;
    ZEMBaseUnknown_var value;
  } cases[] = {
      {"Width", Int(11)},
      {"Title", Text("new")},
      {"Mode", Int(4)},                                                         // enumerations hold a boxed int
      {"Owner", ZEMBaseUnknown_var(static_cast<ZEMBaseUnknown*>(other.get()))}, // a kind of the interface
      {"Owner", ZEMBaseUnknown_var()},                                          // object property: null accepted
      {"Content", object},                                                      // any component
      {"Content", Int(5)},
      {"Flags", FlagsBox("ZEMBoxingOfTestScope__Flags")},
      {"Deep", FlagsBox("ZEMBoxingOfOuter__Inner__Flags")}, // every scope separator
  };
  for (const Case& c : cases) {
    block->SetProperty(c.name, c.value);
    // Compares addresses, not contents: the block must hand back the very object it was given and
    // not a copy of it.
    EXPECT_EQ(block->GetProperty(c.name).get(), c.value.get()) << c.name;
  }
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, EqualWritesAreDroppedSilently)
{
  DataBlock_var mirror = Own(factory.CreateDataBlock());
  ZEMQUV::Connect(ZEMIQUVIntrospectable_var(block.get()), "Width", ZEMIQUVIntrospectable_var(mirror.get()), "Width", 0);
  ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  ChangeRecorder_var privates = Listen(ZEMQUVDataBlockPrivate::PrivatePropertiesChanged());
  ZEMBaseUnknown_var object = ZEMBaseUnknown_var::Adopt(new CountedObject());
  // Content needs a value before the same object can be written a second time. This first write is
  // a real change and sends events, so both recorders are emptied after it.
  block->SetProperty("Content", object);
  changes->received.clear();
  privates->received.clear();

  // Makes the two ends of the binding differ: the block still holds 10 and the mirror now holds
  // 99. If the equal write of 10 below reached the binding, the mirror would fall back to 10. The
  // binding runs one way, so this write leaves the block alone.
  mirror->SetProperty("Width", Int(99));
  block->SetProperty("Width", Int(10)); // equal box: no binding update
  block->SetProperty("Title", Text("untitled"));
  block->SetProperty("Content", object);             // the same object
  block->SetProperty("Owner", ZEMBaseUnknown_var()); // null over null is no change either
  EXPECT_EQ(IntValue(mirror->GetProperty("Width")), 99);
  EXPECT_TRUE(changes->received.empty());
  EXPECT_TRUE(privates->received.empty());

  // A real change goes down all three paths: the binding moves the mirror from 99 to 12, and each
  // of the two events arrives once with the new value.
  block->SetProperty("Width", Int(12));
  EXPECT_EQ(IntValue(mirror->GetProperty("Width")), 12);
  ASSERT_EQ(changes->received.size(), 1u);
  EXPECT_EQ(changes->received[0].event, "PropertiesChanged");
  EXPECT_EQ(changes->Names(0), "Width");
  EXPECT_EQ(IntValue(changes->received[0].values["Width"]), 12);
  ASSERT_EQ(privates->received.size(), 1u);
  EXPECT_EQ(privates->received[0].event, "PrivatePropertiesChanged");
  EXPECT_EQ(IntValue(privates->received[0].values["Width"]), 12);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, TransactionsSendOneEventAtTheirEnd)
{
  ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  DataBlock_var mirror = Own(factory.CreateDataBlock());
  ZEMQUV::Connect(ZEMIQUVIntrospectable_var(block.get()), "Width", ZEMIQUVIntrospectable_var(mirror.get()), "Width", 0);

  block->BeginUpdateTransaction();
  block->BeginUpdateTransaction(); // no nesting
  EXPECT_EQ(block->IsInUpdateTransaction(), 1);
  block->SetProperty("Width", Int(1));
  block->SetProperty("Title", Text("a"));
  block->SetProperty("Width", Int(2));
  // Bindings see every write at once; the event waits.
  EXPECT_EQ(IntValue(mirror->GetProperty("Width")), 2);
  EXPECT_TRUE(changes->received.empty());
  // One end closes the transaction although it was begun twice, because no nesting depth is kept.
  // Code that pairs its begins and ends inside another transaction would close the outer one
  // early.
  block->EndUpdateTransaction(1);
  EXPECT_EQ(block->IsInUpdateTransaction(), 0);
  ASSERT_EQ(changes->received.size(), 1u);
  // Width was written twice but appears once, with its last value 2; the intermediate 1 is seen by
  // the binding alone. The names come in the sorted order of the recorder's map, not in the order
  // of the writes.
  EXPECT_EQ(changes->Names(0), "Title,Width");
  EXPECT_EQ(IntValue(changes->received[0].values["Width"]), 2);
  EXPECT_EQ(TextValue(changes->received[0].values["Title"]), "a");

  // A second end, outside a transaction, does nothing; so does an empty one.
  block->EndUpdateTransaction(1);
  block->BeginUpdateTransaction();
  block->EndUpdateTransaction(1);
  EXPECT_EQ(changes->received.size(), 1u);

  // Without sendEvent, no PropertiesChanged; the private event still goes out.
  ChangeRecorder_var privates = Listen(ZEMQUVDataBlockPrivate::PrivatePropertiesChanged());
  block->BeginUpdateTransaction();
  // Neither event goes out while the transaction is open, the private one included. The 0 passed
  // to the end then holds back PropertiesChanged, whose count stays at 1.
  block->SetProperty("Width", Int(3));
  block->SetProperty("Mode", Int(2));
  EXPECT_TRUE(privates->received.empty());
  block->EndUpdateTransaction(0);
  EXPECT_EQ(changes->received.size(), 1u);
  ASSERT_EQ(privates->received.size(), 1u);
  EXPECT_EQ(privates->Names(0), "Mode,Width");
  // The names were cleared all the same.
  block->BeginUpdateTransaction();
  // If Mode and Width were still waiting after the silent end, this end with 1 would send them and
  // the count of changes would rise to 2.
  block->EndUpdateTransaction(1);
  EXPECT_EQ(changes->received.size(), 1u);
  EXPECT_EQ(privates->received.size(), 1u);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, NamesCollectedWithoutListenerWaitForOne)
{
  // No listener: nothing is collected.
  block->BeginUpdateTransaction();
  block->SetProperty("Width", Int(1));
  block->EndUpdateTransaction(1);
  ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  // An empty transaction used as a probe: had the write of Width been collected before anyone
  // listened, its name would be sent here.
  block->BeginUpdateTransaction();
  block->EndUpdateTransaction(1);
  EXPECT_TRUE(changes->received.empty());

  // Collected while listened, then the listener goes: the names stay for the
  // next transaction that ends with one.
  block->BeginUpdateTransaction();
  block->SetProperty("Title", Text("kept"));
  EXPECT_EQ(block->RemoveHandler(ZEMQUVIntrospectableAdapter::PropertiesChanged(), changes.get()), 1);
  // Ending without a listener keeps the collected names, in contrast to ending with a listener and
  // 0 as argument, which clears them.
  block->EndUpdateTransaction(1);
  EXPECT_TRUE(changes->received.empty());
  // This is a new recorder with an empty list, so the single event counted below can only have
  // come from the empty transaction that follows.
  changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  block->BeginUpdateTransaction();
  block->EndUpdateTransaction(1);
  ASSERT_EQ(changes->received.size(), 1u);
  EXPECT_EQ(changes->Names(0), "Title");
}

TEST_F(DataBlockTest, PrivateListenedFlagFollowsItsHandlers)
{
  ZEMQUVEvent* privateEvent = ZEMQUVDataBlockPrivate::PrivatePropertiesChanged();
  ASSERT_NE(privateEvent, nullptr);
  EXPECT_EQ(privateEvent, ZEMQUVDataBlockPrivate::PrivatePropertiesChanged());
  EXPECT_STREQ(privateEvent->GetName(), "PrivatePropertiesChanged");
  EXPECT_EQ(privateEvent->GetPropagation(), 2);
  EXPECT_EQ(privateEvent->GetArgumentType(), ZEMQUVPropertiesChangedEventArgs::MetaObject());
  EXPECT_EQ(privateEvent->GetOwnerType(), ZEMQUVDataBlockPrivate::MetaObject());

  // Removing before any handler was ever added: no support yet.
  ChangeRecorder_var first = NewRecorder();
  // This has to come before the first registration. Later on, removing a handler that is not
  // registered also answers 0 but makes no report, as the end of the test confirms.
  EXPECT_EQ(block->RemoveHandler(privateEvent, first.get()), 0);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"_pSupport|"});
  reports.Clear();

  // A registration that fails does not count as a listener.
  EXPECT_EQ(block->AddHandler(privateEvent, nullptr, 0), 0);
  EXPECT_EQ(block->GetPrivatePropertiesChangedFlag(), 0);
  reports.Clear();

  // The flag follows the number of handlers, not the last call. Adding first and second gives 1;
  // removing first leaves 1; removing first again fails and must not count as a second removal;
  // removing second brings it to 0. Clearing the flag at any removal would cut off the handler
  // that remains.
  EXPECT_EQ(block->AddHandler(privateEvent, first.get(), 0), 1);
  EXPECT_EQ(block->GetPrivatePropertiesChangedFlag(), 1);
  ChangeRecorder_var second = Listen(privateEvent);
  EXPECT_EQ(block->RemoveHandler(privateEvent, first.get()), 1);
  EXPECT_EQ(block->GetPrivatePropertiesChangedFlag(), 1);        // one of two removed
  EXPECT_EQ(block->RemoveHandler(privateEvent, first.get()), 0); // not registered any more
  EXPECT_EQ(block->GetPrivatePropertiesChangedFlag(), 1);
  // The private event does not set the adapter's flag.
  EXPECT_EQ(block->GetPropertiesChangedFlag(), 0);
  block->SetProperty("Width", Int(5));
  ASSERT_EQ(second->received.size(), 1u);
  EXPECT_TRUE(first->received.empty());
  EXPECT_EQ(block->RemoveHandler(privateEvent, second.get()), 1);
  EXPECT_EQ(block->GetPrivatePropertiesChangedFlag(), 0);
  // With the flag back at 0 the write still succeeds but reaches no one, so second stays at the
  // one event it received for the value 5.
  block->SetProperty("Width", Int(6));
  EXPECT_EQ(second->received.size(), 1u);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, PrivateEventCarriesTheValueStoredAfterTheDispatch)
{
  // A PropertiesChanged handler writes the property again: the last private
  // event seen must carry the final value, not the one overwritten.
  ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  ChangeRecorder_var privates = Listen(ZEMQUVDataBlockPrivate::PrivatePropertiesChanged());
  ZEMQUVDataBlock* b = block.get();
  // The handler writes to the block from inside the block's own dispatch. The test for 1 ends the
  // recursion: the nested write sends an event with 2, for which the handler does nothing.
  changes->onEvent = [b](ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs* i_pArgs) {
    if (IntValue(i_pArgs->GetPropertyValue("Width")) == 1) b->SetProperty("Width", Int(2));
  };
  block->SetProperty("Width", Int(1));
  // The write of 1 sends PropertiesChanged, whose handler writes 2; that nested write sends its
  // private event, with 2. Then the outer write resumes and sends its own private event. It must
  // read the stored value again at that point: passing on its own argument would make the last
  // event carry 1 while the block holds 2.
  ASSERT_EQ(privates->received.size(), 2u);
  EXPECT_EQ(IntValue(privates->received.back().values["Width"]), 2);
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 2);
}

TEST_F(DataBlockTest, HandlerOpeningATransactionAtTheEndKeepsItsNames)
{
  ChangeRecorder_var privates = Listen(ZEMQUVDataBlockPrivate::PrivatePropertiesChanged());
  ZEMQUVDataBlock* b = block.get();
  // Lets the handler act on the first event only. Otherwise the private event of the second end
  // would open yet another transaction. The lambda holds this variable by reference, so it must
  // outlive the events sent in this test.
  bool once = true;
  privates->onEvent = [b, &once](ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs*) {
    if (!once) return;
    once = false;
    b->BeginUpdateTransaction();
    b->SetProperty("Title", Text("from handler"));
  };
  block->BeginUpdateTransaction();
  block->SetProperty("Width", Int(3));
  // This end sends the private event for Width, and the handler then opens a new transaction and
  // writes Title while the end is still running. The end must therefore have closed its own
  // transaction and taken its names before it dispatches; doing so afterwards would wipe out the
  // new transaction and lose Title.
  block->EndUpdateTransaction(1);
  ASSERT_EQ(privates->received.size(), 1u);
  EXPECT_EQ(block->IsInUpdateTransaction(), 1);
  block->EndUpdateTransaction(1);
  ASSERT_EQ(privates->received.size(), 2u);
  // Title alone: Width went out with the first event and must not be sent again.
  EXPECT_EQ(privates->Names(1), "Title");
}

TEST_F(DataBlockTest, HandlerReleasingTheLastReferenceDuringAWrite)
{
  // The handler drops the test's only reference while the block is still
  // inside SetProperty and EndUpdateTransaction.
  for (int transaction = 0; transaction < 2; ++transaction) {
    DataBlock_var local = Own(factory.CreateDataBlock());
    ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged(), local.get());
    ChangeRecorder_var privates = Listen(ZEMQUVDataBlockPrivate::PrivatePropertiesChanged(), local.get());
    // The handler gets the address of the variable and not a copy, because a copied smart pointer
    // would hold a second reference and keep the block alive.
    DataBlock_var* holder = &local;
    changes->onEvent = [holder](ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs*) { *holder = nullptr; };
    // The calls go through a bare pointer, since the handler empties the variable in the middle of
    // them. Once the write or the end has returned, the pointer may no longer refer to a live
    // block, so it is not used again.
    ZEMQUVDataBlock* raw = local.get();
    if (transaction) {
      raw->BeginUpdateTransaction();
      raw->SetProperty("Width", Int(30));
      raw->EndUpdateTransaction(1); // private event first, then PropertiesChanged
    } else {
      raw->SetProperty("Width", Int(30)); // PropertiesChanged first, then the private event
    }
    EXPECT_TRUE(local.IsNull());
    EXPECT_EQ(changes->received.size(), 1u);
    // In the pass without a transaction this event is sent after the handler has dropped the
    // reference. It can arrive only if the block holds itself alive until the running call is
    // over.
    EXPECT_EQ(privates->received.size(), 1u);
  }
}

TEST_F(DataBlockTest, CloneSharesValuesAndTheTransactionOnly)
{
  ZEMBaseUnknown_var object = ZEMBaseUnknown_var::Adopt(new CountedObject());
  block->SetProperty("Content", object);
  block->SetProperty("Width", Int(33));
  ChangeRecorder_var changes = Listen(ZEMQUVIntrospectableAdapter::PropertiesChanged());
  // The clone is taken in the middle of a transaction, with Title already collected, to show which
  // part of that state it gets.
  block->BeginUpdateTransaction();
  block->SetProperty("Title", Text("t"));

  DataBlock_var clone = Own(block->CloneData());
  ASSERT_FALSE(clone.IsNull());
  EXPECT_NE(clone.get(), block.get());
  EXPECT_EQ(clone->GetQUVMetaClass(), block->GetQUVMetaClass());
  EXPECT_EQ(clone->GetProperty("Content").get(), object.get());
  // The same address on both sides: cloning copies the references and not the boxes. A later write
  // puts another box into the clone and does not alter the shared one, so the block keeps its 33.
  EXPECT_EQ(clone->GetProperty("Width").get(), block->GetProperty("Width").get()); // shared box
  EXPECT_TRUE(clone->GetProperty("Owner").IsNull());
  EXPECT_EQ(clone->IsInUpdateTransaction(), 1);
  EXPECT_EQ(clone->GetPropertiesChangedFlag(), 0); // handlers are not copied
  clone->SetProperty("Width", Int(1));
  // Closes the clone's transaction only. The block's own is still open, and its listener hears
  // nothing, as the clone started without handlers.
  clone->EndUpdateTransaction(1);
  EXPECT_TRUE(changes->received.empty());
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 33);
  block->EndUpdateTransaction(1);
  ASSERT_EQ(changes->received.size(), 1u);
  // If the two blocks shared their list of collected names, Width would show up here because of
  // the write to the clone.
  EXPECT_EQ(changes->Names(0), "Title"); // the clone's writes are its own
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, BindingsBetweenBlocksGoThroughTheirChecks)
{
  DataBlock_var target = Own(factory.CreateDataBlock());
  ZEMIQUVIntrospectable_var source(block.get());
  ZEMIQUVIntrospectable_var sink(target.get());

  ZEMQUV::Connect(source, "Title", sink, "Title", 1);
  EXPECT_EQ(reports.Count(), 0u);
  block->SetProperty("Title", Text("bound"));
  EXPECT_EQ(TextValue(target->GetProperty("Title")), "bound");
  // The count is kept for each source property, and here it is the one binding on Title.
  EXPECT_EQ(block->GetNbListener("Title"), 1u);

  // A binding whose types do not fit is reported, made all the same, and
  // every value it moves is refused by the target's own checks.
  ZEMQUV::Connect(source, "Width", sink, "Title", 0);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].expression, "Error in binding");
  reports.Clear();
  block->SetProperty("Width", Int(8));
  // The block accepts 8 for its own Width; the refusal comes from the target, so the report names
  // the target's property and its type. The binding does no conversion and leaves the old text in
  // place.
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{Mismatch("Title", "ZEMUnicodeString")});
  EXPECT_EQ(TextValue(target->GetProperty("Title")), "bound");
  reports.Clear();

  ZEMQUV::Disconnect(source, "Title", sink, "Title");
  block->SetProperty("Title", Text("free"));
  EXPECT_EQ(TextValue(target->GetProperty("Title")), "bound");

  // A target that died is dropped at the next dispatch.
  ZEMQUV::Connect(source, "Mode", ZEMIQUVIntrospectable_var(target.get()), "Mode", 0);
  // Both variables refer to the target, so both must let go before it can die. The binding itself
  // does not keep its target alive.
  sink = nullptr;
  target = nullptr;
  block->SetProperty("Mode", Int(3));
  // The binding is found dead and removed during the write above, so the count is read after it.
  // The dead target causes no report.
  EXPECT_EQ(block->GetNbListener("Mode"), 0u);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, BindingsWithObjectsOfOtherLibraries)
{
  ZEMBaseUnknown_var widget = MakeTestObject("TestWidget");
  ASSERT_FALSE(widget.IsNull());
  ZEMIQUVIntrospectable_var source(block.get());

  // Block to widget (boxed values into a typed string setter) and back.
  ZEMQUV::Connect(source, "Title", Intro(widget), "Title", 1);
  // The widget shows the block's default right after the connection made with 1 as last argument,
  // before the block has been written to.
  EXPECT_EQ(TextOf(Intro(widget)->GetProperty("Title")), "untitled");
  block->SetProperty("Title", Text("from block"));
  EXPECT_EQ(TextOf(Intro(widget)->GetProperty("Title")), "from block");
  // The opposite direction, on another property: here the widget is the source, and its value must
  // reach the block in a form that passes the block's check for int.
  ZEMQUV::Connect(Intro(widget), "Width", source, "Width", 0);
  Intro(widget)->SetProperty("Width", Int(77));
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 77);

  // The block's event bound to an event handler of the widget.
  ZEMQUV::Connect(source, "PropertiesChanged", Intro(widget), "OnChanged", 0);
  // A connection by event name counts as a listener like a call of AddHandler, so the flag that
  // makes the block send the event is set.
  EXPECT_EQ(block->GetPropertiesChangedFlag(), 1);
  block->SetProperty("Mode", Int(2));
  // One click for one write: the earlier changes of Title and Width came before the connection and
  // do not count.
  EXPECT_EQ(IntOf(Intro(widget)->GetProperty("Clicks")), 1);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockTest, EventHandlersDeclaredOnTheFactory)
{
  ChangeRecorder_var handler = NewRecorder();
  handler->AddRef(); // the factory takes over this reference
  factory.AddEventHandler("OnChange", handler.get());
  // A new block is needed, as the fixture's block was made before the handler was declared.
  DataBlock_var listener = Own(factory.CreateDataBlock());
  // The returned pointer carries a reference that belongs to the caller, hence the Release after
  // the comparison.
  ZEMQUVEventHandler* given = listener->GetEventHandler("OnChange");
  EXPECT_EQ(given, handler.get());
  if (given) given->Release();

  // Another block's change event hooked on it by name.
  ZEMQUV::Connect(ZEMIQUVIntrospectable_var(block.get()), "PropertiesChanged",
                  ZEMIQUVIntrospectable_var(listener.get()), "OnChange", 0);
  EXPECT_EQ(reports.Count(), 0u);
  block->SetProperty("Width", Int(4));
  ASSERT_EQ(handler->received.size(), 1u);
  EXPECT_EQ(IntValue(handler->received[0].values["Width"]), 4);
}

// ---------------------------------------------------------------------------
// The static provider and the tooltip block

TEST_F(ZEMQUVReportTest, StaticProviderHandsOutItsIntrospectable)
{
  ZEMQUVDataBlockFactory factory;
  factory.AddProperty("P", "int", ZEMQUVDataBlockFactory::ReadWrite, "", ZEMBoxingOfint::Box(1), 1, 0, "");
  DataBlock_var block = Own(factory.CreateDataBlock());
  auto provider = ZEMInterfaceVar<ZEMQUVStaticIntrospectableProvider>::Adopt(
      new ZEMQUVStaticIntrospectableProvider(ZEMIQUVIntrospectable_var(block.get())));
  EXPECT_STREQ(provider->IsA(), "ZEMQUVStaticIntrospectableProvider");
  EXPECT_EQ(provider->GetMetaObject()->GetBaseClass(), ZEMIQUVIntrospectableProvider::MetaObject());
  ZEMIQUVIntrospectableProvider_var itf(static_cast<ZEMBaseUnknown*>(provider.get()));
  ASSERT_FALSE(itf.IsNull());
  EXPECT_EQ(static_cast<ZEMBaseUnknown*>(itf.get()), static_cast<ZEMBaseUnknown*>(provider.get()));
  EXPECT_EQ(CreateBOAZEMIQUVIntrospectableProviderZEMQUVStaticIntrospectableProvider(provider.get(), nullptr),
            provider.get());
  provider->Release();
  EXPECT_EQ(static_cast<ZEMBaseUnknown*>(itf->GetIntrospectable().get()), static_cast<ZEMBaseUnknown*>(block.get()));
  // The provider keeps the block alive.
  ZEMQUVDataBlock* raw = block.get();
  block = nullptr;
  // The interface variable is dropped too, so the provider now lives through its first variable
  // alone.
  itf = nullptr;
  EXPECT_EQ(IntValue(provider->GetIntrospectable()->GetProperty("P")), 1);
  EXPECT_EQ(static_cast<ZEMBaseUnknown*>(provider->GetIntrospectable().get()), static_cast<ZEMBaseUnknown*>(raw));
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, TooltipBlockDeclaresEveryTooltipProperty)
{
  DataBlock_var tip = Own(ZEMQUVStaticIntrospectableProvider::InstantiateDataBlockWithAllJUQTooltipProperties());
  ASSERT_FALSE(tip.IsNull());
  const ZEMQUVMetaClass* meta = tip->GetQUVMetaClass();
  ASSERT_NE(meta, nullptr);
  // The expected declarations, in the order in which the block lists them, since the loop compares
  // by index. Flags are declared as int with "bool" as tweak type, so they hold a boxed int. Pixel
  // images have value type 0: they are object properties and start as null.
  struct Row
  {
    const char* name;
    const char* type;
    const char* tweak;
    int valueType;
  } rows[] = {
      {"Title", "ZEMUnicodeString", "", 1},
      {"ShortHelp", "ZEMUnicodeString", "", 1},
      {"LongHelp", "ZEMUnicodeString", "", 1},
      {"Image", "ZEMUnicodeString", "", 1},
      {"PixelImage", "ZEMPixelImage", "", 0},
      {"UseImageFlag", "int", "bool", 1},
      {"ShortHelpImage", "ZEMUnicodeString", "", 1},
      {"ShortHelpPixelImage", "ZEMPixelImage", "", 0},
      {"UseShortHelpImageFlag", "int", "bool", 1},
      {"LongHelpImage", "ZEMUnicodeString", "", 1},
      {"LongHelpPixelImage", "ZEMPixelImage", "", 0},
      {"UseLongHelpImageFlag", "int", "bool", 1},
      {"ImageDimension", "ZEMMathPoint2Df", "", 1},
      {"ShortHelpImageDimension", "ZEMMathPoint2Df", "", 1},
      {"LongHelpImageDimension", "ZEMMathPoint2Df", "", 1},
      {"BottomMessage", "ZEMUnicodeString", "", 1},
      {"HyperlinkLabel", "ZEMUnicodeString", "", 1},
      {"WrapThreshold", "int", "", 1},
      {"WrapToleranceMargin", "int", "", 1},
      {"Level", "ZEMUnicodeString", "", 1},
      {"AutoPopDelay", "float", "", 1},
      {"InitialDelay", "float", "", 1},
      {"DeactivateDelay", "float", "", 1},
      {"ReshowDelay", "float", "", 1},
      {"ShortToLongDelay", "float", "", 1},
  };
  ZEMQUVArray<ZEMUnicodeString> names;
  tip->GetPropertiesList(names);
  // This has to stop the test on a wrong count, because the loop below indexes the names up to 24
  // without checking.
  ASSERT_EQ(names.GetLength(), 25);
  for (int i = 0; i < 25; ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(names[i].ConvertToUTF8(), r.name) << i;
    const ZEMQUVPropertyDescriptor& d = meta->GetPropertyDescriptor(r.name);
    EXPECT_EQ(d.GetType().ConvertToUTF8(), r.type) << r.name;
    EXPECT_EQ(d.GetTweakType().ConvertToUTF8(), r.tweak) << r.name;
    EXPECT_EQ(d.GetValueTypeFlag(), r.valueType) << r.name;
    EXPECT_EQ(d.GetAccess(), ZEMQUVReadWrite) << r.name;
    EXPECT_EQ(d.GetUIPriority(), 0) << r.name;
    EXPECT_EQ(d.GetClassNameW().ConvertToUTF8(), "ZEMQUVDataBlock") << r.name;
    if (std::string(r.type) == "ZEMUnicodeString") {
      EXPECT_EQ(TextValue(tip->GetProperty(r.name)), "") << r.name;
    }
    if (std::string(r.type) == "ZEMPixelImage") {
      EXPECT_TRUE(tip->GetProperty(r.name).IsNull()) << r.name;
    }
  }
  EXPECT_EQ(IntValue(tip->GetProperty("UseImageFlag")), 0);
  EXPECT_EQ(IntValue(tip->GetProperty("WrapThreshold")), 270);
  EXPECT_EQ(IntValue(tip->GetProperty("WrapToleranceMargin")), 100);
  auto point = [&](const char* i_name) {
    // Starts from (0, 0), which none of the expected dimensions equals, so a failed unboxing
    // cannot pass for a good value. The delays below use -1 in the same way.
    ZEMMathPoint2Df p(0, 0);
    EXPECT_EQ(ZEMBoxingOfZEMMathPoint2Df::Unbox(tip->GetProperty(i_name), p), S_OK) << i_name;
    return std::make_pair(p.x, p.y);
  };
  EXPECT_EQ(point("ImageDimension"), std::make_pair(64.0f, 64.0f));
  EXPECT_EQ(point("ShortHelpImageDimension"), std::make_pair(150.0f, 75.0f));
  EXPECT_EQ(point("LongHelpImageDimension"), std::make_pair(150.0f, 75.0f));
  auto delay = [&](const char* i_name) {
    float f = -1;
    EXPECT_EQ(ZEMBoxingOffloat::Unbox(tip->GetProperty(i_name), f), S_OK) << i_name;
    return f;
  };
  EXPECT_EQ(delay("AutoPopDelay"), 8.0f);
  EXPECT_EQ(delay("InitialDelay"), 0.5f);
  EXPECT_EQ(delay("DeactivateDelay"), 0.5f);
  // Exact comparison works because both sides are floats. The f suffix matters: the double 0.1 is
  // not equal to the float 0.1, so without it the check would fail.
  EXPECT_EQ(delay("ReshowDelay"), 0.1f);
  EXPECT_EQ(delay("ShortToLongDelay"), 2.0f);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, TooltipBlocksAreIndependentAndShareTheirKind)
{
  DataBlock_var a = Own(ZEMQUVStaticIntrospectableProvider::InstantiateDataBlockWithAllJUQTooltipProperties());
  DataBlock_var b = Own(ZEMQUVStaticIntrospectableProvider::InstantiateDataBlockWithAllJUQTooltipProperties());
  ASSERT_FALSE(a.IsNull());
  ASSERT_FALSE(b.IsNull());
  EXPECT_NE(a.get(), b.get());
  // The two blocks have the same meta-class but separate values, so a title set on one leaves the
  // other's empty.
  EXPECT_EQ(a->GetQUVMetaClass(), b->GetQUVMetaClass());
  EXPECT_EQ(a->GetPropertiesNumber(), 25); // declared once, whatever the number of calls

  a->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("Tip"));
  EXPECT_EQ(TextValue(a->GetProperty("Title")), "Tip");
  EXPECT_EQ(TextValue(b->GetProperty("Title")), "");
  // Pixel images are object properties; strings are value properties.
  ZEMBaseUnknown_var image = MakeNamed("ZEMPixelImage");
  a->SetProperty("PixelImage", image);
  EXPECT_EQ(a->GetProperty("PixelImage").get(), image.get());
  a->SetProperty("PixelImage", ZEMBaseUnknown_var());
  EXPECT_TRUE(a->GetProperty("PixelImage").IsNull());
  EXPECT_EQ(reports.Count(), 0u);
  // Null is refused here although PixelImage has just accepted it: Title is a value property and
  // keeps its "Tip".
  a->SetProperty("Title", ZEMBaseUnknown_var());
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"i_spPropertyValue|"});
  EXPECT_EQ(TextValue(a->GetProperty("Title")), "Tip");
  reports.Clear();
  a->SetProperty("UseImageFlag", ZEMBoxingOfint::Box(1));
  EXPECT_EQ(IntValue(a->GetProperty("UseImageFlag")), 1);
  a->SetProperty("AutoPopDelay", ZEMBoxingOfdouble::Box(3.0)); // a double is not a float
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{Mismatch("AutoPopDelay", "float")});
}

// ---------------------------------------------------------------------------
// Runs with NO_QUV_ASSERT set (a CTest run of its own).

TEST_F(DataBlockTest, NoQuvAssertSilencesTheIntrospectionErrorsOnly)
{
  // Only the presence of the variable counts, so an empty value also enables the test. It needs a
  // run of its own because other tests here, such as the one on refused writes, expect the very
  // reports that the variable silences.
  if (!std::getenv("NO_QUV_ASSERT")) GTEST_SKIP() << "runs with NO_QUV_ASSERT set";
  block->SetProperty("Nope", Int(1));
  block->SetProperty("Id", Int(1));
  block->SetProperty("Width", Text("x"));
  EXPECT_TRUE(block->GetProperty("Nope").IsNull());
  EXPECT_EQ(reports.Count(), 0u);
  // The variable silences the reports, not the checks: the refused writes still leave the old
  // values in place.
  EXPECT_EQ(IntValue(block->GetProperty("Width")), 10);
  EXPECT_EQ(IntValue(block->GetProperty("Id")), 7);
  // The other checks still report.
  block->SetProperty("Width", ZEMBaseUnknown_var());
  block->SetAttachedProperty(block.get(), "Width", Int(1));
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_spPropertyValue|",
                                                       "Attached properties are not defined for ZEMQUVDataBlock.|"}));
}

// Blocks keep their values under their meta-class's names: a block made
// before its factory declared more properties, and whose factory is gone,
// still reads, writes and clones all its values by name.
TEST_F(ZEMQUVReportTest, BlocksKeepTheirValuesWhenTheirFactoryChangesOrGoes)
{
  const ZEMUnicodeString none;
  DataBlock_var older, newer;
  {
    ZEMQUVDataBlockFactory factory;
    factory.AddProperty("HorizontalOffset", "int", ZEMQUVDataBlockFactory::ReadWrite, none, Int(1), 1, 0, none);
    // This block is made while the factory knows one property. It must keep that state when the
    // factory gains a second one, which is why the two blocks end up with different meta-classes.
    older = Own(factory.CreateDataBlock());
    factory.AddProperty("VerticalOffset", "int", ZEMQUVDataBlockFactory::ReadWrite, none, Int(2), 1, 0, none);
    newer = Own(factory.CreateDataBlock());
  }
  ASSERT_FALSE(older.IsNull());
  ASSERT_FALSE(newer.IsNull());
  EXPECT_NE(older->GetQUVMetaClass(), newer->GetQUVMetaClass());
  // The name is put together at run time, so the lookup has to compare the text; one that relied
  // on the identity of the string would not find the property.
  EXPECT_EQ(IntValue(older->GetProperty(ZEMUnicodeString("Horizontal") + ZEMUnicodeString("Offset"))), 1);
  EXPECT_EQ(IntValue(newer->GetProperty("VerticalOffset")), 2);
  older->SetProperty("HorizontalOffset", Int(11));
  newer->SetProperty("HorizontalOffset", Int(21));
  newer->SetProperty("VerticalOffset", Int(22));
  EXPECT_EQ(IntValue(older->GetProperty("HorizontalOffset")), 11);
  EXPECT_EQ(IntValue(newer->GetProperty("HorizontalOffset")), 21);
  DataBlock_var clone = Own(newer->CloneData());
  // The original goes before the clone is read, so the clone's values must not depend on it or on
  // the factory, which was destroyed at the end of the block above.
  newer = nullptr;
  ASSERT_FALSE(clone.IsNull());
  EXPECT_EQ(IntValue(clone->GetProperty("HorizontalOffset")), 21);
  EXPECT_EQ(IntValue(clone->GetProperty("VerticalOffset")), 22);
  EXPECT_EQ(reports.Count(), 0u);
  // The older block does not know the later property.
  EXPECT_TRUE(older->GetProperty("VerticalOffset").IsNull());
  // The single report comes from the read just above: the name declared later is unknown to this
  // block's own meta-class.
  EXPECT_EQ(reports.Count(), 1u);
}
