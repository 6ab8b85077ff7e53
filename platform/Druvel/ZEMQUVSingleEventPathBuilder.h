#pragma once
// The path of an event on one source: the handlers registered for it in the
// class support (handlers shared by every instance of a class), then those of
// the instance support, each in registration order. Either support may be
// null. The builder does not own the supports.
#include "ExportedByDruvel.h"
#include "ZEMQUVEventPathBuilder.h"

class ZEMQUVEventHandlersSupport;

class ExportedByDruvel ZEMQUVSingleEventPathBuilder : public ZEMQUVEventPathBuilder
{
public:
  explicit ZEMQUVSingleEventPathBuilder(ZEMQUVEventHandlersSupport* i_pSupport,
                                        ZEMQUVEventHandlersSupport* i_pClassSupport = nullptr);
  ~ZEMQUVSingleEventPathBuilder() override;

protected:
  void BuildPath(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandlersList& io_path) override;

private:
  ZEMQUVEventHandlersSupport* _pSupport;
  ZEMQUVEventHandlersSupport* _pClassSupport;
};
