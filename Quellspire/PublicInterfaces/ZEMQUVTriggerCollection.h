#pragma once
// The triggers of one introspectable object, kept by its adapter. It accepts
// only triggers, refuses to remove event triggers, and offers itself as a
// collection through a TIE object.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVValues.h"

class ExportedByBrannox ZEMQUVTriggerCollection : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVTriggerCollection)
public:
  ZEMQUVTriggerCollection() = default;
  ~ZEMQUVTriggerCollection() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  virtual ZEMBaseUnknown_var GetAt(int i_index);
  virtual int GetCount() { return _triggers.Size(); }
  virtual void Append(const ZEMListValZEMBaseUnknown_var& i_items);
  // Appends only an object whose implementation is a trigger.
  virtual void Append(const ZEMBaseUnknown_var& i_item);
  virtual void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items);
  // Refuses event triggers (reported).
  virtual void Remove(const ZEMBaseUnknown_var& i_item);
  virtual void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items);
  virtual void Clear();
  virtual int Contains(const ZEMBaseUnknown_var& i_item);

  ZEMIQUVCollection_var GetItems();
  // Hands the value to the property triggers watching that name.
  void ReactOnPropertyChange(const ZEMUnicodeString& i_name, const ZEMIQUVValues_var& i_value);
  // Lets the event triggers of that routed event start their actions.
  void ReactOnSendEvent(const ZEMUnicodeString& i_eventName);

private:
  ZEMListValZEMBaseUnknown_var _triggers;
};

// The TIE object through which a trigger collection answers ZEMIQUVCollection.
class ExportedByBrannox TIEZEMIQUVCollectionZEMQUVTriggerCollection : public ZEMIQUVCollection
{
  ZEM_DECLARE_CLASS(TIEZEMIQUVCollectionZEMQUVTriggerCollection)
public:
  ZEMBaseUnknown_var GetAt(int i_index) override { return Impl()->GetAt(i_index); }
  int GetCount() override { return Impl()->GetCount(); }
  void Append(const ZEMListValZEMBaseUnknown_var& i_items) override { Impl()->Append(i_items); }
  void Append(const ZEMBaseUnknown_var& i_item) override { Impl()->Append(i_item); }
  void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override { Impl()->AppendList(i_items); }
  void Remove(const ZEMBaseUnknown_var& i_item) override { Impl()->Remove(i_item); }
  void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override { Impl()->RemoveList(i_items); }
  void Clear() override { Impl()->Clear(); }
  int Contains(const ZEMBaseUnknown_var& i_item) override { return Impl()->Contains(i_item); }

private:
  ZEMQUVTriggerCollection* Impl() const { return static_cast<ZEMQUVTriggerCollection*>(GetImpl()); }
};
