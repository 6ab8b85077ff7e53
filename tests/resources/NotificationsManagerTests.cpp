// The notifications manager: stacks built by the stacking policies, ids,
// copies, and the events that announce every change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVNotificationsManager.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTestSupport.h"

namespace {
// Drives a notifications manager through its public calls and checks both what it stores and what
// it announces. A Recorder registered for both manager events turns each announcement into a Seen
// value, and most tests that listen compare the whole list, so a missing, extra or reordered event
// fails. Stack ids are derived, not given: under the default policies they are the emphasis number
// followed by the fourth text, so Error with "disk" lands in "3disk". Listen has to run before
// Seen_ is used, and notifications added before it leave no entry in the list.
typedef ZEMQUVNotificationsManager M;
typedef M::Notification N;
typedef ZEMQUVNotificationEventArgs A;

// One announcement as a listener saw it.
struct Seen
{
  std::string event;
  // The action as a number: 0 added, 1 removed, 2 modified, 3 URL launch.
  int action;
  // An id of 0 has two readings: the first notification a manager numbers, or, with action 1, the
  // removal of a whole stack.
  int id;
  // The id of the stack concerned, such as "3disk".
  std::string channel;
  bool fromManager;
  // Compares member by member; EXPECT_EQ on vectors of Seen depends on it.
  bool operator==(const Seen&) const = default;
};

// GoogleTest prints the values of a failed comparison through this operator, which it finds
// because it shares a namespace with Seen.
std::ostream& operator<<(std::ostream& o, const Seen& s)
{
  return o << "{" << s.event << " " << s.action << " " << s.id << " '" << s.channel << "' " << s.fromManager << "}";
}

class Recorder : public ZEMQUVEventHandler
{
public:
  explicit Recorder(M* i_pManager) : _pManager(i_pManager) {}
  void HandleEvent(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs) override
  {
    // Both events carry the same argument type. ASSERT_NE leaves only this handler, so the test
    // body runs on with one entry fewer.
    auto* args = dynamic_cast<A*>(i_pArgs);
    ASSERT_NE(args, nullptr);
    seen.push_back({args->GetEvent()->GetName(), static_cast<int>(args->GetNotificationAction()),
                    args->GetNotificationId(), args->GetChannel().ConvertToUTF8(), i_pSender == _pManager});
    // Runs after the entry is stored. A reaction that changes the manager re-enters this method,
    // and the list then still shows the cause before its consequence.
    if (react) react(*args);
  }
  std::vector<Seen> seen;
  // Optional; while it is empty, announcements are only recorded.
  std::function<void(A&)> react;

private:
  // Only compared with the sender, never dereferenced: the recorder belongs to the fixture and
  // outlives a manager that is local to a test.
  M* _pManager;
};

ZEMUnicodeString U(const char* i_text) { return ZEMUnicodeString(i_text); }

// Under the default policies only the emphasis and the fourth text choose the stack; the first
// three texts are content. The id is left at its default, since the manager assigns it.
N Make(M::Emphasis i_emphasis, const char* i_first, const char* i_second, const char* i_third, const char* i_fourth)
{
  return N(i_emphasis, U(i_first), U(i_second), U(i_third), U(i_fourth));
}

class NotificationsManagerTest : public ::testing::Test
{
protected:
  // Registers one new recorder for both events, so their entries share one list in order of
  // arrival. A second call would replace the recorder held here.
  void Listen(M& i_manager)
  {
    recorder = ZEMInterfaceVar<Recorder>::Adopt(new Recorder(&i_manager));
    i_manager.AddHandler(M::NotificationEvent(), recorder.get(), 0);
    i_manager.AddHandler(M::LaunchURLEvent(), recorder.get(), 0);
  }
  // Valid only after Listen; before that there is no recorder to read from.
  std::vector<Seen>& Seen_() { return recorder->seen; }

  ZEMQUVReportCapture reports;
  ZEMInterfaceVar<Recorder> recorder;
};
} // namespace

