#pragma once
// Base of the notifications that commands send.
#include "ExportedByVantrim.h"
#include "ZEMBaseUnknown.h"

class ExportedByVantrim ZEMNotification : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMNotification)
public:
  ZEMNotification() = default;
  ~ZEMNotification() override;
};
