/*
 * Holds an interface identifier and compares it bytewise.
 */
#pragma once
// Interface identifier: a 128-bit GUID.
#include <cstdint>
#include <cstring>

struct IID
{
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};

// memcmp works because the fields fill 4 + 2 + 2 + 8 = 16 bytes with no padding.
inline bool operator==(const IID& a, const IID& b) { return std::memcmp(&a, &b, sizeof(IID)) == 0; }
inline bool operator!=(const IID& a, const IID& b) { return !(a == b); }
