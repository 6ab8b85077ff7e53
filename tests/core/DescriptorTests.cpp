// Descriptors: construction defaults, type codes, and the references they
// hold on their shared accessors and getters.
#include <gtest/gtest.h>

#include "ZEMQUVAttachedPropertyDescriptor.h"
#include "ZEMQUVCommandCallbackDescriptor.h"
#include "ZEMQUVCommandNotificationDescriptor.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlerDescriptor.h"
#include "ZEMQUVEventHandlersSupportDescriptor.h"
#include "ZEMQUVMethodDescriptor.h"
#include "ZEMQUVPropertyDescriptor.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMNotification.h"

namespace {
// Getter stub that ignores its object and returns a null holder. The accessor tests watch
// reference counts and never read a value, so the result is irrelevant.
ZEMBaseUnknown_var Nothing(ZEMBaseUnknown*) { return ZEMBaseUnknown_var(); }
void Ignore(ZEMBaseUnknown*, const ZEMBaseUnknown_var&) {}

// Builds a read-write descriptor that varies just in type name and accessors, so a failed check
// points at one of those. The accessor pointers go straight to the constructor, which takes over
// one reference each; a caller that still wants to use them afterwards must hold its own. The
// descriptor is returned as an unnamed value, so no extra copy shifts the counts.
ZEMQUVPropertyDescriptor MakeProperty(const char* i_type, ZEMQUVPropertyGetter* g = nullptr,
                                      ZEMQUVPropertySetter* s = nullptr)
{
  return ZEMQUVPropertyDescriptor("Name", i_type, ZEMQUVPropertyDescriptor::ReadWrite, "Owner", "tweak", "cat",
                                  "desc", 1, g, s);
}
} // namespace

TEST(Descriptors, PropertyTypeCodesMatchWholeNamesExactly)
{
  // The names that expect the unknown code are near misses: "Int" differs in case,
  // "ZEMUnicodeStrin" is one letter short and "ZEMUnicodeString " carries a trailing space. A
  // lookup that ignored case, trimmed blanks or compared prefixes would pass the first seven rows
  // and fail on these.
  struct Case
  {
    const char* type;
    ZEMQUVPropertyTypeCode code;
  } cases[] = {{"int", ZEMQUVIntPropertyType},
               {"bool", ZEMQUVBoolPropertyType},
               {"float", ZEMQUVFloatPropertyType},
               {"double", ZEMQUVDoublePropertyType},
               {"ZEMUnicodeString", ZEMQUVUnicodeStringPropertyType},
               {"ZEMString", ZEMQUVStringPropertyType},
               {"ZEMTime", ZEMQUVTimePropertyType},
               {"Int", ZEMQUVUnknownPropertyType},
               {"ZEMBaseUnknown", ZEMQUVUnknownPropertyType},
               {"enum--int", ZEMQUVUnknownPropertyType},
               {"ZEMUnicodeStrin", ZEMQUVUnknownPropertyType},
               {"ZEMUnicodeString ", ZEMQUVUnknownPropertyType},
               {"", ZEMQUVUnknownPropertyType}};
  // The type name is streamed after the check because a failure inside the loop would otherwise
  // not say which row it came from.
  for (const auto& c : cases) EXPECT_EQ(MakeProperty(c.type).GetPropertyType(), c.code) << c.type;
}

