/*
 * Routes check reports and clock readings into two file-level variables, which the fixture objects
 * then read or change. A capture empties the shared list before it installs its handler and puts
 * the previous handler back when it dies, so captures that overlap would share one list. The
 * stepped clock likewise keeps its time in the shared counter, not in the object.
 */
#include "ZEMQUVTestSupport.h"

#include <clocale>
#include <cstdio>
#include <cstring>

#include "ZEMSysEnvironment.h"

namespace {
std::vector<ZEMQUVCapturedReport> s_reports;
std::uint32_t s_now = 0;

void Capture(ZEMQUVCheckKind i_kind, const char* i_expression, const char* i_file, int i_line, const char* i_message)
{
  // Null texts are stored as empty strings, because a std::string can't be built from a null
  // pointer; hasMessage still tells a null message from an empty one.
  s_reports.push_back({i_kind, i_expression ? i_expression : "", i_file ? i_file : "", i_line, i_message != nullptr,
                       i_message ? i_message : ""});
}

std::uint32_t SteppedNow() { return s_now; }
} // namespace

ZEMQUVReportCapture::ZEMQUVReportCapture()
{
  s_reports.clear();
  _previous = ZEMQUVSetCheckHandler(&Capture);
}

ZEMQUVReportCapture::~ZEMQUVReportCapture()
{
  ZEMQUVSetCheckHandler(_previous);
  s_reports.clear();
}

const std::vector<ZEMQUVCapturedReport>& ZEMQUVReportCapture::Reports() const { return s_reports; }
void ZEMQUVReportCapture::Clear() { s_reports.clear(); }

std::vector<std::string> ZEMQUVReportCapture::Texts() const
{
  std::vector<std::string> out;
  for (const auto& r : s_reports) out.push_back(r.expression + "|" + r.message);
  return out;
}

ZEMQUVSteppedClock::ZEMQUVSteppedClock(std::uint32_t i_start)
{
  s_now = i_start;
  ZEMSysSetClock(&SteppedNow);
}
ZEMQUVSteppedClock::~ZEMQUVSteppedClock() { ZEMSysSetClock(nullptr); }
void ZEMQUVSteppedClock::Advance(std::uint32_t i_milliseconds) { s_now += i_milliseconds; }
void ZEMQUVSteppedClock::Set(std::uint32_t i_now) { s_now = i_now; }
std::uint32_t ZEMQUVSteppedClock::Now() const { return s_now; }

int ZEMQUVRunUnderCommaLocale(int (*i_checks)())
{
  const char* const locale = "de_DE.UTF-8";
  // Checks the decimal point as well as the result of setlocale, since i_checks relies on the
  // comma itself.
  if (!std::setlocale(LC_ALL, locale) || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
    std::fprintf(stderr, "%s is not available: run scripts/install-deps.sh as root\n", locale);
    return 100;
  }
  return i_checks();
}
