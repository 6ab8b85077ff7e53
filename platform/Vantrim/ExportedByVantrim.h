#pragma once
// Symbols of libVantrim.so that other libraries may use.
#define ExportedByVantrim __attribute__((visibility("default")))
