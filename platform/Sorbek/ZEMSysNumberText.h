#pragma once
// Reading a floating number from narrow text the way the C library's strtod
// reads it in the "C" locale, whatever locale the program has set: "." is
// always the decimal point. The string library's ConvertToNum reads through
// it, and so can any code that needs strtod's or atof's leading-number rules
// without depending on setlocale.
#include <string_view>

#include "ExportedBySorbek.h"

// Reads the longest number at the start of [i_begin, i_end): leading white
// space (" \t\n\v\f\r"), one optional sign, then a decimal number with an
// optional exponent, a hexadecimal number ("0x" or "0X", digits, an optional
// "." and an optional binary exponent "p"), "inf", "infinity" or "nan"
// (optionally followed by "(...)"), letter case ignored.
// Answers the end of what was read and sets o_value (0 and i_begin when the
// text does not start with a number, as strtod does). A number beyond the
// double range gives an infinity with the number's sign and sets
// *o_pOverflow (when given) to true; one too small for a double gives what
// strtod gives (a subnormal or 0). Otherwise *o_pOverflow is set to false.
ExportedBySorbek const char* ZEMSysReadDouble(const char* i_begin, const char* i_end, double& o_value,
                                              bool* o_pOverflow = nullptr);

// Reads a whole text of UTF-16 units as ZEMUnicodeString::ConvertToNum(double*)
// does (blanks and tabs around the number allowed, the user's decimal
// character of ZEMSysDecimalChar.h in place of "."): 1 and o_value set, or 0
// and o_value untouched. For callers that hold a piece of a longer text.
ExportedBySorbek int ZEMSysConvertToDouble(std::u16string_view i_units, double& o_value);
