// The UI core's event machinery (events, supports, dispatch, member-function
// handlers, listeners), its casts, copy-on-write bodies, descriptors, the
// hash-table walk and the generic dump visitor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ZEMBaseUnknown_var.h"
#include "ZEMFillDictionary.h"
#include "ZEMIQUVUIDumpForWatcher.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMQUVDescriptorBase.h"
#include "ZEMQUVDynamicCast.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventDescriptor.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVEventHandlersSupport.h"
#include "ZEMQUVEventSubscriberEventListener.h"
#include "ZEMQUVGenericUIDumpVisitor.h"
#include "ZEMQUVHashMapBaseIterator.h"
#include "ZEMQUVImplicitSharedData.h"
#include "ZEMQUVSimpleEventListener.h"
#include "ZEMQUVSingleEventPathBuilder.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVUIDumpForWatcherAdapter.h"
#include "ZEMQUVVisitorActorAdapter.h"
#include "ZEMQUVWRefMethEventHandler.h"
#include "ZEMSysSimpleHashTable.h"
#include "ZEMUnicodeString.h"

namespace {

// ---------------------------------------------------------------------------
// Test classes. Meta-object names are process-wide: they carry a prefix.

class DrvTestArgs : public ZEMQUVEventArgs
{
  // Declares the class's meta-object, which ZEM_IMPLEMENT_CLASS below defines with its parent; the
  // casts and the typed handlers depend on it.
  ZEM_DECLARE_CLASS(DrvTestArgs)
public:
  DrvTestArgs(ZEMQUVEvent* i_pEvent, int i_value) : ZEMQUVEventArgs(i_pEvent), value(i_value) {}
  int value;
};
ZEM_IMPLEMENT_CLASS(DrvTestArgs, ZEMMetaClass::Implementation, ZEMQUVEventArgs::MetaObject(), "ZEMNull", "Test")

// Records each call as "<name>:<sender>" in a shared log; an optional action
// runs inside the call.
class DrvRecordingHandler : public ZEMQUVEventHandler
{
public:
  DrvRecordingHandler(std::string i_name, std::vector<std::string>* io_pLog) : name(std::move(i_name)), pLog(io_pLog)
  {
  }
  // Logs first and runs the action afterwards, so the log shows the call even when the action
  // removes this handler or its listener. An entry is "h:Class" or "h:null"; a suffix is added
  // when the arguments do not name the same sender, which makes a log comparison fail.
  void HandleEvent(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs) override
  {
    pLog->push_back(name + ":" + (i_pSender ? i_pSender->IsA() : "null") +
                    (i_pArgs->GetSender() == i_pSender ? "" : "(sender not set)"));
    if (action) action();
  }
  std::string name;
  std::vector<std::string>* pLog;
  std::function<void()> action;
};

ZEMInterfaceVar<DrvRecordingHandler> MakeHandler(const char* i_name, std::vector<std::string>* io_pLog)
{
  // The variable holds the one reference of the new handler, so the tests can count upward from 1.
  return ZEMInterfaceVar<DrvRecordingHandler>::Adopt(new DrvRecordingHandler(i_name, io_pLog));
}

ZEMQUVEvent* NewTestEvent(const char* i_name)
{
  // Makes a new event at each call, even for a name used before. Since events are told apart by
  // address, a test must keep the pointer it got instead of asking for the name again.
  return ZEMQUVSimpleEventListener::GetEventFactory()->NewEvent(i_name, 2, DrvTestArgs::MetaObject(),
                                                                ZEMQUVSimpleEventListener::MetaObject());
}

class DrvSubscriber : public ZEMQUVEventSubscriberEventListener
{
  ZEM_DECLARE_CLASS(DrvSubscriber)
public:
  // Takes the arguments already typed: the member-function handler checks their class before the
  // call.
  void OnTest(ZEMBaseUnknown*, DrvTestArgs* i_pArgs) { received.push_back(i_pArgs->value); }
  std::vector<int> received;
};
ZEM_IMPLEMENT_CLASS(DrvSubscriber, ZEMMetaClass::Implementation, ZEMQUVEventSubscriberEventListener::MetaObject(),
                    "ZEMNull", "Test")

typedef ZEMQUVWRefMethEventHandler<DrvSubscriber, DrvTestArgs> DrvSubscriberHandler;

std::string FileName(const std::string& i_path) { return i_path.substr(i_path.find_last_of('/') + 1); }

// ---------------------------------------------------------------------------
// Events

TEST_F(ZEMQUVReportTest, EventsAreMadeByTheFactoryAndComparedByIdentity)
{
  ZEMQUVEventFactory factory;
  ZEMQUVEvent* a = factory.NewEvent("Click", 2, DrvTestArgs::MetaObject(), ZEMQUVSimpleEventListener::MetaObject());
  ZEMQUVEvent* b = factory.NewEvent("Click", 1, nullptr, nullptr);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_STREQ(a->GetName(), "Click");
  EXPECT_EQ(a->GetPropagation(), 2);
  EXPECT_EQ(b->GetPropagation(), 1);
  EXPECT_EQ(a->GetArgumentType(), DrvTestArgs::MetaObject());
  EXPECT_EQ(a->GetOwnerType(), ZEMQUVSimpleEventListener::MetaObject());
  // This member compares a name, with case, and takes null as no match without a report. The call
  // on the class in the next test checks how a name is written and answers an error text, or null
  // when it is valid.
  EXPECT_NE(a->CheckEventName("Click"), 0);
  EXPECT_EQ(a->CheckEventName("click"), 0);
  EXPECT_EQ(a->CheckEventName(nullptr), 0);
  EXPECT_EQ(reports.Count(), 0u);

  // Refused names are reported and not counted, so the factory still holds two events.
  EXPECT_EQ(factory.NewEvent("", 2, nullptr, nullptr), nullptr);
  EXPECT_EQ(factory.NewEvent(nullptr, 2, nullptr, nullptr), nullptr);
  EXPECT_EQ(reports.Count(), 2u);
  EXPECT_EQ(factory.GetEventCount(), 2);
}

TEST(ZEMQUVEventNames, ValidationOfNameTexts)
{
  struct Case
  {
    // An empty name passes this check although NewEvent refuses it. Otherwise the valid cases
    // start with a letter or an underscore; a digit in front, a dot, a dash, a blank at either end
    // or a letter outside ASCII fails.
    const char* name;
    bool valid;
  } cases[] = {
      {"", true},       {"Click", true},  {"_private2", true}, {"PropertiesChanged", true},
      {"2Click", false}, {"B.C", false}, {"a-b", false},      {" Click", false},
      {"Click ", false}, {"\xC3\xA9t\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    const char* error = ZEMQUVEvent::CheckEventName(ZEMUnicodeString(c.name));
    EXPECT_EQ(error == nullptr, c.valid) << "'" << c.name << "'";
    if (error) {
      EXPECT_GT(std::string(error).size(), 0u);
    }
  }
}

// ---------------------------------------------------------------------------
// Supports and dispatch

TEST_F(ZEMQUVReportTest, SupportKeepsRegistrationsByEventWithReferences)
{
  ZEMQUVEvent* e1 = NewTestEvent("E1");
  ZEMQUVEvent* e2 = NewTestEvent("E2");
  std::vector<std::string> log;
  auto h1 = MakeHandler("h1", &log);
  auto h2 = MakeHandler("h2", &log);
  {
    ZEMQUVEventHandlersSupport support;
    // Four registrations, three of them for h1: with the variable's own reference h1 stands at 4.
    EXPECT_EQ(support.AddHandler(e1, h1, 0), 1);
    EXPECT_EQ(support.AddHandler(e1, h2, 7), 1);
    EXPECT_EQ(support.AddHandler(e2, h1, 0), 1);
    EXPECT_EQ(support.AddHandler(e1, h1, 0), 1); // twice for one event: two registrations
    EXPECT_EQ(h1->GetRefCount(), 4);

    // The list copies the three registrations of e1 in the order they were added. Two belong to
    // h1, which raises its count from 4 to 6.
    ZEMQUVEventHandlersList l1 = support.GetHandlersList(e1);
    ASSERT_EQ(l1.GetSize(), 3);
    EXPECT_EQ(l1.Get(0)->GetHandler(), h1.get());
    EXPECT_EQ(l1.Get(1)->GetHandler(), h2.get());
    EXPECT_EQ(l1.Get(1)->GetFlags(), 7);
    EXPECT_EQ(l1.Get(1)->GetEvent(), e1);
    EXPECT_EQ(l1.Get(3), nullptr);
    EXPECT_EQ(l1.Get(-1), nullptr);
    EXPECT_EQ(h1->GetRefCount(), 6); // the list holds its own references

    // A removal needs the pair of event and handler: the second call finds nothing left, and h2
    // was not registered for e2.
    EXPECT_EQ(support.RemoveHandler(e2, h1), 1);
    EXPECT_EQ(support.RemoveHandler(e2, h1), 0);
    EXPECT_EQ(support.RemoveHandler(e2, h2), 0);
    EXPECT_EQ(support.GetHandlersList(e2).GetSize(), 0);
    EXPECT_EQ(support.GetHandlersList(e1).GetSize(), 3); // the list made before is a snapshot too
    EXPECT_EQ(l1.GetSize(), 3);
    EXPECT_EQ(reports.Count(), 0u);

    // Null arguments are reported and change nothing. The reports name the argument that was null.
    EXPECT_EQ(support.AddHandler(nullptr, h1, 0), 0);
    EXPECT_EQ(support.AddHandler(e1, nullptr, 0), 0);
    EXPECT_EQ(support.RemoveHandler(nullptr, h1), 0);
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pEvent|", "i_pHandler|", "i_pEvent|"}));
  }
  // The support and the list released all their references.
  EXPECT_EQ(h1->GetRefCount(), 1);
  EXPECT_EQ(h2->GetRefCount(), 1);
}

TEST_F(ZEMQUVReportTest, DispatchRunsTheEventsHandlersClassSupportFirst)
{
  ZEMQUVEvent* e1 = NewTestEvent("E1");
  ZEMQUVEvent* e2 = NewTestEvent("E2");
  std::vector<std::string> log;
  auto sender = ZEMBaseUnknown_var::Adopt(new DrvSubscriber());
  ZEMQUVEventHandlersSupport instance, klass;
  auto a = MakeHandler("a", &log), b = MakeHandler("b", &log), c = MakeHandler("c", &log);
  // b is registered for both events but must run once here, after a, because the path takes the
  // registrations of e1 alone.
  instance.AddHandler(e1, a, 0);
  instance.AddHandler(e2, b, 0);
  instance.AddHandler(e1, b, 0);
  klass.AddHandler(e1, c, 0);

  auto args = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(e1, 0));
  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(&instance, &klass).Dispatch(sender, args), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"c:DrvSubscriber", "a:DrvSubscriber", "b:DrvSubscriber"}));
  EXPECT_EQ(args->GetSender(), nullptr); // only while the dispatch runs

  // Empty paths still answer 1: no handler of the event, no event, no support.
  log.clear();
  auto other = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(NewTestEvent("E3"), 0));
  auto noEvent = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(nullptr, 0));
  // A dispatch that calls nobody still counts as done. A zero is left for missing arguments, as
  // the end of the test shows.
  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(&instance, &klass).Dispatch(sender, other), 1);
  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(&instance).Dispatch(sender, noEvent), 1);
  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(nullptr).Dispatch(nullptr, args), 1);
  // One support given twice is walked once.
  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(&instance, &instance).Dispatch(nullptr, args), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:null", "b:null"}));
  EXPECT_EQ(reports.Count(), 0u);

  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(&instance).Dispatch(sender, nullptr), 0);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pArgs|"}));
}

