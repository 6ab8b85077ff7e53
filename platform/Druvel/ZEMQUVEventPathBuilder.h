#pragma once
// Sends event arguments along a path of handlers. Derived classes say which
// handlers make up the path of an event; Dispatch runs them in path order,
// with the sender set on the arguments while they run.
//
// The path is a snapshot taken before the first handler runs, holding a
// reference on each handler: handlers may add or remove handlers (or drop
// their own last reference) meanwhile. Handlers added during a dispatch are
// not called by it; handlers removed during it are still called by it.
#include "ExportedByDruvel.h"
#include "ZEMQUVEventHandlersList.h"

class ZEMBaseUnknown;
class ZEMQUVEventArgs;
class ZEMQUVEvent;

class ExportedByDruvel ZEMQUVEventPathBuilder
{
public:
  ZEMQUVEventPathBuilder() = default;
  virtual ~ZEMQUVEventPathBuilder();
  ZEMQUVEventPathBuilder(const ZEMQUVEventPathBuilder&) = delete;
  ZEMQUVEventPathBuilder& operator=(const ZEMQUVEventPathBuilder&) = delete;

  // Runs the path of i_pArgs' event. Answers 1 once the path ran, also when
  // it was empty (arguments without event reach nobody); null arguments are
  // reported and answer 0.
  int Dispatch(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs);

protected:
  // Appends to io_path the handlers that i_pEvent reaches, in call order.
  virtual void BuildPath(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandlersList& io_path) = 0;
};
