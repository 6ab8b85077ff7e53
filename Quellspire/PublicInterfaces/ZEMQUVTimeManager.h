#pragma once
// The time manager of the application's event loop: each tick is a one-shot
// time-out of 20 ms on the main application, armed again after each tick
// while a clock is left. Time comes from the system's millisecond tick count.
#include "ExportedByBrannox.h"
#include "ZEMQUVTimeManagerAbstract.h"

class ZEMCommand;

class ExportedByBrannox ZEMQUVTimeManager : public ZEMQUVTimeManagerAbstract
{
public:
  // Transitions are ignored when DeactivateTransitionAnimations is set (read
  // once per process) and user input is being recorded or replayed now.
  ZEMQUVTimeManager();
  ~ZEMQUVTimeManager() override;

  ZEMQUVAbstractClock* InstanciateClock(ZEMQUVIntervalCaller* i_pIntervalCaller) override;
  ZEMQUVAbstractClock* InstanciateClock(ZEMQUVStoryboard* i_pStoryboard) override;
  void Begin() override;
  void Stop() override;
  // The same two operations under their other names.
  void LaunchTick() { Begin(); }
  void CancelTick() { Stop(); }
  // One tick, as the time-out runs it.
  void Tick();

private:
  static void TickCallback(ZEMCommand* i_pCommand, void* i_pReserved, void* i_pData);
  ZEMCommand* _pCommand;
};
