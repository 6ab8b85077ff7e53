// Storyboards: the records binding each animation to its target property,
// the start and the per-tick writes, and the storyboard's introspection glue.
#include "ZEMQUVStoryboard.h"

#include <typeinfo>

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVValues.h"
#include "ZEMQUVAnimAndProperty.h"
#include "ZEMQUVAnimationTimeline.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVClock.h"
#include "ZEMQUVIntAnimation.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMQUVStream.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVStoryboard, ZEMMetaClass::Implementation, ZEMQUVParallelTimeline::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVAnimAndProperty::ZEMQUVAnimAndProperty(ZEMQUVAnimationTimeline* i_pAnimation)
    : _spAnimation(i_pAnimation), _intAnimation(i_pAnimation && typeid(*i_pAnimation) == typeid(ZEMQUVIntAnimation))
{
}
ZEMQUVAnimAndProperty::~ZEMQUVAnimAndProperty() { DropIntSetter(); }

void ZEMQUVAnimAndProperty::DropIntSetter()
{
  ZEMQUVPropertySetter* setter = _pIntSetter;
  _pIntSetter = nullptr;
  _pIntSetterMetaClass = nullptr;
  _intSetterGeneration = 0;
  if (setter) setter->Release();
}
ZEMQUVAnimationTimeline* ZEMQUVAnimAndProperty::GetAnimation() const
{
  return static_cast<ZEMQUVAnimationTimeline*>(_spAnimation.get());
}

namespace {
const ZEMUnicodeString& EmptyName()
{
  static const ZEMUnicodeString s_empty;
  return s_empty;
}

const ZEMUnicodeString& UnicodeStringType()
{
  static const ZEMUnicodeString s_type("ZEMUnicodeString");
  return s_type;
}

// The animation behind a child, null when it is none.
ZEMQUVAnimationTimeline* AsAnimation(const ZEMBaseUnknown_var& i_child)
{
  if (i_child.IsNull()) return nullptr;
  ZEMBaseUnknown* impl = i_child->GetImpl();
  if (!impl || !impl->IsAKindOf(ZEMQUVAnimationTimeline::ClassName())) return nullptr;
  return static_cast<ZEMQUVAnimationTimeline*>(impl);
}

ZEMIQUVIntrospectable_var IntroOf(ZEMBaseUnknown* i_pObject)
{
  return i_pObject ? ZEMIQUVIntrospectable_var(i_pObject) : ZEMIQUVIntrospectable_var();
}

// The introspection interface of a record's live target, or null. An answer
// that lives as long as its target (an extension linked to it, or the
// target itself) is kept in the record and used again while the record
// names the same live target. A new target forgets the answer (SetTarget),
// so a kept answer was found for the target as given now: the same weak
// reference object then tells that it is that target, alive.
ZEMIQUVIntrospectable_var TargetIntroOf(ZEMQUVAnimAndProperty& io_record)
{
  ZEMBaseUnknown* target = io_record.GetTarget();
  if (!target) return ZEMIQUVIntrospectable_var();
  if (io_record._pTargetIntro && io_record._introFor.GetWeakRef() == io_record._target.GetWeakRef())
    return ZEMIQUVIntrospectable_var(io_record._pTargetIntro);
  ZEMIQUVIntrospectable_var intro(target);
  io_record._pTargetIntro = nullptr;
  io_record.DropIntSetter(); // found for the interface forgotten here
  if (!intro.IsNull()) {
    ZEMBaseUnknown* impl = target->GetImpl();
    ZEMBaseUnknown* answer = intro.get();
    if (answer == impl || impl->FindExtension(IID_ZEMIQUVIntrospectable) == answer) {
      io_record._introFor = io_record._target;
      io_record._pTargetIntro = intro.get();
    }
  }
  return intro;
}

// Whether the adapter's SetProperty is the adapter class's own (no class
// between overrides it): its write by name is then the write through the
// setter its meta-class has under the name. The test needs the address of
// the function a virtual call on the adapter reaches, which GCC gives (a
// bound member function converted to a function pointer); built by another
// compiler, no adapter passes it and every write goes by name.
bool WritesByNameAsEveryAdapter(ZEMQUVIntrospectableAdapter* i_pAdapter)
{
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
  using Write = void (*)(ZEMQUVIntrospectableAdapter*, const ZEMUnicodeString&, const ZEMBaseUnknown_var&);
  const Write own = reinterpret_cast<Write>(&ZEMQUVIntrospectableAdapter::SetProperty);
  const Write used = reinterpret_cast<Write>(i_pAdapter->*(&ZEMIQUVIntrospectable::SetProperty));
#pragma GCC diagnostic pop
  return used == own;
#else
  (void)i_pAdapter;
  return false;
#endif
}

ZEMQUVAnimAndProperty* RecordAt(const ZEMRawCollPV& i_records, int i_position)
{
  return static_cast<ZEMQUVAnimAndProperty*>(i_records[i_position]);
}
} // namespace

