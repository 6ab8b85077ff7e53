/*
 * Holds one decimal character for the whole process in a relaxed atomic; setting 0 brings back
 * '.'.
 */
#include "ZEMSysDecimalChar.h"

#include <atomic>

namespace {
std::atomic<ZEMUnicodeChar> s_decimalChar{u'.'};
} // namespace

ZEMUnicodeChar ZEMSysGetDecimalChar()
{
  return s_decimalChar.load(std::memory_order_relaxed);
}

void ZEMSysSetDecimalChar(ZEMUnicodeChar i_char)
{
  s_decimalChar.store(i_char ? i_char : ZEMUnicodeChar(u'.'), std::memory_order_relaxed);
}
