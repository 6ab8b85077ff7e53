/*
 * Builds two lookup tables, object name to library and declarative name to object name, from text
 * files found under the installation folders. Read splits ZEMInstallPath at ";", appends
 * FilesPattern to each root, lets ExpandPathPattern turn that into existing paths, and hands each
 * file to ReadFile, which calls EnterLine for its lines. Inside this code paths are kept with "\"
 * separators and turned to "/" just before a dictionary file is opened. The wildcard matching is
 * done here on bytes and is shared by the public match methods and the folder search.
 */
#include "ZEMQUVFactoryDictionary.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "YEXCoreServices.h"
#include "ZEMHashTableStringString.h"
#include "ZEMQUVStringUtilities.h"
#include "ZEMSysEnvironment.h"
#include "ZEMWindowsFiles.h"

const char* const ZEMQUVFactoryDictionary::FilesPattern = "code/dictionary/*.ZEMFactory";

namespace {
const ZEMUnicodeChar kBackslash = u'\\';

std::string Narrow(const ZEMUnicodeString& i_text)
{
  return YEXCoreServices::StdStringFromZEMUnicodeString(i_text);
}

// The path as the file system of this platform writes it.
std::string PosixPath(const ZEMUnicodeString& i_path)
{
  std::string path = Narrow(i_path);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// A path built from a string: a normalised copy.
ZEMUnicodeString MakePath(const ZEMUnicodeString& i_text)
{
  ZEMUnicodeString path = i_text;
  ZEMQUVFactoryDictionary::NormalizePathSeparators(path);
  return path;
}

// Appends "\" and the component, then normalises. A path that already ends
// with "\" (the file-system root) gets no second one.
void AppendPathComponent(ZEMUnicodeString& io_path, const ZEMUnicodeString& i_component)
{
  const int n = io_path.GetLengthInChar();
  if (n == 0 || io_path[n - 1] != kBackslash) io_path += kBackslash;
  io_path += i_component;
  ZEMQUVFactoryDictionary::NormalizePathSeparators(io_path);
}

// Empties o_pieces, then appends the non-empty pieces of i_text between
// occurrences of the one-character separator, in order.
void SplitBySeparator(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_pieces, const char* i_separator)
{
  o_pieces.RemoveAll();
  ZEMGetMembers(i_text, o_pieces, ZEMUnicodeString(i_separator));
}

std::string UpperAscii(std::string i_text)
{
  // Changes just the letters a to z, whatever the locale; other bytes stay as they are, so
  // accented letters still compare by case.
  for (char& c : i_text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return i_text;
}

// Answers 1 or 0. The pattern is cut at each "*" into literal pieces; the first must start the
// name unless the pattern starts with "*", the last must end it unless the pattern ends with "*",
// and all must occur in order without overlapping.
int MatchBytes(const std::string& i_name, const std::string& i_pattern)
{
  if (i_pattern == "*" || i_pattern == i_name) return 1;
  // A pattern without "*" stands for itself only.
  if (i_pattern.find('*') == std::string::npos) return 0;

  std::vector<std::string> pieces;
  for (size_t start = 0; start <= i_pattern.size();) {
    size_t end = i_pattern.find('*', start);
    if (end == std::string::npos) end = i_pattern.size();
    if (end > start) pieces.push_back(i_pattern.substr(start, end - start));
    start = end + 1;
  }
  // The tests below take the first and the last piece, so there must be at least one.
  if (pieces.empty()) return 0;

  if (i_pattern.front() != '*' && i_name.compare(0, pieces.front().size(), pieces.front()) != 0) return 0;
  if (i_pattern.back() != '*') {
    const std::string& last = pieces.back();
    if (i_name.size() < last.size() || i_name.compare(i_name.size() - last.size(), last.size(), last) != 0) return 0;
  }
  // Each piece is searched from the end of the one before. "ab*bc" against "abc" passes both end
  // tests, but after "ab" the search goes on at 2 and finds no "bc", so the shared "b" is not
  // counted twice.
  size_t from = 0;
  for (const std::string& piece : pieces) {
    const size_t at = i_name.find(piece, from);
    if (at == std::string::npos) return 0;
    from = at + piece.size();
  }
  return 1;
}

bool IsBlank(char c)
{
  // Includes the newline that fgets leaves at the end of a line, so it never becomes part of the
  // last token.
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Fills the two tables from the lines of the dictionary files.
struct Tables
{
  // Both tables belong to the caller of Read; this struct just carries them through ReadFile's
  // void* context.
  ZEMHashTableStringString* pObjectNameToLib;
  ZEMHashTableStringString* pDeclarativeNameToObjectName;
};

// Two tokens mean object name and library; three mean object name, declarative name and library.
// Lines with fewer tokens enter nothing. The library name is checked before the first Insert, so a
// refused line of three tokens leaves both tables as they were.
void EnterLine(void* io_context, int i_tokenCount, const ZEMUnicodeString* i_tokens)
{
  Tables& tables = *static_cast<Tables*>(io_context);
  if (i_tokenCount == 2) {
    if (!ZEMQUVFactoryDictionary::IsPlainLibraryName(i_tokens[1])) return;
    tables.pObjectNameToLib->Insert(i_tokens[0], i_tokens[1]);
  } else if (i_tokenCount >= 3) {
    if (!ZEMQUVFactoryDictionary::IsPlainLibraryName(i_tokens[2])) return;
    tables.pDeclarativeNameToObjectName->Insert(i_tokens[1], i_tokens[0]);
    tables.pObjectNameToLib->Insert(i_tokens[0], i_tokens[2]);
  }
}
} // namespace

void ZEMQUVFactoryDictionary::NormalizePathSeparators(ZEMUnicodeString& io_path)
{
  for (char16_t& c : io_path.Units())
    if (c == u'/') c = kBackslash;
}

// Accepts a bare file name only: not empty, with neither kind of separator, and without ".."
// anywhere, so "a..b" is refused as well.
int ZEMQUVFactoryDictionary::IsPlainLibraryName(const ZEMUnicodeString& i_library)
{
  const std::u16string& units = i_library.Units();
  if (units.empty()) return 0;
  if (units.find(u'/') != std::u16string::npos || units.find(kBackslash) != std::u16string::npos) return 0;
  if (units.find(u"..") != std::u16string::npos) return 0;
  return 1;
}

int ZEMQUVFactoryDictionary::MatchWildcard(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_pattern)
{
  return MatchBytes(Narrow(i_name), Narrow(i_pattern));
}

int ZEMQUVFactoryDictionary::MatchWildcardNoCase(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_pattern)
{
  return MatchBytes(UpperAscii(Narrow(i_name)), UpperAscii(Narrow(i_pattern)));
}

// Follows the pattern one component at a time, keeping the set of paths that exist so far. Results
// are appended to io_paths, which is not emptied first, and the return value is 1 even when
// nothing was found.
int ZEMQUVFactoryDictionary::ExpandPathPattern(const ZEMUnicodeString& i_pattern, ZEMListValZEMUnicodeString& io_paths)
{
  const ZEMUnicodeString pattern = MakePath(i_pattern);
  ZEMListValZEMUnicodeString components;
  SplitBySeparator(pattern, components, "\\");

  // The current directory is read, never changed: a relative pattern is
  // followed from it as an absolute path.
  ZEMUnicodeString currentDirectory(".");
  {
    // The error_code form does not throw; on failure the start folder stays ".".
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (!ec && !cwd.empty()) currentDirectory = ZEMUnicodeString(cwd.string().c_str());
    NormalizePathSeparators(currentDirectory);
  }

  // The start folder, and the first component still to follow (1-based).
  ZEMUnicodeString start;
  int first = 1;
  const int length = pattern.GetLengthInChar();
  // "C:\code" splits into "C:" and "code". The drive is already in start, so the walk begins at
  // the second component.
  if (length >= 3 && pattern[1] == u':') {
    // A drive.
    start = pattern.SubString(0, 1) + ZEMUnicodeString(":");
    first = 2;
  } else if (length >= 3 && pattern[0] == kBackslash && pattern[1] == kBackslash && components.Size() >= 2) {
    // A network share.
    start = ZEMUnicodeString("\\\\") + components[1] + ZEMUnicodeString("\\") + components[2];
    first = 3;
  } else if (length >= 1 && pattern[0] == kBackslash) {
    // The file-system root of this platform.
    start = ZEMUnicodeString("\\");
  } else {
    start = currentDirectory;
  }

  std::vector<ZEMUnicodeString> current{start};
  for (int i = first; i <= components.Size() && !current.empty(); ++i) {
    const ZEMUnicodeString& component = components[i];
    std::vector<ZEMUnicodeString> next;
    const bool wild = component.SearchChar(u'*') >= 0;
    const bool all = component == ZEMUnicodeString("*");
    for (const ZEMUnicodeString& path : current) {
      // A component without "*" needs no listing: it is appended as written and kept if the result
      // exists.
      if (!wild) {
        ZEMUnicodeString candidate = path;
        AppendPathComponent(candidate, component);
        if (GetFileAttributesA(Narrow(candidate).c_str()) != INVALID_FILE_ATTRIBUTES) next.push_back(candidate);
        continue;
      }
      ZEMUnicodeString search = path;
      // The folder is listed in full and filtered by MatchWildcardNoCase, so the rules of "*" are
      // those of MatchBytes.
      AppendPathComponent(search, ZEMUnicodeString("*"));
      WIN32_FIND_DATAA data;
      HANDLE hSearch = FindFirstFileA(Narrow(search).c_str(), &data);
      // A path that cannot be listed, such as a plain file in the middle of the pattern, just
      // drops out; the other paths go on.
      if (hSearch == INVALID_HANDLE_VALUE) continue;
      do {
        const std::string name = data.cFileName;
        if (name == "." || name == "..") continue;
        const ZEMUnicodeString entry(name.c_str());
        if (all || MatchWildcardNoCase(entry, component)) {
          ZEMUnicodeString found = path;
          AppendPathComponent(found, entry);
          next.push_back(found);
        }
      } while (FindNextFileA(hSearch, &data));
      FindClose(hSearch);
    }
    current.swap(next);
  }
  for (const ZEMUnicodeString& path : current)
    io_paths.Append(path);
  return 1;
}

// Answers 0 when the path is no regular file or cannot be opened, otherwise 1. The visitor is also
// called for blank lines, with a count of 0, and tokens after the third are ignored.
int ZEMQUVFactoryDictionary::ReadFile(const ZEMUnicodeString& i_path, LineVisitor i_visitor, void* io_context)
{
  const std::string path = PosixPath(i_path);
  // Only regular files are opened: a folder or a pipe named like a
  // dictionary file is no dictionary (and a pipe would block the reading).
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  std::FILE* pFile = std::fopen(path.c_str(), "r");
  if (!pFile) return 0;

  char buffer[LineBufferSize];
  // Reused from line to line, so entries at or past the count passed to the visitor may still hold
  // text of an earlier line.
  ZEMUnicodeString tokens[3];
  while (std::fgets(buffer, sizeof buffer, pFile)) {
    // A comment line must have "#" in its very first column; after a blank it is an ordinary
    // token.
    if (buffer[0] == '#') continue;
    int count = 0;
    const char* p = buffer;
    while (count < 3) {
      while (*p && IsBlank(*p))
        ++p;
      if (!*p) break;
      const char* begin = p;
      while (*p && !IsBlank(*p))
        ++p;
      tokens[count++] = ZEMUnicodeString(begin, static_cast<int>(p - begin));
    }
    if (i_visitor) i_visitor(io_context, count, tokens);
  }
  std::fclose(pFile);
  return 1;
}

void ZEMQUVFactoryDictionary::Read(ZEMHashTableStringString& io_objectNameToLib,
                                   ZEMHashTableStringString& io_declarativeNameToObjectName)
{
  ZEMListValZEMUnicodeString roots;
  ZEMGetMembers(ZEMUnicodeString(ZEMGetEnv("ZEMInstallPath")), roots, ZEMUnicodeString(";"));
  Tables tables{&io_objectNameToLib, &io_declarativeNameToObjectName};
  // Roots are handled in the order of the variable, and entries are added to what the tables
  // already hold. ReadFile's result is not looked at, so an unreadable file does not stop the
  // rest.
  for (const ZEMUnicodeString& root : roots) {
    ZEMUnicodeString pattern = MakePath(root);
    AppendPathComponent(pattern, ZEMUnicodeString(FilesPattern));
    ZEMListValZEMUnicodeString files;
    ExpandPathPattern(pattern, files);
    for (const ZEMUnicodeString& file : files)
      ReadFile(file, &EnterLine, &tables);
  }
}
