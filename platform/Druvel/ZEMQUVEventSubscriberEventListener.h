#pragma once
// Base of components that subscribe member functions of theirs to events of
// other objects (see ZEMQUVWRefMethEventHandler): the sources hold them by
// weak reference only, so a subscriber's life is its own. Member functions
// of derived classes are handed over as members of this class.
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown.h"

class ExportedByDruvel ZEMQUVEventSubscriberEventListener : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVEventSubscriberEventListener)
public:
  ZEMQUVEventSubscriberEventListener();
  ~ZEMQUVEventSubscriberEventListener() override;
};
