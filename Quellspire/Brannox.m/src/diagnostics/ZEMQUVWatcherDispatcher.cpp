// The watcher's event source and its two events.
#include "ZEMQUVWatcherDispatcher.h"

#include <atomic>
#include <mutex>

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVWatcherEventArgs.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVWatcherDispatcher, ZEMMetaClass::Implementation, ZEMQUVSimpleEventListener::MetaObject(),
                    "ZEMNull", "Quellspire")

namespace {
// An event made at the first request that finds the factory; a request
// without factory is reported and answers null, and the next one tries again.
ZEMQUVEvent* WatcherEvent(std::atomic<ZEMQUVEvent*>& io_event, const char* i_name)
{
  if (ZEMQUVEvent* known = io_event.load(std::memory_order_acquire)) return known;
  static std::mutex s_mutex;
  std::lock_guard<std::mutex> lock(s_mutex);
  if (ZEMQUVEvent* known = io_event.load(std::memory_order_relaxed)) return known;
  ZEMQUVEventFactory* pEventFactory = ZEMQUVSimpleEventListener::GetEventFactory();
  if (!pEventFactory) {
    Check_Pointer_Failed__("pEventFactory", "ZEMQUVWatcher", __LINE__);
    return nullptr;
  }
  ZEMQUVEvent* made = pEventFactory->NewEvent(i_name, 2, ZEMQUVWatcherEventArgs::MetaObject(),
                                              ZEMQUVSimpleEventListener::MetaObject());
  io_event.store(made, std::memory_order_release);
  return made;
}
} // namespace

ZEMQUVWatcherDispatcher::ZEMQUVWatcherDispatcher() = default;
ZEMQUVWatcherDispatcher::~ZEMQUVWatcherDispatcher() = default;

ZEMQUVEvent* ZEMQUVWatcherDispatcher::Flushed()
{
  static std::atomic<ZEMQUVEvent*> s_pEvent{nullptr};
  return WatcherEvent(s_pEvent, "Flushed");
}

ZEMQUVEvent* ZEMQUVWatcherDispatcher::TransactionAdded()
{
  static std::atomic<ZEMQUVEvent*> s_pEvent{nullptr};
  return WatcherEvent(s_pEvent, "TransactionAdded");
}
