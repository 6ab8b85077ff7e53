#pragma once
// A clock of the time manager: it serves one storyboard or one interval
// caller, held by weak reference, and passes it the elapsed time at each tick.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMBaseUnknown_WR.h"

class ZEMQUVIntervalCaller;
class ZEMQUVStoryboard;

class ExportedByBrannox ZEMQUVAbstractClock : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVAbstractClock)
public:
  explicit ZEMQUVAbstractClock(ZEMQUVStoryboard* i_pStoryboard);
  explicit ZEMQUVAbstractClock(ZEMQUVIntervalCaller* i_pIntervalCaller);
  ~ZEMQUVAbstractClock() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // One tick: here, the live storyboard writes its values.
  virtual void UpdateClock();

  void StartClock();
  void StopClock();
  unsigned char IsRunning() const { return _running; }
  // The live subject, or null; no reference is added.
  ZEMQUVStoryboard* GetTimeline() const;
  ZEMQUVIntervalCaller* GetIntervalCaller() const;
  // The subject as given at construction, alive or not (a key, never to be
  // dereferenced).
  const ZEMQUVStoryboard* GetTimelineKey() const { return _storyboardKey; }
  const ZEMQUVIntervalCaller* GetIntervalCallerKey() const { return _intervalCallerKey; }

protected:
  virtual void _StartClock();
  virtual void _StopClock();
  // Passes the time to the live subject.
  void SetElapsedTimeInSec(float i_seconds);

private:
  unsigned char _running = 0;
  ZEMBaseUnknown_WR _storyboard;
  ZEMBaseUnknown_WR _intervalCaller;
  const ZEMQUVStoryboard* _storyboardKey = nullptr;
  const ZEMQUVIntervalCaller* _intervalCallerKey = nullptr;
};
