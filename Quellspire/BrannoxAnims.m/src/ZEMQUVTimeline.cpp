// The timeline state machine and the timeline's introspection glue.
#include "ZEMQUVTimeline.h"

#include <cmath>
#include <cstring>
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

// The times of a timeline at i_seconds, from its begin time, duration and
// repetition: what the state machine needs besides the timeline's own
// iteration and state.
struct Timing
{
  // The inputs, bit for bit.
  std::uint32_t seconds = 0;
  std::uint32_t begin = 0;
  std::uint32_t duration = 0;
  unsigned int count = 0;
  unsigned char forever = 0;
  unsigned char autoReverse = 0;
  bool known = false;
  // The results.
  float elapsed = 0.0f;
  float ratio = 0.0f;
  int iteration = 0;
  // Whether the iteration is one of the timeline's (it then replaces the
  // timeline's own), and whether the end is reached.
  bool iterates = false;
  bool end = false;
};

std::uint32_t BitsOf(float i_value)
{
  std::uint32_t bits;
  std::memcpy(&bits, &i_value, sizeof bits);
  return bits;
}

// The children of a parallel timeline are told the same time one after the
// other and mostly share their timing: the last computation is kept, and
// the same inputs answer its results (the same arithmetic on the same bits
// gives the same bits).
__attribute__((tls_model("initial-exec"))) constinit thread_local Timing t_lastTiming;

const Timing& TimingAt(float i_seconds, float i_begin, float i_duration, unsigned char i_forever, unsigned int i_count,
                       unsigned char i_autoReverse)
{
  Timing& t = t_lastTiming;
  const std::uint32_t seconds = BitsOf(i_seconds), begin = BitsOf(i_begin), duration = BitsOf(i_duration);
  if (t.known && t.seconds == seconds && t.begin == begin && t.duration == duration && t.count == i_count &&
      t.forever == i_forever && t.autoReverse == i_autoReverse)
    return t;
  t.known = false;
  t.seconds = seconds;
  t.begin = begin;
  t.duration = duration;
  t.count = i_count;
  t.forever = i_forever;
  t.autoReverse = i_autoReverse;
  t.iterates = false;
  t.end = false;
  t.iteration = 0;

  const float elapsed = i_seconds - i_begin;
  t.elapsed = elapsed;
  if (i_duration == 0.0f) {
    t.ratio = 1.0f;
    t.end = true;
  } else if (!i_forever && i_count <= 1) {
    t.ratio = elapsed / i_duration;
    if (t.ratio >= 1.0f) {
      t.ratio = 1.0f;
      t.end = true;
    }
  } else {
    const int i = IterationOf(elapsed / i_duration);
    const double rem = static_cast<double>(elapsed - i_duration * static_cast<float>(i));
    if (!i_forever && static_cast<unsigned int>(i) >= i_count) {
      t.ratio = 1.0f;
      t.end = true;
    } else {
      t.iterates = true;
      t.iteration = i;
      const double ratio = rem / static_cast<double>(i_duration);
      const bool reversed = i_autoReverse && (i & 1);
      t.ratio = static_cast<float>(reversed ? 1.0 - ratio : ratio);
      // The last iteration ends when its forward progress is complete, in
      // either direction: a reversed iteration starts at ratio 1.0. Like an
      // end past the last iteration, it ends on ratio 1.0.
      if (!i_forever && static_cast<unsigned int>(i) == i_count - 1 && static_cast<float>(ratio) == 1.0f) {
        t.ratio = 1.0f;
        t.end = true;
      }
    }
  }
  t.known = true;
  return t;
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

  const Timing& timing = TimingAt(i_seconds, begin, _duration.GetValueInSec(), _repeatBehavior.GetForeverFlag(),
                                  _repeatBehavior.GetCount(), _autoReverse);
  _elapsedTime = timing.elapsed;
  _elapsedRatio = timing.ratio;
  AnimationState computed = timing.end ? EndReached : Running;
  if (timing.iterates && timing.iteration != _iteration) {
    _iteration = timing.iteration;
    if (!timing.end) computed = NewIteration;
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
    // A change nobody could see is not dispatched: the dispatch would do nothing.
    if (_pAnnouncer->IsChangeObserved()) _pAnnouncer->DispatchModifyProperty(ElapsedTimeName(), 1);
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
