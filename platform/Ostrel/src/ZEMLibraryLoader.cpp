#include "ZEMLibraryLoader.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace {
bool IsPlainName(const std::string& i_name)
{
  if (i_name.empty()) return false;
  if (i_name.find('/') != std::string::npos || i_name.find('\\') != std::string::npos) return false;
  if (i_name.find("..") != std::string::npos) return false;
  return true;
}

std::mutex& LoaderMutex()
{
  static std::mutex* s_p = new std::mutex();
  return *s_p;
}

std::unordered_map<std::string, void*>& Loaded()
{
  static auto* s_p = new std::unordered_map<std::string, void*>();
  return *s_p;
}
} // namespace

const char* ZEMSysGetLibraryDirectory()
{
  static const std::string s_dir = [] {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ZEMSysGetLibraryDirectory), &info) || !info.dli_fname) return std::string();
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  }();
  return s_dir.c_str();
}

void* ZEMSysLoadLibrary(const char* i_libraryName)
{
  if (!i_libraryName) return nullptr;
  std::string name = i_libraryName;
  if (!IsPlainName(name)) return nullptr;
  {
    std::lock_guard<std::mutex> lock(LoaderMutex());
    auto it = Loaded().find(name);
    if (it != Loaded().end()) return it->second;
  }
  // Loading runs the library's initialisers, which may call back into the
  // object model: no lock is held meanwhile.
  const std::string file = "lib" + name + ".so";
  void* handle = nullptr;
  const std::string dir = ZEMSysGetLibraryDirectory();
  if (!dir.empty()) handle = dlopen((dir + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  std::lock_guard<std::mutex> lock(LoaderMutex());
  Loaded().emplace(name, handle);
  return handle;
}

LibraryHandler ZEMGetEntryPoint(const char* i_libraryName, const char* i_functionName, void*, int, int, int)
{
  LibraryHandler result{nullptr, nullptr};
  if (!i_functionName || !*i_functionName) return result;
  if (!i_libraryName || !*i_libraryName) {
    result.function = dlsym(RTLD_DEFAULT, i_functionName);
    return result;
  }
  result.library = ZEMSysLoadLibrary(i_libraryName);
  if (result.library) result.function = dlsym(result.library, i_functionName);
  return result;
}