TEST(Descriptors, ConstructionDefaults)
{
  ZEMQUVPropertyDescriptor p = MakeProperty("int");
  EXPECT_EQ(p.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Property);
  // MakeProperty gives no declarative name, and the descriptor answers a null string for it.
  EXPECT_EQ(p.GetDeclarativeName(), ZEMUnicodeString());
  EXPECT_EQ(p.GetUIPriority(), 1);
  // Both class name getters must give the same owner that was passed in.
  EXPECT_EQ(p.GetClassNameW(), ZEMUnicodeString("Owner"));
  EXPECT_EQ(p.GetOwnerClassName(), ZEMUnicodeString("Owner"));
  EXPECT_EQ(p.GetDecription(), ZEMUnicodeString("desc"));
  EXPECT_EQ(p.GetValueTypeFlag(), 1);

  ZEMQUVMethodDescriptor m("Run", "run", "ZEMBaseUnknown", "Owner", 0, nullptr);
  // No access mode is passed for a method, yet it must read back as read-only.
  EXPECT_EQ(m.GetAccess(), ZEMQUVPropertyDescriptor::ReadOnly);
  EXPECT_EQ(m.GetUIPriority(), 0);
  EXPECT_EQ(m.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Method);
  EXPECT_EQ(m.GetTweakType(), ZEMUnicodeString());

  // Default construction must already set the entry type, since callers tell descriptors apart by
  // it; the name and the getter stay null.
  ZEMQUVAttachedPropertyDescriptor empty;
  EXPECT_EQ(empty.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::AttachedProperty);
  EXPECT_EQ(empty.GetName(), ZEMUnicodeString());
  EXPECT_EQ(empty.GetGetterPropertyObject(), nullptr);
  EXPECT_EQ(ZEMQUVMethodDescriptor().GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Method);
}

TEST(Descriptors, CopiesShareAccessorsAndCountThem)
{
  // A new accessor starts with a count of 1. The AddRef below makes it 2, and the descriptor then
  // adopts one of the two instead of adding a third, which is why the first check expects 2.
  auto* g = new ZEMQUVStaticPropertyGetter(&Nothing);
  auto* s = new ZEMQUVStaticPropertySetter(&Ignore);
  g->AddRef(); // the test's own reference, to watch the count
  s->AddRef();
  {
    auto* original = new ZEMQUVPropertyDescriptor(MakeProperty("int", g, s)); // adopts one reference each
    EXPECT_EQ(g->GetRefCount(), 2u);
    ZEMQUVPropertyDescriptor copy(*original);
    EXPECT_EQ(g->GetRefCount(), 3u);
    // Drops the original's reference, 3 back to 2. The copy must still reach the same getter, so
    // it may not depend on the lifetime of its source.
    delete original;
    EXPECT_EQ(copy.GetGetterPropertyObject(), g);
    EXPECT_EQ(g->GetRefCount(), 2u);
    // An assignment that released its old accessors before taking the new ones would have to guard
    // this case; the counts must stay at 2.
    copy = copy; // self-assignment changes nothing
    EXPECT_EQ(g->GetRefCount(), 2u);
    EXPECT_EQ(s->GetRefCount(), 2u);
    ZEMQUVPropertyDescriptor other = MakeProperty("bool");
    // The target had null accessors, so nothing is released here and the getter gains one holder,
    // 2 to 3.
    other = copy;
    EXPECT_EQ(g->GetRefCount(), 3u);
    // Assigning an empty descriptor must let go of the old accessors: the count falls to 2, held
    // by the test and by "other".
    copy = ZEMQUVPropertyDescriptor(); // releases its accessors
    EXPECT_EQ(g->GetRefCount(), 2u);
    EXPECT_EQ(copy.GetSetterPropertyObject(), nullptr);
  }
  // The block has destroyed "copy" and "other", so the test's own reference is the last one; the
  // two Release calls below end the accessors' lives.
  EXPECT_EQ(g->GetRefCount(), 1u);
  EXPECT_EQ(s->GetRefCount(), 1u);
  g->Release();
  s->Release();
}

namespace {
// Concrete handler with an empty body. The tests need its identity and its reference count, and it
// also serves as a plain object to pass to getters.
class CountingHandler : public ZEMQUVEventHandler
{
public:
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs*) override {}
};
// Handed out by HandlerOf as it is, without AddRef, so a test must set it first and keep the
// handler alive itself.
ZEMQUVEventHandler* s_handler = nullptr;
ZEMQUVEventHandler* HandlerOf(ZEMBaseUnknown*) { return s_handler; }
} // namespace

