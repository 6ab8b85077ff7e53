#pragma once
// Recording and replay of user input. GetMain() is non-null while input is
// recorded or replayed.
#include "ExportedByVantrim.h"

class ExportedByVantrim ZEMRecord
{
public:
  static ZEMRecord* GetMain();
  // Starts (a non-null record) or ends (null) recording or replay.
  static void SetMain(ZEMRecord* i_pRecord);
};
