#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVCommandCallbackFunc.h"


ExportedByBrannox extern const IID IID_ZEMIQUVCommandCallbackConnector;

class ExportedByBrannox ZEMIQUVCommandCallbackConnector : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVCommandCallbackConnector, ExportedByBrannox)
public:
  // Connects a callback to the notifications of that class that the command sends.
  virtual int ConnectCommandCallback(ZEMCommand* i_pSender, const char* i_notificationClassName,
                                     ZEMQUVCommandCallbackFunc i_pCallback) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVCommandCallbackConnector> ZEMIQUVCommandCallbackConnector_var;
