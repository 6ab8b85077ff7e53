/*
 * Implements a bag of named values with copy-on-write. Each bag points to a counted body, and
 * copying a bag only attaches to the same body. The body maps names to raw object pointers and
 * owns one reference for each stored value. Readers go straight to the body, whereas SetProperty
 * and RemoveProperty must first call CloneDataIfShared so that other bags on the same body do not
 * see the change. A bag whose body could not be allocated stays usable: calls report it and return
 * an empty result.
 */
#include "ZEMQUVProperties.h"

#include <new>

#include "ZEMIQUVValues.h"
#include "ZEMQUVCheck.h"
#include "values/ZEMQUVProperties_data.h"

// ---------------------------------------------------------------------------
// The body

ZEMQUVProperties_data::~ZEMQUVProperties_data()
{
  // The dictionary is created by the first SetProperty, so a body that never held a value has
  // none.
  if (!_pDico) return;
  ZEMHashCodeIter it(*_pDico);
  // The dictionary holds plain void pointers and knows nothing of reference counts, so the
  // references are given back here, before it is deleted.
  while (void* pValue = it.Next())
    static_cast<ZEMBaseUnknown*>(pValue)->Release();
  delete _pDico;
}

// Replaces any earlier value of the name, which keeps names unique. The caller must hold its own
// reference to i_pValue during the call: when the same object is set again, the stored reference
// is released before the new one is taken. Returns 0 if the dictionary cannot be created or the
// insert fails.
int ZEMQUVProperties_data::SetProperty(const ZEMUnicodeString& i_name, ZEMBaseUnknown* i_pValue)
{
  if (!_pDico) {
    _pDico = new (std::nothrow) ZEMHashDico(kDicoSize);
    if (!_pDico) {
      CheckFailure__("ZEMHashDico::Insert failed", __FILE__, __LINE__);
      return 0;
    }
  }
  if (void* pOld = _pDico->Remove(i_name)) static_cast<ZEMBaseUnknown*>(pOld)->Release();
  if (!_pDico->Insert(i_name, i_pValue)) {
    CheckFailure__("ZEMHashDico::Insert failed", __FILE__, __LINE__);
    return 0;
  }
  // The reference is taken only once the pointer is stored, so a failed insert leaves the value's
  // count alone.
  i_pValue->AddRef();
  return 1;
}

// The pointer is borrowed: no reference is added here, and the bag's GetProperty wraps it in a
// ZEMBaseUnknown_var before handing it out.
ZEMBaseUnknown* ZEMQUVProperties_data::GetProperty(const ZEMUnicodeString& i_name) const
{
  return _pDico ? static_cast<ZEMBaseUnknown*>(_pDico->Locate(i_name)) : nullptr;
}

int ZEMQUVProperties_data::RemoveProperty(const ZEMUnicodeString& i_name)
{
  void* pValue = _pDico ? _pDico->Remove(i_name) : nullptr;
  if (!pValue) return 0;
  static_cast<ZEMBaseUnknown*>(pValue)->Release();
  return 1;
}

// Names are appended, so whatever o_names already contains stays in front.
void ZEMQUVProperties_data::GetPropertiesList(ZEMQUVArray<ZEMUnicodeString>& o_names) const
{
  if (!_pDico) return;
  ZEMHashCodeIter it(*_pDico);
  while (it.Next())
    o_names.Append(it.ItemName());
}

ZEMQUVImplicitSharedData* ZEMQUVProperties_data::Clone() const
{
  ZEMQUVProperties_data* pClone = new (std::nothrow) ZEMQUVProperties_data();
  // Covers two cases: null when the allocation failed, or a finished empty body when there is
  // nothing to copy.
  if (!pClone || !_pDico) return pClone;
  // Values are shared, not copied: each gains one reference for the new body.
  ZEMHashCodeIter it(*_pDico);
  while (void* pValue = it.Next())
    pClone->SetProperty(it.ItemName(), static_cast<ZEMBaseUnknown*>(pValue));
  return pClone;
}

// ---------------------------------------------------------------------------
// The bag

namespace {
const char* const kEmptyName = "i_name.GetLengthInChar() >= 1";

// Reports a missing body and tells the caller to stop. A body can be missing because it is
// allocated with the non-throwing new.
bool CheckData(const ZEMQUVProperties_data* i_pData)
{
  if (i_pData) return true;
  Check_Pointer_Failed__("_pData", __FILE__, __LINE__);
  return false;
}
} // namespace

ZEMQUVProperties::ZEMQUVProperties() : _pData(new (std::nothrow) ZEMQUVProperties_data())
{
  CheckData(_pData);
}

