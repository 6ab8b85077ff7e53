/*
 * Offers Windows-style file searches and attribute queries on top of std::filesystem and access.
 * FindFirstFileA reads the whole folder at once, keeps the matching entries in a FindSearch and
 * hands that object out as the handle. FindNextFileA then walks the stored entries without
 * touching the disk, and FindClose frees them. Attributes come from one helper, shared by the
 * search and GetFileAttributesA.
 */
#include "ZEMWindowsFiles.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string ToPosix(const char* i_path)
{
  std::string path = i_path ? i_path : "";
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

char Upper(char c)
{
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// '*' and '?' wildcard match, ASCII letter case ignored; iterative with one
// back-tracking point, so no input makes it slow or deep.
bool Matches(const std::string& i_name, const std::string& i_pattern)
{
  // star is the last '*' seen and resume the place in the name where its match currently ends.
  // With 'abab' and '*ab', the pattern runs out at n = 2, so the star takes one more character and
  // matching restarts at n = 1, then at n = 2, where it succeeds.
  size_t n = 0, p = 0, star = std::string::npos, resume = 0;
  while (n < i_name.size()) {
    if (p < i_pattern.size() && (i_pattern[p] == '?' || Upper(i_pattern[p]) == Upper(i_name[n]))) {
      ++n;
      ++p;
    } else if (p < i_pattern.size() && i_pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  // Stars left over match nothing, so 'ab**' accepts 'ab'.
  while (p < i_pattern.size() && i_pattern[p] == '*')
    ++p;
  return p == i_pattern.size();
}

DWORD AttributesOf(const fs::path& i_path, std::error_code& o_ec)
{
  // status follows symbolic links, so a link reports its target and a dangling one counts as not
  // found.
  const fs::file_status status = fs::status(i_path, o_ec);
  if (o_ec || !fs::exists(status)) return INVALID_FILE_ATTRIBUTES;
  if (fs::is_directory(status)) return FILE_ATTRIBUTE_DIRECTORY;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  if (::access(i_path.c_str(), W_OK) != 0) attributes |= FILE_ATTRIBUTE_READONLY;
  return attributes;
}

struct FindSearch
{
  std::vector<WIN32_FIND_DATAA> entries;
  size_t next = 0;
};

void Fill(WIN32_FIND_DATAA& o_data, const std::string& i_name, DWORD i_attributes)
{
  // The zero fill also ends the name, since memcpy brings no terminator; i_name must be shorter
  // than cFileName.
  std::memset(&o_data, 0, sizeof o_data);
  o_data.dwFileAttributes = i_attributes;
  std::memcpy(o_data.cFileName, i_name.data(), i_name.size());
}
} // namespace

HANDLE FindFirstFileA(const char* i_pattern, LPWIN32_FIND_DATAA o_pData)
{
  if (!i_pattern || !*i_pattern || !o_pData) return INVALID_HANDLE_VALUE;
  const std::string pattern = ToPosix(i_pattern);
  const size_t slash = pattern.rfind('/');
  const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  fs::path folder = slash == std::string::npos ? fs::path(".") : fs::path(pattern.substr(0, slash + 1));
  if (namePattern.empty()) return INVALID_HANDLE_VALUE;

  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return INVALID_HANDLE_VALUE;
  fs::directory_iterator it(folder, ec);
  if (ec) return INVALID_HANDLE_VALUE;

  auto* pSearch = new (std::nothrow) FindSearch();
  if (!pSearch) return INVALID_HANDLE_VALUE;
  auto add = [&](const std::string& i_name, DWORD i_attributes) {
    if (i_name.size() >= ZEM_MAX_PATH || !Matches(i_name, namePattern)) return;
    pSearch->entries.emplace_back();
    Fill(pSearch->entries.back(), i_name, i_attributes);
  };
  // directory_iterator leaves out '.' and '..', so they are added here, subject to the same
  // pattern: '*' finds them, '*.txt' does not.
  add(".", FILE_ATTRIBUTE_DIRECTORY);
  add("..", FILE_ATTRIBUTE_DIRECTORY);
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    std::error_code entryEc;
    const DWORD attributes = AttributesOf(it->path(), entryEc);
    // An entry whose attributes cannot be read, such as a dangling link, is still listed, as a
    // normal file.
    add(it->path().filename().string(), attributes == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : attributes);
  }
  if (pSearch->entries.empty()) {
    delete pSearch;
    return INVALID_HANDLE_VALUE;
  }
  *o_pData = pSearch->entries[0];
  // Entry 0 has just been delivered, so FindNextFileA goes on from 1. The caller owns the handle
  // until FindClose.
  pSearch->next = 1;
  return pSearch;
}

BOOL FindNextFileA(HANDLE i_hSearch, LPWIN32_FIND_DATAA o_pData)
{
  if (!i_hSearch || i_hSearch == INVALID_HANDLE_VALUE || !o_pData) return 0;
  auto* pSearch = static_cast<FindSearch*>(i_hSearch);
  // At the end of the list o_pData is left untouched.
  if (pSearch->next >= pSearch->entries.size()) return 0;
  *o_pData = pSearch->entries[pSearch->next++];
  return 1;
}

BOOL FindClose(HANDLE i_hSearch)
{
  if (!i_hSearch || i_hSearch == INVALID_HANDLE_VALUE) return 0;
  delete static_cast<FindSearch*>(i_hSearch);
  return 1;
}

DWORD GetFileAttributesA(const char* i_path)
{
  if (!i_path || !*i_path) return INVALID_FILE_ATTRIBUTES;
  std::error_code ec;
  return AttributesOf(fs::path(ToPosix(i_path)), ec);
}
