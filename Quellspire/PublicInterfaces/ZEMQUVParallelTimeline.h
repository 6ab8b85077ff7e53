#pragma once
// A timeline that runs child timelines side by side. Each child's begin time
// counts from this timeline's own begin; unless it was set explicitly, the
// duration is the latest end among the children. The children are offered
// through ZEMIQUVCollection (a TIE object forwards to the operations below).
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMIQUVCollection.h"
#include "ZEMQUVTimeline.h"

#include <cstdint>

class ExportedByBrannox ZEMQUVParallelTimeline : public ZEMQUVTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVParallelTimeline)
public:
  ZEMQUVParallelTimeline() = default;
  // Releases every child.
  ~ZEMQUVParallelTimeline() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Lets each child compute its current value.
  void UpdateCurrentValue() override;

  // The collection of the children; indexes count from 0.
  virtual ZEMBaseUnknown_var GetAt(int i_index);
  virtual int GetCount();
  virtual void Append(const ZEMListValZEMBaseUnknown_var& i_items);
  // Appends a timeline (anything else is ignored) and becomes its parent.
  virtual void Append(const ZEMBaseUnknown_var& i_item);
  virtual void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items);
  virtual void Remove(const ZEMBaseUnknown_var& i_item);
  virtual void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items);
  virtual void Clear();
  virtual int Contains(const ZEMBaseUnknown_var& i_item);

  // This timeline as a collection.
  ZEMIQUVCollection_var GetItems();

protected:
  void SetElapsedTimeInSec(float i_seconds) override;
  void _UpdateDuration() override;

  // The child's timeline, or null for a null child.
  static ZEMQUVTimeline* TimelineOf(const ZEMBaseUnknown_var& i_child);

private:
  // Whether this timeline is i_pItem or lies in i_pItem's subtree: such an
  // item would make the children a cycle.
  bool IsInSubtreeOf(ZEMQUVTimeline* i_pItem);

  ZEMListValZEMBaseUnknown_var _children;
  // The positions of the children walks under way (innermost first): a
  // removal moves them, so that no child after the removed one is skipped.
  struct ChildWalk
  {
    int index;
    ChildWalk* outer;
  };
  ChildWalk* _childWalks = nullptr;
  // The duration epoch (see ZEMQUVTimeline::DurationEpoch) at which the
  // computed duration was last known to be the latest end of the children.
  std::uint64_t _durationEpoch = 0;
  bool _durationKnown = false;
  // Counts the updates begun: an update that another one (re-entered from
  // an announcement, a restart) overtook stops, not to undo the newer one.
  std::uint32_t _updates = 0;
};

// The TIE object through which a parallel timeline answers ZEMIQUVCollection.
class ExportedByBrannox TIEZEMIQUVCollectionZEMQUVParallelTimeline : public ZEMIQUVCollection
{
  ZEM_DECLARE_CLASS(TIEZEMIQUVCollectionZEMQUVParallelTimeline)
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
  ZEMQUVParallelTimeline* Impl() const { return static_cast<ZEMQUVParallelTimeline*>(GetImpl()); }
};
