#pragma once
// Base of event handlers: a component called with the sender and the
// arguments of each event it is registered for. Supports keep a reference on
// the handlers they hold.
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown.h"

class ZEMQUVEventArgs;

class ExportedByDruvel ZEMQUVEventHandler : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVEventHandler)
public:
  ZEMQUVEventHandler();
  ~ZEMQUVEventHandler() override;

  // Reacts to one event. i_pArgs is never null when called by a dispatch.
  virtual void HandleEvent(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs) = 0;
  // The meta-object of the arguments the handler expects (ZEMQUVEventArgs by
  // default).
  virtual const ZEMMetaClass* GetArgsMetaClass() const;
  // Nonzero when the handler can no longer reach the object it calls (never
  // by default). A dead handler stays registered; it calls nothing.
  virtual int IsReceiverDead() const;
};
