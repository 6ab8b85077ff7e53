#pragma once
// The watch-mode predicate: non-zero while UI-model changes are watched.
#include <atomic>

#include "ExportedByDruvel.h"

ExportedByDruvel int isR5T();
// The switch itself, for callers that read it on every change (isR5T answers it).
ExportedByDruvel extern std::atomic<int> g_ZEMQUVWatchMode;
inline int ZEMQUVIsWatchModeOn() { return g_ZEMQUVWatchMode.load(std::memory_order_relaxed); }
// Switches the watch mode (0 by default); answers the previous setting.
ExportedByDruvel int ZEMQUVSetWatchMode(int i_on);