TEST_F(ZEMQUVReportTest, EventHandlerDescriptorNeedsGetterAndArgumentsType)
{
  const ZEMMetaClass* args = ZEMBaseUnknown::MetaObject();
  // Each of the two descriptors lacks one required argument. Construction still completes, but the
  // name stays null, which is how a caller can tell that the descriptor was not filled in.
  ZEMQUVEventHandlerDescriptor noGetter("Click", args, nullptr, "Owner");
  ZEMQUVEventHandlerDescriptor noArgs("Click", nullptr, new ZEMQUVStaticEventHandlerGetter(&HandlerOf), "Owner");
  EXPECT_EQ(noGetter.GetName(), ZEMUnicodeString());
  EXPECT_EQ(noArgs.GetName(), ZEMUnicodeString());
  // Captured texts have the form "expression|message"; nothing after the bar means the check
  // carried no message. Comparing the whole list also fixes the order and rules out further
  // reports.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"_pEventHandlerObj|", "_pArgsType|"}));

  auto* getter = new ZEMQUVStaticEventHandlerGetter(&HandlerOf);
  getter->AddRef(); // watch the count
  {
    ZEMQUVEventHandlerDescriptor d("Click", args, getter, "Owner");
    EXPECT_EQ(d.GetName(), ZEMUnicodeString("Click"));
    EXPECT_EQ(d.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::EventHandler);
    ZEMQUVEventHandlerDescriptor c1(d), c2(c1);
    // The count is made up of the test's reference, d, c1 and c2. The self-assignment and the
    // assignment between two sharers below must both leave it at 4.
    EXPECT_EQ(getter->GetRefCount(), 4);
    c1 = c1;
    c2 = d;
    EXPECT_EQ(getter->GetRefCount(), 4);
    EXPECT_EQ(c2.GetArgsType(), args);
  }
  EXPECT_EQ(getter->GetRefCount(), 1);
  getter->Release();
}

TEST_F(ZEMQUVReportTest, EventHandlerGetters)
{
  auto handler = ZEMInterfaceVar<CountingHandler>::Adopt(new CountingHandler());
  auto obj = ZEMBaseUnknown_var::Adopt(new CountingHandler());
  s_handler = handler.get();

  auto staticGetter = ZEMInterfaceVar<ZEMQUVStaticEventHandlerGetter>::Adopt(new ZEMQUVStaticEventHandlerGetter(&HandlerOf));
  EXPECT_EQ(staticGetter->GetEventHandler(obj.get()), handler.get());
  // A null object is answered with null and reported as "i_pObj|", although HandlerOf itself would
  // not look at the object.
  EXPECT_EQ(staticGetter->GetEventHandler(nullptr), nullptr);
  EXPECT_STREQ(staticGetter->IsA(), "ZEMQUVStaticEventHandlerGetter");
  EXPECT_TRUE(staticGetter->IsAKindOf("ZEMQUVEventHandlerGetter"));

  // A getter without function answers null instead of calling it.
  auto broken = ZEMInterfaceVar<ZEMQUVStaticEventHandlerGetter>::Adopt(new ZEMQUVStaticEventHandlerGetter(nullptr));
  EXPECT_EQ(broken->GetEventHandler(obj.get()), nullptr);

  // Raises the count from 1 to 2. Without it the getter would take over the reference that
  // "handler" still counts as its own, and the object would be released once too often.
  handler->AddRef(); // the pointer getter adopts this one
  auto pointerGetter = ZEMInterfaceVar<ZEMQUVGetPointerEventHandler>::Adopt(new ZEMQUVGetPointerEventHandler(handler.get()));
  // Unlike the static getter, this class answers with the name of its base, so IsA cannot be used
  // to recognise it.
  EXPECT_STREQ(pointerGetter->IsA(), "ZEMQUVEventHandlerGetter");
  // The count is 2 at this point. Each successful call adds a reference that the caller must
  // release, so two calls give 4 and the two Release calls return it to 2. The object passed in
  // does not affect which handler comes back.
  const int before = handler->GetRefCount();
  ZEMQUVEventHandler* h1 = pointerGetter->GetEventHandler(obj.get());
  ZEMQUVEventHandler* h2 = pointerGetter->GetEventHandler(handler.get());
  EXPECT_EQ(h1, handler.get());
  EXPECT_EQ(h2, handler.get());
  EXPECT_EQ(handler->GetRefCount(), before + 2);
  h1->Release();
  h2->Release();
  EXPECT_EQ(pointerGetter->GetEventHandler(nullptr), nullptr);
  auto empty = ZEMInterfaceVar<ZEMQUVGetPointerEventHandler>::Adopt(new ZEMQUVGetPointerEventHandler(nullptr));
  EXPECT_EQ(empty->GetEventHandler(obj.get()), nullptr);
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"i_pObj|", "NULL != i_pHandlerGetterFunc|", "i_pImplementation|", "_pEventHandler|"}));
  // Destroying the getter must give back the reference it adopted, which leaves the one in
  // "handler".
  pointerGetter = nullptr;
  EXPECT_EQ(handler->GetRefCount(), 1);
}

