#pragma once
// Arguments of the notifications manager's events: what happened, to which
// notification and in which stack (the channel).
#include "ExportedByBrannox.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVNotificationEventArgs : public ZEMQUVEventArgs
{
  ZEM_DECLARE_CLASS(ZEMQUVNotificationEventArgs)
public:
  enum NotificationAction
  {
    Added = 0,
    Removed = 1, // a notification or a whole stack
    Modified = 2,
    LaunchURL = 3
  };

  ZEMQUVNotificationEventArgs(ZEMQUVEvent* i_pEvent, const NotificationAction& i_action, const int& i_id,
                              const ZEMUnicodeString& i_channel);
  // Id 0: an announcement about a whole stack.
  ZEMQUVNotificationEventArgs(ZEMQUVEvent* i_pEvent, const NotificationAction& i_action,
                              const ZEMUnicodeString& i_channel);
  ~ZEMQUVNotificationEventArgs() override;

  NotificationAction GetNotificationAction() const { return _action; }
  int GetNotificationId() const { return _id; }
  const ZEMUnicodeString& GetChannel() const { return _channel; }

  // Arguments without event, for the object model.
  static ZEMBaseUnknown* CreateItself();

private:
  NotificationAction _action;
  int _id;
  ZEMUnicodeString _channel;
};
