#pragma once
// The watch-mode predicate: non-zero while UI-model changes are watched.
#include "ExportedByDruvel.h"

ExportedByDruvel int isR5T();
// Switches the watch mode (0 by default); answers the previous setting.
ExportedByDruvel int ZEMQUVSetWatchMode(int i_on);
