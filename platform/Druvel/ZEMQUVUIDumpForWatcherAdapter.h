#pragma once
// Base implementation of ZEMIQUVUIDumpForWatcher, to derive from. Defaults:
// every object is dumped, as the node {"type": class name of the
// implementation}, with its content walked, and no special content.
#include "ExportedByDruvel.h"
#include "ZEMIQUVUIDumpForWatcher.h"

class ExportedByDruvel ZEMQUVUIDumpForWatcherAdapter : public ZEMIQUVUIDumpForWatcher
{
  ZEM_DECLARE_CLASS(ZEMQUVUIDumpForWatcherAdapter)
public:
  ZEMQUVUIDumpForWatcherAdapter();
  ~ZEMQUVUIDumpForWatcherAdapter() override;

  unsigned char CanDump() override;
  nlohmann::json Dump() override;
  unsigned char CanDumpContent() override;
  unsigned char HasSpecialContent() override;
};
