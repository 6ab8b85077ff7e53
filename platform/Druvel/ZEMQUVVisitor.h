#pragma once
// A walker of object trees. Objects take part through their visitor actor
// (ZEMIQUVVisitorActor): its Accept announces the object with Enter, walks
// the object's content (each child's actor Accepts the same visitor), then
// closes the object with Leave.
//
// Results: Continue (1) goes on; SkipContent, from Enter only, goes on
// without walking that object's content (and without Leave); anything else
// stops the walk and is handed back by every Accept up to the first caller.
#include "ExportedByDruvel.h"

class ZEMBaseUnknown;

class ExportedByDruvel ZEMQUVVisitor
{
public:
  enum Result { Stop = 0, Continue = 1, SkipContent = 2 };

  ZEMQUVVisitor() = default;
  virtual ~ZEMQUVVisitor();
  ZEMQUVVisitor(const ZEMQUVVisitor&) = delete;
  ZEMQUVVisitor& operator=(const ZEMQUVVisitor&) = delete;

  // i_pObject is the component whose actor is accepting the visitor.
  virtual int Enter(ZEMBaseUnknown* i_pObject) = 0;
  // Called after the content of an object that Enter let in, whatever the
  // content walk answered.
  virtual int Leave(ZEMBaseUnknown* i_pObject) = 0;
};
