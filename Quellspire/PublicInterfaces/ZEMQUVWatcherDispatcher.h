#pragma once
// The source of the watcher's events: "TransactionAdded" after each
// transaction appended to a stack, "Flushed" after each flush of a stack.
// Clients add their handlers for them on the dispatcher that
// ZEMQUVWatcher::GetDispatcher answers; the arguments are
// ZEMQUVWatcherEventArgs.
#include "ExportedByBrannox.h"
#include "ZEMQUVSimpleEventListener.h"

class ExportedByBrannox ZEMQUVWatcherDispatcher : public ZEMQUVSimpleEventListener
{
  ZEM_DECLARE_CLASS(ZEMQUVWatcherDispatcher)
public:
  ZEMQUVWatcherDispatcher();
  ~ZEMQUVWatcherDispatcher() override;

  // Made at the first request that finds the listeners' event factory, then kept.
  static ZEMQUVEvent* Flushed();
  static ZEMQUVEvent* TransactionAdded();
};
