#pragma once
// The time manager: one clock per running storyboard and per interval
// caller. At each tick every clock passes its subject the seconds elapsed
// since the clock started, the storyboards write their values, and the
// clocks of finished or dead subjects are dropped. The process-wide instance
// is made when the library is loaded.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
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

  unsigned char _ignoreTransitionTimeline = 0;
  ZEMQUVArray<ZEMBaseUnknown_var> _clocks;
  // The snapshot of the clocks that a tick walks, kept between ticks so that
  // a tick allocates nothing once it has grown to the number of clocks.
  std::vector<ZEMBaseUnknown_var> _snapshot;
  bool _snapshotInUse = false;
};
