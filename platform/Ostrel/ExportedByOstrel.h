#pragma once
// Symbols of libOstrel.so that other libraries may use.
#define ExportedByOstrel __attribute__((visibility("default")))
