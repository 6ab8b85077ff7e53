#pragma once
// The command-notification entry of a meta-class: a notification that a
// command object sends, with the factory that creates one.
#include "ExportedByBrannox.h"
#include "ZEMQUVDescriptorBase.h"
#include "ZEMUnicodeString.h"

class ZEMNotification;

class ExportedByBrannox ZEMQUVCommandNotificationDescriptor : public ZEMQUVDescriptorBase
{
public:
  typedef ZEMNotification* (*Factory)();
  ZEMQUVCommandNotificationDescriptor();
  ZEMQUVCommandNotificationDescriptor(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_notificationClassName,
                                      Factory i_pFactory);
  ZEMQUVCommandNotificationDescriptor(const ZEMQUVCommandNotificationDescriptor&) = default;
  ZEMQUVCommandNotificationDescriptor& operator=(const ZEMQUVCommandNotificationDescriptor&) = default;
  ~ZEMQUVCommandNotificationDescriptor() override;

  const ZEMUnicodeString& GetName() const { return _name; }
  const ZEMUnicodeString& GetCommandNotificationClassName() const { return _notificationClassName; }
  // A new notification from the factory, null without factory.
  ZEMNotification* GetCommandNotification() const { return _pFactory ? _pFactory() : nullptr; }

private:
  ZEMUnicodeString _name;
  ZEMUnicodeString _notificationClassName;
  Factory _pFactory = nullptr;
};
