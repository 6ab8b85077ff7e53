#pragma once
// Arguments of the watcher's events: the id of the transaction stack that
// received a transaction or was flushed.
#include <string>
#include "ExportedByBrannox.h"
#include "ZEMQUVEventArgs.h"

class ExportedByBrannox ZEMQUVWatcherEventArgs : public ZEMQUVEventArgs
{
  ZEM_DECLARE_CLASS(ZEMQUVWatcherEventArgs)
public:
  ZEMQUVWatcherEventArgs(ZEMQUVEvent* i_pEvent, const std::string& i_transactionStackId);
  ~ZEMQUVWatcherEventArgs() override;

  std::string GetTransactionStackId() const { return _transactionStackId; }
  // The class makes no object of itself by name.
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

private:
  std::string _transactionStackId;
};
