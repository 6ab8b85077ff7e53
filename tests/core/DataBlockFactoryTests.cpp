// The data-block factory: declarations and their refusals, the anonymous
// meta-class it builds and rebuilds, its accessors and event-handler
// functions, and the blocks it makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataBlockTestSupport.h"
#include "CoreTestSupport.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMQUV.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVTestSupport.h"

namespace {
typedef ZEMQUVDataBlockFactory F;
// Stands for a text argument a case leaves out, such as the declarative name.
const ZEMUnicodeString kNone;

ZEMBaseUnknown_var Int(int i_value)
{
  return ZEMBoxingOfint::Box(i_value);
}
ZEMBaseUnknown_var Text(const char* i_text)
{
  return ZEMBoxingOfZEMUnicodeString::Box(i_text);
}

// gtest builds a new fixture for each test, hence a factory without declarations. Blocks made in a
// test body are locals and go before this factory does; BlocksOutliveTheirFactory uses a local
// factory to get the opposite order.
class DataBlockFactoryTest : public ZEMQUVReportTest
{
protected:
  F factory;
};
} // namespace

// Runs declarations the factory must turn down, one per row. A refusal shows twice: in the report,
// if the row expects one, and in a factory that still can't make a block.
TEST_F(DataBlockFactoryTest, RefusedDeclarations)
{
  // A report compares as one string with a bar inside. For a failed check the part before the bar
  // reads as the condition itself, so rewording a condition in the factory means changing the text
  // here as well.
  const std::string kNames = "i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0|";
  struct Case
  {
    const char* label;
    std::function<void(F&)> declare;
    std::string report; // "" when refused silently
  } cases[] = {
      {"empty name", [](F& f) { f.AddProperty("", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone); }, kNames},
      {"empty type", [](F& f) { f.AddProperty("P", "", F::ReadWrite, kNone, Int(1), 1, 0, kNone); }, kNames},
      {"value property without default",
       [](F& f) { f.AddProperty("P", "int", F::ReadWrite, kNone, ZEMBaseUnknown_var(), 1, 0, kNone); },
       "NULL_var != i_value|"},
      {"default of another type", [](F& f) { f.AddProperty("P", "int", F::ReadWrite, kNone, Text("1"), 1, 0, kNone); },
       ""},
      {"bool default for an int",
       [](F& f) { f.AddProperty("P", "int", F::ReadWrite, kNone, ZEMBoxingOfbool::Box(true), 1, 0, kNone); }, ""},
      {"non-box default whose name ends like the type",
       [](F& f) {
         // Eleven X and "int" make a name of 14 characters, as long as ZEMBoxingOfint and with the
         // same end. A check that skipped the first eleven characters and compared the rest would
         // accept it; the prefix has to match too.
         f.AddProperty("P", "int", F::ReadWrite, kNone, MakeNamed((std::string(11, 'X') + "int").c_str()), 1, 0, kNone);
       },
       ""},
      {"enum default not an int box",
       [](F& f) { f.AddProperty("P", "enum--Mode", F::ReadWrite, kNone, ZEMBoxingOfdouble::Box(1), 1, 0, kNone); }, ""},
      {"bit-field default of another scope",
       [](F& f) {
         // The scope is part of the box name, with :: written as __. Flags of scope A would need
         // ZEMBoxingOfA__Flags, as Ns::Flags takes ZEMBoxingOfNs__Flags in
         // DescriptorsRecordTheDeclarations, so the box of scope B is refused.
         f.AddProperty("P", "bitfield--A::Flags", F::ReadWrite, kNone, MakeNamed("ZEMBoxingOfB__Flags"), 1, 0, kNone);
       },
       ""},
      {"AddEnum with a double",
       [](F& f) { f.AddEnum("P", "Mode", F::ReadWrite, "", kNone, ZEMBoxingOfdouble::Box(1), 0, kNone); }, ""},
      {"AddEnum without default",
       [](F& f) { f.AddEnum("P", "Mode", F::ReadWrite, "", kNone, ZEMBaseUnknown_var(), 0, kNone); },
       "i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0 && NULL_var != i_value|"},
      {"AddEnum with an empty type", [](F& f) { f.AddEnum("P", "", F::ReadWrite, "", kNone, Int(1), 0, kNone); },
       "i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0 && NULL_var != i_value|"},
      {"handler without name", [](F& f) { f.AddEventHandler("", NewRecorder().get()); },
       "i_eventHandlerName.GetLengthInChar() > 0|"},
      {"null handler", [](F& f) { f.AddEventHandler("H", nullptr); }, "i_pEventHandler|"},
  };
  for (const Case& c : cases) {
    // A factory per row: a declaration accepted by mistake can't make the rows after it fail.
    F f;
    reports.Clear();
    c.declare(f);
    const std::vector<std::string> expected =
        c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report};
    EXPECT_EQ(reports.Texts(), expected) << c.label;
    reports.Clear();
    EXPECT_EQ(f.CreateDataBlock(), nullptr) << c.label; // still nothing declared
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"_propertyDescriptors.GetLength() > 0 || "
                                                        "_eventHandlerDescriptors.GetLength() > 0|"})
        << c.label;
  }
}

