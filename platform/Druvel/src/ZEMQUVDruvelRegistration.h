#pragma once
// The registration functions of this library, in the order of its
// registration table. Each performs one registration with the object model's
// implementation dictionary and answers the library's module record.
#include "ZEMFillDictionary.h"

// The module record of this library, built at load from its table's bounds.
ZEMOMModule* ZEMQUVDruvelModule();

#define ZEMQUV_DRUVEL_REGISTRATION(Name) ZEMOMModule* ZEMQUVDruvelRegister##Name()

ZEMQUV_DRUVEL_REGISTRATION(ZEMIQUVVisitorActor);
ZEMQUV_DRUVEL_REGISTRATION(ZEMIQUVUIDumpForWatcher);
