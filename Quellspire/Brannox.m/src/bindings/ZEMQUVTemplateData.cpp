// What a template instance keeps.
#include "ZEMQUVTemplateData.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVObjectConnector.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTemplateData, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVTemplateData::ZEMQUVTemplateData(int i_withConnector)
{
  if (i_withConnector) _pConnector = new ZEMQUVObjectConnector(0, 0);
}

// Gives back each reference taken by the constructor, RegisterName and SetViewObject. The weak
// references are released entry by entry before RemoveAll, while the table can still reach them.
ZEMQUVTemplateData::~ZEMQUVTemplateData()
{
  if (_pConnector) _pConnector->Release();
  auto* it = _names.CreateIterator();
  for (; !it->IsDone(); it->Next()) {
    auto* entry = it->CurrentItem();
    if (!entry) {
      Check_Pointer_Failed__("pEntry", __FILE__, __LINE__);
      // Ends only the walk: the iterator is still deleted and the table still emptied below.
      break;
    }
    if (ZEMSysWeakRef* ref = entry->GetValue()) ref->Release();
  }
  delete it;
  _names.RemoveAll();
  if (_pViewObjectWR) _pViewObjectWR->Release();
}

ZEMBaseUnknown* ZEMQUVTemplateData::GetViewObject() const
{
  return _pViewObjectWR ? _pViewObjectWR->GetObject() : nullptr;
}

ZEMBaseUnknown* ZEMQUVTemplateData::FindName(const ZEMUnicodeString& i_name) const
{
  ZEMSysWeakRef* const* ref = _names.Locate(i_name);
  return (ref && *ref) ? (*ref)->GetObject() : nullptr;
}

// Can succeed only once per instance: a second call is reported and the first view object stays.
// The reference added here is released by the destructor.
void ZEMQUVTemplateData::SetViewObject(ZEMBaseUnknown* i_pViewObject)
{
  if (_pViewObjectWR) {
    Check_TRUE_Failed__("!_pViewObjectWR", __FILE__, __LINE__);
    return;
  }
  if (!i_pViewObject) {
    Check_Pointer_Failed__("i_pViewObject", __FILE__, __LINE__);
    return;
  }
  _pViewObjectWR = i_pViewObject->GetComponentWeakRef();
  if (_pViewObjectWR) _pViewObjectWR->AddRef();
}

HRESULT ZEMQUVTemplateData::RegisterName(const ZEMUnicodeString& i_name, ZEMBaseUnknown* i_pObject)
{
  if (!i_pObject) {
    Check_Pointer_Failed__("i_pObject", __FILE__, __LINE__, "The object trying to be registered with a quv:name is NULL");
    return E_FAIL;
  }
  // A name already taken is refused without a report, and its first object stays registered.
  if (_names.Contains(i_name)) return E_FAIL;
  ZEMSysWeakRef* ref = i_pObject->GetComponentWeakRef();
  if (!ref) return E_FAIL;
  // The table's reference is taken before the entry is stored and given back if Set answers a
  // negative number, so a failed call leaves no extra reference.
  ref->AddRef();
  if (_names.Set(i_name, ref) < 0) {
    ref->Release();
    return E_FAIL;
  }
  return S_OK;
}
