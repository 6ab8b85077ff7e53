/*
 * Converts text between UTF-8 and UTF-16 and implements a string of UTF-16 code units on top of
 * that. Positions and lengths count code units, so a character beyond U+FFFF takes two. Malformed
 * input becomes U+FFFD instead of failing. Numbers are formatted and read independently of the C
 * library's locale; for doubles the process-wide decimal character is then swapped in or out. The
 * number conversions answer 1 for success and 0 for failure, and leave their target alone when
 * they fail.
 */
#include "ZEMUnicodeString.h"

#include "ZEMSysCLocale.h"
#include "ZEMSysDecimalChar.h"
#include "ZEMSysNumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::u16string ZEMSysUTF8ToUTF16(std::string_view i_utf8)
{
  const unsigned char* p = reinterpret_cast<const unsigned char*>(i_utf8.data());
  const unsigned char* end = p + i_utf8.size();
  // Most texts (property names, keys, numbers) are ASCII: their leading
  // ASCII run is widened in one pass, the rest decoded below.
  const unsigned char* ascii = p;
  while (ascii < end && *ascii < 0x80) ++ascii;
  std::u16string out(static_cast<size_t>(ascii - p), u'\0');
  for (size_t i = 0; p < ascii; ++i, ++p) out[i] = static_cast<char16_t>(*p);
  if (p == end) return out;
  // UTF-16 never needs more units than the UTF-8 text has bytes, so this one reservation is
  // enough.
  out.reserve(i_utf8.size());
  while (p < end) {
    unsigned char c = *p;
    if (c < 0x80) { out += static_cast<char16_t>(c); ++p; continue; }
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else { out += u'\uFFFD'; ++p; continue; }
    // A sequence cut off by the end of the text is replaced byte by byte: a final E2 82 gives two
    // U+FFFD. The check also keeps the loop below from reading past the end.
    if (end - p <= extra) { out += u'\uFFFD'; ++p; continue; }
    bool ok = true;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values above U+10FFFF and encoded surrogates. C0 80 decodes to 0,
    // below the minimum 0x80 for two bytes, so it is no second spelling of zero. Only the lead
    // byte is skipped, and decoding resumes at the next one.
    if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += u'\uFFFD'; ++p; continue;
    }
    p += extra + 1;
    if (cp >= 0x10000) {
      // The 20 bits left are split into a surrogate pair: U+1F600 leaves 0xF600, which gives D83D
      // and DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string ZEMSysUTF16ToUTF8(std::u16string_view i_utf16)
{
  std::string out;
  out.reserve(i_utf16.size());
  for (size_t i = 0; i < i_utf16.size(); ++i) {
    char32_t cp = i_utf16[i];
    // A high surrogate counts only together with the low one after it; the length test comes
    // first, so a high surrogate in last place falls through to the lone case.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < i_utf16.size() && i_utf16[i + 1] >= 0xDC00 && i_utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (i_utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD; // lone surrogate
    }
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

ZEMUnicodeString::ZEMUnicodeString(const char* i_utf8)
{
  if (i_utf8) _s = ZEMSysUTF8ToUTF16(i_utf8);
}

ZEMUnicodeString::ZEMUnicodeString(const char* i_utf8, int i_byteLength)
{
  // Unlike the zero-terminated form, this one converts zero bytes inside the given length too.
  if (i_utf8 && i_byteLength > 0) _s = ZEMSysUTF8ToUTF16(std::string_view(i_utf8, static_cast<size_t>(i_byteLength)));
}

ZEMUnicodeString::ZEMUnicodeString(const ZEMUnicodeChar* i_units)
{
  if (i_units) _s = i_units;
}

ZEMUnicodeString::ZEMUnicodeString(const ZEMUnicodeChar* i_units, int i_length)
{
  if (i_units && i_length > 0) _s.assign(i_units, static_cast<size_t>(i_length));
}

ZEMUnicodeString ZEMUnicodeString::BuildFromUTF8(std::string_view i_utf8)
{
  return ZEMUnicodeString(ZEMSysUTF8ToUTF16(i_utf8));
}

std::string ZEMUnicodeString::ConvertToUTF8() const { return ZEMSysUTF16ToUTF8(_s); }

int ZEMUnicodeString::SearchSubString(const ZEMUnicodeString& i_sub, int i_from) const
{
  if (i_from < 0) i_from = 0;
  // A start equal to the length is allowed, because an empty i_sub is found there; SearchChar
  // refuses it, having no unit left to match.
  if (i_from > GetLengthInChar()) return -1;
  size_t p = _s.find(i_sub._s, static_cast<size_t>(i_from));
  return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int ZEMUnicodeString::SearchChar(ZEMUnicodeChar i_char, int i_from) const
{
  if (i_from < 0) i_from = 0;
  if (i_from >= GetLengthInChar()) return -1;
  size_t p = _s.find(i_char, static_cast<size_t>(i_from));
  return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

ZEMUnicodeString ZEMUnicodeString::SubString(int i_start, int i_length) const
{
  const int n = GetLengthInChar();
  if (i_start < 0) i_start = 0;
  if (i_start >= n) return ZEMUnicodeString();
  // A negative length means up to the end. Comparing with n - i_start avoids the sum i_start +
  // i_length, which could overflow for a large length.
  if (i_length < 0 || i_length > n - i_start) i_length = n - i_start;
  return ZEMUnicodeString(_s.substr(static_cast<size_t>(i_start), static_cast<size_t>(i_length)));
}

int ZEMUnicodeString::ReplaceAll(const ZEMUnicodeString& i_old, const ZEMUnicodeString& i_new)
{
  // An empty pattern would match at pos without ever moving it on, and the loop would not end.
  if (i_old._s.empty()) return 0;
  int count = 0;
  std::u16string out;
  size_t pos = 0;
  for (size_t hit; (hit = _s.find(i_old._s, pos)) != std::u16string::npos; pos = hit + i_old._s.size(), ++count) {
    out.append(_s, pos, hit - pos);
    out += i_new._s;
  }
  if (count) {
    out.append(_s, pos, std::u16string::npos);
    _s.swap(out);
  }
  return count;
}

// Replaces only the first match at or after i_from and answers its position, or -1 when nothing
// was replaced.
int ZEMUnicodeString::ReplaceSubString(const ZEMUnicodeString& i_old, const ZEMUnicodeString& i_new, int i_from)
{
  if (i_old._s.empty()) return -1;
  int p = SearchSubString(i_old, i_from);
  if (p >= 0) _s.replace(static_cast<size_t>(p), i_old._s.size(), i_new._s);
  return p;
}

int ZEMUnicodeString::BuildFromNum(int i_value, const char* i_format)
{
  char buf[64];
  // The format must take one int. Text beyond 63 bytes is cut by snprintf and still counts as
  // success.
  int n = std::snprintf(buf, sizeof buf, i_format ? i_format : "%d", i_value);
  if (n < 0) return 0;
  _s = ZEMSysUTF8ToUTF16(buf);
  return 1;
}

int ZEMUnicodeString::BuildFromNum(double i_value, const char* i_format)
{
  char buf[512];
  // Formatted in the "C" locale, so that the number is written with '.'
  // whatever locale the program gave the C library.
  const locale_t previous = uselocale(ZEMSysCLocale());
  int n = std::snprintf(buf, sizeof buf, i_format ? i_format : "%g", i_value);
  // uselocale affects the calling thread alone; it is restored before the failure test so that
  // both ways out leave the caller's locale in place.
  uselocale(previous);
  if (n < 0) return 0;
  _s = ZEMSysUTF8ToUTF16(buf);
  // The number is written with the user's decimal character, as the
  // platform's locale-aware formatting does.
  const ZEMUnicodeChar decimal = ZEMSysGetDecimalChar();
  // Every '.' in the result is exchanged, also one that stands as plain text in i_format: with ','
  // the value 1.5 becomes "1,5".
  if (decimal != u'.')
    for (char16_t& c : _s)
      if (c == u'.') c = decimal;
  return 1;
}

namespace {
// The text as narrow ASCII without surrounding blanks; false when it holds
// anything a number cannot.
bool NumberText(const std::u16string& i_s, std::string& o_text)
{
  size_t b = 0, e = i_s.size();
  while (b < e && (i_s[b] == u' ' || i_s[b] == u'\t')) ++b;
  while (e > b && (i_s[e - 1] == u' ' || i_s[e - 1] == u'\t')) --e;
  if (b == e) return false;
  o_text.clear();
  for (size_t i = b; i < e; ++i) {
    // A zero unit must be refused here, since strtoll would stop at it and the text behind it
    // would go unnoticed.
    if (i_s[i] > 0x7F || i_s[i] == 0) return false;
    o_text += static_cast<char>(i_s[i]);
  }
  return true;
}
} // namespace

int ZEMUnicodeString::ConvertToNum(int* o_value) const
{
  std::string t;
  if (!o_value || !NumberText(_s, t)) return 0;
  // strtoll sets errno on overflow but never clears it, so an older error would look like a
  // failure of this call.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(t.c_str(), &end, 10);
  // The whole text must be a decimal int: "12a" and "0x10" leave *end non-zero, and 2147483648
  // fits a long long but not the range tested here.
  if (errno || *end || v < INT32_MIN || v > INT32_MAX) return 0;
  *o_value = static_cast<int>(v);
  return 1;
}

int ZEMSysConvertToDouble(std::u16string_view i_units, double& o_value)
{
  // The text without surrounding blanks, narrowed into a buffer on the stack
  // (a longer text, which is rare, into one on the heap).
  size_t b = 0, e = i_units.size();
  while (b < e && (i_units[b] == u' ' || i_units[b] == u'\t'))
    ++b;
  while (e > b && (i_units[e - 1] == u' ' || i_units[e - 1] == u'\t'))
    --e;
  if (b == e) return 0;
  char small[64];
  std::string large;
  char* text = small;
  if (e - b > sizeof small) {
    large.resize(e - b);
    text = large.data();
  }
  // The user's decimal character separates the integer and the fractional
  // part; with another character than '.', a '.' is one that a number cannot
  // hold, as with the platform's locale-aware reading. The number is then
  // read with '.' whatever locale the C library was given.
  const ZEMUnicodeChar decimal = ZEMSysGetDecimalChar();
  for (size_t i = b; i < e; ++i) {
    ZEMUnicodeChar c = i_units[i];
    if (decimal != u'.') {
      // With ',' as the decimal character "1,5" reads as 1.5 and "1.5" is refused. The exchange
      // comes before the ASCII test, so a decimal character outside ASCII works as well.
      if (c == u'.') return 0;
      if (c == decimal) c = u'.';
    }
    if (c > 0x7F || c == 0) return 0;
    text[i - b] = static_cast<char>(c);
  }
  const char* const end = text + (e - b);
  double v = 0.0;
  // Anything left unread makes the text no number. Overflow is not asked for, so "1e999" succeeds
  // and gives infinity.
  if (ZEMSysReadDouble(text, end, v) != end) return 0;
  o_value = v;
  return 1;
}

int ZEMUnicodeString::ConvertToNum(double* o_value) const
{
  return o_value ? ZEMSysConvertToDouble(_s, *o_value) : 0;
}

unsigned int ZEMUnicodeString::Hash() const
{
  // FNV-1a over the code units.
  unsigned int h = 2166136261u;
  for (char16_t c : _s) {
    h ^= static_cast<unsigned int>(c);
    h *= 16777619u;
  }
  return h;
}
