#pragma once
// A point in time: seconds since 1970-01-01 00:00:00 UTC.
#include "ExportedByOstrel.h"
#include "ZEMSysTypes.h"

class ExportedByOstrel ZEMTime
{
public:
  ZEMTime() = default;
  explicit ZEMTime(ZEMLONG64 i_secondsSinceEpoch) : _t(i_secondsSinceEpoch) {}
  // Local-time calendar fields (year 1970.., month 1..12, day 1..31).
  ZEMTime(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second);

  static ZEMTime GetCurrentTime();
  ZEMLONG64 GetTime() const { return _t; }
  void GetLocalFields(int& o_year, int& o_month, int& o_day, int& o_hour, int& o_minute, int& o_second) const;

  friend bool operator==(const ZEMTime& a, const ZEMTime& b) { return a._t == b._t; }
  friend bool operator!=(const ZEMTime& a, const ZEMTime& b) { return a._t != b._t; }

private:
  ZEMLONG64 _t = 0;
};
