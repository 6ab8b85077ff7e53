#pragma once
// Edits any ZEMIQUVCollection item by item or by list. Every change goes
// through the collection's AppendList or RemoveList with a temporary array;
// the collection's own single-item operations are never used.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMIQUVCollection.h"

class ExportedByBrannox ZEMQUVCollection_helper
{
public:
  static void Append(const ZEMIQUVCollection_var& i_spCollection, const ZEMBaseUnknown_var& i_item);
  static void Append(const ZEMIQUVCollection_var& i_spCollection, const ZEMListValZEMBaseUnknown_var& i_items);
  static void Remove(const ZEMIQUVCollection_var& i_spCollection, const ZEMBaseUnknown_var& i_item);
  // Removes every item with one RemoveList.
  static void Clear(const ZEMIQUVCollection_var& i_spCollection);
  // 1 when an item is the same component as i_spObject (only GetCount and GetAt are asked).
  static int Contains(const ZEMIQUVCollection_var& i_spCollection, const ZEMBaseUnknown_var& i_spObject);
};
