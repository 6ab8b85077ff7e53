/*
 * Abstract access by index to a list of components, which callers hold through
 * ZEMIQUVCollection_var and change one item or many at a time.
 */
#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMCollections.h"

template <class T>
class ZEMQUVConstArray;

ExportedByBrannox extern const IID IID_ZEMIQUVCollection;

class ExportedByBrannox ZEMIQUVCollection : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVCollection, ExportedByBrannox)
public:
  // An ordered collection of components; indexes count from 0.
  virtual ZEMBaseUnknown_var GetAt(int i_index) = 0;
  virtual int GetCount() = 0;
  // The argument's static type picks the overload: a ZEMListValZEMBaseUnknown_var comes here,
  // while the same list in a box is a ZEMBaseUnknown_var and goes to the single-item one below.
  virtual void Append(const ZEMListValZEMBaseUnknown_var& i_items) = 0;
  virtual void Append(const ZEMBaseUnknown_var& i_item) = 0;
  virtual void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) = 0;
  virtual void Remove(const ZEMBaseUnknown_var& i_item) = 0;
  virtual void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) = 0;
  virtual void Clear() = 0;
  // 1 when the item is in the collection, else 0.
  virtual int Contains(const ZEMBaseUnknown_var& i_item) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVCollection> ZEMIQUVCollection_var;
