#pragma once
// Conversions between the platform's strings and standard strings.
#include <string>
#include "ExportedByDruvel.h"
#include "ZEMUnicodeString.h"

namespace YEXCoreServices {
// A narrow (UTF-8) copy of the string.
ExportedByDruvel std::string StdStringFromZEMUnicodeString(const ZEMUnicodeString& i_string);
} // namespace YEXCoreServices
