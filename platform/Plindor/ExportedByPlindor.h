#pragma once
// Symbols of libPlindor.so that other libraries may use.
#define ExportedByPlindor __attribute__((visibility("default")))
