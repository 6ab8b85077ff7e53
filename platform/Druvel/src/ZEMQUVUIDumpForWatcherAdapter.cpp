/*
 * Default dump support for a component: it agrees to every dump request, reports no special
 * content and describes the component by its class name alone.
 */
#include "ZEMQUVUIDumpForWatcherAdapter.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVUIDumpForWatcherAdapter, ZEMMetaClass::Implementation,
                    ZEMIQUVUIDumpForWatcher::MetaObject(), "ZEMNull", "Druvel")

ZEMQUVUIDumpForWatcherAdapter::ZEMQUVUIDumpForWatcherAdapter() = default;
ZEMQUVUIDumpForWatcherAdapter::~ZEMQUVUIDumpForWatcherAdapter() = default;

unsigned char ZEMQUVUIDumpForWatcherAdapter::CanDump() { return 1; }

nlohmann::json ZEMQUVUIDumpForWatcherAdapter::Dump()
{
  // GetImpl() makes an extension report the class of the component it serves, not its own.
  return nlohmann::json{{"type", GetImpl()->IsA()}};
}

unsigned char ZEMQUVUIDumpForWatcherAdapter::CanDumpContent() { return 1; }

unsigned char ZEMQUVUIDumpForWatcherAdapter::HasSpecialContent() { return 0; }