struct ZEMQUVStoryboard::WritePass
{
  explicit WritePass(ZEMQUVStoryboard& i_storyboard) : storyboard(i_storyboard), outer(i_storyboard._innermostPass)
  {
    ++storyboard._writePasses;
    storyboard._innermostPass = this;
  }
  ~WritePass()
  {
    storyboard._innermostPass = outer;
    if (--storyboard._writePasses == 0) storyboard.DeleteRetiredRecords();
  }
  WritePass(const WritePass&) = delete;
  WritePass& operator=(const WritePass&) = delete;
  ZEMQUVStoryboard& storyboard;
  WritePass* outer;
  // The position of the record this pass is at (1-based).
  int position = 1;
};

ZEMQUVStoryboard::~ZEMQUVStoryboard()
{
  ZEMQUVCountSubjectDeath();
  for (int i = 1; i <= _records.Size(); ++i) delete RecordAt(_records, i);
  _records.RemoveAll();
  DeleteRetiredRecords();
}

void ZEMQUVStoryboard::DeleteRetiredRecords()
{
  for (int i = 1; i <= _retiredRecords.Size(); ++i) delete RecordAt(_retiredRecords, i);
  _retiredRecords.RemoveAll();
}

ZEMQUVAnimAndProperty* ZEMQUVStoryboard::FindRecord(const ZEMQUVAnimationTimeline* i_pAnimation) const
{
  auto it = _recordOf.find(i_pAnimation);
  return it == _recordOf.end() ? nullptr : it->second;
}

ZEMQUVAnimAndProperty* ZEMQUVStoryboard::FindOrCreateRecord(ZEMQUVAnimationTimeline* i_pAnimation)
{
  if (ZEMQUVAnimAndProperty* record = FindRecord(i_pAnimation)) return record;
  auto* record = new ZEMQUVAnimAndProperty(i_pAnimation);
  _records.Append(record);
  _recordOf.emplace(i_pAnimation, record);
  return record;
}

void ZEMQUVStoryboard::SetTarget(const ZEMBaseUnknown_var& i_spChild, ZEMBaseUnknown* i_pTarget)
{
  if (i_spChild.IsNull()) {
    Check_Handler_Failed__("i_spChild", __FILE__, __LINE__);
    return;
  }
  if (!i_pTarget) {
    Check_Pointer_Failed__("i_pTarget", __FILE__, __LINE__);
    return;
  }
  ZEMQUVAnimationTimeline* animation = AsAnimation(i_spChild);
  if (!animation) return;
  ZEMQUVAnimAndProperty* record = FindOrCreateRecord(animation);
  if (record->GetTarget() && record->GetTarget()->GetImpl() == i_pTarget->GetImpl()) return;
  record->_target = i_pTarget;
  // What was found for the former target is looked for again.
  record->_pTargetIntro = nullptr;
  record->DropIntSetter();
}

void ZEMQUVStoryboard::SetIndex(const ZEMBaseUnknown_var& i_spChild, ZEMBaseUnknown* i_pIndex)
{
  if (i_spChild.IsNull()) {
    Check_Handler_Failed__("i_spChild", __FILE__, __LINE__);
    return;
  }
  if (!i_pIndex) {
    Check_Pointer_Failed__("i_pIndex", __FILE__, __LINE__);
    return;
  }
  ZEMQUVAnimationTimeline* animation = AsAnimation(i_spChild);
  if (!animation) return;
  FindOrCreateRecord(animation)->_index = i_pIndex;
}

void ZEMQUVStoryboard::SetTargetProperty(const ZEMBaseUnknown_var& i_spChild, const ZEMUnicodeString& i_name)
{
  ZEMQUVAnimationTimeline* animation = AsAnimation(i_spChild);
  if (!animation) return;
  ZEMQUVAnimAndProperty* record = FindOrCreateRecord(animation);
  record->_targetProperty = i_name;
  record->DropIntSetter(); // found under the former name
}

ZEMBaseUnknown* ZEMQUVStoryboard::GetTarget(const ZEMBaseUnknown_var& i_spChild) const
{
  if (i_spChild.IsNull()) {
    Check_Handler_Failed__("i_spChild", __FILE__, __LINE__);
    return nullptr;
  }
  ZEMQUVAnimAndProperty* record = FindRecord(AsAnimation(i_spChild));
  if (!record || !AsAnimation(i_spChild) || !record->GetTarget()) return nullptr;
  return record->GetTarget()->GetImpl();
}

