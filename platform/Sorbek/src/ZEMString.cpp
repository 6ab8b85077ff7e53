/*
 * Searches, cuts and replaces text in a byte string, with positions and lengths counted in bytes
 * and out-of-range arguments clamped or answered by -1 or an empty string.
 */
#include "ZEMString.h"

int ZEMString::SearchSubString(const ZEMString& i_sub, int i_from) const
{
  if (i_from < 0) i_from = 0;
  if (i_from > GetLengthInChar()) return -1;
  size_t p = _s.find(i_sub._s, static_cast<size_t>(i_from));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

ZEMString ZEMString::SubString(int i_start, int i_length) const
{
  const int n = GetLengthInChar();
  if (i_start < 0) i_start = 0;
  if (i_start >= n) return ZEMString();
  if (i_length < 0 || i_length > n - i_start) i_length = n - i_start;
  return ZEMString(_s.substr(static_cast<size_t>(i_start), static_cast<size_t>(i_length)));
}

int ZEMString::ReplaceAll(const ZEMString& i_old, const ZEMString& i_new)
{
  if (i_old._s.empty()) return 0;
  int count = 0;
  std::string out;
  size_t pos = 0;
  // Matches do not overlap and inserted text is not searched again: "aa" to "a" in "aaa" gives
  // "aa" and a count of 1.
  for (size_t hit; (hit = _s.find(i_old._s, pos)) != std::string::npos; pos = hit + i_old._s.size(), ++count) {
    out.append(_s, pos, hit - pos);
    out += i_new._s;
  }
  if (count) {
    out.append(_s, pos, std::string::npos);
    _s.swap(out);
  }
  return count;
}
