// Command-callback and command-notification descriptors.
#include "ZEMQUVCommandCallbackDescriptor.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVCommandNotificationDescriptor.h"

// Sets the kind in the base class and is given neither a name nor a function.
ZEMQUVCommandCallbackDescriptor::ZEMQUVCommandCallbackDescriptor() : ZEMQUVDescriptorBase(CommandCallback) {}

ZEMQUVCommandCallbackDescriptor::ZEMQUVCommandCallbackDescriptor(const ZEMUnicodeString& i_name,
                                                                 ZEMQUVCommandCallbackFunc i_pCommandCallbackFunc)
    : ZEMQUVDescriptorBase(CommandCallback), _name(i_name), _pCommandCallbackFunc(i_pCommandCallbackFunc)
{
  // A null function is reported, but the descriptor is still built and keeps the null, so a caller
  // cannot take construction as proof of a usable function.
  if (!i_pCommandCallbackFunc) Check_TRUE_Failed__("_pCommandCallbackFunc != NULL", __FILE__, __LINE__);
}

ZEMQUVCommandCallbackDescriptor::~ZEMQUVCommandCallbackDescriptor() = default;

ZEMQUVCommandNotificationDescriptor::ZEMQUVCommandNotificationDescriptor() : ZEMQUVDescriptorBase(CommandNotification)
{
}

// Stores the name, the class name and the factory as given. The factory is not called here.
ZEMQUVCommandNotificationDescriptor::ZEMQUVCommandNotificationDescriptor(
    const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_notificationClassName, Factory i_pFactory)
    : ZEMQUVDescriptorBase(CommandNotification), _name(i_name), _notificationClassName(i_notificationClassName),
      _pFactory(i_pFactory)
{
}

// Defaulted here and not in the class, so the destructor is compiled in this file.
ZEMQUVCommandNotificationDescriptor::~ZEMQUVCommandNotificationDescriptor() = default;
