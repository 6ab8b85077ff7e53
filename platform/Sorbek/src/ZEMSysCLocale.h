#pragma once
// The "C" locale of the C library, made once and kept for the life of the
// process: the string library's number conversions read and write through it,
// so that a locale the program sets (setlocale) does not change them.
#include <locale.h>

locale_t ZEMSysCLocale();
