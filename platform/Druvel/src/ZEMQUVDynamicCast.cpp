/*
 * Casts objects by object model meta-class. Both functions report a null class and answer null;
 * otherwise they make the same ZEMSysDynamicCast call.
 */
#include "ZEMQUVDynamicCast.h"

#include "ZEMQUVCheck.h"

ZEMBaseUnknown* QUVDynamicCast(const ZEMMetaClass* i_pClass, const ZEMBaseUnknown* i_pObject)
{
  if (!i_pClass) {
    Check_Pointer_Failed__("i_pClass", __FILE__, __LINE__);
    return nullptr;
  }
  return ZEMSysDynamicCast(i_pClass, i_pObject, nullptr);
}

ZEMBaseUnknown* QUVEventDynamicCast(const ZEMMetaClass* i_pClass, const ZEMBaseUnknown* i_pObject)
{
  if (!i_pClass) {
    Check_Pointer_Failed__("i_pClass", __FILE__, __LINE__);
    return nullptr;
  }
  return ZEMSysDynamicCast(i_pClass, i_pObject, nullptr);
}
