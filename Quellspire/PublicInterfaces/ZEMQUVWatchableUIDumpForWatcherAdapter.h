#pragma once
// The per-object dumper of watchable objects, asked by the generic dump
// visitor (IID_ZEMIQUVUIDumpForWatcher): dumps an object that is watchable,
// walks its content unless it is a black box, and makes its node:
// {"type": generic type, "id": watcher identifier, "isA": class (only with
// R5T_DUMPWATCHER_ISA), "properties": its own properties updated with those
// its watchable parent dumps on it (only when not empty)}.
#include "ExportedByBrannox.h"
#include "ZEMQUVUIDumpForWatcherAdapter.h"

class ExportedByBrannox ZEMQUVWatchableUIDumpForWatcherAdapter : public ZEMQUVUIDumpForWatcherAdapter
{
  ZEM_DECLARE_CLASS(ZEMQUVWatchableUIDumpForWatcherAdapter)
public:
  ZEMQUVWatchableUIDumpForWatcherAdapter();
  ~ZEMQUVWatchableUIDumpForWatcherAdapter() override;

  unsigned char CanDump() override;
  nlohmann::json Dump() override;
  unsigned char CanDumpContent() override;

  // Whether nodes carry "isA": R5T_DUMPWATCHER_ISA was defined at load.
  static unsigned char ShouldDumpIsA();
};
