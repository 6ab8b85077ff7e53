#pragma once
// A time span in seconds, held as one 32-bit float (0 by default) and
// compared exactly: a NaN duration never equals anything.
#include "ExportedByBrannox.h"

class ExportedByBrannox ZEMQUVDuration
{
public:
  ZEMQUVDuration(float i_seconds = 0.0f) : _seconds(i_seconds) {}
  ZEMQUVDuration(const ZEMQUVDuration& i_other) = default;
  ZEMQUVDuration& operator=(const ZEMQUVDuration& i_other) = default;
  virtual ~ZEMQUVDuration();

  bool operator==(const ZEMQUVDuration& i_other) const { return _seconds == i_other._seconds; }
  bool operator!=(const ZEMQUVDuration& i_other) const { return _seconds != i_other._seconds; }

  float GetValueInSec() const { return _seconds; }
  void SetValueInSec(float i_seconds) { _seconds = i_seconds; }

private:
  float _seconds;
};
