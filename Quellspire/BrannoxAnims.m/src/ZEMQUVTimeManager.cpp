// The time manager, its clocks and the process-wide instance.
#include "ZEMQUVTimeManager.h"

#include "ZEMApplication.h"
#include "ZEMCommand.h"
#include "ZEMQUVAbstractClock.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVClock.h"
#include "ZEMQUVIntervalCaller.h"
#include "ZEMQUVStoryboard.h"
#include "ZEMRecord.h"
#include "ZEMSysEnvironment.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVAbstractClock, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(ZEMQUVClock, ZEMMetaClass::Implementation, ZEMQUVAbstractClock::MetaObject(), "ZEMNull",
                    "Quellspire")

namespace {
const int kTickMilliseconds = 20;

// The command on which the time-out is registered.
class ZEMQUVTimeManagerCmd : public ZEMCommand
{
public:
  ZEMQUVTimeManagerCmd() : ZEMCommand(nullptr, "ZEMQUVTimeManagerCmd") {}
  ~ZEMQUVTimeManagerCmd() override = default;
};

ZEMQUVAbstractClock* ClockOf(const ZEMBaseUnknown_var& i_entry)
{
  return static_cast<ZEMQUVAbstractClock*>(i_entry.get());
}

std::uint64_t s_subjectDeaths = 0;

bool DeactivateTransitionAnimations()
{
  static const bool s_set = ZEMGetEnv("DeactivateTransitionAnimations") != nullptr;
  return s_set;
}

// The process-wide manager. It is made by the load-time initialiser below;
// a call that comes before it (from another library's initialiser) makes it
// then. Ostrel and Vantrim, which it uses, are loaded and initialised before
// this library.
ZEMQUVTimeManagerAbstract*& StaticManager()
{
  static ZEMQUVTimeManagerAbstract* s_pManager = nullptr;
  return s_pManager;
}

struct StaticManagerOwner
{
  StaticManagerOwner()
  {
    if (!StaticManager()) StaticManager() = new ZEMQUVTimeManager();
  }
  ~StaticManagerOwner()
  {
    delete StaticManager();
    StaticManager() = nullptr;
  }
} s_staticManagerOwner;
} // namespace

void ZEMQUVCountSubjectDeath() { ++s_subjectDeaths; }
std::uint64_t ZEMQUVSubjectDeaths() { return s_subjectDeaths; }

// ---------------------------------------------------------------------------
// Clocks

ZEMQUVAbstractClock::ZEMQUVAbstractClock(ZEMQUVStoryboard* i_pStoryboard)
    : _storyboard(i_pStoryboard), _storyboardKey(i_pStoryboard)
{
}
ZEMQUVAbstractClock::ZEMQUVAbstractClock(ZEMQUVIntervalCaller* i_pIntervalCaller)
    : _intervalCaller(i_pIntervalCaller), _intervalCallerKey(i_pIntervalCaller)
{
}
ZEMQUVAbstractClock::~ZEMQUVAbstractClock() = default;

ZEMQUVStoryboard* ZEMQUVAbstractClock::GetTimeline() const
{
  return static_cast<ZEMQUVStoryboard*>(_storyboard.Get());
}

ZEMQUVIntervalCaller* ZEMQUVAbstractClock::GetIntervalCaller() const
{
  return static_cast<ZEMQUVIntervalCaller*>(_intervalCaller.Get());
}

void ZEMQUVAbstractClock::StartClock()
{
  _running = 1;
  _StartClock();
}

void ZEMQUVAbstractClock::StopClock()
{
  _running = 0;
  _StopClock();
}

void ZEMQUVAbstractClock::_StartClock() {}
void ZEMQUVAbstractClock::_StopClock() {}

void ZEMQUVAbstractClock::UpdateClock()
{
  if (ZEMQUVStoryboard* storyboard = GetTimeline()) {
    ZEMBaseUnknown_var hold(storyboard);
    storyboard->UpdateProperties();
  }
}

void ZEMQUVAbstractClock::SetElapsedTimeInSec(float i_seconds)
{
  if (ZEMQUVStoryboard* storyboard = GetTimeline()) {
    ZEMBaseUnknown_var hold(storyboard);
    static_cast<ZEMQUVTimeline*>(storyboard)->SetElapsedTimeInSec(i_seconds);
  }
  if (ZEMQUVIntervalCaller* caller = GetIntervalCaller()) {
    ZEMBaseUnknown_var hold(caller);
    caller->SetElapsedTimeInSec(i_seconds);
  }
}

ZEMQUVClock::~ZEMQUVClock() { StopClock(); }

void ZEMQUVClock::_StartClock() { _startTick = GetTickCount(); }

