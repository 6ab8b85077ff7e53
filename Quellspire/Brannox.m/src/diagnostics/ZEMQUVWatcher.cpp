// The watcher's registry of watched objects and their identifiers.
#include "ZEMQUVWatcher.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "ZEMQUVWatcherDispatcher.h"

ZEMQUVWatcher::RegisteredObjects* ZEMQUVWatcher::s_pRegisteredObjects = new ZEMQUVWatcher::RegisteredObjects();
ZEMQUVWatcherDispatcher* ZEMQUVWatcher::s_pDispatcher = new (std::nothrow) ZEMQUVWatcherDispatcher();

ZEMQUVWatcher::ZEMQUVWatcher() = default;
ZEMQUVWatcher::~ZEMQUVWatcher() = default;

std::string ZEMQUVWatcher::ComputeIdentifier(ZEMBaseUnknown* i_pObject)
{
  if (!i_pObject) return std::string();
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  std::string id = impl->IsAKindOf("ZEMDialog") ? "dlg_" : "";
  id += std::to_string(reinterpret_cast<std::uintptr_t>(impl));
  return id;
}

std::string ZEMQUVWatcher::RegisterObject(ZEMBaseUnknown* i_pObject)
{
  if (!i_pObject || !s_pRegisteredObjects) return std::string();
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  // Set in place: a fresh weak reference under the same address.
  (*s_pRegisteredObjects)[impl].Set(impl);
  return ComputeIdentifier(i_pObject);
}

long ZEMQUVWatcher::UnregisterObject(ZEMBaseUnknown* i_pObject)
{
  if (!s_pRegisteredObjects || !i_pObject) return E_FAIL;
  return s_pRegisteredObjects->erase(i_pObject->GetImpl()) == 1 ? 0 : E_FAIL;
}

unsigned char ZEMQUVWatcher::IsRegistered(ZEMBaseUnknown* i_pObject)
{
  if (!i_pObject || !s_pRegisteredObjects) return 0;
  return s_pRegisteredObjects->count(i_pObject->GetImpl()) ? 1 : 0;
}

bool ZEMQUVWatcher::_IsRegisteredAlive(ZEMBaseUnknown* i_pObject)
{
  if (!i_pObject || !s_pRegisteredObjects) return false;
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  auto it = s_pRegisteredObjects->find(impl);
  return it != s_pRegisteredObjects->end() && it->second.Get() == impl;
}

ZEMBaseUnknown* ZEMQUVWatcher::GetRegisteredObject(const std::string& i_identifier)
{
  if (!s_pRegisteredObjects) return nullptr;
  const char* text = i_identifier.c_str();
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(text, &end, 10);
  if (end == text || errno == ERANGE) return nullptr;
  const auto* address = reinterpret_cast<const ZEMBaseUnknown*>(static_cast<std::uintptr_t>(number));
  auto it = s_pRegisteredObjects->find(address);
  if (it == s_pRegisteredObjects->end()) return nullptr;
  return it->second.Get();
}

ZEMQUVWatcherDispatcher* ZEMQUVWatcher::GetDispatcher() { return s_pDispatcher; }

void ZEMQUVWatcher::CleanQUVWatcherOnExit()
{
  if (s_pDispatcher) s_pDispatcher->Release();
  s_pDispatcher = nullptr;
  delete s_pRegisteredObjects;
  s_pRegisteredObjects = nullptr;
}
