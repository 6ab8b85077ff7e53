#pragma once
// Fixtures for the suites: a report capture and a stepped clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZEMQUVCheck.h"

// One check report as the handler received it.
struct ZEMQUVCapturedReport
{
  ZEMQUVCheckKind kind;
  std::string expression; // failed expression or title
  std::string file;
  int line;
  bool hasMessage;
  std::string message;
};

// Captures every check report made while it lives.
class ZEMQUVReportCapture
{
public:
  ZEMQUVReportCapture();
  ~ZEMQUVReportCapture();
  ZEMQUVReportCapture(const ZEMQUVReportCapture&) = delete;
  ZEMQUVReportCapture& operator=(const ZEMQUVReportCapture&) = delete;

  const std::vector<ZEMQUVCapturedReport>& Reports() const;
  size_t Count() const { return Reports().size(); }
  void Clear();
  // "expression|message" of each report, for compact assertions.
  std::vector<std::string> Texts() const;

private:
  ZEMQUVCheckHandler _previous;
};

// Test fixture that captures reports.
class ZEMQUVReportTest : public ::testing::Test
{
protected:
  ZEMQUVReportCapture reports;
};

// Replaces the platform clock while it lives; time moves only by Advance.
class ZEMQUVSteppedClock
{
public:
  explicit ZEMQUVSteppedClock(std::uint32_t i_start = 1000);
  ~ZEMQUVSteppedClock();
  ZEMQUVSteppedClock(const ZEMQUVSteppedClock&) = delete;
  ZEMQUVSteppedClock& operator=(const ZEMQUVSteppedClock&) = delete;
  void Advance(std::uint32_t i_milliseconds);
  void Set(std::uint32_t i_now);
  std::uint32_t Now() const;
};

// Runs i_checks under a C library locale whose decimal point is a comma
// ("de_DE.UTF-8", which scripts/install-deps.sh generates) and answers its
// number of failed checks, or 100 when that locale is not available. Meant
// for a death-test child: EXPECT_EXIT(std::_Exit(ZEMQUVRunUnderCommaLocale(f)),
// ::testing::ExitedWithCode(0), "").
int ZEMQUVRunUnderCommaLocale(int (*i_checks)());