void ZEMQUVClock::UpdateClock()
{
  if (GetTimeline() || GetIntervalCaller()) {
    // The unsigned difference stays right across a wrap of the tick counter.
    const std::uint32_t elapsed = GetTickCount() - _startTick;
    SetElapsedTimeInSec(static_cast<float>(elapsed) / 1000.0f);
  }
  ZEMQUVAbstractClock::UpdateClock();
}

// ---------------------------------------------------------------------------
// Time manager

ZEMQUVTimeManagerAbstract::~ZEMQUVTimeManagerAbstract() = default;

ZEMQUVAbstractClock* ZEMQUVTimeManagerAbstract::InstanciateClock(ZEMQUVIntervalCaller* i_pIntervalCaller)
{
  return new ZEMQUVAbstractClock(i_pIntervalCaller);
}

ZEMQUVTimeManagerAbstract& ZEMQUVTimeManagerAbstract::GetStaticTimeManager()
{
  if (!StaticManager()) StaticManager() = new ZEMQUVTimeManager();
  return *StaticManager();
}

void ZEMQUVTimeManagerAbstract::SetStaticTimeManager(ZEMQUVTimeManagerAbstract* i_pTimeManager)
{
  if (!i_pTimeManager) {
    Check_Pointer_Failed__("i_pTimeManager", __FILE__, __LINE__);
    return;
  }
  // Installing the manager already installed keeps it.
  if (i_pTimeManager == StaticManager()) return;
  delete StaticManager();
  StaticManager() = i_pTimeManager;
}

ZEMQUVAbstractClock* ZEMQUVTimeManagerAbstract::FindClock(const ZEMQUVStoryboard* i_pStoryboard) const
{
  auto it = _storyboardClocks.find(i_pStoryboard);
  if (it == _storyboardClocks.end() || it->second->GetTimeline() != i_pStoryboard) return nullptr;
  return it->second;
}

ZEMQUVAbstractClock* ZEMQUVTimeManagerAbstract::FindClock(const ZEMQUVIntervalCaller* i_pIntervalCaller) const
{
  auto it = _callerClocks.find(i_pIntervalCaller);
  if (it == _callerClocks.end() || it->second->GetIntervalCaller() != i_pIntervalCaller) return nullptr;
  return it->second;
}

void ZEMQUVTimeManagerAbstract::AppendClock(const ZEMBaseUnknown_var& i_clock)
{
  ZEMQUVAbstractClock* clock = ClockOf(i_clock);
  _clocks.Append(i_clock);
  if (!clock) return;
  // A subject given twice (a start re-entered from the first start's
  // announcement) keeps its first clock indexed, as a walk would find it.
  if (const ZEMQUVStoryboard* key = clock->GetTimelineKey()) _storyboardClocks.try_emplace(key, clock);
  if (const ZEMQUVIntervalCaller* key = clock->GetIntervalCallerKey()) _callerClocks.try_emplace(key, clock);
  if (!clock->GetTimeline() && !clock->GetIntervalCaller()) _mayHoldDeadClocks = true;
}

void ZEMQUVTimeManagerAbstract::Unindex(ZEMQUVAbstractClock* i_pClock)
{
  if (const ZEMQUVStoryboard* key = i_pClock->GetTimelineKey()) {
    auto it = _storyboardClocks.find(key);
    if (it != _storyboardClocks.end() && it->second == i_pClock) _storyboardClocks.erase(it);
  }
  if (const ZEMQUVIntervalCaller* key = i_pClock->GetIntervalCallerKey()) {
    auto it = _callerClocks.find(key);
    if (it != _callerClocks.end() && it->second == i_pClock) _callerClocks.erase(it);
  }
}

void ZEMQUVTimeManagerAbstract::RemoveClockAt(int i_index)
{
  // The removal may release the clock's last reference.
  const ZEMBaseUnknown_var hold(_clocks[i_index]);
  ZEMQUVAbstractClock* clock = ClockOf(hold);
  if (clock) Unindex(clock);
  _clocks.RemoveAt(i_index);
  if (!clock) return;
  // Another clock of the same subject, if any, is indexed in its place.
  const ZEMQUVStoryboard* storyboard = clock->GetTimelineKey();
  const ZEMQUVIntervalCaller* caller = clock->GetIntervalCallerKey();
  if ((!storyboard || _storyboardClocks.count(storyboard)) && (!caller || _callerClocks.count(caller))) return;
  for (const ZEMBaseUnknown_var& entry : _clocks) {
    ZEMQUVAbstractClock* other = ClockOf(entry);
    if (!other) continue;
    if (storyboard && other->GetTimelineKey() == storyboard) _storyboardClocks.try_emplace(storyboard, other);
    if (caller && other->GetIntervalCallerKey() == caller) _callerClocks.try_emplace(caller, other);
  }
}