TEST_F(DataBlockFactoryTest, DescriptorsRecordTheDeclarations)
{
  // The 5 is the value-type flag and the 3 the UI priority; they read back below as 1 and 3.
  factory.AddProperty("A", "int", F::ReadWrite, "Owner", "bool", Int(1), 5, 3, "a");
  // With a value-type flag of 0 a null default is accepted; the int property without default in
  // RefusedDeclarations has the flag 1 and is refused.
  factory.AddProperty("B", "ZEMBaseUnknown", static_cast<F::Access>(2), kNone, ZEMBaseUnknown_var(), 0, 0, kNone);
  factory.AddProperty("C", "int", static_cast<F::Access>(7), kNone, Int(0), 1, 0, kNone);
  factory.AddProperty("D", "int", static_cast<F::Access>(-1), kNone, Int(0), 1, 0, kNone);
  // AddEnum takes the bare type name and puts enum-- before it, and it has no flag argument: the
  // descriptor gets 1 by itself.
  factory.AddEnum("E", "Ns::Mode", F::ReadOnly, "Ignored", "tweak", Int(2), 4, "e");
  factory.AddProperty("G", "bitfield--Ns::Flags", F::ReadWrite, kNone, MakeNamed("ZEMBoxingOfNs__Flags"), 1, 0, kNone);
  // Positions count from 0 in the order of declaration: A to E take 0 to 4, so G is 5.
  EXPECT_EQ(factory.FindProperty("G"), 5);
  EXPECT_EQ(factory.FindProperty("Z"), -1);
  // Both failed lookups give -1, but the unknown name is silent while the empty one is reported,
  // hence the single report below.
  EXPECT_EQ(factory.FindProperty(""), -1);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"i_name.GetLengthInChar() > 0|"});
  reports.Clear();

  DataBlock_var block = Own(factory.CreateDataBlock());
  ASSERT_FALSE(block.IsNull());
  const ZEMQUVMetaClass* meta = block->GetQUVMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassNameW(), ZEMUnicodeString());
  EXPECT_EQ(meta->GetDeclarativeClassName(), ZEMUnicodeString());
  EXPECT_EQ(meta->GetParentMetaClass(), nullptr);

  const ZEMQUVPropertyDescriptor& a = meta->GetPropertyDescriptor("A");
  EXPECT_EQ(a.GetName(), ZEMUnicodeString("A"));
  EXPECT_EQ(a.GetDeclarativeName(), ZEMUnicodeString("a"));
  EXPECT_EQ(a.GetClassNameW(), ZEMUnicodeString("Owner"));
  EXPECT_EQ(a.GetTweakType(), ZEMUnicodeString("bool"));
  EXPECT_EQ(a.GetValueTypeFlag(), 1); // any non-zero flag
  EXPECT_EQ(a.GetUIPriority(), 3);
  EXPECT_EQ(a.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Property);
  EXPECT_TRUE(a.GetCategory().IsNull());
  EXPECT_TRUE(a.GetDecription().IsNull());
  ASSERT_NE(a.GetGetterPropertyObject(), nullptr);
  ASSERT_NE(a.GetSetterPropertyObject(), nullptr);
  // The declarative name is no lookup name of a data block.
  EXPECT_TRUE(meta->GetPropertyDescriptor("a").GetName().IsNull());

  // Of the three access values made by casts, 2 comes back unchanged, while 7 and -1 both become
  // ZEMQUVReadOnly.
  EXPECT_EQ(static_cast<int>(meta->GetPropertyDescriptor("B").GetAccess()), 2);
  EXPECT_EQ(meta->GetPropertyDescriptor("B").GetClassNameW(), ZEMUnicodeString("ZEMQUVDataBlock"));
  EXPECT_EQ(meta->GetPropertyDescriptor("C").GetAccess(), ZEMQUVReadOnly);
  EXPECT_EQ(meta->GetPropertyDescriptor("D").GetAccess(), ZEMQUVReadOnly);

  const ZEMQUVPropertyDescriptor& e = meta->GetPropertyDescriptor("E");
  EXPECT_EQ(e.GetType(), ZEMUnicodeString("enum--Ns::Mode"));
  // The fourth argument of AddEnum, "Ignored" above, does not reach the descriptor, unlike the
  // owner given for A.
  EXPECT_EQ(e.GetClassNameW(), ZEMUnicodeString("ZEMQUVDataBlock"));
  EXPECT_EQ(e.GetValueTypeFlag(), 1);
  EXPECT_EQ(e.GetAccess(), ZEMQUVReadOnly);
  // A read-only property has a setter too; the block refuses the write.
  EXPECT_NE(e.GetSetterPropertyObject(), nullptr);
  EXPECT_EQ(IntValue(block->GetProperty("E")), 2);
  EXPECT_EQ(IntValue(block->GetProperty("C")), 0);

  // The only event is "PropertiesChanged"; the support names its functions.
  const ZEMQUVEventDescriptor& changed = meta->GetEventDescriptor("PropertiesChanged");
  EXPECT_EQ(changed.GetEvent(), ZEMQUVIntrospectableAdapter::PropertiesChanged());
  EXPECT_EQ(changed.GetOwnerClassName(), ZEMUnicodeString("ZEMQUVDataBlock"));
  ZEMQUVDynArray<ZEMQUVEventDescriptor> events;
  meta->GetEventsList(events);
  EXPECT_EQ(events.GetLength(), 1);
  const ZEMQUVEventHandlersSupportDescriptor* support = meta->GetEventHandlersSupportDescriptor();
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->GetAddHandlerName(), ZEMUnicodeString("AddHandler"));
  EXPECT_EQ(support->GetRemoveHandlerName(), ZEMUnicodeString("RemoveHandler"));
  EXPECT_EQ(support->GetDispatchName(), ZEMUnicodeString("Dispatch"));
  EXPECT_EQ(reports.Count(), 0u);
}