TEST(ZEMQUVEventDispatch, HandlersMayChangeTheSupportWhileItDispatches)
{
  ZEMQUVEvent* e = NewTestEvent("E");
  std::vector<std::string> log;
  ZEMQUVEventHandlersSupport support;
  auto first = MakeHandler("first", &log);
  auto second = MakeHandler("second", &log);
  auto late = MakeHandler("late", &log);
  support.AddHandler(e, first, 0);
  support.AddHandler(e, second, 0);
  // Raw pointers, because the variables are cleared below so that they keep nothing alive. pFirst
  // and pSecond stay usable while the support or a running dispatch holds the handlers.
  DrvRecordingHandler* pFirst = first.get();
  DrvRecordingHandler* pSecond = second.get();
  // The support holds the only references; the first handler removes both
  // registrations (the second one then lives on the dispatch's snapshot
  // alone) and adds a new handler.
  first = nullptr;
  second = nullptr;
  pFirst->action = [&] {
    support.RemoveHandler(e, pSecond);
    // The handler drops its own registration while it runs; without the snapshot's reference it
    // would be destroyed, and its action with it, in the middle of the call.
    support.RemoveHandler(e, pFirst);
    support.AddHandler(e, late, 0);
  };
  auto args = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(e, 0));
  EXPECT_EQ(ZEMQUVSingleEventPathBuilder(&support).Dispatch(nullptr, args), 1);
  // "second" still runs although it was removed, and "late" has to wait: the path was fixed before
  // the first call.
  EXPECT_EQ(log, (std::vector<std::string>{"first:null", "second:null"}));
  ZEMQUVEventHandlersList now = support.GetHandlersList(e);
  ASSERT_EQ(now.GetSize(), 1);
  EXPECT_EQ(now.Get(0)->GetHandler(), late.get());

  log.clear();
  ZEMQUVSingleEventPathBuilder(&support).Dispatch(nullptr, args);
  EXPECT_EQ(log, (std::vector<std::string>{"late:null"}));
}

