#pragma once
// Casts of components by object-model class: the object when its class is
// the given meta-object or derives from it, else null. No reference is added.
// The typed forms use T's meta-object and then the C++ cast to T.
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown.h"

// A null object answers null; a null meta-object is reported and answers null.
ExportedByDruvel ZEMBaseUnknown* QUVDynamicCast(const ZEMMetaClass* i_pClass, const ZEMBaseUnknown* i_pObject);
// The same test, used by the event machinery on receivers and arguments.
ExportedByDruvel ZEMBaseUnknown* QUVEventDynamicCast(const ZEMMetaClass* i_pClass, const ZEMBaseUnknown* i_pObject);

template <class T>
T* QUVDynamicCast(const ZEMBaseUnknown* i_pObject)
{
  return dynamic_cast<T*>(QUVDynamicCast(T::MetaObject(), i_pObject));
}

template <class T>
T* QUVEventDynamicCast(const ZEMBaseUnknown* i_pObject)
{
  return dynamic_cast<T*>(QUVEventDynamicCast(T::MetaObject(), i_pObject));
}
