#pragma once
// The UTF-16 names that native setters announce as UTF-8 text (a literal, as
// a setter writes it): each text is converted once and its name kept for the
// life of the process, so that an observed change costs no conversion.
#include <string>

#include "ZEMUnicodeString.h"

namespace ZEMQUVPropertyNameTable
{
struct Name
{
  std::string text;      // the UTF-8 text as given
  ZEMUnicodeString name; // ZEMUnicodeString(text)
};
// The entry of the NUL-terminated UTF-8 text; it stays valid and unchanged
// until the process ends, through exit. Null when the table is full (the
// caller then converts the text itself).
const Name* Find(const char* i_text);
} // namespace ZEMQUVPropertyNameTable
