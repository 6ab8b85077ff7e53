// Message and resource catalogs read from the installation roots.
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"
#include "ZEMSysEnvironment.h"

namespace {
typedef std::map<std::string, std::string> Entries;

bool IsPlainName(const std::string& i_name)
{
  return !i_name.empty() && i_name.find_first_of("/\\") == std::string::npos && i_name.find("..") == std::string::npos;
}

std::string Trim(const std::string& i_s)
{
  size_t b = i_s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return std::string();
  size_t e = i_s.find_last_not_of(" \t\r");
  return i_s.substr(b, e - b + 1);
}

std::string Unescape(const std::string& i_s)
{
  std::string out;
  for (size_t i = 0; i < i_s.size(); ++i) {
    if (i_s[i] == '\\' && i + 1 < i_s.size()) {
      char c = i_s[++i];
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += i_s[i];
    }
  }
  return out;
}

// The entries of a catalog file, null when there is no such catalog.
std::shared_ptr<const Entries> Read(const std::string& i_name, const char* i_extension)
{
  if (!IsPlainName(i_name)) return nullptr;
  const std::string relative = "resources/catalogs/" + i_name + i_extension;
  ZEMString path = ZEMFindPath(relative.c_str(), ZEMGetEnv("ZEMInstallPath"));
  if (path.IsNull()) return nullptr;
  std::ifstream file(path.CastToCharPtr());
  if (!file) return nullptr;
  auto entries = std::make_shared<Entries>();
  std::string line;
  while (std::getline(file, line)) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(t.substr(0, eq));
    if (key.empty()) continue;
    entries->emplace(key, Unescape(Trim(t.substr(eq + 1)))); // the first entry of a key wins
  }
  return entries;
}

// Catalogs read so far, by extension and name; missing ones are not kept, so
// a catalog installed later is found.
std::mutex s_mutex;
std::map<std::string, std::shared_ptr<const Entries>> s_cache;

std::shared_ptr<const Entries> Catalog(const char* i_name, const char* i_extension)
{
  if (!i_name) return nullptr;
  const std::string key = std::string(i_extension) + ":" + i_name;
  {
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = s_cache.find(key);
    if (it != s_cache.end()) return it->second;
  }
  auto entries = Read(i_name, i_extension);
  if (entries) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_cache.emplace(key, entries);
  }
  return entries;
}

const std::string* Lookup(const char* i_catalog, const char* i_key, const char* i_extension)
{
  if (!i_key) return nullptr;
  auto entries = Catalog(i_catalog, i_extension);
  if (!entries) return nullptr;
  auto it = entries->find(i_key);
  return it == entries->end() ? nullptr : &it->second; // the cache keeps the catalog alive
}

ZEMUnicodeString WithParameters(const std::string& i_text, const ZEMUnicodeString* i_pParameters, int i_count)
{
  ZEMUnicodeString text(i_text.c_str(), static_cast<int>(i_text.size()));
  for (int i = i_count; i_pParameters && i >= 1; --i) { // "/p10" is not a parameter; "/p1" last
    if (i > 9) continue;
    const std::string marker = "/p" + std::to_string(i);
    text.ReplaceAll(ZEMUnicodeString(marker.c_str()), i_pParameters[i - 1]);
  }
  return text;
}
} // namespace

ZEMUnicodeString ZEMMsgCatalog::BuildMessage(const char* i_catalog, const char* i_key,
                                             const ZEMUnicodeString* i_pParameters, int i_count,
                                             const ZEMUnicodeString& i_default, void*)
{
  const std::string* text = Lookup(i_catalog, i_key, ".ZEMMessages");
  return text ? WithParameters(*text, i_pParameters, i_count) : i_default;
}

void ZEMMsgCatalog::ResetCache()
{
  std::lock_guard<std::mutex> lock(s_mutex);
  s_cache.clear();
}

int ZEMRscCatalog::LoadRscCatalog(const char* i_catalog, void*) { return Catalog(i_catalog, ".ZEMResources") ? 1 : 0; }

HRESULT ZEMRscCatalog::BuildResource(const char* i_catalog, const char* i_key, ZEMUnicodeString& o_value,
                                     const ZEMUnicodeString* i_pParameters, int i_count, const char* i_default)
{
  const std::string* value = Lookup(i_catalog, i_key, ".ZEMResources");
  if (!value) {
    o_value = ZEMUnicodeString(i_default);
    return E_FAIL;
  }
  o_value = WithParameters(*value, i_pParameters, i_count);
  return S_OK;
}