ZEMBaseUnknown* ZEMQUVStoryboard::GetIndex(const ZEMBaseUnknown_var& i_spChild) const
{
  if (i_spChild.IsNull()) {
    Check_Handler_Failed__("i_spChild", __FILE__, __LINE__);
    return nullptr;
  }
  ZEMQUVAnimAndProperty* record = FindRecord(AsAnimation(i_spChild));
  if (!record || !AsAnimation(i_spChild) || !record->GetIndex()) return nullptr;
  return record->GetIndex()->GetImpl();
}

const ZEMUnicodeString& ZEMQUVStoryboard::GetTargetProperty(const ZEMBaseUnknown_var& i_spChild) const
{
  ZEMQUVAnimationTimeline* animation = AsAnimation(i_spChild);
  if (!animation) return EmptyName();
  ZEMQUVAnimAndProperty* record = FindRecord(animation);
  return record ? record->_targetProperty : EmptyName();
}

void ZEMQUVStoryboard::Remove(const ZEMBaseUnknown_var& i_item)
{
  ZEMQUVAnimationTimeline* animation = AsAnimation(i_item);
  if (ZEMQUVAnimAndProperty* found = animation ? FindRecord(animation) : nullptr) {
    for (int i = 1; i <= _records.Size(); ++i) {
      ZEMQUVAnimAndProperty* record = RecordAt(_records, i);
      if (record != found) continue;
      _records.RemovePosition(i);
      _recordOf.erase(animation);
      // The passes under way stay on the record they are at, or go on with
      // the one that took the place of the removed record.
      for (WritePass* pass = _innermostPass; pass; pass = pass->outer)
        if (i <= pass->position) --pass->position;
      if (_writePasses)
        _retiredRecords.Append(record);
      else
        delete record;
      break;
    }
  }
  ZEMQUVParallelTimeline::Remove(i_item);
}

unsigned char ZEMQUVStoryboard::InitAnimations()
{
  WritePass pass(*this);
  bool result = false;
  // The list is walked by position and re-read at each step: a start value
  // written below may run a trigger that edits this storyboard.
  for (int& i = pass.position; i <= _records.Size(); ++i) {
    ZEMQUVAnimAndProperty* record = RecordAt(_records, i);
    if (!record || !record->GetAnimation()) continue;
    ZEMBaseUnknown_var animationHold(record->_spAnimation);
    ZEMQUVAnimationTimeline* animation = record->GetAnimation();
    ZEMIQUVIntrospectable_var target = IntroOf(record->GetTarget());
    if (target.IsNull()) continue;
    const ZEMUnicodeString& property = record->_targetProperty;
    const bool hasIndex = record->HasIndex();
    ZEMIQUVIntrospectable_var index = IntroOf(record->GetIndex());

    animation->Reset();
    const ZEMQUVDuration begin = animation->GetBeginTime();
    if (begin == ZEMQUVDuration(0.0f)) {
      animation->SetCurrentState(Started);
      UpdateProperty(record);
    }
    if (result) continue;
    const ZEMQUVRepeatBehavior& repeat = animation->GetRepeatBehavior();
    result = begin != ZEMQUVDuration(0.0f) || !animation->GetAutoReverseFlag() || repeat.GetForeverFlag() ||
             repeat.GetHasCountFlag();
    // The target's value is read whatever the outcome so far.
    ZEMBaseUnknown_var current = (hasIndex && !index.IsNull())
                                     ? target->GetAttachedProperty(ZEMBaseUnknown_var(index.get()), property)
                                     : target->GetProperty(property);
    const ZEMBaseUnknown_var& to = animation->GetToValue();
    bool equal = false;
    if (!to.IsNull()) {
      ZEMIQUVValues_var boxed(to.get());
      if (!boxed.IsNull())
        equal = boxed->Equals(current) != 0;
      else
        equal = to == current;
    }
    if (equal) result = false;
  }
  return result ? 1 : 0;
}

void ZEMQUVStoryboard::UpdateProperties()
{
  if (GetCurrentState() == NotStarted || _records.Size() == 0) return;
  WritePass pass(*this);
  for (int& i = pass.position; i <= _records.Size(); ++i) {
    ZEMQUVAnimAndProperty* record = RecordAt(_records, i);
    if (!record || !record->GetAnimation()) continue;
    UpdateProperty(record);
  }
}

