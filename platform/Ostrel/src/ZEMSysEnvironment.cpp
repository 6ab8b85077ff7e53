/*
 * Supplies environment lookup, a search for a file below several root folders, the decimal
 * separator as a char or a string, and a millisecond tick count. The separator is read and written
 * through ZEMSysGetDecimalChar and ZEMSysSetDecimalChar. The tick source is a function pointer
 * held here, which ZEMSysSetClock swaps and GetTickCount calls.
 */
#include "ZEMSysEnvironment.h"

#include "ZEMSysDecimalChar.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

const char* ZEMGetEnv(const char* i_name) { return i_name ? std::getenv(i_name) : nullptr; }

ZEMString ZEMFindPath(const char* i_relativePath, const char* i_rootList)
{
  namespace fs = std::filesystem;
  if (!i_relativePath || !*i_relativePath || !i_rootList) return ZEMString();
  std::string rel = i_relativePath;
  for (char& c : rel)
    if (c == '\\') c = '/';
  fs::path relPath(rel);
  if (relPath.is_absolute()) return ZEMString();
  // A '..' part is refused even if the path would stay below the root, so 'a/../b' gives an empty
  // string.
  for (const auto& part : relPath)
    if (part == "..") return ZEMString();
  std::string roots = i_rootList;
  size_t start = 0;
  while (start <= roots.size()) {
    size_t end = roots.find(';', start);
    if (end == std::string::npos) end = roots.size();
    std::string root = roots.substr(start, end - start);
    // For 'A;;B' start takes the values 0, 2 and 3, then 5, which ends the loop; the empty piece
    // at 2 is skipped.
    start = end + 1;
    if (root.empty()) continue;
    for (char& c : root)
      if (c == '\\') c = '/';
    fs::path full = fs::path(root) / relPath;
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return ZEMString(full.string());
  }
  return ZEMString();
}

namespace {
std::uint32_t SteadyClock()
{
  using namespace std::chrono;
  // Set on the first call, so ticks count from then; the 32-bit result wraps after about 49.7
  // days.
  static const steady_clock::time_point s_start = steady_clock::now();
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now() - s_start).count());
}

std::atomic<ZEMSysClockFunction> s_clock{&SteadyClock};
} // namespace

char ZEMSysGetLocalDecimalChar()
{
  const ZEMUnicodeChar c = ZEMSysGetDecimalChar();
  return c < 0x80 ? static_cast<char>(c) : '.';
}

void ZEMSysGetLocalDecimalChar(ZEMUnicodeString& o_decimalChar)
{
  o_decimalChar = ZEMUnicodeString(std::u16string(1, ZEMSysGetDecimalChar()));
}

// A character of code 0 restores '.'; only ASCII characters can be given here
// (a byte above 0x7F is not a character of its own in UTF-8).
void ZEMSysSetLocalDecimalChar(char i_char)
{
  const unsigned char c = static_cast<unsigned char>(i_char);
  ZEMSysSetDecimalChar(c != 0 && c < 0x80 ? ZEMUnicodeChar(c) : ZEMUnicodeChar(u'.'));
}

std::uint32_t GetTickCount() { return s_clock.load(std::memory_order_relaxed)(); }

ZEMSysClockFunction ZEMSysSetClock(ZEMSysClockFunction i_clock)
{
  ZEMSysClockFunction previous = s_clock.exchange(i_clock ? i_clock : &SteadyClock);
  // The built-in clock is reported as null, which ZEMSysSetClock accepts to restore it.
  return previous == &SteadyClock ? nullptr : previous;
}