TEST_F(ZEMQUVReportTest, ListenerDispatchesAsSenderAndSurvivesItsLastRelease)
{
  ZEMQUVEventFactory* pFactory = ZEMQUVSimpleEventListener::GetEventFactory();
  ASSERT_NE(pFactory, nullptr);
  EXPECT_EQ(pFactory, ZEMQUVSimpleEventListener::GetEventFactory());

  ZEMQUVEvent* e = NewTestEvent("Notified");
  std::vector<std::string> log;
  auto listener = ZEMInterfaceVar<ZEMQUVSimpleEventListener>::Adopt(new ZEMQUVSimpleEventListener());
  auto args = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(e, 1));
  EXPECT_EQ(listener->Dispatch(args), 1); // no handler yet
  EXPECT_EQ(listener->RemoveHandler(e, MakeHandler("x", &log)), 0);

  auto h = MakeHandler("h", &log);
  auto after = MakeHandler("after", &log);
  EXPECT_EQ(listener->AddHandler(e, h, 0), 1);
  EXPECT_EQ(listener->AddHandler(e, after, 0), 1);
  EXPECT_EQ(listener->GetHandlersList(e).GetSize(), 2);
  // The first handler drops the last reference to the listener.
  ZEMQUVSimpleEventListener* pListener = listener.get();
  // This clears the one reference the test holds, so pListener is the way to start the call and
  // must not be used after it.
  h->action = [&] { listener = nullptr; };
  // Dispatch has to hold the listener until its end: otherwise the support with its handlers would
  // be gone before "after" runs.
  EXPECT_EQ(pListener->Dispatch(args), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"h:ZEMQUVSimpleEventListener", "after:ZEMQUVSimpleEventListener"}));
  EXPECT_EQ(h->GetRefCount(), 1); // released with the listener
  EXPECT_EQ(reports.Count(), 0u);
}

