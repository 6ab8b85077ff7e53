#pragma once
// Symbols of libBrannox.so that other libraries may use.
#define ExportedByBrannox __attribute__((visibility("default")))
// Plain-name exports (codecs, creation functions) found by name at run time.
#define ExportedByBrannoxC extern "C" __attribute__((visibility("default")))
