// A program that boxes while it exits, run as a child process by the values
// suite. It registers an exit handler first, then loads the library named by
// its argument (which brings in the boxing library), boxes once in main, and
// returns. At exit, in this order: the loaded library's global is destroyed
// (it boxes), the shared boxes are released, and the handler boxes again.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {
typedef void (*CheckFunction)(const char*);
CheckFunction s_pCheck = nullptr;

void AfterTheLibraryStatics()
{
  if (s_pCheck) s_pCheck("exit handler");
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2) return 2;
  std::atexit(&AfterTheLibraryStatics);
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 3;
  }
  s_pCheck = reinterpret_cast<CheckFunction>(dlsym(library, "BoxingAtExitCheck"));
  if (!s_pCheck) return 4;
  s_pCheck("main");
  return 0;
}