// ---------------------------------------------------------------------------
// Member-function handlers

TEST_F(ZEMQUVReportTest, WeakReferenceHandlerCallsItsLiveReceiverWithTypedArguments)
{
  ZEMQUVEvent* e = NewTestEvent("Typed");
  auto subscriber = ZEMInterfaceVar<DrvSubscriber>::Adopt(new DrvSubscriber());
  ZEMQUVEventHandlersSupport support;
  // The handler made here refers to the subscriber weakly, so a registration does not prolong its
  // life; the support owns the handler itself.
  EXPECT_EQ(ZEMQUVAddWRefMethEventHandler(&support, e, subscriber.get(), &DrvSubscriber::OnTest), 1);
  EXPECT_EQ(subscriber->GetRefCount(), 1); // held by weak reference only
  ASSERT_EQ(support.GetHandlersList(e).GetSize(), 1);
  // The list is a temporary that ends with this statement; the pointer stays valid because the
  // support keeps the handler.
  ZEMQUVEventHandler* pHandler = support.GetHandlersList(e).Get(0)->GetHandler();
  EXPECT_EQ(pHandler->GetRefCount(), 1); // the support's reference alone
  EXPECT_EQ(pHandler->GetArgsMetaClass(), DrvTestArgs::MetaObject());
  EXPECT_STREQ(pHandler->IsA(), "ZEMQUVEventHandler");
  EXPECT_EQ(pHandler->IsReceiverDead(), 0);

  auto typed = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(e, 5));
  ZEMQUVSingleEventPathBuilder(&support).Dispatch(nullptr, typed);
  EXPECT_EQ(subscriber->received, std::vector<int>{5});
  EXPECT_EQ(subscriber->GetRefCount(), 1);

  // Arguments of another class: reported, nothing called.
  auto plain = ZEMInterfaceVar<ZEMQUVEventArgs>::Adopt(new ZEMQUVEventArgs(e));
  // The base class is not a DrvTestArgs, so the cast in the handler fails and the method is not
  // called: received still holds the single 5.
  ZEMQUVSingleEventPathBuilder(&support).Dispatch(nullptr, plain);
  EXPECT_EQ(subscriber->received, std::vector<int>{5});
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::Pointer);
  EXPECT_EQ(reports.Reports()[0].expression, "pArgs");
  EXPECT_EQ(FileName(reports.Reports()[0].file), "ZEMQUVTypedArgEventHandler.h");

  // A dead receiver: the handler stays, calls nothing and reports nothing.
  reports.Clear();
  // Clearing the variable destroys the subscriber, as no other reference exists. pHandler stays
  // valid through the support.
  subscriber = nullptr;
  EXPECT_NE(pHandler->IsReceiverDead(), 0);
  EXPECT_EQ(support.GetHandlersList(e).GetSize(), 1);
  ZEMQUVSingleEventPathBuilder(&support).Dispatch(nullptr, typed);
  EXPECT_EQ(reports.Count(), 0u);
}

// A component with a separate adapter object for the subscriber class: the
// adapter is an extension, which a weak reference cannot hold.
class DrvSubscriberExtension : public DrvSubscriber
{
  ZEM_DECLARE_CLASS(DrvSubscriberExtension)
};
ZEM_IMPLEMENT_CLASS(DrvSubscriberExtension, ZEMMetaClass::Extension, DrvSubscriber::MetaObject(), "DrvTestArgs",
                    "Test")

