#pragma once
// The byte-level encoding of the coded streams, inline, for their fast
// paths over memory: little-endian fixed values, base-128 varints and
// ZigZag, and the ASCII narrowing and widening of short strings. The Put
// functions need the room each one states and answer the position after
// what they wrote. Fixed values are stored as whole words (unaligned,
// little-endian), varints byte by byte.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ZEMSysTypes.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZEMQUVCodedBytes {

// Whether [i_cur, i_end) holds at least i_room bytes; an empty window
// (both null) holds none. Compared as addresses, the test is one addition
// and one comparison.
inline bool HasRoom(const unsigned char* i_cur, const unsigned char* i_end, std::uintptr_t i_room)
{
  return reinterpret_cast<std::uintptr_t>(i_cur) + i_room <= reinterpret_cast<std::uintptr_t>(i_end);
}

// Room a varint Put needs after its position.
constexpr long kVarintRoom = 10;
constexpr ZEMULONG64 kHighBits = 0x8080808080808080ULL;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
inline unsigned int ToLE32(unsigned int v) { return __builtin_bswap32(v); }
inline ZEMULONG64 ToLE64(ZEMULONG64 v) { return __builtin_bswap64(v); }
#else
inline unsigned int ToLE32(unsigned int v) { return v; }
inline ZEMULONG64 ToLE64(ZEMULONG64 v) { return v; }
#endif

// Unaligned words through memcpy (one move each): the bytes may be of any
// declared type.
inline void Store32(unsigned char* p, unsigned int v)
{
  v = ToLE32(v);
  std::memcpy(p, &v, 4);
}
inline void Store64(unsigned char* p, ZEMULONG64 v)
{
  v = ToLE64(v);
  std::memcpy(p, &v, 8);
}
inline unsigned int Load32(const unsigned char* p)
{
  unsigned int v;
  std::memcpy(&v, p, 4);
  return ToLE32(v);
}
inline ZEMULONG64 Load64(const unsigned char* p)
{
  ZEMULONG64 v;
  std::memcpy(&v, p, 8);
  return ToLE64(v);
}

inline unsigned int ZigZag32(int i_value)
{
  const unsigned int u = static_cast<unsigned int>(i_value);
  return (u << 1) ^ (0u - (u >> 31));
}
inline ZEMULONG64 ZigZag64(ZEMLONG64 i_value)
{
  const ZEMULONG64 u = static_cast<ZEMULONG64>(i_value);
  return (u << 1) ^ (ZEMULONG64(0) - (u >> 63));
}

// The low 7 bits of each of the 8 bytes of i_word, least significant
// first, gathered into one 56-bit value.
inline ZEMULONG64 Gather7(ZEMULONG64 i_word)
{
  ZEMULONG64 x = i_word & 0x7F7F7F7F7F7F7F7FULL;
  x = ((x & 0x7F007F007F007F00ULL) >> 1) | (x & 0x007F007F007F007FULL);
  x = ((x & 0x3FFF00003FFF0000ULL) >> 2) | (x & 0x00003FFF00003FFFULL);
  x = ((x & 0x0FFFFFFF00000000ULL) >> 4) | (x & 0x000000000FFFFFFFULL);
  return x;
}

// One byte of room.
inline unsigned char* PutByte(unsigned char* p, unsigned char i_value)
{
  *p = i_value;
  return p + 1;
}
// 4 and 8 bytes of room.
inline unsigned char* PutFixed32(unsigned char* p, unsigned int i_value)
{
  Store32(p, i_value);
  return p + 4;
}
inline unsigned char* PutFixed64(unsigned char* p, ZEMULONG64 i_value)
{
  Store64(p, i_value);
  return p + 8;
}

// The shortest varint of i_value; kVarintRoom bytes of room. Every byte but
// the last has its high bit set. A loop of byte stores beats gathering the
// groups into one word for the short varints that dominate real data.
inline unsigned char* PutVarint64(unsigned char* p, ZEMULONG64 i_value)
{
  while (i_value >= 0x80) {
    *p++ = static_cast<unsigned char>(i_value | 0x80);
    i_value >>= 7;
  }
  *p++ = static_cast<unsigned char>(i_value);
  return p;
}
inline unsigned char* PutVarint32(unsigned char* p, unsigned int i_value)
{
  return PutVarint64(p, i_value);
}

// Narrows i_count units into o_bytes in one pass and answers whether they
// were all ASCII (then o_bytes is their UTF-8 form); otherwise o_bytes
// holds scratch. Runs of 8 units are narrowed at once, the last run
// overlapping the one before it when the count is not a multiple of 8.
inline bool NarrowASCII(const char16_t* i_units, std::size_t i_count, unsigned char* o_bytes)
{
#if defined(__SSE2__)
  if (i_count >= 8) {
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    __m128i any = _mm_setzero_si128();
    std::size_t i = 0;
    for (;; i += 8) {
      if (i + 8 > i_count) i = i_count - 8;
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(i_units + i));
      any = _mm_or_si128(any, u);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(o_bytes + i), _mm_packus_epi16(u, u));
      if (i + 8 == i_count) break;
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(any, high), _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  unsigned int any = 0;
  for (std::size_t i = 0; i < i_count; ++i) {
    any |= i_units[i];
    o_bytes[i] = static_cast<unsigned char>(i_units[i]);
  }
  return any < 0x80;
}

// Whether i_count bytes are all ASCII (8 at a time, the last word
// overlapping the one before it).
inline bool IsASCII(const unsigned char* i_bytes, std::size_t i_count)
{
  if (i_count >= 8) {
    unsigned long long any = 0;
    for (std::size_t i = 0;; i += 8) {
      if (i + 8 > i_count) i = i_count - 8;
      unsigned long long w;
      std::memcpy(&w, i_bytes + i, 8);
      any |= w;
      if (i + 8 == i_count) break;
    }
    return !(any & 0x8080808080808080ULL);
  }
  unsigned int any = 0;
  for (std::size_t i = 0; i < i_count; ++i)
    any |= i_bytes[i];
  return any < 0x80;
}

// Widens i_count ASCII bytes into units (8 at a time, as above).
inline void WidenASCII(const unsigned char* i_bytes, std::size_t i_count, char16_t* o_units)
{
#if defined(__SSE2__)
  if (i_count >= 8) {
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t i = 0;; i += 8) {
      if (i + 8 > i_count) i = i_count - 8;
      const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(i_bytes + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o_units + i), _mm_unpacklo_epi8(b, zero));
      if (i + 8 == i_count) break;
    }
    return;
  }
#endif
  for (std::size_t i = 0; i < i_count; ++i)
    o_units[i] = i_bytes[i];
}

} // namespace ZEMQUVCodedBytes
