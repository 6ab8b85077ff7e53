// Loaded at run time by BoxingAtExitChild, after the program registered its
// own exit handler: boxes and unboxes the shared values and prints what it
// found, one line per phase. Its global is built after the boxing library's
// start-up, so it is destroyed while the shared boxes still exist.
#include <cstdio>

#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfint.h"

namespace {
const char* Check()
{
  for (int v : {0, 1, 2, 3, -1}) {
    int out = -7;
    if (ZEMBoxingOfint::Unbox(ZEMBoxingOfint::Box(v), out) != S_OK || out != v) return "int box lost its value";
  }
  for (bool b : {false, true}) {
    bool out = !b;
    if (ZEMBoxingOfbool::Unbox(ZEMBoxingOfbool::Box(b), out) != S_OK || out != b) return "bool box lost its value";
    int asInt = -7;
    if (ZEMBoxingOfint::Unbox(ZEMBoxingOfbool::Box(b), asInt) != S_OK || asInt != (b ? 1 : 0))
      return "bool box does not unbox as int";
  }
  const bool shared = ZEMBoxingOfint::Box(1).get() == ZEMBoxingOfint::Box(1).get() &&
                      ZEMBoxingOfbool::Box(true).get() == ZEMBoxingOfbool::Box(true).get();
  return shared ? "shared" : "fresh";
}

struct BoxesWhenDestroyed
{
  ~BoxesWhenDestroyed() { std::printf("global destructor: %s\n", Check()); }
} s_global;
} // namespace

extern "C" __attribute__((visibility("default"))) void BoxingAtExitCheck(const char* i_phase)
{
  std::printf("%s: %s\n", i_phase, Check());
  std::fflush(stdout);
}
