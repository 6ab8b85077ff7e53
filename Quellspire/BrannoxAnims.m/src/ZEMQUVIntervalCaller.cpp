// Interval callers: a named method called at a fixed interval.
#include "ZEMQUVIntervalCaller.h"

#include <cmath>

#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVClock.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVMethodDescriptor.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVIntervalCaller, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVIntervalCaller::ZEMQUVIntervalCaller(const ZEMBaseUnknown_var& i_target, const ZEMUnicodeString& i_methodName,
                                           float i_interval)
    : _target(i_target), _methodName(i_methodName), _interval(i_interval)
{
}

ZEMQUVIntervalCaller::ZEMQUVIntervalCaller(const ZEMQUVIntervalCaller& i_other)
    : ZEMBaseUnknown(), _target(i_other._target), _methodName(i_other._methodName), _interval(i_other._interval),
      _nextCall(i_other._nextCall), _beginOffset(i_other._beginOffset)
{
}

ZEMQUVIntervalCaller& ZEMQUVIntervalCaller::operator=(const ZEMQUVIntervalCaller& i_other)
{
  _target = i_other._target;
  _methodName = i_other._methodName;
  _interval = i_other._interval;
  _nextCall = i_other._nextCall;
  _beginOffset = i_other._beginOffset;
  return *this;
}

ZEMQUVIntervalCaller::~ZEMQUVIntervalCaller() { ZEMQUVCountSubjectDeath(); }

void ZEMQUVIntervalCaller::SetElapsedTimeInSec(float i_seconds)
{
  const float t = i_seconds - _beginOffset.GetValueInSec();
  if (!(t >= static_cast<float>(_nextCall) * _interval)) return;
  // The next boundary after the current time becomes due: strictly after
  // it, so that a tick landing exactly on a boundary does not make the same
  // boundary due again on the next tick. A quotient beyond the int range (an
  // interval of 0) is clamped rather than converted.
  const float next = floorf(t / _interval) + 1.0f;
  _nextCall = (next == next && next < 2147483520.0f) ? (next > -2147483648.0f ? static_cast<int>(next) : 0)
                                                    : 2147483647;
  CallMethod();
}

void ZEMQUVIntervalCaller::CallMethod()
{
  if (_target.IsNull()) return;
  ZEMIQUVIntrospectable_var intro(_target.get());
  if (intro.IsNull()) return;
  const ZEMQUVMetaClass* meta = intro->GetQUVMetaClass();
  if (!meta) return;
  if (ZEMQUVMethodCaller* caller = meta->GetMethodDescriptor(_methodName).GetCallerMethodObject())
    caller->Call(_target->GetImpl());
}
