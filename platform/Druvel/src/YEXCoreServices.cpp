/*
 * Hands an object model string to standard C++ code as UTF-8.
 */
#include "YEXCoreServices.h"

std::string YEXCoreServices::StdStringFromZEMUnicodeString(const ZEMUnicodeString& i_string)
{
  return i_string.ConvertToUTF8();
}
