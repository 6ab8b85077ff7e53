#pragma once
// The member function that receives a command's notifications.
#include "ZEMBaseUnknown.h"

class ZEMCommand;
class ZEMNotification;

typedef void (ZEMBaseUnknown::*ZEMQUVCommandCallbackFunc)(ZEMCommand* i_pCommand, ZEMNotification* i_pNotification,
                                                          void* i_pData);
