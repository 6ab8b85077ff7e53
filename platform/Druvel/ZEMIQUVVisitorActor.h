#pragma once
// The interface through which a visitor (ZEMQUVVisitor) walks an object and
// its content.
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown_var.h"

class ZEMQUVVisitor;

ExportedByDruvel extern const IID IID_ZEMIQUVVisitorActor;

class ExportedByDruvel ZEMIQUVVisitorActor : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVVisitorActor, ExportedByDruvel)
public:
  // Lets the visitor visit the object and its content. Answers
  // ZEMQUVVisitor::Continue (1) to go on, another value to stop the walk.
  virtual int Accept(ZEMQUVVisitor& i_visitor) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVVisitorActor> ZEMIQUVVisitorActor_var;
