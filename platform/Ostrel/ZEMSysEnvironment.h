#pragma once
// Process environment, installation paths, locale and clock.
#include <cstdint>
#include "ExportedByOstrel.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The live value of an environment variable, null when it is not set.
ExportedByOstrel const char* ZEMGetEnv(const char* i_name);

// Looks for i_relativePath under each root of i_rootList (separated by ';',
// searched in order; empty entries skipped) and answers the full path of the
// first existing file, or an empty string. A relative path that climbs out
// of its root ("..") is refused.
ExportedByOstrel ZEMString ZEMFindPath(const char* i_relativePath, const char* i_rootList);

// The user's local decimal character, asked at every call; '.' unless a
// test or the application set another one. It is the string library's
// decimal character (ZEMSysDecimalChar.h), so the number conversions of
// ZEMUnicodeString honour it too. The char form answers '.' for a character
// outside ASCII; the string form gives it whole.
ExportedByOstrel char ZEMSysGetLocalDecimalChar();
ExportedByOstrel void ZEMSysGetLocalDecimalChar(ZEMUnicodeString& o_decimalChar);
ExportedByOstrel void ZEMSysSetLocalDecimalChar(char i_char);

// The one clock of the platform: milliseconds since an arbitrary start.
// Everything that reads time goes through it, so tests can replace it.
typedef std::uint32_t (*ZEMSysClockFunction)();
ExportedByOstrel std::uint32_t GetTickCount();
// Installs a clock (null restores the steady clock); answers the previous one.
ExportedByOstrel ZEMSysClockFunction ZEMSysSetClock(ZEMSysClockFunction i_clock);
