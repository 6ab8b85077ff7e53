#pragma once
// What the extended descriptors and the tweakers share: the announcement of
// a changed property through the object's own introspection adapter, and the
// reference they keep on a run-time meta-class.
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"

// Asks the object for its introspection interface and runs the adapter's
// change dispatch for the property (event included). An object that does not
// answer the interface announces nothing; one answered by something else
// than an introspectable adapter is reported under the caller's file.
inline void ZEMQUVAnnounceChange(ZEMBaseUnknown* i_pObject, const ZEMUnicodeString& i_name, const char* i_file,
                                 int i_line)
{
  ZEMIQUVIntrospectable_var intro(i_pObject);
  if (intro.IsNull()) return;
  auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
  if (!adapter) {
    CheckFailure__("Bad Introspectable implementation!", i_file, i_line);
    return;
  }
  adapter->DispatchModifyProperty(i_name, 1);
}

// A meta-class made at run time (a data block's, whose class name is empty)
// lives only as long as its users hold it; builder-made ones belong to the
// registry until unload. The editors keep a run-time one alive while they
// point to it, since they may outlive the adapter that gave it.
inline const ZEMQUVMetaClass* ZEMQUVHoldMetaClass(const ZEMQUVMetaClass* i_pMeta)
{
  if (i_pMeta && i_pMeta->GetClassNameW().IsNull()) const_cast<ZEMQUVMetaClass*>(i_pMeta)->AddRef();
  return i_pMeta;
}
inline void ZEMQUVDropMetaClass(const ZEMQUVMetaClass* i_pMeta)
{
  if (i_pMeta && i_pMeta->GetClassNameW().IsNull()) const_cast<ZEMQUVMetaClass*>(i_pMeta)->Release();
}
