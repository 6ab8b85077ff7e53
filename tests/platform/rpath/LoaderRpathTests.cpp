// A program linked with an old-style DT_RPATH (no DT_RUNPATH): the loader
// honours it as the dynamic loader does, $ORIGIN expanded.
#include <gtest/gtest.h>

#include <string>

#include "ZEMLibraryLoader.h"

TEST(LibrarySearchRpath, ProgramRpathIsHonoured)
{
  LibraryHandler h = ZEMGetEntryPoint("BrannoxRpathPlugin", "PlacedPluginFolder");
  ASSERT_NE(h.function, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char* (*)()>(h.function)(), "rpath");
}
