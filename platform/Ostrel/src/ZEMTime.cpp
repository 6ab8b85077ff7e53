/*
 * Converts between local calendar fields and the time value in _t, using the C library's time zone
 * rules.
 */
#include "ZEMTime.h"

#include <ctime>

ZEMTime::ZEMTime(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second)
{
  std::tm tm{};
  tm.tm_year = i_year - 1900;
  tm.tm_mon = i_month - 1;
  tm.tm_mday = i_day;
  tm.tm_hour = i_hour;
  tm.tm_min = i_minute;
  tm.tm_sec = i_second;
  // A negative value lets mktime work out whether daylight saving applies; 0 would read the fields
  // as standard time.
  tm.tm_isdst = -1;
  _t = static_cast<ZEMLONG64>(std::mktime(&tm));
}

ZEMTime ZEMTime::GetCurrentTime() { return ZEMTime(static_cast<ZEMLONG64>(std::time(nullptr))); }

void ZEMTime::GetLocalFields(int& o_year, int& o_month, int& o_day, int& o_hour, int& o_minute, int& o_second) const
{
  std::time_t t = static_cast<std::time_t>(_t);
  std::tm tm{};
  localtime_r(&t, &tm);
  o_year = tm.tm_year + 1900;
  o_month = tm.tm_mon + 1;
  o_day = tm.tm_mday;
  o_hour = tm.tm_hour;
  o_minute = tm.tm_min;
  o_second = tm.tm_sec;
}
