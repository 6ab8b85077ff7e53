#pragma once
// How data blocks and their factory name the type of a value: the class name
// of its implementation object, without the boxing-class prefix
// "ZEMBoxingOf" when it carries it ("ZEMBoxingOfint" -> "int"). A class
// name that does not carry the prefix is kept whole, so an object that is
// not a box never passes for a value type (and a short name is never cut).
#include <cstring>

#include "ZEMBaseUnknown.h"
#include "ZEMUnicodeString.h"

inline bool ZEMQUVStartsWith(const ZEMUnicodeString& i_text, const char* i_prefix)
{
  const int n = static_cast<int>(std::strlen(i_prefix));
  if (i_text.GetLengthInChar() < n) return false;
  for (int i = 0; i < n; ++i)
    if (i_text[i] != static_cast<ZEMUnicodeChar>(static_cast<unsigned char>(i_prefix[i]))) return false;
  return true;
}

inline ZEMUnicodeString ZEMQUVDataBlockValueTypeName(const ZEMBaseUnknown* i_pImplementation)
{
  static constexpr char kBoxPrefix[] = "ZEMBoxingOf";
  const char* className = i_pImplementation ? i_pImplementation->IsA() : nullptr;
  if (!className) return ZEMUnicodeString();
  if (std::strncmp(className, kBoxPrefix, sizeof(kBoxPrefix) - 1) == 0)
    return ZEMUnicodeString(className + sizeof(kBoxPrefix) - 1);
  return ZEMUnicodeString(className);
}
