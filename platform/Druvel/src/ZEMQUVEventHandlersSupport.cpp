/*
 * Keeps the handlers of one source, for all its events, in a single vector in registration order.
 * Each registration holds a reference to its handler. The list queries copy matches into a new
 * list, so later additions and removals do not change a list already answered.
 */
#include "ZEMQUVEventHandlersSupport.h"

#include "ZEMQUVCheck.h"

ZEMQUVEventHandlersSupport::ZEMQUVEventHandlersSupport() = default;

ZEMQUVEventHandlersSupport::~ZEMQUVEventHandlersSupport() { RemoveAllHandlers(); }

int ZEMQUVEventHandlersSupport::AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
{
  if (!i_pEvent) {
    Check_Pointer_Failed__("i_pEvent", __FILE__, __LINE__);
    return 0;
  }
  if (!i_pHandler) {
    Check_Pointer_Failed__("i_pHandler", __FILE__, __LINE__);
    return 0;
  }
  // Duplicates are kept: a handler added twice for an event is listed twice and needs two
  // removals.
  _registrations.push_back({i_pEvent, ZEMInterfaceVar<ZEMQUVEventHandler>(i_pHandler), i_flags});
  return 1;
}

int ZEMQUVEventHandlersSupport::RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
{
  if (!i_pEvent) {
    Check_Pointer_Failed__("i_pEvent", __FILE__, __LINE__);
    return 0;
  }
  if (!i_pHandler) {
    Check_Pointer_Failed__("i_pHandler", __FILE__, __LINE__);
    return 0;
  }
  // Searches from the back, so the latest match goes first: with A, B, A registered, removing A
  // leaves A, B.
  for (auto it = _registrations.rbegin(); it != _registrations.rend(); ++it) {
    if (it->pEvent == i_pEvent && it->spHandler.get() == i_pHandler) {
      // The handler may die with its registration and its destructor may
      // come back here: unlink first, release afterwards.
      ZEMInterfaceVar<ZEMQUVEventHandler> spRemoved = std::move(it->spHandler);
      // The base of a reverse iterator lies one element further on, so it is advanced first: for
      // the last of three elements, base() is end() and next(it).base() is index 2.
      _registrations.erase(std::next(it).base());
      return 1;
    }
  }
  return 0;
}

void ZEMQUVEventHandlersSupport::RemoveAllHandlers()
{
  std::vector<Registration> removed;
  removed.swap(_registrations);
  // released here, with the support already empty
}

ZEMQUVEventHandlersList ZEMQUVEventHandlersSupport::GetHandlersList(ZEMQUVEvent* i_pEvent) const
{
  ZEMQUVEventHandlersList list;
  if (!i_pEvent) return list;
  for (const Registration& r : _registrations)
    if (r.pEvent == i_pEvent) list.Append(r.pEvent, r.spHandler.get(), r.flags);
  return list;
}

ZEMQUVEventHandlersList ZEMQUVEventHandlersSupport::GetAllHandlers() const
{
  ZEMQUVEventHandlersList list;
  for (const Registration& r : _registrations) list.Append(r.pEvent, r.spHandler.get(), r.flags);
  return list;
}

int ZEMQUVEventHandlersSupport::GetHandlersCount(ZEMQUVEvent* i_pEvent) const
{
  int n = 0;
  for (const Registration& r : _registrations)
    if (r.pEvent == i_pEvent) ++n;
  return n;
}
