// The timeline state machine and the timeline's introspection glue.
#include "ZEMQUVTimeline.h"

#include <cmath>
#include <limits>

#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMQUVRepeatBehavior.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVClassGlue.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTimeline, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

namespace {
std::uint64_t s_durationEpoch = 1;

const ZEMUnicodeString& ElapsedTimeName()
{
  static const ZEMUnicodeString s_name("ElapsedTimeInSec");
  return s_name;
}

// floorf of a quotient as a signed 32-bit iteration number. A quotient
// beyond the int range (a timeline repeating forever for a very long time,
// or a NaN) would be undefined to convert: it is clamped instead.
int IterationOf(float i_quotient)
{
  const float f = floorf(i_quotient);
  if (!(f == f)) return 0;
  if (f >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}
} // namespace

ZEMQUVTimeline::~ZEMQUVTimeline() = default;

void ZEMQUVTimeline::UpdateCurrentValue() {}
void ZEMQUVTimeline::_UpdateDuration() {}

void ZEMQUVTimeline::SetDuration(const ZEMQUVDuration& i_duration)
{
  _SetDuration(i_duration);
  _undeterminedDuration = 0;
}

void ZEMQUVTimeline::_SetDuration(const ZEMQUVDuration& i_duration)
{
  if (i_duration == _duration) return;
  _duration = i_duration;
  NoteDurationChange();
  if (ZEMQUVTimeline* parent = GetParent()) parent->_UpdateDuration();
}

void ZEMQUVTimeline::SetBeginTime(const ZEMQUVDuration& i_beginTime)
{
  if (i_beginTime == _beginTime) return;
  _beginTime = i_beginTime;
  NoteDurationChange();
  if (ZEMQUVTimeline* parent = GetParent()) parent->_UpdateDuration();
}

std::uint64_t ZEMQUVTimeline::DurationEpoch() { return s_durationEpoch; }

void ZEMQUVTimeline::NoteDurationChange()
{
  // A child tells only its last parent; other parents that list it learn of
  // the change by the epoch.
  if (_everAChild) ++s_durationEpoch;
}

void ZEMQUVTimeline::Reset()
{
  _elapsedRatio = 0.0f;
  _elapsedTime = 0.0f;
  _state = NotStarted;
}

ZEMQUVTimeline* ZEMQUVTimeline::GetParent() const
{
  ZEMBaseUnknown* parent = _parent.Get();
  if (!parent) return nullptr;
  return static_cast<ZEMQUVTimeline*>(ZEMSysDynamicCast(MetaObject(), parent->GetImpl(), ClassName()));
}

void ZEMQUVTimeline::SetElapsedTimeInSec(float i_seconds)
{
  const float begin = _beginTime.GetValueInSec();
  const AnimationState old = _state;
  if (begin > i_seconds) {
    _state = NotStarted;
    _iteration = 0;
    _elapsedRatio = 0.0f;
    _elapsedTime = 0.0f;
    AnnounceElapsedTime();
    return;
  }

  AnimationState computed = Running;
  _elapsedTime = i_seconds - begin;
  const float duration = _duration.GetValueInSec();
  const unsigned char forever = _repeatBehavior.GetForeverFlag();
  const unsigned int count = _repeatBehavior.GetCount();
  if (_duration == ZEMQUVDuration(0.0f)) {
    _elapsedRatio = 1.0f;
    computed = EndReached;
  } else if (!forever && count <= 1) {
    _elapsedRatio = _elapsedTime / duration;
    if (_elapsedRatio >= 1.0f) {
      _elapsedRatio = 1.0f;
      computed = EndReached;
    }
  } else {
    const int i = IterationOf(_elapsedTime / duration);
    const double rem = static_cast<double>(_elapsedTime - duration * static_cast<float>(i));
    if (!forever && static_cast<unsigned int>(i) >= count) {
      _elapsedRatio = 1.0f;
      computed = EndReached;
    } else {
      if (i != _iteration) {
        _iteration = i;
        computed = NewIteration;
      }
      const double ratio = rem / static_cast<double>(duration);
      const bool reversed = _autoReverse && (i & 1);
      _elapsedRatio = static_cast<float>(reversed ? 1.0 - ratio : ratio);
      // The last iteration ends when its forward progress is complete, in
      // either direction: a reversed iteration starts at ratio 1.0. Like an
      // end past the last iteration, it ends on ratio 1.0.
      if (!forever && static_cast<unsigned int>(i) == count - 1 && static_cast<float>(ratio) == 1.0f) {
        _elapsedRatio = 1.0f;
        computed = EndReached;
      }
    }
  }

  if (old == Finished && computed == EndReached)
    _state = Finished;
  else if (old == NotStarted && computed == Running)
    _state = Started;
  else
    _state = computed;
  AnnounceElapsedTime();
}

void ZEMQUVTimeline::AnnounceElapsedTime()
{
  if (_pAnnouncer) {
    _pAnnouncer->DispatchModifyProperty(ElapsedTimeName(), 1);
    return;
  }
  // The adapter made at an earlier announcement is found without a query.
  ZEMBaseUnknown* intro = FindExtension(IID_ZEMIQUVIntrospectable);
  ZEMIQUVIntrospectable_var queried;
  if (!intro) {
    queried = ZEMIQUVIntrospectable_var(this);
    intro = queried.get();
  }
  if (!intro) return;
  auto* adapter = dynamic_cast<ZEMQUVIntrospectableAdapter*>(intro->GetImpl(1));
  if (!adapter) {
    CheckFailure__("Bad Introspectable implementation!", __FILE__, __LINE__);
    return;
  }
  // Only an extension linked to this timeline is kept (found, not just made
  // by the query): it dies with the timeline, not before.
  if (queried.IsNull()) _pAnnouncer = adapter;
  adapter->DispatchModifyProperty(ElapsedTimeName(), 1);
}

// ---------------------------------------------------------------------------
// Introspection glue

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVTimeline, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVTimeline, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVTimeline, ExportedByBrannox);