void ZEMQUVStoryboard::UpdateProperty(ZEMQUVAnimAndProperty* i_pAnimAndProperty)
{
  if (!i_pAnimAndProperty) {
    Check_Pointer_Failed__("i_pAnimAndProperty", __FILE__, __LINE__);
    return;
  }
  // The record outlives the writes below (a removal during a write pass
  // retires it until the pass ends).
  ZEMBaseUnknown_var animationHold(i_pAnimAndProperty->_spAnimation);
  ZEMQUVAnimationTimeline* animation = i_pAnimAndProperty->GetAnimation();
  if (!animation) return;
  if (animation->GetCurrentState() == Started) ReinterpretValues(i_pAnimAndProperty);
  const AnimationState state = animation->GetCurrentState();
  if (state == NotStarted || state == Finished) return;

  ZEMIQUVIntrospectable_var target = TargetIntroOf(*i_pAnimAndProperty);
  if (!target.IsNull()) {
    const ZEMUnicodeString& property = i_pAnimAndProperty->_targetProperty;
    if (!i_pAnimAndProperty->HasIndex()) {
      if (state == Started)
        animation->SetInitialValue(animation->GetFromValueSpecifiedFlag() ? animation->GetFromValue()
                                                                          : target->GetProperty(property));
      if (!WriteThroughIntSetter(*i_pAnimAndProperty, *animation)) {
        animation->UpdateCurrentValue();
        target->SetProperty(property, animation->GetCurrentValue());
        if (i_pAnimAndProperty->_intAnimation) KeepIntSetter(*i_pAnimAndProperty, target.get());
      }
    } else {
      ZEMIQUVIntrospectable_var index = IntroOf(i_pAnimAndProperty->GetIndex());
      if (!index.IsNull()) {
        const ZEMBaseUnknown_var owner(index.get());
        if (state == Started)
          animation->SetInitialValue(animation->GetFromValueSpecifiedFlag()
                                         ? animation->GetFromValue()
                                         : target->GetAttachedProperty(owner, property));
        animation->UpdateCurrentValue();
        target->SetAttachedProperty(owner, property, animation->GetCurrentValue());
      }
    }
  }
  // The state moves on also when nothing could be written.
  if (state == Started)
    animation->SetCurrentState(Running);
  else if (state == EndReached)
    animation->SetCurrentState(Finished);
}

bool ZEMQUVStoryboard::WriteThroughIntSetter(ZEMQUVAnimAndProperty& io_record, ZEMQUVAnimationTimeline& i_animation)
{
  ZEMQUVPropertySetter* setter = io_record._pIntSetter;
  if (!setter) return false;
  // The setter is kept only with the interface it was found for, and only
  // while that interface is the live target's (TargetIntroOf drops it with
  // the interface): an adapter's.
  auto* adapter = static_cast<ZEMQUVIntrospectableAdapter*>(io_record._pTargetIntro);
  // SetProperty would look the name up in the meta-class the adapter holds;
  // the answer is the same while that meta-class and every entries map stay.
  if (!adapter || adapter->_pQUVMetaClass != io_record._pIntSetterMetaClass ||
      ZEMQUVMetaClass::EntriesGeneration() != io_record._intSetterGeneration) {
    io_record.DropIntSetter();
    return false;
  }
  auto& animation = static_cast<ZEMQUVIntAnimation&>(i_animation);
  animation.ZEMQUVIntAnimation::UpdateCurrentValue();
  int value = 0;
  animation.GetCurrentInt(value);
  // What the int setter's boxed write does with an int box.
  static_cast<ZEMQUVStaticPropertySetter_int*>(setter)->ZEMQUVStaticPropertySetter_int::Set_int(adapter->GetImpl(),
                                                                                                value);
  return true;
}

void ZEMQUVStoryboard::KeepIntSetter(ZEMQUVAnimAndProperty& io_record, ZEMIQUVIntrospectable* i_pTarget)
{
  if (io_record._pIntSetter || io_record.HasIndex() || !io_record._intAnimation) return;
  // Only an interface kept for the live target, as TargetIntroOf keeps it.
  ZEMIQUVIntrospectable* intro = io_record._pTargetIntro;
  if (!intro || intro != i_pTarget) return;
  auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro);
  if (!adapter || !WritesByNameAsEveryAdapter(adapter)) return;
  const ZEMQUVMetaClass* meta = adapter->_pQUVMetaClass;
  if (!meta) return;
  ZEMQUVPropertySetter* setter = meta->GetPropertyDescriptor(io_record._targetProperty).GetSetterPropertyObject();
  if (!setter || typeid(*setter) != typeid(ZEMQUVStaticPropertySetter_int)) return;
  setter->AddRef();
  io_record._pIntSetter = setter;
  io_record._pIntSetterMetaClass = meta;
  io_record._intSetterGeneration = ZEMQUVMetaClass::EntriesGeneration();
}

