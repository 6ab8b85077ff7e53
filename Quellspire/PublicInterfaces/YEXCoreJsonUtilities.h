#pragma once
// Reading of the JSON files that the dump services use.
#include <nlohmann/json.hpp>
#include "ExportedByBrannox.h"
#include "ZEMUnicodeString.h"

namespace YEXCoreJsonUtilities {
// The JSON value of the file "resources/json/DumpModel/" + i_fileName under
// the installation roots (ZEMInstallPath, read at the first call), or null
// when no root holds it or it cannot be opened. A file that is not valid JSON
// raises the JSON library's parse error. Nothing is cached.
ExportedByBrannox nlohmann::json LoadJSONModelIntoMemory(const ZEMUnicodeString& i_fileName);
} // namespace YEXCoreJsonUtilities
