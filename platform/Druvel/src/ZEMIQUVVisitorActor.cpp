/*
 * Defines the IID and the meta-object of the visitor actor interface, and the registration
 * function that enters the pair in the dictionary.
 */
#include "ZEMIQUVVisitorActor.h"

#include "ZEMQUVDruvelRegistration.h"

const IID IID_ZEMIQUVVisitorActor = {0x5B0C3A71, 0x9E42, 0x4D1F, {0xA8, 0x36, 0x2C, 0x71, 0xE4, 0x09, 0xB5, 0x5D}};

ZEM_IMPLEMENT_INTERFACE(ZEMIQUVVisitorActor, IID_ZEMIQUVVisitorActor, ZEMBaseUnknown::MetaObject(), "Druvel")

ZEMQUV_DRUVEL_REGISTRATION(ZEMIQUVVisitorActor)
{
  ZEMFillDictionary::Register(IID_ZEMIQUVVisitorActor, ZEMIQUVVisitorActor::MetaObject());
  return ZEMQUVDruvelModule();
}