// The second and third declaration would be valid alone; the taken name is what stops them, and no
// report tells the caller. AddProperty and AddEnum share one set of names.
TEST_F(DataBlockFactoryTest, FirstDeclarationOfANameWins)
{
  factory.AddProperty("P", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  factory.AddProperty("P", "ZEMUnicodeString", F::ReadWrite, kNone, Text("x"), 1, 0, kNone);
  factory.AddEnum("P", "Mode", F::ReadWrite, "", kNone, Int(5), 0, kNone);
  DataBlock_var block = Own(factory.CreateDataBlock());
  EXPECT_EQ(block->GetPropertiesNumber(), 1);
  EXPECT_EQ(block->GetPropertyType("P"), ZEMUnicodeString("int"));
  EXPECT_EQ(IntValue(block->GetProperty("P")), 1);
  EXPECT_EQ(reports.Count(), 0u);
}

// CreateDataBlock reuses the meta-class as long as the declarations stay as they are. After a
// change it builds another one for later blocks, and blocks already made go on with theirs.
TEST_F(DataBlockFactoryTest, MetaClassIsSharedUntilTheDeclarationsChange)
{
  factory.AddProperty("P", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  DataBlock_var first = Own(factory.CreateDataBlock());
  DataBlock_var second = Own(factory.CreateDataBlock());
  EXPECT_EQ(first->GetQUVMetaClass(), second->GetQUVMetaClass());
  EXPECT_NE(first.get(), second.get());
  second->SetProperty("P", Int(2));
  EXPECT_EQ(IntValue(first->GetProperty("P")), 1); // values are per block

  factory.AddProperty("Q", "ZEMUnicodeString", F::ReadWrite, kNone, Text("q"), 1, 0, kNone);
  DataBlock_var third = Own(factory.CreateDataBlock());
  EXPECT_NE(third->GetQUVMetaClass(), first->GetQUVMetaClass());
  EXPECT_EQ(third->GetPropertiesNumber(), 2);
  EXPECT_EQ(first->GetPropertiesNumber(), 1); // the earlier block keeps its declarations
  EXPECT_TRUE(first->GetProperty("Q").IsNull());
  // The text ends in a blank because the object's class name would follow, and the meta-class of a
  // data block has an empty one.
  EXPECT_EQ(reports.Texts(),
            std::vector<std::string>{"Introspection error|The property Q can't be found on object of type "});
  reports.Clear();

  // Removing counts as a change too: the fourth block has Q alone, while the third still has both.
  factory.RemoveProperty("P");
  DataBlock_var fourth = Own(factory.CreateDataBlock());
  EXPECT_EQ(fourth->GetPropertiesNumber(), 1);
  EXPECT_EQ(TextValue(fourth->GetProperty("Q")), "q");
  EXPECT_EQ(third->GetPropertiesNumber(), 2);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockFactoryTest, BlocksOutliveTheirFactory)
{
  DataBlock_var block;
  {
    F local;
    local.AddProperty("P", "int", F::ReadWrite, kNone, Int(4), 1, 0, kNone);
    block = Own(local.CreateDataBlock());
  }
  // The factory is gone here; the block must hold all it needs to read, check and write P.
  EXPECT_EQ(IntValue(block->GetProperty("P")), 4);
  block->SetProperty("P", Int(5));
  // Cloned after the write, so the copy must carry 5 and not the declared 4. The original is
  // released before the read, which would show a clone that leans on it.
  DataBlock_var clone = Own(block->CloneData());
  block = nullptr;
  EXPECT_EQ(IntValue(clone->GetProperty("P")), 5);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockFactoryTest, RemovingDeclarations)
{
  factory.AddProperty("A", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  ZEMBaseUnknown_var object = ZEMBaseUnknown_var::Adopt(new CountedObject());
  factory.AddProperty("B", "ZEMBaseUnknown", F::ReadWrite, kNone, object, 0, 0, kNone);
  factory.AddProperty("C", "int", F::ReadWrite, kNone, Int(3), 1, 0, kNone);
  EXPECT_EQ(factory.FindProperty("C"), 2);
  // Taken while both the variable and the declaration refer to the object. Clearing the variable
  // must leave the count alone, and removing B must lower it by one.
  const int live = CountedObject::Live();
  object = nullptr;
  EXPECT_EQ(CountedObject::Live(), live); // the declaration keeps its default

  factory.RemoveProperty("Z"); // unknown: nothing changes
  factory.RemoveProperty("B");
  EXPECT_EQ(factory.FindProperty("B"), -1);
  EXPECT_EQ(factory.FindProperty("C"), 1);    // later rows move up
  EXPECT_EQ(CountedObject::Live(), live - 1); // the removed default is released at once
  factory.RemoveProperty("");
  factory.RemoveEventHandler("");
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"i_name.GetLengthInChar() > 0|", "i_eventHandlerName.GetLengthInChar() > 0|"}));
  reports.Clear();

  ChangeRecorder_var handler = NewRecorder();
  handler->AddRef();
  factory.AddEventHandler("H", handler.get());
  handler->AddRef();
  factory.AddEventHandler("H", handler.get()); // declared twice
  // One reference for the variable and one for each of the two declarations, as AddEventHandler
  // keeps the one the caller added. Unlike a repeated property, a repeated handler is stored
  // again.
  EXPECT_EQ(handler->GetRefCount(), 3);
  factory.RemoveEventHandler("H");
  EXPECT_EQ(handler->GetRefCount(), 2);
  DataBlock_var block = Own(factory.CreateDataBlock());
  ZEMQUVEventHandler* given = block->GetEventHandler("H");
  EXPECT_EQ(given, handler.get());
  // GetEventHandler hands out a reference that the caller has to give back; without this the final
  // count would be 2.
  if (given) given->Release();
  factory.RemoveEventHandler("H");
  factory.RemoveProperty("A");
  factory.RemoveProperty("C");
  EXPECT_EQ(factory.CreateDataBlock(), nullptr);
  EXPECT_EQ(reports.Count(), 1u);
  block = nullptr;
  // Read after the block is gone, since the block can hold on to the handler through its
  // meta-class; what remains is the variable's own reference.
  EXPECT_EQ(handler->GetRefCount(), 1);
}

