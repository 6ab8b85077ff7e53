#pragma once
// UTF-8 conversions of the coded streams. The writer's form matches the
// platform's (a lone surrogate becomes U+FFFD); the reader is strict: any
// malformed, overlong, surrogate or out-of-range sequence fails the decode.
#include <cstddef>
#include <string>

#include "ZEMQUVCodedBytes.h"

namespace ZEMQUVUTF8 {

// Byte length of the UTF-8 form of i_units.
inline size_t EncodedLength(const char16_t* i_units, size_t i_count)
{
  size_t length = 0;
  for (size_t i = 0; i < i_count; ++i) {
    const char16_t c = i_units[i];
    if (c < 0x80)
      length += 1;
    else if (c < 0x800)
      length += 2;
    else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < i_count && i_units[i + 1] >= 0xDC00 && i_units[i + 1] <= 0xDFFF) {
      length += 4;
      ++i;
    } else
      length += 3;
  }
  return length;
}

// Writes the UTF-8 form of i_units into o_bytes (i_length bytes, the
// EncodedLength; equal to i_count for ASCII text, which is copied narrow).
inline void Encode(const char16_t* i_units, size_t i_count, size_t i_length, unsigned char* o_bytes)
{
  if (i_length == i_count) {
    for (size_t i = 0; i < i_count; ++i)
      o_bytes[i] = static_cast<unsigned char>(i_units[i]);
    return;
  }
  unsigned char* out = o_bytes;
  for (size_t i = 0; i < i_count; ++i) {
    char32_t cp = i_units[i];
    if (cp < 0x80) {
      *out++ = static_cast<unsigned char>(cp);
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < i_count && i_units[i + 1] >= 0xDC00 && i_units[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (i_units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x800) {
      *out++ = static_cast<unsigned char>(0xC0 | (cp >> 6));
      *out++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *out++ = static_cast<unsigned char>(0xE0 | (cp >> 12));
      *out++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      *out++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else {
      *out++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
      *out++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
      *out++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      *out++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    }
  }
}

// Length of one sequence starting with lead byte i_lead and its code
// point, checked in full; 0 when the sequence is malformed (a continuation
// byte in lead position, an overlong form, a surrogate, a code point past
// U+10FFFF or a sequence cut by the end).
inline int Sequence(const unsigned char* i_p, const unsigned char* i_end, char32_t& o_cp)
{
  const unsigned char c = *i_p;
  char32_t cp;
  int extra;
  char32_t minimum;
  if (c >= 0xC2 && c <= 0xDF) {
    cp = c & 0x1F;
    extra = 1;
    minimum = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    cp = c & 0x0F;
    extra = 2;
    minimum = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    cp = c & 0x07;
    extra = 3;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (i_end - i_p <= extra) return 0;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char t = i_p[i];
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  o_cp = cp;
  return extra + 1;
}

// Decodes well-formed UTF-8 into o_units (replaced, its storage reused);
// false, o_units untouched, for any malformed input. The bytes are checked
// first, then written at their exact length.
inline bool Decode(const unsigned char* i_bytes, size_t i_count, std::u16string& o_units)
{
  if (ZEMQUVCodedBytes::IsASCII(i_bytes, i_count)) {
    o_units.resize(i_count);
    ZEMQUVCodedBytes::WidenASCII(i_bytes, i_count, o_units.data());
    return true;
  }
  const unsigned char* const end = i_bytes + i_count;
  size_t units = 0;
  for (const unsigned char* p = i_bytes; p < end;) {
    if (*p < 0x80) {
      ++p;
      ++units;
      continue;
    }
    char32_t cp;
    const int n = Sequence(p, end, cp);
    if (!n) return false;
    p += n;
    units += cp >= 0x10000 ? 2 : 1;
  }
  o_units.resize(units);
  char16_t* out = o_units.data();
  if (units == i_count) {
    // ASCII: widened as it is.
    for (size_t i = 0; i < i_count; ++i)
      out[i] = i_bytes[i];
    return true;
  }
  for (const unsigned char* p = i_bytes; p < end;) {
    if (*p < 0x80) {
      *out++ = *p++;
      continue;
    }
    char32_t cp = 0;
    p += Sequence(p, end, cp);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *out++ = static_cast<char16_t>(cp);
    }
  }
  return true;
}

} // namespace ZEMQUVUTF8
