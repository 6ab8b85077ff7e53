// Reading of dump-model and handler-information files.
#include "YEXCoreJsonUtilities.h"

#include <fstream>
#include <optional>
#include <string>

#include "ZEMSysEnvironment.h"

namespace {
// The installation roots, read once for the process (null when undefined).
const std::optional<std::string>& InstallPath()
{
  static const std::optional<std::string> s_installPath = []() -> std::optional<std::string> {
    const char* value = ZEMGetEnv("ZEMInstallPath");
    if (!value) return std::nullopt;
    return std::string(value);
  }();
  return s_installPath;
}
} // namespace

nlohmann::json YEXCoreJsonUtilities::LoadJSONModelIntoMemory(const ZEMUnicodeString& i_fileName)
{
  const std::string relative = std::string("resources") + "\\" + "json" + "\\" + "DumpModel" + "\\" +
                               i_fileName.ConvertToUTF8();
  const std::optional<std::string>& roots = InstallPath();
  const ZEMString path = ZEMFindPath(relative.c_str(), roots ? roots->c_str() : nullptr);
  nlohmann::json result;
  if (path.IsNull() || !path.CastToCharPtr() || !*path.CastToCharPtr()) return result;
  std::ifstream file(path.CastToCharPtr(), std::ios::binary);
  if (!file.is_open()) return result;
  // One value; whatever follows it is not read. A parse error reaches the caller.
  file >> result;
  return result;
}
