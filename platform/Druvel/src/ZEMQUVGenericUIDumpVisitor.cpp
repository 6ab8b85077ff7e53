/*
 * Builds the JSON tree from paired Enter and Leave calls. Enter pushes a frame for an object it
 * lets in; Leave pops it and passes the finished node to AddNode. SkipContent brings no Leave, so
 * Enter must not push a frame when it answers that.
 */
#include "ZEMQUVGenericUIDumpVisitor.h"

#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVUIDumpForWatcher.h"
#include "ZEMQUVCheck.h"

ZEMQUVGenericUIDumpVisitor::ZEMQUVGenericUIDumpVisitor(const IID& i_dumperIID)
    : _iid(i_dumperIID), _dump(nlohmann::json::array())
{
}

ZEMQUVGenericUIDumpVisitor::~ZEMQUVGenericUIDumpVisitor() = default;

// With A holding B holding C, where B has no dumper, C's node passes over B's frame and lands in
// A's children.
void ZEMQUVGenericUIDumpVisitor::AddNode(nlohmann::json&& i_node)
{
  // Into the nearest open object that has a node, else at the top level.
  for (auto it = _open.rbegin(); it != _open.rend(); ++it) {
    if (it->hasNode) {
      // Indexing creates the member as null and push_back turns null into an array, so "children"
      // appears only with the first child.
      it->node["children"].push_back(std::move(i_node));
      return;
    }
  }
  _dump.push_back(std::move(i_node));
}

int ZEMQUVGenericUIDumpVisitor::Enter(ZEMBaseUnknown* i_pObject)
{
  if (!i_pObject) {
    Check_Pointer_Failed__("i_pObject", __FILE__, __LINE__);
    return SkipContent;
  }
  ZEMBaseUnknown_var spComponent = ZEMBaseUnknown_var::Adopt(i_pObject->QueryComponent(_iid));
  if (!spComponent) {
    // No dumper: the object is transparent.
    _open.push_back({false, nlohmann::json()});
    return Continue;
  }
  auto* pDumper = dynamic_cast<ZEMIQUVUIDumpForWatcher*>(spComponent.get());
  if (!pDumper) {
    Check_Pointer_Failed__("pDumper", __FILE__, __LINE__,
                           "The dumper interface is not served by a ZEMIQUVUIDumpForWatcher.");
    return SkipContent;
  }
  if (!pDumper->CanDump()) return SkipContent;
  nlohmann::json node = pDumper->Dump();
  if (!node.is_object()) return SkipContent;
  if (!pDumper->CanDumpContent() || pDumper->HasSpecialContent()) {
    // No Leave will follow, so the node is placed now.
    AddNode(std::move(node));
    return SkipContent;
  }
  _open.push_back({true, std::move(node)});
  return Continue;
}

int ZEMQUVGenericUIDumpVisitor::Leave(ZEMBaseUnknown*)
{
  if (_open.empty()) {
    Check_TRUE_Failed__("!_open.empty()", __FILE__, __LINE__, "Leave without Enter.");
    return Continue;
  }
  Frame frame = std::move(_open.back());
  // Popped before AddNode, which would otherwise find this frame first and put the node inside its
  // own emptied one.
  _open.pop_back();
  if (frame.hasNode) AddNode(std::move(frame.node));
  return Continue;
}