ZEMQUVProperties::ZEMQUVProperties(const ZEMQUVProperties& i_other) : _pData(i_other._pData)
{
  if (CheckData(_pData)) _pData->Attach();
}

ZEMQUVProperties& ZEMQUVProperties::operator=(const ZEMQUVProperties& i_other)
{
  // Handles self-assignment and bags that already share a body. Without it, a bag assigned to
  // itself as the sole owner would detach its last reference and then attach to a body that is
  // gone.
  if (_pData == i_other._pData) return *this;
  if (_pData) _pData->Detach();
  _pData = i_other._pData;
  if (CheckData(_pData)) _pData->Attach();
  return *this;
}

ZEMQUVProperties::~ZEMQUVProperties()
{
  if (_pData) _pData->Detach();
}

// May replace _pData, so a body pointer obtained earlier must not be used after it. Callers test
// _pData again because a missing body is only reported here.
void ZEMQUVProperties::CloneDataIfShared()
{
  if (!CheckData(_pData)) return;
  _pData = static_cast<ZEMQUVProperties_data*>(_pData->CloneIfShared());
}

void ZEMQUVProperties::SetProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value)
{
  CloneDataIfShared();
  if (!_pData) return;
  ZEMBaseUnknown* pNewValue = i_value.get();
  // Null is refused, so a null answer from GetProperty means that the name is absent, never that
  // null was stored.
  if (!pNewValue) {
    Check_Pointer_Failed__("pNewValue", __FILE__, __LINE__);
    return;
  }
  if (i_name.GetLengthInChar() < 1) Check_TRUE_Failed__(kEmptyName, __FILE__, __LINE__);
  _pData->SetProperty(i_name, pNewValue);
}

ZEMBaseUnknown_var ZEMQUVProperties::GetProperty(const ZEMUnicodeString& i_name) const
{
  if (!CheckData(_pData)) return ZEMBaseUnknown_var();
  if (i_name.GetLengthInChar() < 1) Check_TRUE_Failed__(kEmptyName, __FILE__, __LINE__);
  return ZEMBaseUnknown_var(_pData->GetProperty(i_name));
}

int ZEMQUVProperties::RemoveProperty(const ZEMUnicodeString& i_name)
{
  // Looking first avoids cloning a shared body just to find that there is nothing to remove.
  if (GetProperty(i_name).IsNull()) return 0;
  CloneDataIfShared();
  if (!_pData) return 0;
  // The name was found a moment ago and a clone carries the same names, so a failure here is
  // reported instead of being treated as an absent name.
  if (!_pData->RemoveProperty(i_name)) {
    Check_TRUE_Failed__("_pData->RemoveProperty(i_name)", __FILE__, __LINE__);
    return 0;
  }
  return 1;
}

void ZEMQUVProperties::GetPropertiesList(ZEMQUVArray<ZEMUnicodeString>& o_names) const
{
  if (CheckData(_pData)) _pData->GetPropertiesList(o_names);
}

// Names are unique within a bag, so equal counts plus every left name being found on the right
// mean the same set. With names a, b against a, c the counts match at 2, but b is missing on the
// right and the answer is 0. Order plays no part, and two empty bags are equal.
int operator==(const ZEMQUVProperties& i_left, const ZEMQUVProperties& i_right)
{
  ZEMQUVArray<ZEMUnicodeString> leftNames, rightNames;
  i_left.GetPropertiesList(leftNames);
  i_right.GetPropertiesList(rightNames);
  if (leftNames.GetLength() != rightNames.GetLength()) return 0;
  for (int i = 0; i < leftNames.GetLength(); ++i) {
    const ZEMUnicodeString& name = leftNames[i];
    ZEMBaseUnknown_var value1 = i_left.GetProperty(name);
    ZEMBaseUnknown_var value2 = i_right.GetProperty(name);
    // The name came from the left bag's own list, so a missing value is reported; on the right it
    // is an ordinary difference.
    if (value1.IsNull()) {
      Check_Pointer_Failed__("value1", __FILE__, __LINE__, name.ConvertToUTF8().c_str());
      return 0;
    }
    if (value2.IsNull()) return 0;
    // Boxes compare by content through Equals, other objects through IsEqual. A boxed bag uses the
    // Value rule, which leads back to this operator, so nested bags are compared in depth.
    ZEMIQUVValues_var values(value1);
    const int equal = values ? values->Equals(value2) : value1.IsEqual(value2);
    if (!equal) return 0;
  }
  return 1;
}

int operator!=(const ZEMQUVProperties& i_left, const ZEMQUVProperties& i_right)
{
  return !(i_left == i_right);
}
