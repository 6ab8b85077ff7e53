#pragma once
// Symbols of libSorbek.so that other libraries may use.
#define ExportedBySorbek __attribute__((visibility("default")))