ZEMQUVMetaClassBuilder* fctCreateZEMQUVTimelineQUVMetaClassBuilder()
{
  typedef ZEMQUVTimeline T;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVTimeline";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Duration", "", "ZEMQUVDuration", 0, "", 1, &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMQUVDuration, &T::GetDuration>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMQUVDuration, &T::SetDuration>, 0},
      {"BeginTime", "", "ZEMQUVDuration", 0, "", 1,
       &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMQUVDuration, &T::GetBeginTime>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMQUVDuration, &T::SetBeginTime>, 0},
      {"ElapsedTimeInSec", "", "float", 1, "", 1, &ZEMQUVBoxedGetter<T, ZEMBoxingOffloat, &T::GetElapsedTimeInSec>,
       nullptr, 0},
      {"RepeatBehavior", "", "ZEMQUVRepeatBehavior", 0, "", 1,
       &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMQUVRepeatBehavior, &T::GetRepeatBehavior>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMQUVRepeatBehavior, &T::SetRepeatBehavior>, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_int flags[] = {
      {"TransitionTimelineFlag", "", "int", 0, "bool", 1, &ZEMQUVIntGetter<T, &T::GetTransitionTimelineFlag>,
       &ZEMQUVIntSetter<T, &T::SetTransitionTimelineFlag>, 0},
      {"AutoReverseFlag", "", "int", 0, "bool", 1, &ZEMQUVIntGetter<T, &T::GetAutoReverseFlag>,
       &ZEMQUVIntSetter<T, &T::SetAutoReverseFlag>, 0}};
  builder->SetProperties(4, boxed);
  builder->SetProperties_int(2, flags);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVTimeline>, nullptr);
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVTimelineQUVIntro) { ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVTimeline, ZEMQUVBrannoxModule()); }
ZEMQUV_REGISTRATION(ZEMQUVTimelineBuilder) { ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVTimeline, ZEMQUVBrannoxModule()); }
