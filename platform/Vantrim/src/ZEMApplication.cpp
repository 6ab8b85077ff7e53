/*
 * Runs one-shot time-outs from a single list against the platform's millisecond clock, and holds
 * the process-wide main application and input record. Run sleeps until the nearest due time, then
 * lets DispatchTimeOuts call back whatever is due, until the list is empty or Exit was called. A
 * command being destroyed withdraws its time-outs from the main application.
 */
#include "ZEMApplication.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "ZEMCommand.h"
#include "ZEMNotification.h"
#include "ZEMRecord.h"
#include "ZEMSysEnvironment.h"

ZEM_IMPLEMENT_CLASS(ZEMCommand, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "System")
ZEM_IMPLEMENT_CLASS(ZEMNotification, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "System")

ZEMCommand::~ZEMCommand()
{
  // A command that dies takes its pending time-outs with it.
  if (ZEMApplication* app = ZEMApplication::MainApplication()) app->RemoveTimeOuts(this);
}

ZEMNotification::~ZEMNotification() = default;

namespace {
ZEMApplication* s_pMain = nullptr;
ZEMRecord* s_pRecord = nullptr;

// Signed distance from a to b on the wrapping millisecond clock.
std::int32_t Until(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(b - a); }
} // namespace

ZEMApplication::ZEMApplication()
{
  if (!s_pMain) s_pMain = this;
}

ZEMApplication::~ZEMApplication()
{
  // No other living application takes over; the next one constructed becomes the main one.
  if (s_pMain == this) s_pMain = nullptr;
}

ZEMApplication* ZEMApplication::MainApplication() { return s_pMain; }

void ZEMApplication::AddTimeOut(int i_milliseconds, ZEMCommand* i_pCommand, void* i_pData,
                                ZEMTimeOutCallback i_callback)
{
  if (!i_callback) return;
  // The delay as given is the key, so -5 and 0 are separate time-outs although both are due at
  // once.
  RemoveTimeOut(i_milliseconds, i_pCommand);
  const std::uint32_t now = GetTickCount();
  _timeOuts.push_back({now + static_cast<std::uint32_t>(std::max(0, i_milliseconds)), i_milliseconds, i_pCommand,
                       i_pData, i_callback, ++_serial});
}

void ZEMApplication::RemoveTimeOut(int i_milliseconds, ZEMCommand* i_pCommand)
{
  _timeOuts.erase(std::remove_if(_timeOuts.begin(), _timeOuts.end(),
                                 [&](const TimeOut& t) { return t.delay == i_milliseconds && t.command == i_pCommand; }),
                  _timeOuts.end());
}

void ZEMApplication::RemoveTimeOuts(ZEMCommand* i_pCommand)
{
  _timeOuts.erase(std::remove_if(_timeOuts.begin(), _timeOuts.end(),
                                 [&](const TimeOut& t) { return t.command == i_pCommand; }),
                  _timeOuts.end());
}

int ZEMApplication::DispatchTimeOuts()
{
  const std::uint32_t now = GetTickCount();
  // Without this limit a callback that registers itself again with delay 0 would keep the loop
  // below running forever.
  const std::uint64_t last = _serial;
  int ran = 0;
  // Each pass takes the earliest due time-out registered before this call; a
  // callback may add or remove time-outs.
  for (;;) {
    auto due = _timeOuts.end();
    // The strict comparison lets the one registered first win when two are due at the same time.
    for (auto it = _timeOuts.begin(); it != _timeOuts.end(); ++it)
      if (it->serial <= last && Until(it->due, now) >= 0 && (due == _timeOuts.end() || Until(it->due, due->due) > 0))
        due = it;
    if (due == _timeOuts.end()) break;
    // Copied and erased before the call, because the callback may change the vector and may
    // register the same time-out anew.
    TimeOut t = *due;
    _timeOuts.erase(due);
    t.callback(t.command, nullptr, t.data);
    ++ran;
  }
  return ran;
}

int ZEMApplication::TimeToNextTimeOut() const
{
  if (_timeOuts.empty()) return -1;
  const std::uint32_t now = GetTickCount();
  std::int32_t best = INT32_MAX;
  for (const TimeOut& t : _timeOuts) best = std::min(best, Until(now, t.due));
  return best < 0 ? 0 : best;
}

void ZEMApplication::Run()
{
  // An Exit made before Run has no effect. One made in a callback is seen only after the dispatch,
  // so other due time-outs still run.
  _exit = false;
  while (!_exit) {
    int wait = TimeToNextTimeOut();
    if (wait < 0) break;
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    DispatchTimeOuts();
  }
}

ZEMRecord* ZEMRecord::GetMain() { return s_pRecord; }
void ZEMRecord::SetMain(ZEMRecord* i_pRecord) { s_pRecord = i_pRecord; }