TEST_F(NotificationsManagerTest, EventsAreMadeOnceWithTheirNamesAndTypes)
{
  ZEMQUVEvent* notification = M::NotificationEvent();
  ZEMQUVEvent* launch = M::LaunchURLEvent();
  ASSERT_NE(notification, nullptr);
  ASSERT_NE(launch, nullptr);
  EXPECT_NE(notification, launch);
  // A repeated call must give the same pointer, because handlers are registered under the event
  // object itself.
  EXPECT_EQ(M::NotificationEvent(), notification);
  EXPECT_STREQ(notification->GetName(), "NotificationEvent");
  EXPECT_STREQ(launch->GetName(), "LaunchURLEvent");
  EXPECT_EQ(notification->GetPropagation(), 2);
  EXPECT_EQ(launch->GetArgumentType(), A::MetaObject());
  EXPECT_EQ(launch->GetOwnerType(), M::MetaObject());

  // Object-model glue.
  auto manager = ZEMInterfaceVar<M>::Adopt(new M());
  EXPECT_STREQ(manager->IsA(), "ZEMQUVNotificationsManager");
  EXPECT_TRUE(manager->IsAKindOf("ZEMQUVSimpleEventListener"));
  // CreateItself hands over a new object, so its reference is adopted rather than added to.
  ZEMBaseUnknown_var made = ZEMBaseUnknown_var::Adopt(M::CreateItself());
  EXPECT_STREQ(made->IsA(), "ZEMQUVNotificationsManager");
  ZEMBaseUnknown_var args = ZEMBaseUnknown_var::Adopt(A::CreateItself());
  EXPECT_TRUE(args->IsAKindOf("ZEMQUVEventArgs"));
  EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(NotificationsManagerTest, StackIdsFollowThePolicies)
{
  struct Case
  {
    int policies;
    const char* stackId;
  };
  // The policies are bits that each add one part: 1 the emphasis number, 2 the fourth text, 4 the
  // first, 8 the second. The parts are joined in that order without a separator, so 15 gives "3" +
  // "fourth" + "first" + "second", and 0 puts everything in one stack with an empty id.
  const Case cases[] = {{0, ""},          {1, "3"},           {2, "fourth"},       {3, "3fourth"},
                        {4, "first"},     {8, "second"},      {15, "3fourthfirstsecond"}, {12, "firstsecond"}};
  for (const Case& c : cases) {
    auto manager = ZEMInterfaceVar<M>::Adopt(new M(static_cast<M::StackingPolicies>(c.policies)));
    EXPECT_EQ(manager->GetStackingPolicies(), c.policies);
    manager->AddNotification(Make(M::Error, "first", "second", "third", "fourth"));
    ASSERT_EQ(manager->GetNotificationsStructure().size(), 1u);
    EXPECT_EQ(manager->GetNotificationsStructure().begin()->first.ConvertToUTF8(), c.stackId) << c.policies;
  }
  // The default 3 is 1 + 2, emphasis number plus fourth text.
  auto byDefault = ZEMInterfaceVar<M>::Adopt(new M());
  EXPECT_EQ(byDefault->GetStackingPolicies(), 3);
}

TEST_F(NotificationsManagerTest, AddingNumbersStacksAndAnnounces)
{
  auto manager = ZEMInterfaceVar<M>::Adopt(new M());
  Listen(*manager);
  N error = Make(M::Error, "a", "b", "c", "disk");
  error._id = 77; // ignored
  EXPECT_EQ(manager->AddNotification(error), 0);
  EXPECT_EQ(manager->AddNotification(Make(M::Warning, "w", "", "", "disk")), 1);
  // Numbering runs across the whole manager, not per stack: "3disk" holds ids 0 and 2 because 1
  // went to "2disk".
  EXPECT_EQ(manager->AddNotification(Make(M::Error, "a2", "", "", "disk")), 2);

  const auto& stacks = manager->GetNotificationsStructure();
  ASSERT_EQ(stacks.size(), 2u);
  // Ordered by stack id: "2disk" before "3disk".
  EXPECT_EQ(stacks.begin()->first.ConvertToUTF8(), "2disk");
  const auto& errors = stacks.at(U("3disk"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors.front()._id, 0);
  EXPECT_EQ(errors.front()._firstText.ConvertToUTF8(), "a");
  EXPECT_EQ(errors.back()._id, 2);

  EXPECT_EQ(Seen_(), (std::vector<Seen>{{"NotificationEvent", 0, 0, "3disk", true},
                                        {"NotificationEvent", 0, 1, "2disk", true},
                                        {"NotificationEvent", 0, 2, "3disk", true}}));

  // Ids are never reused.
  manager->RemoveNotification(0);
  // Three were added and 0 is free again, yet the next id is 3. The 77 still set in error is
  // ignored here too.
  EXPECT_EQ(manager->AddNotification(error), 3);
}

TEST_F(NotificationsManagerTest, ReadingGivesCopiesAndAnEmptyNotificationWhenMissing)
{
  auto manager = ZEMInterfaceVar<M>::Adopt(new M());
  const int id = manager->AddNotification(Make(M::Success, "t1", "t2", "t3", "s"));
  manager->AddNotification(Make(M::Success, "u1", "", "", "s"));

  N got = manager->GetNotification(id);
  EXPECT_TRUE(got.IsValid());
  EXPECT_EQ(got._emphasis, M::Success);
  EXPECT_EQ(got._thirdText.ConvertToUTF8(), "t3");
  N expected = Make(M::Success, "t1", "t2", "t3", "s");
  // Equality includes the id, so a freshly made notification differs from its stored twin until
  // the id is copied over.
  EXPECT_NE(got, expected); // the id differs
  expected._id = id;
  EXPECT_EQ(got, expected);
  got._firstText = U("changed");
  EXPECT_EQ(manager->GetNotification(id)._firstText.ConvertToUTF8(), "t1");

  // Starts at a wrong value to prove that the call writes the count, also when it has to write 0.
  ZEMULONG64 count = 99;
  EXPECT_EQ(manager->GetLastNotification(U("1s"), count)._firstText.ConvertToUTF8(), "u1");
  EXPECT_EQ(count, 2u);

  // Missing: the empty notification, which is not valid (it was never added).
  const N empty;
  // Validity goes by the id: the first notification added, with id 0, is valid, so an empty one
  // must carry some other id.
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty._emphasis, M::Information);
  EXPECT_EQ(manager->GetNotification(42), empty);
  EXPECT_FALSE(manager->GetNotification(42).IsValid());
  EXPECT_EQ(manager->GetLastNotification(U("nothing"), count), empty);
  EXPECT_EQ(count, 0u);

  // A stack emptied by removals stays, with no last notification.
  manager->RemoveNotification(0);
  // Both members of "1s" are gone now, but the entry remains; only DestroyStack takes the entry
  // itself away.
  manager->RemoveNotification(1);
  ASSERT_EQ(manager->GetNotificationsStructure().count(U("1s")), 1u);
  count = 5;
  EXPECT_EQ(manager->GetLastNotification(U("1s"), count), empty);
  EXPECT_EQ(count, 0u);
}

TEST_F(NotificationsManagerTest, ModifyingWithinItsStackOnly)
{
  auto manager = ZEMInterfaceVar<M>::Adopt(new M());
  const int id = manager->AddNotification(Make(M::Warning, "old", "", "", "net"));
  Listen(*manager);

  N changed = Make(M::Warning, "new", "x", "y", "net");
  // The id inside the new value is ignored; the first argument decides which notification changes,
  // and it keeps its id.
  changed._id = 500;
  changed._url = ZEMQUVUrl(U("http://example.org/help"));
  EXPECT_TRUE(manager->ModifyNotification(id, changed));
  N got = manager->GetNotification(id);
  EXPECT_EQ(got._id, id);
  EXPECT_EQ(got._firstText.ConvertToUTF8(), "new");
  EXPECT_EQ(got._url.GetURL(), changed._url.GetURL());

  // Another emphasis means another stack: the notification is not found there.
  EXPECT_FALSE(manager->ModifyNotification(id, Make(M::Error, "moved", "", "", "net")));
  // An id not in the (existing) stack.
  EXPECT_FALSE(manager->ModifyNotification(id + 1, changed));
  EXPECT_EQ(manager->GetNotification(id)._firstText.ConvertToUTF8(), "new");
  EXPECT_EQ(manager->GetNotificationsStructure().size(), 1u);
  // One entry for three calls: the two refused modifications announce nothing, and the addition
  // came before Listen.
  EXPECT_EQ(Seen_(), (std::vector<Seen>{{"NotificationEvent", 2, id, "2net", true}}));
}

TEST_F(NotificationsManagerTest, RemovingDestroyingAndLaunching)
{
  auto manager = ZEMInterfaceVar<M>::Adopt(new M());
  manager->AddNotification(Make(M::Information, "a", "", "", "x")); // 0 in "0x"
  manager->AddNotification(Make(M::Error, "b", "", "", "x"));       // 1 in "3x"
  manager->AddNotification(Make(M::Error, "c", "", "", "x"));       // 2 in "3x"
  Listen(*manager);

  // Announces the launch for listeners to act on; the notification itself stays in its stack.
  manager->LaunchURL(2);
  manager->LaunchURL(9); // missing: nothing
  manager->RemoveNotification(1);
  manager->RemoveNotification(1); // gone: nothing
  // Notification 2 is still inside, yet the stack goes with a single announcement carrying id 0,
  // not one per notification.
  manager->DestroyStack(U("3x"));
  manager->DestroyStack(U("3x")); // absent: nothing
  manager->DestroyStack(U("nope"));

  EXPECT_EQ(Seen_(), (std::vector<Seen>{{"LaunchURLEvent", 3, 2, "3x", true},
                                        {"NotificationEvent", 1, 1, "3x", true},
                                        {"NotificationEvent", 1, 0, "3x", true}}));
  EXPECT_FALSE(manager->GetNotification(2).IsValid());
  EXPECT_TRUE(manager->GetNotification(0).IsValid());
  // Only "0x" is left, as destroying "3x" erased its entry.
  EXPECT_EQ(manager->GetNotificationsStructure().size(), 1u);
}

// Listeners may change the manager while they are told of a change.
TEST_F(NotificationsManagerTest, ListenersMayChangeTheManagerWhileNotified)
{
  auto manager = ZEMInterfaceVar<M>::Adopt(new M());
  Listen(*manager);
  recorder->react = [&](A& i_args) {
    // The removal of the stack reports id 0, so this test lets it pass and the chain of reactions
    // ends there.
    if (i_args.GetNotificationAction() == A::Removed && i_args.GetNotificationId() != 0)
      manager->DestroyStack(i_args.GetChannel());
    if (i_args.GetNotificationAction() == A::Modified) manager->RemoveNotification(i_args.GetNotificationId());
  };
  const int a = manager->AddNotification(Make(M::Error, "a", "", "", "s"));
  const int b = manager->AddNotification(Make(M::Error, "b", "", "", "s"));
  // One call sets off the chain: modified 1, then RemoveNotification(1), then DestroyStack("3s"),
  // which takes a along. It still returns true although b no longer exists when it returns.
  EXPECT_TRUE(manager->ModifyNotification(b, Make(M::Error, "b2", "", "", "s")));
  EXPECT_FALSE(manager->GetNotification(a).IsValid());
  EXPECT_TRUE(manager->GetNotificationsStructure().empty());
  EXPECT_EQ(Seen_().size(), 5u); // 2 added, modified, removed, stack removed
  EXPECT_EQ(Seen_().back(), (Seen{"NotificationEvent", 1, 0, "3s", true}));
}

TEST(NotificationEventArgs, Constructors)
{
  ZEMQUVEvent* event = M::NotificationEvent();
  auto withId = ZEMInterfaceVar<A>::Adopt(new A(event, A::Modified, 7, U("ch")));
  EXPECT_EQ(withId->GetEvent(), event);
  EXPECT_EQ(withId->GetNotificationAction(), A::Modified);
  EXPECT_EQ(withId->GetNotificationId(), 7);
  EXPECT_EQ(withId->GetChannel().ConvertToUTF8(), "ch");
  // This constructor takes no id and leaves 0, the form seen when a whole stack is removed.
  auto stack = ZEMInterfaceVar<A>::Adopt(new A(event, A::Removed, U("st")));
  EXPECT_EQ(stack->GetNotificationId(), 0);
  EXPECT_EQ(stack->GetChannel().ConvertToUTF8(), "st");
}

// The emphasis converts by name through the enumeration codecs, found by
// type name like any other property type.
TEST(NotificationEmphasisCodecs, TextAndJson)
{
  const ZEMUnicodeString type("enum--ZEMQUVNotificationsManager::Emphasis");
  const char* const names[] = {"Information", "Success", "Warning", "Error"};
  // The loop index is also the enumeration value, so the names must stay in the order of the
  // enumeration.
  for (int i = 0; i < 4; ++i) {
    ZEMQUVFactoryResult byName = ZEMQUVStream::CreatePropertyFromString(type, U(names[i]));
    int value = -1;
    ASSERT_EQ(ZEMBoxingOfint::Unbox(byName.GetObjectW(), value), S_OK) << names[i];
    EXPECT_EQ(value, i);
    ZEMUnicodeString text;
    EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(type, ZEMBoxingOfint::Box(i), text), S_OK);
    EXPECT_EQ(text.ConvertToUTF8(), names[i]);
    nlohmann::json json;
    EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(type, ZEMBoxingOfint::Box(i), json), S_OK);
    EXPECT_EQ(json, names[i]);
  }
  int value = -1;
  // The number written as text is accepted as well as the name.
  ZEMBoxingOfint::Unbox(ZEMQUVStream::CreatePropertyFromString(type, U("2")).GetObjectW(), value);
  EXPECT_EQ(value, M::Warning);
  EXPECT_EQ(ZEMQUVStream::CreatePropertyFromString(type, U("warning")).GetErrorCode(), 9); // letter case counts
  ZEMUnicodeString text("untouched");
  // The names end at 3, Error, so 4 has no text and the conversion fails.
  EXPECT_EQ(ZEMQUVStream::CreateStringFromProperty(type, ZEMBoxingOfint::Box(4), text), E_FAIL);
}
