/*
 * Defines the IID and the meta-object of the dumper interface. The registration function enters
 * the pair in the implementation dictionary when the library's table is run.
 */
#include "ZEMIQUVUIDumpForWatcher.h"

#include "ZEMQUVDruvelRegistration.h"

const IID IID_ZEMIQUVUIDumpForWatcher = {0xC2E8F5A4, 0x61B7, 0x4A93, {0x8D, 0x1E, 0x57, 0xF0, 0x3B, 0x92, 0x6C, 0xA8}};

ZEM_IMPLEMENT_INTERFACE(ZEMIQUVUIDumpForWatcher, IID_ZEMIQUVUIDumpForWatcher, ZEMBaseUnknown::MetaObject(), "Druvel")

ZEMQUV_DRUVEL_REGISTRATION(ZEMIQUVUIDumpForWatcher)
{
  ZEMFillDictionary::Register(IID_ZEMIQUVUIDumpForWatcher, ZEMIQUVUIDumpForWatcher::MetaObject());
  return ZEMQUVDruvelModule();
}
