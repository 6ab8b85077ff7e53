#pragma once
// Base of everything that runs in time. A timeline is told the time elapsed
// since its parent started; from it it computes the time since its own
// begin, the progress ratio of its current iteration, the iteration number
// and its state, and announces the new elapsed time ("ElapsedTimeInSec")
// through its introspection adapter, so that bindings and triggers react.
#include <cstdint>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMBaseUnknown_WR.h"
#include "ZEMQUVDuration.h"
#include "ZEMQUVRepeatBehavior.h"

class ZEMQUVAbstractClock;
class ZEMQUVIntrospectableAdapter;
class ZEMQUVBeginStoryboard;
class ZEMQUVParallelTimeline;
class ZEMQUVStoryboard;
class ZEMQUVTimeManagerAbstract;

class ExportedByBrannox ZEMQUVTimeline : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVTimeline)
public:
  enum AnimationState
  {
    NotStarted = 0,  // before the begin time, or after Reset: nothing is written
    Started = 1,     // first update at or after the begin time: the owner captures initial values
    Running = 2,     // between start and end
    EndReached = 3,  // the end was reached on this update: the owner writes the final value
    Finished = 4,    // the final value was written
    NewIteration = 5 // a new iteration began on this update
  };

  ZEMQUVTimeline() = default;
  ~ZEMQUVTimeline() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Computes the animation's current value (nothing in this class).
  virtual void UpdateCurrentValue();

  ZEMQUVDuration GetDuration() const { return _duration; }
  ZEMQUVDuration GetBeginTime() const { return _beginTime; }
  const ZEMQUVRepeatBehavior& GetRepeatBehavior() const { return _repeatBehavior; }
  float GetElapsedTimeInSec() const { return _elapsedTime; }
  float GetElapsedTimeRatio() const { return _elapsedRatio; }
  unsigned char GetAutoReverseFlag() const { return _autoReverse; }
  unsigned char GetTransitionTimelineFlag() const { return _transition; }
  AnimationState GetCurrentState() const { return _state; }
  int GetIteration() const { return _iteration; }

  // Stores a different duration and lets the live parent recompute its own;
  // in every case the duration counts as set explicitly from now on.
  void SetDuration(const ZEMQUVDuration& i_duration);
  // Stores a different begin time and lets the live parent recompute its duration.
  void SetBeginTime(const ZEMQUVDuration& i_beginTime);
  void SetRepeatBehavior(const ZEMQUVRepeatBehavior& i_repeatBehavior) { _repeatBehavior = i_repeatBehavior; }
  void SetAutoReverseFlag(unsigned char i_flag) { _autoReverse = i_flag; }
  void SetTransitionTimelineFlag(const unsigned char& i_flag) { _transition = i_flag; }

  // Back to the start: ratio and time 0, state NotStarted; the iteration stays.
  void Reset();

protected:
  friend class ZEMQUVAbstractClock;
  friend class ZEMQUVParallelTimeline;
  friend class ZEMQUVStoryboard;
  friend class ZEMQUVTimeManagerAbstract;

  // The state machine; i_seconds counts from the parent's start.
  virtual void SetElapsedTimeInSec(float i_seconds);
  // Recomputes a duration that depends on children (nothing in this class).
  virtual void _UpdateDuration();

  void SetCurrentState(AnimationState i_state) { _state = i_state; }
  unsigned char GetUndeterminedDurationFlag() const { return _undeterminedDuration; }
  // SetDuration without marking the duration as set explicitly.
  void _SetDuration(const ZEMQUVDuration& i_duration);
  void SetParent(ZEMQUVTimeline* i_pParent) { _parent = i_pParent; }
  // The live parent timeline, or null; no reference is added.
  ZEMQUVTimeline* GetParent() const;
  // A process-wide count of the changes of duration or begin time of the
  // timelines that are or were a child: a parallel timeline whose computed
  // duration was known at an epoch still knows it while the epoch stays.
  static std::uint64_t DurationEpoch();

private:
  // Announces "ElapsedTimeInSec" through the adapter.
  void AnnounceElapsedTime();
  // Counts a change of duration or begin time of a timeline that is or was a child.
  void NoteDurationChange();

  unsigned char _transition = 0;
  float _elapsedRatio = 0.0f;
  float _elapsedTime = 0.0f;
  unsigned char _autoReverse = 0;
  unsigned char _undeterminedDuration = 1;
  ZEMQUVDuration _duration;
  ZEMQUVDuration _beginTime;
  ZEMQUVRepeatBehavior _repeatBehavior;
  ZEMBaseUnknown_WR _parent;
  AnimationState _state = NotStarted;
  int _iteration = 0;
  // Set once the timeline was appended to a parallel timeline.
  bool _everAChild = false;
  // The adapter that announces the elapsed time, once found: an extension
  // lives as long as its implementation, so it is found once.
  ZEMQUVIntrospectableAdapter* _pAnnouncer = nullptr;
};