TEST_F(ZEMQUVReportTest, WeakReferenceHandlerMisuseIsReported)
{
  ZEMQUVEvent* e = NewTestEvent("Misuse");
  ZEMQUVEventHandlersSupport support;
  auto subscriber = ZEMInterfaceVar<DrvSubscriber>::Adopt(new DrvSubscriber());
  auto args = ZEMInterfaceVar<DrvTestArgs>::Adopt(new DrvTestArgs(e, 1));

  struct Case
  {
    const char* what;
    DrvSubscriber* pReceiver;
    DrvSubscriberHandler::MemberFunc pMember;
    ZEMQUVEvent* pEvent;
    std::string expectedReport;
    std::string expectedFile;
  };
  // An extension linked to an implementation: GetImpl answers the other object.
  auto impl = ZEMBaseUnknown_var::Adopt(new DrvTestArgs(nullptr, 0));
  auto* pExtension = new DrvSubscriberExtension();
  // The linked pair makes pExtension->GetImpl() answer impl instead of pExtension itself, which is
  // the condition the last case breaks. impl must stay alive, since pExtension is read at the end.
  impl->LinkExtension(DrvSubscriberExtension::ClassId(), pExtension, true);
  const Case cases[] = {
      {"null event", subscriber.get(), &DrvSubscriber::OnTest, nullptr, "i_pEvent|",
       "ZEMQUVWRefMethEventHandler.h"},
      {"null member", subscriber.get(), nullptr, e, "_pMemberFunc != NULL|", "ZEMQUVAbstractMethEventHandler.h"},
      {"extension", pExtension, &DrvSubscriber::OnTest, e,
       "i_pObj->GetImpl() == i_pObj|i_pObj may be an extension; referencing an extension with a weak-ref is not "
       "possible.",
       "ZEMQUVWRefMethEventHandler.h"},
  };
  for (const Case& c : cases) {
    reports.Clear();
    // Handlers left from an earlier case would make reports of their own at the next dispatch.
    support.RemoveAllHandlers();
    ZEMQUVAddWRefMethEventHandler(&support, c.pEvent, c.pReceiver, c.pMember);
    // Adding and dispatching together must give one report, not two: a misuse is not reported
    // again when the event arrives.
    ZEMQUVSingleEventPathBuilder(&support).Dispatch(nullptr, args);
    ASSERT_EQ(reports.Count(), 1u) << c.what;
    EXPECT_EQ(reports.Texts()[0], c.expectedReport) << c.what;
    EXPECT_EQ(FileName(reports.Reports()[0].file), c.expectedFile) << c.what;
  }
  EXPECT_TRUE(subscriber->received.empty());
  EXPECT_TRUE(pExtension->received.empty());
}

// ---------------------------------------------------------------------------
// Casts

TEST_F(ZEMQUVReportTest, CastsAnswerTheObjectOfAKindOrNull)
{
  auto args = ZEMBaseUnknown_var::Adopt(new DrvTestArgs(nullptr, 0));
  auto subscriber = ZEMBaseUnknown_var::Adopt(new DrvSubscriber());
  struct Case
  {
    // The object is expected back when its class is pClass or derives from it. A DrvSubscriber is
    // no event argument and answers null, and so does a null object, without a report.
    const ZEMMetaClass* pClass;
    ZEMBaseUnknown* pObject;
    bool answersObject;
  } cases[] = {
      {DrvTestArgs::MetaObject(), args, true},
      {ZEMQUVEventArgs::MetaObject(), args, true},
      {ZEMBaseUnknown::MetaObject(), args, true},
      {ZEMQUVEventArgs::MetaObject(), subscriber, false},
      {DrvTestArgs::MetaObject(), nullptr, false},
  };
  for (const Case& c : cases) {
    ZEMBaseUnknown* expected = c.answersObject ? c.pObject : nullptr;
    EXPECT_EQ(QUVDynamicCast(c.pClass, c.pObject), expected) << c.pClass->GetName();
    EXPECT_EQ(QUVEventDynamicCast(c.pClass, c.pObject), expected) << c.pClass->GetName();
  }
  EXPECT_EQ(QUVDynamicCast<DrvTestArgs>(args.get()), static_cast<DrvTestArgs*>(args.get()));
  EXPECT_EQ(QUVEventDynamicCast<DrvSubscriber>(args.get()), nullptr);
  // A cast answers a borrowed pointer: the count stays 1.
  EXPECT_EQ(args->GetRefCount(), 1);
  EXPECT_EQ(reports.Count(), 0u);
  // A missing class, unlike a missing object, is reported.
  EXPECT_EQ(QUVDynamicCast(nullptr, args), nullptr);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"i_pClass|"});
}

// ---------------------------------------------------------------------------
// Copy-on-write bodies

class DrvSharedBody : public ZEMQUVImplicitSharedData
{
public:
  // The constructors and the destructor keep s_alive equal to the number of living bodies, which
  // shows whether a copy was made or a body leaked.
  explicit DrvSharedBody(int i_value) : value(i_value) { ++s_alive; }
  DrvSharedBody(const DrvSharedBody& i_other) : ZEMQUVImplicitSharedData(i_other), value(i_other.value)
  {
    ++s_alive;
  }
  ~DrvSharedBody() override { --s_alive; }
  int value;
  bool failClone = false;
  static int s_alive;

protected:
  ZEMQUVImplicitSharedData* Clone() const override { return failClone ? nullptr : new DrvSharedBody(*this); }
};
int DrvSharedBody::s_alive = 0;

