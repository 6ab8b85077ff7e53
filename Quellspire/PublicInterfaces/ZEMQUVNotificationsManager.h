#pragma once
// The model behind a notification area. It stores notifications (an
// emphasis, four texts and a URL each), groups them in stacks whose id is
// built from the notification by the stacking policies, numbers them, and
// announces every addition, change and removal ("NotificationEvent") and
// every request to open a notification's URL ("LaunchURLEvent") to the
// handlers added on it. It draws nothing and opens no URL itself.
#include <list>
#include <map>

#include "ExportedByBrannox.h"
#include "ZEMQUVNotificationEventArgs.h"
#include "ZEMQUVSimpleEventListener.h"
#include "ZEMQUVUrl.h"
#include "ZEMUnicodeString.h"

class ZEMQUVEvent;

class ExportedByBrannox ZEMQUVNotificationsManager : public ZEMQUVSimpleEventListener
{
  ZEM_DECLARE_CLASS(ZEMQUVNotificationsManager)
public:
  enum Emphasis
  {
    Information = 0,
    Success = 1,
    Warning = 2,
    Error = 3
  };

  // Which parts of a notification make up its stack id, appended in this
  // order when their bit is set (without separator): the emphasis as a
  // decimal number, the fourth text, the first text, the second text.
  enum StackingPolicies
  {
    ByEmphasis = 1,
    ByFourthText = 2,
    ByFirstText = 4,
    BySecondText = 8
  };

  struct ExportedByBrannox Notification
  {
    // Information, empty texts and URL, id -1 (not added).
    Notification();
    Notification(const Emphasis& i_emphasis, const ZEMUnicodeString& i_firstText, const ZEMUnicodeString& i_secondText,
                 const ZEMUnicodeString& i_thirdText, const ZEMUnicodeString& i_fourthText);
    Notification(const Notification&) = default;
    Notification(Notification&&) = default;
    Notification& operator=(const Notification&) = default;
    ~Notification() = default;

    // All members equal.
    bool operator==(const Notification& i_other) const;
    bool operator!=(const Notification& i_other) const { return !(*this == i_other); }
    // The notification was added to a manager (its id is >= 0).
    bool IsValid() const { return _id >= 0; }

    Emphasis _emphasis = Information;
    ZEMUnicodeString _firstText;
    ZEMUnicodeString _secondText;
    ZEMUnicodeString _thirdText;
    ZEMUnicodeString _fourthText;
    ZEMQUVUrl _url;
    int _id = -1; // the manager's number once added
  };

  typedef std::list<Notification> NotificationsList;
  // Stack id to the notifications of the stack, in insertion order.
  typedef std::map<ZEMUnicodeString, NotificationsList> NotificationsStructure;

  explicit ZEMQUVNotificationsManager(StackingPolicies i_policies);
  ZEMQUVNotificationsManager(); // emphasis and fourth text
  ~ZEMQUVNotificationsManager() override;

  // Adds a copy numbered with the next id (the given id is ignored); answers the id.
  int AddNotification(const Notification& i_notification);
  // Replaces the notification of that id in the stack of the new notification
  // (a change that moves it to another stack fails); false when not found.
  bool ModifyNotification(int i_id, const Notification& i_notification);
  // The stack stays, also when it becomes empty.
  void RemoveNotification(int i_id);
  void DestroyStack(const ZEMUnicodeString& i_stackId);
  // Copies; a notification that is not found comes back as the empty one
  // (id -1, so IsValid is false).
  Notification GetNotification(int i_id) const;
  Notification GetLastNotification(const ZEMUnicodeString& i_stackId, ZEMULONG64& o_count) const;
  // Announces the request to open the notification's URL to the listeners.
  void LaunchURL(int i_id);

  const NotificationsStructure& GetNotificationsStructure() const { return _stacks; }
  const StackingPolicies& GetStackingPolicies() const { return _policies; }

  static ZEMQUVEvent* NotificationEvent();
  static ZEMQUVEvent* LaunchURLEvent();

  static ZEMBaseUnknown* CreateItself();

private:
  ZEMUnicodeString BuildStackId(const Notification& i_notification) const;
  // The notification of that id and the id of its stack, null when none.
  const Notification* Find(int i_id, const ZEMUnicodeString** o_ppStackId) const;
  void Announce(ZEMQUVEvent* i_pEvent, ZEMQUVNotificationEventArgs::NotificationAction i_action, int i_id,
                const ZEMUnicodeString& i_stackId);

  NotificationsStructure _stacks;
  StackingPolicies _policies;
  int _nextId = 0;
};
