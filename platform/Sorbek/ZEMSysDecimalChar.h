#pragma once
// The decimal character that the string library's number conversions use
// (ZEMUnicodeString::ConvertToNum and BuildFromNum of floating numbers): the
// character the user's locale writes between the integer and the fractional
// part of a number. '.' unless the application (or a test) sets another one;
// the object model's ZEMSysSetLocalDecimalChar sets it too, so both layers
// always agree.
#include "ExportedBySorbek.h"
#include "ZEMSysTypes.h"

ExportedBySorbek ZEMUnicodeChar ZEMSysGetDecimalChar();
// A character of code 0 restores '.'.
ExportedBySorbek void ZEMSysSetDecimalChar(ZEMUnicodeChar i_char);
