#pragma once
// The application object: owns the event loop that dispatches one-shot
// time-outs. The first application constructed is the main application.
//
// Time-outs fall due by the platform clock (GetTickCount), so a test that
// installs its own clock and calls DispatchTimeOuts steps them exactly.
#include <cstdint>
#include <vector>
#include "ExportedByVantrim.h"

class ZEMCommand;

// Called once when a time-out falls due; the third argument is the data
// pointer given to AddTimeOut.
typedef void (*ZEMTimeOutCallback)(ZEMCommand* i_pCommand, void* i_pReserved, void* i_pData);

class ExportedByVantrim ZEMApplication
{
public:
  ZEMApplication();
  virtual ~ZEMApplication();
  ZEMApplication(const ZEMApplication&) = delete;
  ZEMApplication& operator=(const ZEMApplication&) = delete;

  // The main application, null when there is none.
  static ZEMApplication* MainApplication();

  // Registers a one-shot time-out, due i_milliseconds from now. A command
  // holds at most one time-out of a given delay: registering it again moves
  // it.
  void AddTimeOut(int i_milliseconds, ZEMCommand* i_pCommand, void* i_pData, ZEMTimeOutCallback i_callback);
  // Withdraws the time-out of that delay registered for the command.
  void RemoveTimeOut(int i_milliseconds, ZEMCommand* i_pCommand);
  // Withdraws every time-out of the command.
  void RemoveTimeOuts(ZEMCommand* i_pCommand);
  int GetTimeOutCount() const { return static_cast<int>(_timeOuts.size()); }

  // Runs every time-out due now (those registered meanwhile wait for the
  // next call); answers how many ran.
  int DispatchTimeOuts();
  // Milliseconds until the next time-out falls due (0 when one is due), -1
  // when none is waiting.
  int TimeToNextTimeOut() const;
  // Event loop: waits for and dispatches time-outs until none is left or
  // Exit is called.
  void Run();
  void Exit() { _exit = true; }

private:
  struct TimeOut
  {
    std::uint32_t due;
    int delay;
    ZEMCommand* command;
    void* data;
    ZEMTimeOutCallback callback;
    std::uint64_t serial;
  };
  std::vector<TimeOut> _timeOuts;
  std::uint64_t _serial = 0;
  bool _exit = false;
};
