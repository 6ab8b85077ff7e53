#pragma once
// The clock of the application's time manager: it measures its subject's
// time from the system tick count at which it started.
#include <cstdint>

#include "ZEMQUVAbstractClock.h"

// A count of the clocked subjects (storyboards, interval callers) destroyed
// in this process: their destructors count themselves, so that the time
// manager looks for dead clocks only after a death.
void ZEMQUVCountSubjectDeath();
std::uint64_t ZEMQUVSubjectDeaths();

class ZEMQUVClock : public ZEMQUVAbstractClock
{
  ZEM_DECLARE_CLASS(ZEMQUVClock)
public:
  using ZEMQUVAbstractClock::ZEMQUVAbstractClock;
  ~ZEMQUVClock() override;
  // Passes the seconds since the start to the subject, then lets a storyboard write.
  void UpdateClock() override;

protected:
  void _StartClock() override;

private:
  std::uint32_t _startTick = 0;
};