void ZEMQUVStoryboard::ReinterpretValues(ZEMQUVAnimAndProperty* i_pAnimAndProperty)
{
  if (!i_pAnimAndProperty) {
    Check_Pointer_Failed__("i_pAnimAndProperty", __FILE__, __LINE__);
    return;
  }
  ZEMQUVAnimationTimeline* animation = i_pAnimAndProperty->GetAnimation();
  if (!animation) return;
  ZEMIQUVIntrospectable_var target = IntroOf(i_pAnimAndProperty->GetTarget());
  if (target.IsNull()) return;
  const ZEMQUVMetaClass* meta = target->GetQUVMetaClass();
  if (!meta) return;
  const ZEMUnicodeString type = meta->GetPropertyType(i_pAnimAndProperty->_targetProperty);
  if (type == UnicodeStringType()) return;
  ZEMUnicodeString text;
  if (ZEMBoxingOfZEMUnicodeString::Unbox(animation->GetFromValue(), text) == S_OK) {
    ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(type, text);
    if (result.GetErrorCode() == ZEMQUVFactoryResult::NoError) animation->SetFromValue(result.GetObjectW());
  }
  if (ZEMBoxingOfZEMUnicodeString::Unbox(animation->GetToValue(), text) == S_OK) {
    ZEMQUVFactoryResult result = ZEMQUVStream::CreatePropertyFromString(type, text);
    if (result.GetErrorCode() == ZEMQUVFactoryResult::NoError) animation->SetToValue(result.GetObjectW());
  }
}

// ---------------------------------------------------------------------------
// Introspection glue

ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVStoryboard, ExportedByBrannox);

namespace {
typedef ZEMQUVStoryboard S;

ZEMBaseUnknown_var GetStoryboardItems(ZEMBaseUnknown* i_pImpl)
{
  ZEMIQUVCollection_var items = static_cast<S*>(i_pImpl)->GetItems();
  return ZEMBaseUnknown_var(items.get());
}

// The component a "Target" or "Index" value stands for, null for anything else.
ZEMBaseUnknown* ComponentOf(const ZEMBaseUnknown_var& i_value)
{
  return (!i_value.IsNull() && i_value->IsAKindOf(ZEMBaseUnknown::ClassName())) ? i_value.get() : nullptr;
}

ZEMBaseUnknown_var GetTargetRow(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_child)
{
  return ZEMBaseUnknown_var(static_cast<S*>(i_pImpl)->GetTarget(i_child));
}
void SetTargetRow(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_child, const ZEMBaseUnknown_var& i_value)
{
  static_cast<S*>(i_pImpl)->SetTarget(i_child, ComponentOf(i_value));
}
ZEMBaseUnknown_var GetIndexRow(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_child)
{
  return ZEMBaseUnknown_var(static_cast<S*>(i_pImpl)->GetIndex(i_child));
}
void SetIndexRow(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_child, const ZEMBaseUnknown_var& i_value)
{
  static_cast<S*>(i_pImpl)->SetIndex(i_child, ComponentOf(i_value));
}
ZEMBaseUnknown_var GetTargetPropertyRow(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_child)
{
  return ZEMBoxingOfZEMUnicodeString::Box(static_cast<S*>(i_pImpl)->GetTargetProperty(i_child));
}
void SetTargetPropertyRow(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_child,
                          const ZEMBaseUnknown_var& i_value)
{
  ZEMUnicodeString name;
  if (ZEMBoxingOfZEMUnicodeString::Unbox(i_value, name) == S_OK) static_cast<S*>(i_pImpl)->SetTargetProperty(i_child, name);
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVStoryboardQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVStoryboard";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      {"Items", "", "ZEMIQUVCollection", 1, "", 0, &GetStoryboardItems, nullptr, 0}};
  static const ZEMQUVMetaClassBuilderAttachedPropertyStruct attached[] = {
      {"Target", "", "ZEMBaseUnknown", 0, "", 0, &GetTargetRow, &SetTargetRow, 0},
      {"Index", "", "ZEMBaseUnknown", 0, "", 0, &GetIndexRow, &SetIndexRow, 0},
      {"TargetProperty", "", "ZEMUnicodeString", 0, "", 1, &GetTargetPropertyRow, &SetTargetPropertyRow, 0}};
  builder->SetProperties(1, rows);
  builder->SetAttachedProperties(3, attached);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVStoryboard>, "ZEMQUVParallelTimeline");
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVStoryboardBuilder) { ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVStoryboard, ZEMQUVBrannoxModule()); }
