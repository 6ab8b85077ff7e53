#pragma once
// Base of the arguments every event is sent with: a component that knows the
// event it is sent for. While a dispatch runs, the arguments also know the
// sender (not referenced; null outside a dispatch unless set by the caller).
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown.h"

class ZEMQUVEvent;

class ExportedByDruvel ZEMQUVEventArgs : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVEventArgs)
public:
  // i_pEvent may be null: such arguments reach no handler.
  explicit ZEMQUVEventArgs(ZEMQUVEvent* i_pEvent);
  ~ZEMQUVEventArgs() override;

  ZEMQUVEvent* GetEvent() const { return _pEvent; }

  ZEMBaseUnknown* GetSender() const { return _pSender; }
  void SetSender(ZEMBaseUnknown* i_pSender) { _pSender = i_pSender; }

private:
  ZEMQUVEvent* _pEvent;
  ZEMBaseUnknown* _pSender = nullptr;
};
