/*
 * Sends failed checks to one process-wide handler and holds the watch-mode switch. The reporting
 * functions differ only in the kind they pass to Report, which shortens the path and calls the
 * current handler. The default handler writes to stderr and returns, so code after a failed check
 * still has to deal with the bad value.
 */
#include "ZEMQUVCheck.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "ZEMQUVWatchMode.h"

namespace {
void DefaultHandler(ZEMQUVCheckKind i_kind, const char* i_expression, const char* i_file, int i_line,
                    const char* i_message)
{
  std::fprintf(stderr, "%s: %s (%s:%d)%s%s\n", ZEMQUVCheckKindName(i_kind), i_expression ? i_expression : "",
               i_file ? i_file : "", i_line, i_message ? ": " : "", i_message ? i_message : "");
}

std::atomic<ZEMQUVCheckHandler> s_handler{&DefaultHandler};

// Reports name the source file by its base name: the folders are those of
// the machine that built the code (the library's or the caller's), which do
// not exist where it runs.
const char* BaseName(const char* i_file)
{
  // The answer points into i_file, so nothing is allocated: "a/b/C.cpp" gives "C.cpp", and a name
  // without '/' comes back whole.
  if (!i_file) return nullptr;
  const char* slash = std::strrchr(i_file, '/');
  return slash ? slash + 1 : i_file;
}

void Report(ZEMQUVCheckKind i_kind, const char* i_expression, const char* i_file, int i_line, const char* i_message)
{
  s_handler.load(std::memory_order_acquire)(i_kind, i_expression, BaseName(i_file), i_line, i_message);
}
} // namespace

const char* ZEMQUVCheckKindName(ZEMQUVCheckKind i_kind)
{
  switch (i_kind) {
  case ZEMQUVCheckKind::Failure: return "Check failure";
  case ZEMQUVCheckKind::True: return "Check failed";
  case ZEMQUVCheckKind::Pointer: return "Null pointer";
  case ZEMQUVCheckKind::Handler: return "Handler check failed";
  }
  // Reached only by a value outside the enumerators above.
  return "Check";
}

ZEMQUVCheckHandler ZEMQUVSetCheckHandler(ZEMQUVCheckHandler i_handler)
{
  // Null selects the default handler, so s_handler never holds null and Report can call it
  // untested.
  ZEMQUVCheckHandler previous = s_handler.exchange(i_handler ? i_handler : &DefaultHandler);
  // The default is answered as null, which restores it when passed back here.
  return previous == &DefaultHandler ? nullptr : previous;
}

void CheckFailure__(const char* i_title, const char* i_file, int i_line, const char* i_message)
{
  Report(ZEMQUVCheckKind::Failure, i_title, i_file, i_line, i_message);
}
void Check_TRUE_Failed__(const char* i_expression, const char* i_file, int i_line, const char* i_message)
{
  Report(ZEMQUVCheckKind::True, i_expression, i_file, i_line, i_message);
}
void Check_Pointer_Failed__(const char* i_expression, const char* i_file, int i_line, const char* i_message)
{
  Report(ZEMQUVCheckKind::Pointer, i_expression, i_file, i_line, i_message);
}
void Check_Handler_Failed__(const char* i_expression, const char* i_file, int i_line, const char* i_message)
{
  Report(ZEMQUVCheckKind::Handler, i_expression, i_file, i_line, i_message);
}

std::atomic<int> g_ZEMQUVWatchMode{0};

int isR5T() { return g_ZEMQUVWatchMode.load(std::memory_order_relaxed); }
// Any nonzero setting is stored as 1: after a call with 5, a call with 0 answers 1.
int ZEMQUVSetWatchMode(int i_on) { return g_ZEMQUVWatchMode.exchange(i_on ? 1 : 0); }
