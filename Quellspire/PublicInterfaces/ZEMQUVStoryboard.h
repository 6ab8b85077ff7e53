#pragma once
// A parallel timeline whose children are animations, each bound to one
// property of one target object by three attached properties: Target,
// TargetProperty and Index (the owner object when the property is an
// attached property of the target). After each tick the storyboard lets
// every running child compute its value and writes it into the target
// through ZEMIQUVIntrospectable, so bindings and triggers react.
#include <unordered_map>

#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMQUVParallelTimeline.h"

class ZEMIQUVIntrospectable;
class ZEMQUVAnimAndProperty;
class ZEMQUVAnimationTimeline;

class ExportedByBrannox ZEMQUVStoryboard : public ZEMQUVParallelTimeline
{
  ZEM_DECLARE_CLASS(ZEMQUVStoryboard)
public:
  ZEMQUVStoryboard() = default;
  // Deletes the records.
  ~ZEMQUVStoryboard() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Attached properties of a child animation.
  void SetTarget(const ZEMBaseUnknown_var& i_spChild, ZEMBaseUnknown* i_pTarget);
  ZEMBaseUnknown* GetTarget(const ZEMBaseUnknown_var& i_spChild) const;
  void SetIndex(const ZEMBaseUnknown_var& i_spChild, ZEMBaseUnknown* i_pIndex);
  ZEMBaseUnknown* GetIndex(const ZEMBaseUnknown_var& i_spChild) const;
  void SetTargetProperty(const ZEMBaseUnknown_var& i_spChild, const ZEMUnicodeString& i_name);
  const ZEMUnicodeString& GetTargetProperty(const ZEMBaseUnknown_var& i_spChild) const;

  // Deletes the child's record, then removes it as a parallel timeline does.
  void Remove(const ZEMBaseUnknown_var& i_item) override;

  // Resets the animations, writes the start values of those beginning at 0
  // and answers whether any animation will change its target.
  unsigned char InitAnimations();
  // Writes the current values of the running animations.
  void UpdateProperties();

private:
  void UpdateProperty(ZEMQUVAnimAndProperty* i_pAnimAndProperty);
  // Converts a FromValue or ToValue given as text into the target property's type.
  void ReinterpretValues(ZEMQUVAnimAndProperty* i_pAnimAndProperty);
  // The write of an int animation's value through the setter kept in its
  // record, as SetProperty would write it; false (and nothing done) when
  // the record keeps none or the one it keeps may no longer be the one
  // SetProperty would find.
  static bool WriteThroughIntSetter(ZEMQUVAnimAndProperty& io_record, ZEMQUVAnimationTimeline& i_animation);
  // After a write by name: keeps the setter that the write went through,
  // when the target's adapter writes by name as every adapter does and the
  // setter is a plain int setter.
  static void KeepIntSetter(ZEMQUVAnimAndProperty& io_record, ZEMIQUVIntrospectable* i_pTarget);
  ZEMQUVAnimAndProperty* FindRecord(const ZEMQUVAnimationTimeline* i_pAnimation) const;
  ZEMQUVAnimAndProperty* FindOrCreateRecord(ZEMQUVAnimationTimeline* i_pAnimation);
  // Records removed while the storyboard writes its targets are deleted when
  // the outermost write pass ends: a write may run a trigger that removes
  // the very child being written. Each pass walks the records by position;
  // a removal moves the positions of the passes under way, so that no
  // record after the removed one is skipped.
  struct WritePass;
  void DeleteRetiredRecords();

  ZEMRawCollPV _records;
  ZEMRawCollPV _retiredRecords;
  int _writePasses = 0;
  WritePass* _innermostPass = nullptr;
  // The record of each animation that has one (at most one per animation).
  std::unordered_map<const ZEMQUVAnimationTimeline*, ZEMQUVAnimAndProperty*> _recordOf;
};
