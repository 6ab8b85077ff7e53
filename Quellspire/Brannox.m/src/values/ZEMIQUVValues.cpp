/*
 * Gives the value interface its id and its place under ZEMBaseUnknown, and registers the two
 * together in the dictionary.
 */
#include "ZEMIQUVValues.h"

#include "core/ZEMQUVRegistration.h"

const IID IID_ZEMIQUVValues = {0xE0DEDCDE, 0x03BD, 0x44D5, {0x97, 0x6F, 0x03, 0x67, 0xED, 0x9D, 0xFB, 0x66}};

ZEM_IMPLEMENT_INTERFACE(ZEMIQUVValues, IID_ZEMIQUVValues, ZEMBaseUnknown::MetaObject(), "Quellspire")

ZEMQUV_REGISTRATION(ZEMIQUVValues)
{
  ZEMFillDictionary::Register(IID_ZEMIQUVValues, ZEMIQUVValues::MetaObject());
  return ZEMQUVBrannoxModule();
}