TEST_F(ZEMQUVReportTest, ImplicitSharingCopiesOnlyWhenShared)
{
  DrvSharedBody::s_alive = 0;
  auto* pBody = new DrvSharedBody(3);
  // Alone: the body itself.
  EXPECT_EQ(pBody->CloneIfShared(), pBody);
  EXPECT_EQ(pBody->Attach(), pBody);
  EXPECT_EQ(pBody->GetShareCount(), 2);
  // Shared: a private copy for the caller, one sharer less on the original.
  auto* pCopy = static_cast<DrvSharedBody*>(pBody->CloneIfShared());
  // The count of 2 splits into 1 on the original and 1 on the copy, so the caller has traded its
  // share and must detach the copy instead.
  ASSERT_NE(pCopy, pBody);
  EXPECT_EQ(pCopy->value, 3);
  EXPECT_EQ(pCopy->GetShareCount(), 1);
  EXPECT_EQ(pBody->GetShareCount(), 1);
  EXPECT_EQ(DrvSharedBody::s_alive, 2);
  pCopy->value = 4;
  EXPECT_EQ(pBody->value, 3);
  // A failed copy is reported and the body stays shared.
  pBody->Attach();
  pBody->failClone = true;
  // The caller gets the shared body back and keeps its share, so the count stays 2 and two Detach
  // calls are still due. A change through this pointer would reach the other sharer.
  EXPECT_EQ(pBody->CloneIfShared(), pBody);
  EXPECT_EQ(pBody->GetShareCount(), 2);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pClone|Copy of shared data failed; the data stays shared."});
  // The last Detach deletes.
  EXPECT_EQ(pBody->Detach(), 1);
  // Detach answers the sharers left; at 0 the body is gone, and pBody must not be used again.
  EXPECT_EQ(pBody->Detach(), 0);
  EXPECT_EQ(pCopy->Detach(), 0);
  EXPECT_EQ(DrvSharedBody::s_alive, 0);
}

// ---------------------------------------------------------------------------
// Descriptors

ZEMQUVEvent* DrvDescribedEvent()
{
  // Made at the first call and kept, so the descriptor and the comparison below get the same
  // event; a new one per call would differ by address.
  static ZEMQUVEvent* s_pEvent = NewTestEvent("Described");
  return s_pEvent;
}

TEST(ZEMQUVDescriptors, BaseAndEventDescriptorsCopyEveryField)
{
  ZEMQUVDescriptorBase property(ZEMQUVDescriptorBase::Property, ZEMUnicodeString("Owner"));
  ZEMQUVDescriptorBase none(ZEMQUVDescriptorBase::NoEntry);
  EXPECT_EQ(static_cast<int>(none.GetIntrospectableEntryType()), 0);
  EXPECT_TRUE(none.GetOwnerClassName().IsNull());
  none = property;
  EXPECT_EQ(none.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Property);
  EXPECT_EQ(none.GetOwnerClassName(), ZEMUnicodeString("Owner"));
  // The entry types keep their numbers.
  EXPECT_EQ(sizeof(ZEMQUVDescriptorBase::IntrospectableEntryType), 4u);
  // The names are listed in order, and the loop compares each with its place in the list, so a
  // type inserted in the middle makes it fail.
  const int values[] = {ZEMQUVDescriptorBase::NoEntry,      ZEMQUVDescriptorBase::Property,
                        ZEMQUVDescriptorBase::AttachedProperty, ZEMQUVDescriptorBase::Event,
                        ZEMQUVDescriptorBase::EventHandler, ZEMQUVDescriptorBase::Method,
                        ZEMQUVDescriptorBase::CommandNotification, ZEMQUVDescriptorBase::CommandCallback};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(values[i], i);

  ZEMQUVEventDescriptor empty;
  EXPECT_EQ(empty.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Event);
  EXPECT_TRUE(empty.GetName().IsNull());
  EXPECT_EQ(empty.GetEventFunc(), nullptr);
  EXPECT_EQ(empty.GetEvent(), nullptr);

  // The descriptor stores the function, and GetEvent answers the event that the function gives;
  // with no function, as in empty, it answers null.
  ZEMQUVEventDescriptor described(ZEMUnicodeString("Described"), &DrvDescribedEvent, ZEMUnicodeString("Owner"));
  ZEMQUVEventDescriptor copy(described);
  empty = described;
  // Assigned through the base: the base part only.
  ZEMQUVEventDescriptor throughBase;
  // The cast picks the base assignment: entry type and owner are replaced, here even Event by
  // Property, while the name stays null.
  static_cast<ZEMQUVDescriptorBase&>(throughBase) = property;
  for (const ZEMQUVEventDescriptor* d : {&described, &copy, &empty}) {
    EXPECT_EQ(d->GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Event);
    EXPECT_EQ(d->GetOwnerClassName(), ZEMUnicodeString("Owner"));
    EXPECT_EQ(d->GetName(), ZEMUnicodeString("Described"));
    EXPECT_EQ(d->GetEventFunc(), &DrvDescribedEvent);
    EXPECT_EQ(d->GetEvent(), DrvDescribedEvent());
  }
  EXPECT_EQ(throughBase.GetIntrospectableEntryType(), ZEMQUVDescriptorBase::Property);
  EXPECT_TRUE(throughBase.GetName().IsNull());
}

// ---------------------------------------------------------------------------
// Hash-table walk

