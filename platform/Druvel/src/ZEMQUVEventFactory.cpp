/*
 * Makes events and owns them until the factory is destroyed, so callers must neither delete an
 * event nor use it afterwards. The mutex lets several threads make and count events.
 */
#include "ZEMQUVEventFactory.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVEvent.h"

ZEMQUVEventFactory::ZEMQUVEventFactory() = default;

ZEMQUVEventFactory::~ZEMQUVEventFactory()
{
  for (ZEMQUVEvent* pEvent : _events) delete pEvent;
}

ZEMQUVEvent* ZEMQUVEventFactory::NewEvent(const char* i_name, int i_propagation,
                                          const ZEMMetaClass* i_pArgumentType, const ZEMMetaClass* i_pOwnerType)
{
  if (!i_name || !*i_name) {
    Check_TRUE_Failed__("i_name && *i_name", __FILE__, __LINE__, "An event needs a name.");
    return nullptr;
  }
  auto* pEvent = new ZEMQUVEvent(i_name, i_propagation, i_pArgumentType, i_pOwnerType);
  // Taken after construction, so only the list change is locked.
  std::lock_guard<std::mutex> lock(_mutex);
  _events.push_back(pEvent);
  return pEvent;
}

int ZEMQUVEventFactory::GetEventCount() const
{
  std::lock_guard<std::mutex> lock(_mutex);
  return static_cast<int>(_events.size());
}
