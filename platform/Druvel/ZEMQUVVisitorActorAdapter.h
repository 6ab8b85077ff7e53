#pragma once
// Base implementation of ZEMIQUVVisitorActor, to derive from (as a class's
// own base or as its adapter). Accept: Enter, then AcceptContent when the
// visitor lets the object in, then Leave. An object without content walks
// nothing (the default AcceptContent).
#include "ExportedByDruvel.h"
#include "ZEMIQUVVisitorActor.h"

class ExportedByDruvel ZEMQUVVisitorActorAdapter : public ZEMIQUVVisitorActor
{
  ZEM_DECLARE_CLASS(ZEMQUVVisitorActorAdapter)
public:
  ZEMQUVVisitorActorAdapter();
  ~ZEMQUVVisitorActorAdapter() override;

  int Accept(ZEMQUVVisitor& i_visitor) override;

protected:
  // Walks the object's content: each child's actor Accepts the visitor, in
  // order, while they answer ZEMQUVVisitor::Continue. Answers Continue, or
  // the first other answer. Continue by default.
  virtual int AcceptContent(ZEMQUVVisitor& i_visitor);
};
