#include "ZEMLibraryLoader.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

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

// Names whose failure was already told on standard error.
std::set<std::string>& Warned()
{
  static auto* s_p = new std::set<std::string>();
  return *s_p;
}

std::string DirectoryOf(const std::string& i_path)
{
  size_t slash = i_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : i_path.substr(0, slash);
}

// Replaces $ORIGIN and ${ORIGIN} by the program's folder, as the dynamic
// loader does. Entries naming another token ($LIB, $PLATFORM) are left out.
bool ExpandOrigin(std::string& io_entry, const std::string& i_origin)
{
  for (const char* token : {"${ORIGIN}", "$ORIGIN"}) {
    const std::string t = token;
    for (size_t at = io_entry.find(t); at != std::string::npos; at = io_entry.find(t, at + i_origin.size()))
      io_entry.replace(at, t.size(), i_origin);
  }
  return io_entry.find('$') == std::string::npos;
}

struct MainProgramPath
{
  std::string runpath; // DT_RUNPATH, else DT_RPATH, as written in the program
};

int ReadMainProgramPath(dl_phdr_info* i_pInfo, size_t, void* o_pData)
{
  // The first object reported is the main program.
  auto* out = static_cast<MainProgramPath*>(o_pData);
  const ElfW(Dyn)* dyn = nullptr;
  for (int i = 0; i < i_pInfo->dlpi_phnum; ++i)
    if (i_pInfo->dlpi_phdr[i].p_type == PT_DYNAMIC)
      dyn = reinterpret_cast<const ElfW(Dyn)*>(i_pInfo->dlpi_addr + i_pInfo->dlpi_phdr[i].p_vaddr);
  if (!dyn) return 1;
  ElfW(Addr) strtab = 0;
  long runpath = -1;
  long rpath = -1;
  for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d) {
    if (d->d_tag == DT_STRTAB)
      strtab = d->d_un.d_ptr;
    else if (d->d_tag == DT_RUNPATH)
      runpath = static_cast<long>(d->d_un.d_val);
    else if (d->d_tag == DT_RPATH)
      rpath = static_cast<long>(d->d_un.d_val);
  }
  if (!strtab) return 1;
  // The loader relocates the address in place on most targets; where it does
  // not, it is still relative to the load address.
  if (strtab < i_pInfo->dlpi_addr) strtab += i_pInfo->dlpi_addr;
  const char* strings = reinterpret_cast<const char*>(strtab);
  // As the loader does: DT_RUNPATH when present, else DT_RPATH.
  if (runpath >= 0)
    out->runpath = strings + runpath;
  else if (rpath >= 0)
    out->runpath = strings + rpath;
  return 1;
}

// The folders searched before the loader's own path, in order: the
// program's folder, the folders of the program's RUNPATH (or RPATH), the
// folder of the platform libraries. Computed once.
const std::vector<std::string>& SearchFolders()
{
  static const std::vector<std::string>* s_p = [] {
    auto* folders = new std::vector<std::string>();
    auto add = [folders](const std::string& i_dir) {
      if (i_dir.empty()) return;
      for (const std::string& f : *folders)
        if (f == i_dir) return;
      folders->push_back(i_dir);
    };
    std::string origin;
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0) {
      exe[n] = '\0';
      origin = DirectoryOf(exe);
      add(origin);
    }
    MainProgramPath path;
    dl_iterate_phdr(&ReadMainProgramPath, &path);
    size_t start = 0;
    while (start <= path.runpath.size()) {
      size_t colon = path.runpath.find(':', start);
      if (colon == std::string::npos) colon = path.runpath.size();
      std::string entry = path.runpath.substr(start, colon - start);
      if (!entry.empty() && ExpandOrigin(entry, origin)) add(entry);
      start = colon + 1;
    }
    add(ZEMSysGetLibraryDirectory());
    return folders;
  }();
  return *s_p;
}

bool Exists(const std::string& i_path)
{
  struct stat st
  {
  };
  return stat(i_path.c_str(), &st) == 0;
}

// One line on standard error per library name, the first time it fails.
void WarnOnce(const std::string& i_name, const std::string& i_reason)
{
  {
    std::lock_guard<std::mutex> lock(LoaderMutex());
    if (!Warned().insert(i_name).second) return;
  }
  std::fprintf(stderr, "[W] ZEMSysLoadLibrary : cannot load library %s : %s\n", i_name.c_str(), i_reason.c_str());
}
} // namespace

const char* ZEMSysGetLibraryDirectory()
{
  static const std::string s_dir = [] {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ZEMSysGetLibraryDirectory), &info) || !info.dli_fname) return std::string();
    return DirectoryOf(info.dli_fname);
  }();
  return s_dir.c_str();
}

int ZEMSysGetLibrarySearchFolderCount()
{
  return static_cast<int>(SearchFolders().size());
}

const char* ZEMSysGetLibrarySearchFolder(int i_index)
{
  const std::vector<std::string>& folders = SearchFolders();
  if (i_index < 0 || i_index >= static_cast<int>(folders.size())) return nullptr;
  return folders[i_index].c_str();
}

void* ZEMSysLoadLibrary(const char* i_libraryName)
{
  if (!i_libraryName) return nullptr;
  std::string name = i_libraryName;
  if (!IsPlainName(name)) {
    if (!name.empty()) WarnOnce(name, "a library is named without path or \"..\"");
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(LoaderMutex());
    auto it = Loaded().find(name);
    if (it != Loaded().end()) return it->second;
  }
  // Loading runs the library's initialisers, which may call back into the
  // object model: no lock is held meanwhile.
  const std::string file = "lib" + name + ".so";
  void* handle = nullptr;
  // The reason told is that of the first file found that would not load
  // (a missing dependency, an unresolved symbol), else the loader's own.
  std::string reason;
  for (const std::string& dir : SearchFolders()) {
    const std::string path = dir + "/" + file;
    if (!Exists(path)) continue;
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
    if (reason.empty())
      if (const char* error = dlerror()) reason = error;
  }
  if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = dlerror();
    if (reason.empty()) reason = error ? error : file + ": not found";
    std::string searched;
    for (const std::string& dir : SearchFolders())
      searched += dir + ", ";
    WarnOnce(name, reason + " (searched " + searched + "then the loader path)");
    return nullptr;
  }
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
