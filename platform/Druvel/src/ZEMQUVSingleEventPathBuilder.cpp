/*
 * Collects the handlers of one event into a path, taking them from up to two supports. Those of
 * _pClassSupport come before those of _pSupport, and a null support adds nothing.
 */
#include "ZEMQUVSingleEventPathBuilder.h"

#include "ZEMQUVEventHandlersSupport.h"

ZEMQUVSingleEventPathBuilder::ZEMQUVSingleEventPathBuilder(ZEMQUVEventHandlersSupport* i_pSupport,
                                                           ZEMQUVEventHandlersSupport* i_pClassSupport)
    : _pSupport(i_pSupport), _pClassSupport(i_pClassSupport)
{
}

ZEMQUVSingleEventPathBuilder::~ZEMQUVSingleEventPathBuilder() = default;

namespace {
void AppendHandlers(const ZEMQUVEventHandlersSupport* i_pSupport, ZEMQUVEvent* i_pEvent,
                    ZEMQUVEventHandlersList& io_path)
{
  if (!i_pSupport) return;
  // The local list must outlive the loop, since pEntry points to an entry obtained from it.
  ZEMQUVEventHandlersList list = i_pSupport->GetHandlersList(i_pEvent);
  for (int i = 0; i < list.GetSize(); ++i) {
    const ZEMQUVEventHandlersList::Entry* pEntry = list.Get(i);
    io_path.Append(pEntry->GetEvent(), pEntry->GetHandler(), pEntry->GetFlags());
  }
}
} // namespace

// Only appends: entries already in io_path stay in front of the new ones.
void ZEMQUVSingleEventPathBuilder::BuildPath(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandlersList& io_path)
{
  AppendHandlers(_pClassSupport, i_pEvent, io_path);
  // One support given in both places is walked once.
  if (_pSupport != _pClassSupport) AppendHandlers(_pSupport, i_pEvent, io_path);
}