TEST_F(DataBlockFactoryTest, OnlyEventHandlers)
{
  ChangeRecorder_var handler = NewRecorder();
  handler->AddRef();
  factory.AddEventHandler("OnChange", handler.get());
  DataBlock_var block = Own(factory.CreateDataBlock());
  ASSERT_FALSE(block.IsNull());
  EXPECT_EQ(block->GetPropertiesNumber(), 0);
  const ZEMQUVMetaClass* meta = block->GetQUVMetaClass();
  EXPECT_NE(meta->GetEventDescriptor("PropertiesChanged").GetEventFunc(), nullptr);
  const ZEMQUVEventHandlerDescriptor& d = meta->GetEventHandlerDescriptor("OnChange");
  EXPECT_EQ(d.GetArgsType(), ZEMQUVPropertiesChangedEventArgs::MetaObject());
  EXPECT_EQ(d.GetOwnerClassName(), ZEMUnicodeString("ZEMQUVDataBlock"));
  // The same handler for every block, one reference per call.
  DataBlock_var other = Own(factory.CreateDataBlock());
  ZEMQUVEventHandler* h1 = block->GetEventHandler("OnChange");
  ZEMQUVEventHandler* h2 = other->GetEventHandler("OnChange");
  EXPECT_EQ(h1, handler.get());
  EXPECT_EQ(h2, handler.get());
  // The variable has one reference, the factory's declaration one, and the two calls one each. The
  // blocks themselves add none.
  EXPECT_EQ(handler->GetRefCount(), 4);
  h1->Release();
  h2->Release();
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockFactoryTest, LaterEntryOfANameWinsInTheMetaClass)
{
  // A property and an event handler of one name: the handler entry comes
  // later and is the one the meta-class keeps; so is the event over a
  // property named like it.
  factory.AddProperty("Shared", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  factory.AddProperty("PropertiesChanged", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  ChangeRecorder_var handler = NewRecorder();
  handler->AddRef();
  factory.AddEventHandler("Shared", handler.get());
  DataBlock_var block = Own(factory.CreateDataBlock());
  const ZEMQUVMetaClass* meta = block->GetQUVMetaClass();
  EXPECT_EQ(meta->GetIntrospectableEntryType("Shared"), ZEMQUVDescriptorBase::EventHandler);
  EXPECT_EQ(meta->GetIntrospectableEntryType("PropertiesChanged"), ZEMQUVDescriptorBase::Event);
  // The factory took two properties, but the number follows what the meta-class kept, and both
  // names went to other entries.
  EXPECT_EQ(block->GetPropertiesNumber(), 0);
}

// The meta-class calls itself instantiable, but Instantiate gives the same report as a factory
// with nothing declared, although P is declared here. Blocks come from CreateDataBlock of the
// factory that holds the declarations.
TEST_F(DataBlockFactoryTest, InstantiatingByMetaClassYieldsNull)
{
  factory.AddProperty("P", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  DataBlock_var block = Own(factory.CreateDataBlock());
  const ZEMQUVMetaClass* meta = block->GetQUVMetaClass();
  EXPECT_EQ(meta->IsInstantiable(), 1);
  EXPECT_EQ(meta->Instantiate(), nullptr);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"_propertyDescriptors.GetLength() > 0 || "
                                                      "_eventHandlerDescriptors.GetLength() > 0|"});
}

TEST_F(DataBlockFactoryTest, AccessorsAndSupportFunctionsActOnBlocksOnly)
{
  factory.AddProperty("P", "int", F::ReadWrite, kNone, Int(1), 1, 0, kNone);
  DataBlock_var block = Own(factory.CreateDataBlock());
  const ZEMQUVMetaClass* meta = block->GetQUVMetaClass();
  ZEMQUVPropertyGetter* getter = meta->GetPropertyDescriptor("P").GetGetterPropertyObject();
  ZEMQUVPropertySetter* setter = meta->GetPropertyDescriptor("P").GetSetterPropertyObject();
  ASSERT_NE(getter, nullptr);
  ASSERT_NE(setter, nullptr);
  // Boxed values only: the typed entry points keep the bases' defaults.
  EXPECT_EQ(getter->GetPropertyType(), ZEMQUVUnknownPropertyType);
  EXPECT_EQ(setter->GetPropertyType(), ZEMQUVUnknownPropertyType);
  // P holds 1, yet Get_int gives 0, and the 9 from Set_int is lost, as the boxed read after it
  // shows.
  EXPECT_EQ(getter->Get_int(block.get()), 0);
  setter->Set_int(block.get(), 9);
  EXPECT_EQ(IntValue(getter->Get(block.get())), 1);
  setter->Set(block.get(), Int(6));
  EXPECT_EQ(IntValue(block->GetProperty("P")), 6);
  setter->Set(block.get(), Text("six")); // through the block's checks
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"Introspection error|The type of the given parameter P doesn't "
                                                      "match the type of the registered property with this name "
                                                      "which is int"});
  reports.Clear();

  // An object that is no data block: the accessors take a plain ZEMBaseUnknown and so must notice
  // it themselves. A null object ends in the same report, so two reads and one write give three.
  ZEMBaseUnknown_var stranger = ZEMBaseUnknown_var::Adopt(new CountedObject());
  EXPECT_TRUE(getter->Get(stranger.get()).IsNull());
  setter->Set(stranger.get(), Int(1));
  EXPECT_TRUE(getter->Get(nullptr).IsNull());
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"pImplementation|", "pImplementation|", "pImplementation|"}));
  reports.Clear();

  const ZEMQUVEventHandlersSupportDescriptor* support = meta->GetEventHandlersSupportDescriptor();
  ChangeRecorder_var handler = NewRecorder();
  ZEMQUVEvent* changed = ZEMQUVIntrospectableAdapter::PropertiesChanged();
  // The support functions also get the object as an argument. Given one that is no block, they
  // return 0 and report.
  EXPECT_EQ(support->GetAddHandlerFunc()(stranger.get(), changed, handler.get(), 0), 0);
  EXPECT_EQ(support->GetRemoveHandlerFunc()(stranger.get(), changed, handler.get()), 0);
  auto args = ZEMInterfaceVar<ZEMQUVEventArgs>::Adopt(new ZEMQUVEventArgs(changed));
  EXPECT_EQ(support->GetDispatchFunc()(stranger.get(), args.get()), 0);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"pObj|", "pObj|", "pObj|"}));
  reports.Clear();

  // The same calls on a block return 1. The flag follows the handler: 1 once it is added, 0 after
  // it is removed, with one dispatch received in between.
  EXPECT_EQ(support->GetAddHandlerFunc()(block.get(), changed, handler.get(), 0), 1);
  EXPECT_EQ(block->GetPropertiesChangedFlag(), 1);
  EXPECT_EQ(support->GetDispatchFunc()(block.get(), args.get()), 1);
  EXPECT_EQ(handler->received.size(), 1u);
  EXPECT_EQ(support->GetRemoveHandlerFunc()(block.get(), changed, handler.get()), 1);
  EXPECT_EQ(block->GetPropertiesChangedFlag(), 0);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(DataBlockFactoryTest, BindingIntoABlockPassesItsChecks)
{
  factory.AddProperty("Count", "int", F::ReadWrite, kNone, Int(0), 1, 0, kNone);
  DataBlock_var block = Own(factory.CreateDataBlock());
  ZEMBaseUnknown_var widget = MakeTestObject("TestWidget");
  // MakeTestObject gives a null object if the library's entry point isn't found; the test stops
  // here before Intro is dereferenced.
  ASSERT_FALSE(widget.IsNull());
  // A string source into an int property: the binding is made without
  // validation, and the block refuses each value.
  ZEMQUV::UnsafeConnect(Intro(widget), "Title", ZEMIQUVIntrospectable_var(block.get()), "Count", 0);
  // The write to Title runs the binding, which must reach the block through its type check. The
  // reports are not cleared after connecting, so the single entry also shows that connecting
  // reported nothing.
  Intro(widget)->SetProperty("Title", Text("seven"));
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"Introspection error|The type of the given parameter Count "
                                                      "doesn't match the type of the registered property with this "
                                                      "name which is int"});
  EXPECT_EQ(IntValue(block->GetProperty("Count")), 0);
}
