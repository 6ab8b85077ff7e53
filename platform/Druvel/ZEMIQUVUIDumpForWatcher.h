#pragma once
// The per-object dumper asked by the generic dump visitor: whether the
// object is dumped, its node, and whether its content is walked.
#include <nlohmann/json.hpp>
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown_var.h"

ExportedByDruvel extern const IID IID_ZEMIQUVUIDumpForWatcher;

class ExportedByDruvel ZEMIQUVUIDumpForWatcher : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVUIDumpForWatcher, ExportedByDruvel)
public:
  // Nonzero when the object has a node in the dump; when 0, neither the
  // object nor its content is dumped.
  virtual unsigned char CanDump() = 0;
  // The object's node: a JSON object (anything else is left out of the dump).
  virtual nlohmann::json Dump() = 0;
  // Nonzero when the visitor walks the object's content and nests the nodes
  // of its children in the object's node.
  virtual unsigned char CanDumpContent() = 0;
  // Nonzero when the node that Dump answers already holds the object's
  // content: the visitor then does not walk it.
  virtual unsigned char HasSpecialContent() = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVUIDumpForWatcher> ZEMIQUVUIDumpForWatcher_var;