template <class Predicate> void ZEMQUVTimeManagerAbstract::RemoveClocksIf(Predicate i_shouldGo)
{
  const int length = _clocks.GetLength();
  int kept = 0;
  for (int i = 0; i < length; ++i) {
    ZEMQUVAbstractClock* clock = ClockOf(_clocks[i]);
    if (clock && i_shouldGo(clock)) {
      Unindex(clock);
      continue;
    }
    if (kept != i) _clocks[kept] = _clocks[i];
    ++kept;
  }
  // Removing from the end moves nothing.
  while (_clocks.GetLength() > kept) _clocks.RemoveAt(_clocks.GetLength() - 1);
}

void ZEMQUVTimeManagerAbstract::CleanDeadClocks()
{
  // A clock dies with its subject only: with no subject destroyed since the
  // last clean there is nothing to look for.
  if (!_mayHoldDeadClocks && _cleanedDeaths == ZEMQUVSubjectDeaths()) return;
  RemoveClocksIf(
      [](ZEMQUVAbstractClock* i_pClock) { return !i_pClock->GetTimeline() && !i_pClock->GetIntervalCaller(); });
  _cleanedDeaths = ZEMQUVSubjectDeaths();
  _mayHoldDeadClocks = false;
}

unsigned char ZEMQUVTimeManagerAbstract::IsRunning(const ZEMQUVStoryboard* i_pStoryboard) const
{
  if (!i_pStoryboard) return 0;
  return FindClock(i_pStoryboard) ? 1 : 0;
}

bool ZEMQUVTimeManagerAbstract::IsSuperseded(ZEMQUVAbstractClock* i_pClock) const
{
  if (i_pClock->IsRunning()) return false;
  if (const ZEMQUVStoryboard* storyboard = i_pClock->GetTimeline()) {
    ZEMQUVAbstractClock* current = FindClock(storyboard);
    return current && current != i_pClock;
  }
  if (const ZEMQUVIntervalCaller* caller = i_pClock->GetIntervalCaller()) {
    ZEMQUVAbstractClock* current = FindClock(caller);
    return current && current != i_pClock;
  }
  return false;
}

void ZEMQUVTimeManagerAbstract::AddTimeline(ZEMQUVStoryboard* i_pStoryboard)
{
  if (!i_pStoryboard) return;
  CleanDeadClocks();
  if (i_pStoryboard->GetTransitionTimelineFlag() && _ignoreTransitionTimeline) {
    // The whole storyboard passes its end at once.
    ZEMBaseUnknown_var hold(i_pStoryboard);
    static_cast<ZEMQUVTimeline*>(i_pStoryboard)
        ->SetElapsedTimeInSec(i_pStoryboard->GetBeginTime().GetValueInSec() +
                              i_pStoryboard->GetDuration().GetValueInSec());
    i_pStoryboard->UpdateProperties();
    return;
  }
  if (!_scheduled) Begin();
  if (IsRunning(i_pStoryboard)) return;
  ZEMBaseUnknown_var clock = ZEMBaseUnknown_var::Adopt(InstanciateClock(i_pStoryboard));
  if (clock.IsNull()) return;
  static_cast<ZEMQUVTimeline*>(i_pStoryboard)->SetElapsedTimeInSec(0.0f);
  ClockOf(clock)->StartClock();
  AppendClock(clock);
}

void ZEMQUVTimeManagerAbstract::RestartTimeline(ZEMQUVStoryboard* i_pStoryboard)
{
  if (!i_pStoryboard) return;
  ZEMQUVAbstractClock* existing = FindClock(i_pStoryboard);
  if (!existing || (i_pStoryboard->GetTransitionTimelineFlag() && _ignoreTransitionTimeline)) {
    AddTimeline(i_pStoryboard);
    return;
  }
  // The storyboard keeps its place among the clocks and its clock starts
  // again now. Its new time 0 also takes it out of a Finished state reached
  // earlier in this tick, so the tick's sweep keeps its clock.
  CleanDeadClocks();
  if (!_scheduled) Begin();
  ZEMBaseUnknown_var hold(i_pStoryboard);
  ZEMBaseUnknown_var clock(existing);
  static_cast<ZEMQUVTimeline*>(i_pStoryboard)->SetElapsedTimeInSec(0.0f);
  existing->StartClock();
}

void ZEMQUVTimeManagerAbstract::AddIntervalCaller(ZEMQUVIntervalCaller* i_pIntervalCaller)
{
  if (!i_pIntervalCaller) return;
  CleanDeadClocks();
  if (!_scheduled) Begin();
  if (FindClock(i_pIntervalCaller)) return;
  ZEMBaseUnknown_var clock = ZEMBaseUnknown_var::Adopt(InstanciateClock(i_pIntervalCaller));
  if (clock.IsNull()) return;
  ClockOf(clock)->StartClock();
  AppendClock(clock);
}