namespace {
// Counts calls of MakeNotification. The test expects exactly 2, so no other code may call that
// function first.
int s_notifications = 0;
ZEMNotification* MakeNotification()
{
  ++s_notifications;
  return new ZEMNotification();
}
// Add and Remove are do-nothing stubs. The support descriptor just stores their addresses, so
// their signatures matter and their results do not.
int Add(ZEMBaseUnknown*, ZEMQUVEvent*, ZEMQUVEventHandler*, int) { return 1; }
int Remove(ZEMBaseUnknown*, ZEMQUVEvent*, ZEMQUVEventHandler*) { return 1; }
} // namespace

TEST_F(ZEMQUVReportTest, CommandAndSupportDescriptors)
{
  ZEMQUVCommandNotificationDescriptor none("Done", "ZEMNotification", nullptr);
  EXPECT_EQ(none.GetCommandNotification(), nullptr);
  ZEMQUVCommandNotificationDescriptor made("Done", "ZEMNotification", &MakeNotification);
  // Both notifications are kept alive together; if the first were released early, the second could
  // land at the same address and the inequality check would mean nothing.
  auto n1 = ZEMBaseUnknown_var::Adopt(made.GetCommandNotification());
  auto n2 = ZEMBaseUnknown_var::Adopt(made.GetCommandNotification());
  EXPECT_NE(n1.get(), n2.get());
  EXPECT_EQ(s_notifications, 2);
  EXPECT_EQ(made.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::CommandNotification);

  ZEMQUVCommandCallbackDescriptor cb("OnDone", nullptr);
  EXPECT_EQ(cb.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::CommandCallback);
  // The one report comes from the callback descriptor. The notification descriptor built with a
  // null function above answered null without reporting.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"_pCommandCallbackFunc != NULL|"}));

  reports.Clear();
  ZEMQUVEventHandlersSupportDescriptor quiet("Add", &Add, "Remove", &Remove, "", nullptr);
  EXPECT_EQ(reports.Count(), 0u);
  // Both null functions and the non-empty dispatch name are reported, each on its own, and
  // construction goes on: the dispatch name is still stored, as the check below shows.
  ZEMQUVEventHandlersSupportDescriptor noisy("Add", nullptr, "Remove", nullptr, "Dispatch", nullptr);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"_pAddHandlerFunc != NULL|", "_pRemoveHandlerFunc != NULL|",
                                                       "i_dispatchName.GetLengthInChar() == 0|Dispatch"}));
  EXPECT_EQ(noisy.GetDispatchName(), ZEMUnicodeString("Dispatch"));
  EXPECT_EQ(quiet.GetAddHandlerFunc(), &Add);
}
