// Parallel timelines, their collection TIE object and their introspection glue.
#include "ZEMQUVParallelTimeline.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "ZEMFillDictionary.h"
#include "ZEMQUVCollection_helper.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVClassGlue.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVParallelTimeline, ZEMMetaClass::Implementation, ZEMQUVTimeline::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(TIEZEMIQUVCollectionZEMQUVParallelTimeline, ZEMMetaClass::Extension,
                    ZEMIQUVCollection::MetaObject(), "ZEMQUVParallelTimeline", "Quellspire")

namespace {
// The timeline behind an item, null when it is none.
ZEMQUVTimeline* AsTimeline(const ZEMBaseUnknown_var& i_item)
{
  if (i_item.IsNull()) return nullptr;
  ZEMBaseUnknown* impl = i_item->GetImpl();
  if (!impl || !impl->IsAKindOf(ZEMQUVTimeline::ClassName())) return nullptr;
  return static_cast<ZEMQUVTimeline*>(impl);
}

// Start of the current iteration replayed from 0: t - D x floor(t / D).
float LocalTime(float i_local, float i_duration)
{
  const float f = floorf(i_local / i_duration);
  int i = 0;
  if (f == f) i = f >= 2147483520.0f ? 2147483647 : (f <= -2147483648.0f ? (-2147483647 - 1) : static_cast<int>(f));
  return i_local - i_duration * static_cast<float>(i);
}
} // namespace

ZEMQUVParallelTimeline::~ZEMQUVParallelTimeline()
{
  // The children outlive their parent only through other references; their
  // weak reference to this timeline is already dead.
  _children.RemoveAll();
}

ZEMQUVTimeline* ZEMQUVParallelTimeline::TimelineOf(const ZEMBaseUnknown_var& i_child)
{
  if (i_child.IsNull()) return nullptr;
  return static_cast<ZEMQUVTimeline*>(i_child->GetImpl());
}

void ZEMQUVParallelTimeline::UpdateCurrentValue()
{
  for (int i = 0; i < GetCount(); ++i)
    if (ZEMQUVTimeline* child = TimelineOf(GetAt(i))) child->UpdateCurrentValue();
}

ZEMBaseUnknown_var ZEMQUVParallelTimeline::GetAt(int i_index) { return _children[i_index + 1]; }

int ZEMQUVParallelTimeline::GetCount() { return _children.Size(); }

void ZEMQUVParallelTimeline::Append(const ZEMListValZEMBaseUnknown_var& i_items)
{
  ZEMQUVCollection_helper::Append(GetItems(), i_items);
}

bool ZEMQUVParallelTimeline::IsInSubtreeOf(ZEMQUVTimeline* i_pItem)
{
  if (i_pItem == this) return true;
  // A child may have several parents, so the item's subtree is walked
  // downwards; each parallel timeline in it is looked at once.
  std::vector<ZEMQUVParallelTimeline*> pending;
  std::unordered_set<ZEMQUVParallelTimeline*> seen;
  auto visit = [&](ZEMQUVTimeline* i_pTimeline) {
    if (!i_pTimeline || !i_pTimeline->IsAKindOf(ZEMQUVParallelTimeline::ClassName())) return;
    auto* parallel = static_cast<ZEMQUVParallelTimeline*>(i_pTimeline);
    if (seen.insert(parallel).second) pending.push_back(parallel);
  };
  visit(i_pItem);
  while (!pending.empty()) {
    ZEMQUVParallelTimeline* parallel = pending.back();
    pending.pop_back();
    for (const ZEMBaseUnknown_var& item : parallel->_children) {
      ZEMQUVTimeline* child = TimelineOf(item);
      if (child == this) return true;
      visit(child);
    }
  }
  return false;
}

void ZEMQUVParallelTimeline::Append(const ZEMBaseUnknown_var& i_item)
{
  ZEMQUVTimeline* child = AsTimeline(i_item);
  if (!child) return;
  // This timeline or one of its ancestors as a child would make a cycle:
  // refused like any item that is no timeline.
  if (IsInSubtreeOf(child)) return;
  _children.Append(i_item);
  child->SetParent(this);
  child->_everAChild = true;
  if (!GetUndeterminedDurationFlag()) return;
  if (_durationKnown && _durationEpoch == DurationEpoch()) {
    // No child changed since the duration was computed: the latest end is
    // the longer of the known one and the new child's end, as a walk over
    // all the children would find it.
    const float end = child->GetDuration().GetValueInSec() + child->GetBeginTime().GetValueInSec();
    if (end > GetDuration().GetValueInSec()) _SetDuration(ZEMQUVDuration(end));
    _durationEpoch = DurationEpoch();
    return;
  }
  _UpdateDuration();
}

void ZEMQUVParallelTimeline::AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items)
{
  for (int i = 0; i < i_items.GetLength(); ++i) Append(i_items[i]);
}

void ZEMQUVParallelTimeline::Remove(const ZEMBaseUnknown_var& i_item)
{
  if (i_item.IsNull()) return;
  if (const int position = _children.Locate(i_item)) {
    _children.RemovePosition(position);
    // The walks under way stay on the child they are at, or go on with the
    // one that took the place of the removed child.
    for (ChildWalk* walk = _childWalks; walk; walk = walk->outer)
      if (position - 1 <= walk->index) --walk->index;
  }
  // Only this timeline's own link is cut, and only once the child is no
  // longer listed: a timeline that is another one's child, or that is
  // still listed here a second time, keeps its parent.
  if (ZEMQUVTimeline* child = AsTimeline(i_item))
    if (child->GetParent() == this && !_children.Locate(i_item)) child->SetParent(nullptr);
  _UpdateDuration();
}

