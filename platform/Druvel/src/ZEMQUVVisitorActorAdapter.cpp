/*
 * Runs a visitor over one actor: Enter, then AcceptContent, then Leave. The default content is
 * empty and answers Continue.
 */
#include "ZEMQUVVisitorActorAdapter.h"

#include "ZEMQUVVisitor.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVVisitorActorAdapter, ZEMMetaClass::Implementation, ZEMIQUVVisitorActor::MetaObject(),
                    "ZEMNull", "Druvel")

ZEMQUVVisitorActorAdapter::ZEMQUVVisitorActorAdapter() = default;
ZEMQUVVisitorActorAdapter::~ZEMQUVVisitorActorAdapter() = default;

int ZEMQUVVisitorActorAdapter::Accept(ZEMQUVVisitor& i_visitor)
{
  const int entered = i_visitor.Enter(this);
  // Skipping ends here: the content and Leave are not run, and the caller sees Continue, so its
  // own walk goes on.
  if (entered == ZEMQUVVisitor::SkipContent) return ZEMQUVVisitor::Continue;
  if (entered != ZEMQUVVisitor::Continue) return entered;
  const int content = AcceptContent(i_visitor);
  const int left = i_visitor.Leave(this);
  // Leave has run even if the content stopped the walk, but the content's result takes precedence.
  return content != ZEMQUVVisitor::Continue ? content : left;
}

int ZEMQUVVisitorActorAdapter::AcceptContent(ZEMQUVVisitor&) { return ZEMQUVVisitor::Continue; }
