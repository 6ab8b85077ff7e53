#pragma once
// The UTF-16 names that native setters announce as UTF-8 text (a literal, as
// a setter writes it): each text is converted once and its name kept for the
// life of the process, so that an observed change costs no conversion.
#include "ZEMUnicodeString.h"

namespace ZEMQUVPropertyNameTable
{
// The name of the NUL-terminated UTF-8 text, as ZEMUnicodeString(i_text)
// builds it; it stays valid until the process ends, through exit. Null when
// the table is full (the caller then converts the text itself).
const ZEMUnicodeString* Find(const char* i_text);
} // namespace ZEMQUVPropertyNameTable