void ZEMQUVParallelTimeline::RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items)
{
  for (int i = 0; i < i_items.GetLength(); ++i) Remove(i_items[i]);
}

void ZEMQUVParallelTimeline::Clear() { ZEMQUVCollection_helper::Clear(GetItems()); }

int ZEMQUVParallelTimeline::Contains(const ZEMBaseUnknown_var& i_item)
{
  return ZEMQUVCollection_helper::Contains(GetItems(), i_item);
}

ZEMIQUVCollection_var ZEMQUVParallelTimeline::GetItems() { return ZEMIQUVCollection_var(this); }

void ZEMQUVParallelTimeline::_UpdateDuration()
{
  if (!GetUndeterminedDurationFlag()) return;
  float longest = 0.0f;
  for (int i = 0; i < GetCount(); ++i) {
    ZEMQUVTimeline* child = TimelineOf(GetAt(i));
    if (!child) continue;
    const float end = child->GetDuration().GetValueInSec() + child->GetBeginTime().GetValueInSec();
    if (end > longest) longest = end;
  }
  _SetDuration(ZEMQUVDuration(longest));
  // Read after _SetDuration: the change of this timeline's own duration
  // counts in the epoch when it is a child itself.
  _durationEpoch = DurationEpoch();
  _durationKnown = GetDuration() == ZEMQUVDuration(longest);
}

void ZEMQUVParallelTimeline::SetElapsedTimeInSec(float i_seconds)
{
  const std::uint32_t update = ++_updates;
  ZEMQUVTimeline::SetElapsedTimeInSec(i_seconds);
  if (update != _updates) return;
  // No value of its own to write: Started and EndReached are passed at once.
  if (GetCurrentState() == Started) SetCurrentState(Running);
  else if (GetCurrentState() == EndReached) SetCurrentState(Finished);

  const float begin = GetBeginTime().GetValueInSec();
  const float duration = GetDuration().GetValueInSec();
  const unsigned int count = GetRepeatBehavior().GetCount();
  const bool forever = GetRepeatBehavior().GetForeverFlag() != 0;
  const bool repeats = forever || count > 1;
  // Once the last counted iteration has ended, the children get their time
  // within that iteration (not wrapped back to its start), so that they
  // reach their final values in the update in which this timeline ends.
  const bool lastIterationOver = repeats && !forever && GetCurrentState() == Finished;
  ChildWalk walk{0, _childWalks};
  _childWalks = &walk;
  for (int& i = walk.index; i < GetCount(); ++i) {
    // Held for the call: a child's update may edit this list.
    ZEMBaseUnknown_var item = GetAt(i);
    ZEMQUVTimeline* child = TimelineOf(item);
    if (!child) continue;
    float local = i_seconds - begin;
    if (GetCurrentState() == NewIteration) {
      child->Reset();
      child->SetCurrentState(NotStarted);
    }
    if (lastIterationOver)
      local = local - duration * static_cast<float>(count - 1);
    else if (repeats)
      local = LocalTime(local, duration);
    if (i_seconds >= begin) child->SetElapsedTimeInSec(local);
    if (update != _updates) break;
  }
  _childWalks = walk.outer;
  if (update != _updates) return;
  if (GetCurrentState() == NewIteration) SetCurrentState(Running);
}

// ---------------------------------------------------------------------------
// Glue

ExportedByBrannoxC ZEMBaseUnknown* CreateTIEZEMIQUVCollectionZEMQUVParallelTimeline(ZEMBaseUnknown* i_pObject,
                                                                                   ZEMBaseUnknown*)
{
  if (!i_pObject) return nullptr;
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  if (ZEMBaseUnknown* existing = impl->FindExtension(IID_ZEMIQUVCollection)) {
    existing->AddRef();
    return existing;
  }
  return Tie_Construct(new TIEZEMIQUVCollectionZEMQUVParallelTimeline(), impl, IID_ZEMIQUVCollection);
}

ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVParallelTimeline, ExportedByBrannox);

namespace {
ZEMBaseUnknown_var GetTimelineItems(ZEMBaseUnknown* i_pImpl)
{
  ZEMIQUVCollection_var items = static_cast<ZEMQUVParallelTimeline*>(i_pImpl)->GetItems();
  return ZEMBaseUnknown_var(items.get());
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVParallelTimelineQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVParallelTimeline";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      {"Items", "", "ZEMIQUVCollection", 1, "", 0, &GetTimelineItems, nullptr, 0}};
  builder->SetProperties(1, rows);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVParallelTimeline>, "ZEMQUVTimeline");
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVParallelTimelineCollection)
{
  ZEMFillDictionary::Register(ZEMQUVParallelTimeline::MetaObject(), ZEMIQUVCollection::MetaObject(),
                              &CreateTIEZEMIQUVCollectionZEMQUVParallelTimeline, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
ZEMQUV_REGISTRATION(ZEMQUVParallelTimelineBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVParallelTimeline, ZEMQUVBrannoxModule());
}
