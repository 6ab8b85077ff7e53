#pragma once
// Symbols of libDruvel.so that other libraries may use.
#define ExportedByDruvel __attribute__((visibility("default")))
