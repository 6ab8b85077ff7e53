#pragma once
// Calls a named method of an object again and again, at a fixed interval,
// on the clocks of the time manager: first on the first tick, then each time
// the elapsed time reaches the next multiple of the interval (once per tick
// however many intervals passed).
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVDuration.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVIntervalCaller : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVIntervalCaller)
public:
  // i_interval in seconds; the target is held strongly.
  ZEMQUVIntervalCaller(const ZEMBaseUnknown_var& i_target, const ZEMUnicodeString& i_methodName, float i_interval);
  ZEMQUVIntervalCaller(const ZEMQUVIntervalCaller& i_other);
  ZEMQUVIntervalCaller& operator=(const ZEMQUVIntervalCaller& i_other);
  ~ZEMQUVIntervalCaller() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // i_seconds since the caller's clock started; calls the method when due.
  virtual void SetElapsedTimeInSec(float i_seconds);

  const ZEMBaseUnknown_var& GetTarget() const { return _target; }
  const ZEMUnicodeString& GetMethodName() const { return _methodName; }
  float GetInterval() const { return _interval; }
  // Number of the next interval boundary at which the method is due.
  int GetNextCall() const { return _nextCall; }

private:
  void CallMethod();

  ZEMBaseUnknown_var _target;
  ZEMUnicodeString _methodName;
  float _interval;
  int _nextCall = 0;
  ZEMQUVDuration _beginOffset;
};
