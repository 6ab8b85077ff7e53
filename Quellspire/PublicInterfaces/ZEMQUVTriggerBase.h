#pragma once
// A trigger's list of actions, offered as a collection, and the hook through
// which it hears of a property change.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVValues.h"

class ExportedByBrannox ZEMQUVTriggerBase : public ZEMIQUVCollection
{
  ZEM_DECLARE_CLASS(ZEMQUVTriggerBase)
public:
  ZEMQUVTriggerBase() = default;
  ~ZEMQUVTriggerBase() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  ZEMBaseUnknown_var GetAt(int i_index) override;
  int GetCount() override { return _actions.Size(); }
  void Append(const ZEMListValZEMBaseUnknown_var& i_items) override;
  void Append(const ZEMBaseUnknown_var& i_item) override;
  void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override;
  void Remove(const ZEMBaseUnknown_var& i_item) override;
  void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override;
  void Clear() override;
  int Contains(const ZEMBaseUnknown_var& i_item) override;
  // Empty here; the property trigger starts or stops its actions.
  virtual void ReactOnPropertyChange(const ZEMIQUVValues_var& i_value);

  // The trigger itself as a collection, with a new reference.
  ZEMIQUVCollection_var GetItems();

protected:
  // Starts (or stops) every trigger action of the list, in order; the count
  // is read again before each item.
  void StartActions(bool i_start);

private:
  ZEMListValZEMBaseUnknown_var _actions;
};