void ZEMQUVTimeManagerAbstract::RemoveTimeline(ZEMQUVStoryboard* i_pStoryboard)
{
  if (!i_pStoryboard) {
    Check_Pointer_Failed__("i_pAnimation", __FILE__, __LINE__);
    return;
  }
  if (_clocks.GetLength() == 0) return;
  for (int i = 0; i < _clocks.GetLength(); ++i) {
    ZEMQUVAbstractClock* clock = ClockOf(_clocks[i]);
    if (clock && clock->GetTimeline() == i_pStoryboard) {
      clock->StopClock();
      RemoveClockAt(i);
      break;
    }
  }
  if (_clocks.GetLength() == 0) Stop();
}

void ZEMQUVTimeManagerAbstract::RemoveIntervalCaller(ZEMQUVIntervalCaller* i_pIntervalCaller)
{
  if (!i_pIntervalCaller) {
    Check_Pointer_Failed__("i_pIntervalCaller", __FILE__, __LINE__);
    return;
  }
  if (_clocks.GetLength() == 0) return;
  for (int i = 0; i < _clocks.GetLength(); ++i) {
    ZEMQUVAbstractClock* clock = ClockOf(_clocks[i]);
    if (clock && clock->GetIntervalCaller() == i_pIntervalCaller) {
      clock->StopClock();
      RemoveClockAt(i);
      break;
    }
  }
  if (_clocks.GetLength() == 0) Stop();
}

void ZEMQUVTimeManagerAbstract::UpdateClocks()
{
  // The tick walks a snapshot: the work of this tick may add and remove
  // clocks (property writes run bindings and triggers). A tick that runs
  // inside another one (a nested event loop) takes a snapshot of its own.
  std::vector<ZEMBaseUnknown_var> nested;
  const bool useMember = !_snapshotInUse;
  std::vector<ZEMBaseUnknown_var>& snapshot = useMember ? _snapshot : nested;
  if (useMember) _snapshotInUse = true;
  snapshot.assign(_clocks.begin(), _clocks.end());
  // A clock removed during this tick is still updated in it, unless its
  // subject was clocked again meanwhile: the old time would overwrite the
  // new start.
  for (const ZEMBaseUnknown_var& entry : snapshot)
    if (ZEMQUVAbstractClock* clock = ClockOf(entry))
      if (!IsSuperseded(clock)) clock->UpdateClock();
  snapshot.clear();
  if (useMember) _snapshotInUse = false;

  RemoveClocksIf([](ZEMQUVAbstractClock* i_pClock) {
    if (i_pClock->GetIntervalCaller()) return false;
    ZEMQUVStoryboard* storyboard = i_pClock->GetTimeline();
    return !storyboard || storyboard->GetCurrentState() == ZEMQUVTimeline::Finished;
  });
}

ZEMQUVTimeManager::ZEMQUVTimeManager() : _pCommand(new ZEMQUVTimeManagerCmd())
{
  if (ZEMRecord::GetMain() && DeactivateTransitionAnimations()) SetIgnoreTransitionTimelineFlag(1);
}

ZEMQUVTimeManager::~ZEMQUVTimeManager()
{
  _scheduled = 0;
  if (ZEMApplication* app = ZEMApplication::MainApplication()) app->RemoveTimeOut(kTickMilliseconds, _pCommand);
  // The command is released with the manager: nothing else refers to it.
  _pCommand->Release();
  _pCommand = nullptr;
}

ZEMQUVAbstractClock* ZEMQUVTimeManager::InstanciateClock(ZEMQUVIntervalCaller* i_pIntervalCaller)
{
  return new ZEMQUVClock(i_pIntervalCaller);
}

ZEMQUVAbstractClock* ZEMQUVTimeManager::InstanciateClock(ZEMQUVStoryboard* i_pStoryboard)
{
  return new ZEMQUVClock(i_pStoryboard);
}

void ZEMQUVTimeManager::Begin()
{
  if (_scheduled) return;
  _scheduled = 1;
  if (ZEMApplication* app = ZEMApplication::MainApplication())
    app->AddTimeOut(kTickMilliseconds, _pCommand, this, &TickCallback);
}

void ZEMQUVTimeManager::Stop()
{
  _scheduled = 0;
  if (ZEMApplication* app = ZEMApplication::MainApplication()) app->RemoveTimeOut(kTickMilliseconds, _pCommand);
}

void ZEMQUVTimeManager::TickCallback(ZEMCommand*, void*, void* i_pData)
{
  if (!i_pData) {
    Check_Pointer_Failed__("i_pData", __FILE__, __LINE__);
    return;
  }
  static_cast<ZEMQUVTimeManager*>(i_pData)->Tick();
}

void ZEMQUVTimeManager::Tick()
{
  _scheduled = 0;
  UpdateClocks();
  if (GetNbRunningTimelines() > 0)
    Begin();
  else if (_scheduled)
    Stop(); // armed by a start during the tick whose clock the sweep dropped
}