unsigned int HashInt(void* i_elem) { return static_cast<unsigned int>(*static_cast<int*>(i_elem)); }
// Answers nonzero for equal elements, not zero as strcmp does. Both functions get the stored
// pointers, so they compare and hash what these point to.
int SameInt(void* i_a, void* i_b) { return *static_cast<int*>(i_a) == *static_cast<int*>(i_b); }

TEST(ZEMQUVHashMapBaseIterator, WalksEveryElementOnce)
{
  for (int count : {0, 1, 50}) {
    ZEMSysSimpleHashTable table(0, &HashInt, &SameInt);
    // Sized once before the loop: the table holds addresses into this vector, and a later growth
    // would leave them dangling.
    std::vector<int> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      values[static_cast<size_t>(i)] = i * 7;
      table.Insert(&values[static_cast<size_t>(i)]);
    }
    std::vector<int> seen(static_cast<size_t>(count), 0);
    int steps = 0;
    for (ZEMQUVHashMapBaseIterator it(&table); !it.IsDone(); it.Next(), ++steps) {
      int* p = static_cast<int*>(it.InternalCurrentItem());
      ASSERT_NE(p, nullptr);
      // The item is one of the stored addresses, so its distance from the start of values is the
      // index; the element with value 21 gives seen[3].
      ++seen[static_cast<size_t>(p - values.data())];
    }
    EXPECT_EQ(steps, count);
    // With the steps equal to count, a 1 in each place rules out an element skipped or met twice.
    // The order of the walk is left open.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), count);
    ZEMQUVHashMapBaseIterator done(table);
    for (int i = 0; i < count; ++i) done.Next();
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(done.InternalCurrentItem(), nullptr);
    done.Next(); // stays done
    EXPECT_EQ(done.GetPosition(), count);
  }
  ZEMQUVHashMapBaseIterator none(nullptr);
  EXPECT_TRUE(none.IsDone());
  EXPECT_EQ(none.InternalCurrentItem(), nullptr);
}

// ---------------------------------------------------------------------------
// Generic dump visitor

// A node of a test tree: its own visitor actor, walking its children; its
// dumper is a separate adapter (absent when hasDumper is false).
class DrvDumpNode : public ZEMQUVVisitorActorAdapter
{
  ZEM_DECLARE_CLASS(DrvDumpNode)
public:
  explicit DrvDumpNode(const char* i_name) : name(i_name) {}
  DrvDumpNode* Add(const char* i_name)
  {
    // The parent holds the child's reference; the pointer returned is borrowed and stays valid as
    // long as the parent lives. Growth of the vector moves the variables, not the nodes.
    children.push_back(ZEMInterfaceVar<DrvDumpNode>::Adopt(new DrvDumpNode(i_name)));
    return children.back().get();
  }
  std::string name;
  bool hasDumper = true, canDump = true, canDumpContent = true, specialContent = false;
  bool dumpsNull = false, stopsWalk = false;
  std::vector<ZEMInterfaceVar<DrvDumpNode>> children;
  // Shared by the nodes of the whole process, so SetUp clears it before each test.
  static std::vector<std::string> s_visited;

protected:
  int AcceptContent(ZEMQUVVisitor& i_visitor) override
  {
    // Noted on entry, so s_visited lists the nodes whose content is walked, which is not the same
    // as the nodes dumped.
    s_visited.push_back(name);
    if (stopsWalk) return ZEMQUVVisitor::Stop;
    for (auto& child : children) {
      ZEMIQUVVisitorActor_var actor(child.get());
      // Accept lets the visitor decide about the child before its content is walked; a direct
      // AcceptContent would pass over that.
      int rc = actor->Accept(i_visitor);
      // A result other than Continue goes up unchanged through the parents, which ends the whole
      // walk.
      if (rc != ZEMQUVVisitor::Continue) return rc;
    }
    return ZEMQUVVisitor::Continue;
  }
};
std::vector<std::string> DrvDumpNode::s_visited;
ZEM_IMPLEMENT_CLASS(DrvDumpNode, ZEMMetaClass::Implementation, ZEMQUVVisitorActorAdapter::MetaObject(), "ZEMNull",
                    "Test")

class DrvDumpNodeDumper : public ZEMQUVUIDumpForWatcherAdapter
{
  ZEM_DECLARE_CLASS(DrvDumpNodeDumper)
public:
  // The cast holds because the dumper is registered for DrvDumpNode, the class of the component it
  // extends.
  DrvDumpNode* Node() const { return static_cast<DrvDumpNode*>(GetImpl()); }
  unsigned char CanDump() override { return Node()->canDump; }
  unsigned char CanDumpContent() override { return Node()->canDumpContent; }
  // A node with special content is dumped, but its children are not walked.
  unsigned char HasSpecialContent() override { return Node()->specialContent; }
  nlohmann::json Dump() override
  {
    // nullptr becomes a JSON null, which is no object and has no place for a name or children.
    if (Node()->dumpsNull) return nullptr;
    nlohmann::json node = ZEMQUVUIDumpForWatcherAdapter::Dump();
    node["name"] = Node()->name;
    return node;
  }
};
ZEM_IMPLEMENT_CLASS(DrvDumpNodeDumper, ZEMMetaClass::Extension, ZEMQUVUIDumpForWatcherAdapter::MetaObject(),
                    "DrvDumpNode", "Test")

