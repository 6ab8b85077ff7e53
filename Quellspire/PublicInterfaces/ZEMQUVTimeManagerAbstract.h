#pragma once
// The time manager: one clock per running storyboard and per interval
// caller. At each tick every clock passes its subject the seconds elapsed
// since the clock started, the storyboards write their values, and the
// clocks of finished or dead subjects are dropped. The process-wide instance
// is made when the library is loaded.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ZEMQUVArray.h"

class ZEMQUVAbstractClock;
class ZEMQUVIntervalCaller;
class ZEMQUVStoryboard;

class ExportedByBrannox ZEMQUVTimeManagerAbstract
{
public:
  ZEMQUVTimeManagerAbstract() = default;
  // Releases every clock.
  virtual ~ZEMQUVTimeManagerAbstract();
  ZEMQUVTimeManagerAbstract(const ZEMQUVTimeManagerAbstract&) = delete;
  ZEMQUVTimeManagerAbstract& operator=(const ZEMQUVTimeManagerAbstract&) = delete;

  // A new clock for the subject, with one reference for the caller.
  virtual ZEMQUVAbstractClock* InstanciateClock(ZEMQUVIntervalCaller* i_pIntervalCaller);
  virtual ZEMQUVAbstractClock* InstanciateClock(ZEMQUVStoryboard* i_pStoryboard) = 0;
  // Requests the next tick; cancels it.
  virtual void Begin() = 0;
  virtual void Stop() = 0;
  virtual unsigned char IsSimulated() { return 0; }

  // Starts clocking a storyboard (at time 0, once); a transition storyboard
  // jumps to its end instead while transitions are ignored.
  void AddTimeline(ZEMQUVStoryboard* i_pStoryboard);
  // Clocks a storyboard from time 0: as AddTimeline, except that a storyboard
  // clocked already starts again from 0 on its clock (the begin-storyboard
  // action's start).
  void RestartTimeline(ZEMQUVStoryboard* i_pStoryboard);
  void RemoveTimeline(ZEMQUVStoryboard* i_pStoryboard);
  unsigned char IsRunning(const ZEMQUVStoryboard* i_pStoryboard) const;
  void AddIntervalCaller(ZEMQUVIntervalCaller* i_pIntervalCaller);
  void RemoveIntervalCaller(ZEMQUVIntervalCaller* i_pIntervalCaller);
  // Clocks of storyboards and interval callers alike.
  int GetNbRunningTimelines() const { return _clocks.GetLength(); }
  unsigned char GetIgnoreTransitionTimelineFlag() const { return _ignoreTransitionTimeline; }
  void SetIgnoreTransitionTimelineFlag(const unsigned char& i_flag) { _ignoreTransitionTimeline = i_flag; }

  static ZEMQUVTimeManagerAbstract& GetStaticTimeManager();
  // Deletes the installed manager and installs this one (null is reported).
  static void SetStaticTimeManager(ZEMQUVTimeManagerAbstract* i_pTimeManager);

protected:
  // One tick.
  void UpdateClocks();
  unsigned char _scheduled = 0;

private:
  // Drops the clocks whose subjects are both gone.
  void CleanDeadClocks();
  // The clock of a subject in the array, or null.
  ZEMQUVAbstractClock* FindClock(const ZEMQUVStoryboard* i_pStoryboard) const;
  ZEMQUVAbstractClock* FindClock(const ZEMQUVIntervalCaller* i_pIntervalCaller) const;
  // Appends a clock and indexes it by its subject.
  void AppendClock(const ZEMBaseUnknown_var& i_clock);
  // Removes the clock at i_index, keeping the index right.
  void RemoveClockAt(int i_index);
  // Removes in one pass, keeping the order, every clock for which
  // i_shouldGo answers true.
  template <class Predicate> void RemoveClocksIf(Predicate i_shouldGo);
  // Takes a removed clock out of the index.
  void Unindex(ZEMQUVAbstractClock* i_pClock);
  // Whether a clock removed during this tick was replaced by a newer clock
  // of the same subject (which then runs instead of it).
  bool IsSuperseded(ZEMQUVAbstractClock* i_pClock) const;

  unsigned char _ignoreTransitionTimeline = 0;
  ZEMQUVArray<ZEMBaseUnknown_var> _clocks;
  // The clock of each subject, so that a start costs no walk of the array.
  // Keys are the subjects as given (a dead subject's key stays until its
  // clock is swept; the clock's weak reference tells it apart).
  std::unordered_map<const ZEMQUVStoryboard*, ZEMQUVAbstractClock*> _storyboardClocks;
  std::unordered_map<const ZEMQUVIntervalCaller*, ZEMQUVAbstractClock*> _callerClocks;
  // Subject deaths already cleaned for (see CleanDeadClocks); a clock
  // appended without a live subject forces the next clean.
  std::uint64_t _cleanedDeaths = 0;
  bool _mayHoldDeadClocks = false;
  // The snapshot of the clocks that a tick walks, kept between ticks so that
  // a tick allocates nothing once it has grown to the number of clocks.
  std::vector<ZEMBaseUnknown_var> _snapshot;
  bool _snapshotInUse = false;
};
