#pragma once
// A visitor that dumps an object tree as JSON through a per-object dumper
// interface (ZEMIQUVUIDumpForWatcher or an interface of the same operations
// under another IID, given at construction).
//
// The dump is an array of the top-level nodes, in visit order (after one
// Accept from the root object: its node alone). The nodes of an object's
// children go, in visit order, in the member "children" of its node (absent
// when there are none). An object:
//   - without the dumper interface has no node; its content is walked and its
//     children's nodes go where its own would have gone;
//   - whose CanDump answers 0 has no node and its content is not walked;
//   - whose Dump answers no JSON object has no node and its content is not
//     walked;
//   - whose CanDumpContent answers 0 or HasSpecialContent answers nonzero
//     keeps the node Dump gave, and its content is not walked.
// Exceptions thrown by a dumper leave the walk.
#include <vector>
#include <nlohmann/json.hpp>
#include "ExportedByDruvel.h"
#include "IID.h"
#include "ZEMQUVVisitor.h"

class ExportedByDruvel ZEMQUVGenericUIDumpVisitor : public ZEMQUVVisitor
{
public:
  explicit ZEMQUVGenericUIDumpVisitor(const IID& i_dumperIID);
  ~ZEMQUVGenericUIDumpVisitor() override;

  int Enter(ZEMBaseUnknown* i_pObject) override;
  int Leave(ZEMBaseUnknown* i_pObject) override;

  // The array of top-level nodes (empty before any node was made). Nodes of
  // objects still being walked are not in it yet.
  const nlohmann::json& GetDump() const { return _dump; }
  const IID& GetDumperIID() const { return _iid; }

private:
  struct Frame
  {
    bool hasNode;
    nlohmann::json node;
  };
  void AddNode(nlohmann::json&& i_node);

  IID _iid;
  nlohmann::json _dump;
  std::vector<Frame> _open; // objects entered and not yet left
};