ZEMBaseUnknown* MakeDumper() { return new DrvDumpNodeDumper(); }
ZEMBaseUnknown* CreateDumper(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  // Without a dumper the node does not offer the interface at all, which is different from a
  // dumper that refuses in CanDump: the children then move up to the nearest dumped parent.
  if (!static_cast<DrvDumpNode*>(i_pImpl)->hasDumper) return nullptr;
  return ToCreateBOA(i_pImpl, i_pSecond, DrvDumpNodeDumper::MetaObject(), IID_ZEMIQUVUIDumpForWatcher, &MakeDumper);
}

class ZEMQUVDumpVisitorTest : public ZEMQUVReportTest
{
protected:
  void SetUp() override
  {
    ZEMFillDictionary::Register(DrvDumpNodeDumper::MetaObject(), ZEMIQUVUIDumpForWatcher::MetaObject(),
                                &CreateDumper, nullptr, 1);
    DrvDumpNode::s_visited.clear();
  }
  nlohmann::json DumpOf(DrvDumpNode* i_pRoot, int* o_pResult = nullptr)
  {
    // A new visitor for each dump, so nothing of an earlier walk remains in the result.
    ZEMQUVGenericUIDumpVisitor visitor(IID_ZEMIQUVUIDumpForWatcher);
    ZEMIQUVVisitorActor_var actor(static_cast<ZEMBaseUnknown*>(i_pRoot));
    EXPECT_FALSE(actor.IsNull());
    int rc = actor->Accept(visitor);
    if (o_pResult) *o_pResult = rc;
    return visitor.GetDump();
  }
};

TEST_F(ZEMQUVDumpVisitorTest, NestsTheNodesOfDumpableContent)
{
  auto root = ZEMInterfaceVar<DrvDumpNode>::Adopt(new DrvDumpNode("root"));
  DrvDumpNode* a = root->Add("a");
  a->Add("a1");
  DrvDumpNode* hidden = root->Add("hidden"); // not dumped, nor its content
  hidden->canDump = false;
  hidden->Add("h1");
  DrvDumpNode* plain = root->Add("plain"); // no dumper: its content takes its place
  plain->hasDumper = false;
  plain->Add("p1");
  DrvDumpNode* closed = root->Add("closed"); // a node, its content not walked
  closed->canDumpContent = false;
  closed->Add("c1");
  DrvDumpNode* special = root->Add("special");
  special->specialContent = true;
  special->Add("s1");
  DrvDumpNode* broken = root->Add("broken"); // no JSON object: left out with its content
  broken->dumpsNull = true;
  broken->Add("b1");

  int rc = 0;
  nlohmann::json dump = DumpOf(root, &rc);
  EXPECT_EQ(rc, ZEMQUVVisitor::Continue);
  // The dump is an array, and a node without dumped children has no "children" entry. "plain" is
  // missing while its child "p1" stands under "root".
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"type": "DrvDumpNode", "name": "root", "children": [
      {"type": "DrvDumpNode", "name": "a", "children": [{"type": "DrvDumpNode", "name": "a1"}]},
      {"type": "DrvDumpNode", "name": "p1"},
      {"type": "DrvDumpNode", "name": "closed"},
      {"type": "DrvDumpNode", "name": "special"}
    ]}
  ])");
  EXPECT_EQ(dump, expected) << dump.dump(2);
  // The nodes hidden, closed, special and broken are not listed because their content is not
  // walked; plain is listed although the dump leaves it out.
  EXPECT_EQ(DrvDumpNode::s_visited, (std::vector<std::string>{"root", "a", "a1", "plain", "p1"}));
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVDumpVisitorTest, AStoppedWalkKeepsTheNodesMadeSoFar)
{
  auto root = ZEMInterfaceVar<DrvDumpNode>::Adopt(new DrvDumpNode("root"));
  root->Add("first");
  DrvDumpNode* stopper = root->Add("stopper");
  // The stop comes from the walk of the content, after the node itself was made; so "stopper"
  // appears, while "never" and "after" do not.
  stopper->stopsWalk = true;
  stopper->Add("never");
  root->Add("after");

  int rc = -1;
  nlohmann::json dump = DumpOf(root, &rc);
  EXPECT_EQ(rc, ZEMQUVVisitor::Stop);
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"type": "DrvDumpNode", "name": "root", "children": [
      {"type": "DrvDumpNode", "name": "first"},
      {"type": "DrvDumpNode", "name": "stopper"}
    ]}
  ])");
  EXPECT_EQ(dump, expected) << dump.dump(2);

  // A root that is not dumped gives an empty dump.
  root->canDump = false;
  // The answer is an empty array and not null. stopsWalk has no effect here, since the content of
  // a hidden root is not entered.
  EXPECT_EQ(DumpOf(root), nlohmann::json::array());
}

} // namespace
