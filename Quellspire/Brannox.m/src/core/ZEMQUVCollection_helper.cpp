/*
 * Offers single-item, list and whole-collection operations on top of the collection's own
 * AppendList and RemoveList. Changes are first gathered in a local array and then handed over in
 * one call. Every operation begins with Checked, which reports a null collection and makes the
 * operation do nothing.
 */
#include "ZEMQUVCollection_helper.h"

#include "ZEMQUVArray.h"
#include "ZEMQUVCheck.h"

namespace {
bool Checked(const ZEMIQUVCollection_var& i_spCollection)
{
  if (!i_spCollection.IsNull()) return true;
  Check_Handler_Failed__("i_spCollection", __FILE__, __LINE__);
  return false;
}
} // namespace

void ZEMQUVCollection_helper::Append(const ZEMIQUVCollection_var& i_spCollection, const ZEMBaseUnknown_var& i_item)
{
  if (!Checked(i_spCollection)) return;
  ZEMQUVArray<ZEMBaseUnknown_var> items(1);
  items.Append(i_item);
  i_spCollection->AppendList(items);
}

void ZEMQUVCollection_helper::Append(const ZEMIQUVCollection_var& i_spCollection,
                                     const ZEMListValZEMBaseUnknown_var& i_items)
{
  if (!Checked(i_spCollection)) return;
  ZEMQUVArray<ZEMBaseUnknown_var> items;
  // The list counts from 1, the array and the collection from 0.
  for (int i = 1; i <= i_items.Size(); ++i) items.Append(i_items[i]);
  i_spCollection->AppendList(items);
}

void ZEMQUVCollection_helper::Remove(const ZEMIQUVCollection_var& i_spCollection, const ZEMBaseUnknown_var& i_item)
{
  if (!Checked(i_spCollection)) return;
  ZEMQUVArray<ZEMBaseUnknown_var> items(1);
  items.Append(i_item);
  i_spCollection->RemoveList(items);
}

void ZEMQUVCollection_helper::Clear(const ZEMIQUVCollection_var& i_spCollection)
{
  if (!Checked(i_spCollection)) return;
  ZEMQUVArray<ZEMBaseUnknown_var> items;
  // The items are copied before anything is removed, so the indexes stay steady during the walk.
  for (int i = 0; i < i_spCollection->GetCount(); ++i) items.Append(i_spCollection->GetAt(i));
  i_spCollection->RemoveList(items);
}

// Compares handles, not contents, in a linear search; a null object is reported and never searched
// for.
int ZEMQUVCollection_helper::Contains(const ZEMIQUVCollection_var& i_spCollection, const ZEMBaseUnknown_var& i_spObject)
{
  if (!Checked(i_spCollection)) return 0;
  if (i_spObject.IsNull()) {
    Check_Handler_Failed__("i_spObject", __FILE__, __LINE__);
    return 0;
  }
  for (int i = 0; i < i_spCollection->GetCount(); ++i)
    if (i_spCollection->GetAt(i) == i_spObject) return 1;
  return 0;
}
