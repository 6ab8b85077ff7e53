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

// ---------------------------------------------------------------------------
// Clocks

ZEMQUVAbstractClock::ZEMQUVAbstractClock(ZEMQUVStoryboard* i_pStoryboard) : _storyboard(i_pStoryboard) {}
ZEMQUVAbstractClock::ZEMQUVAbstractClock(ZEMQUVIntervalCaller* i_pIntervalCaller) : _intervalCaller(i_pIntervalCaller)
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

void ZEMQUVTimeManagerAbstract::CleanDeadClocks()
{
  for (int i = _clocks.GetLength() - 1; i >= 0; --i) {
    ZEMQUVAbstractClock* clock = ClockOf(_clocks[i]);
    if (clock && !clock->GetTimeline() && !clock->GetIntervalCaller()) _clocks.RemoveAt(i);
  }
}

unsigned char ZEMQUVTimeManagerAbstract::IsRunning(const ZEMQUVStoryboard* i_pStoryboard) const
{
  if (!i_pStoryboard) return 0;
  for (const ZEMBaseUnknown_var& entry : _clocks) {
    ZEMQUVAbstractClock* clock = ClockOf(entry);
    if (clock && clock->GetTimeline() == i_pStoryboard) return 1;
  }
  return 0;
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
  _clocks.Append(clock);
}

void ZEMQUVTimeManagerAbstract::AddIntervalCaller(ZEMQUVIntervalCaller* i_pIntervalCaller)
{
  if (!i_pIntervalCaller) return;
  CleanDeadClocks();
  if (!_scheduled) Begin();
  for (const ZEMBaseUnknown_var& entry : _clocks) {
    ZEMQUVAbstractClock* clock = ClockOf(entry);
    if (clock && clock->GetIntervalCaller() == i_pIntervalCaller) return;
  }
  ZEMBaseUnknown_var clock = ZEMBaseUnknown_var::Adopt(InstanciateClock(i_pIntervalCaller));
  if (clock.IsNull()) return;
  ClockOf(clock)->StartClock();
  _clocks.Append(clock);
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
      _clocks.RemoveAt(i);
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
      _clocks.RemoveAt(i);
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
  for (const ZEMBaseUnknown_var& entry : snapshot)
    if (ZEMQUVAbstractClock* clock = ClockOf(entry)) clock->UpdateClock();
  snapshot.clear();
  if (useMember) _snapshotInUse = false;

  for (int i = _clocks.GetLength() - 1; i >= 0; --i) {
    ZEMQUVAbstractClock* clock = ClockOf(_clocks[i]);
    if (!clock || clock->GetIntervalCaller()) continue;
    ZEMQUVStoryboard* storyboard = clock->GetTimeline();
    if (!storyboard || storyboard->GetCurrentState() == ZEMQUVTimeline::Finished) _clocks.RemoveAt(i);
  }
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
  if (GetNbRunningTimelines() > 0) Begin();
}
