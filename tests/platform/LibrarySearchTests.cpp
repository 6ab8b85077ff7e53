// Where libraries named by plain name are looked for, and what is said when
// one cannot be loaded. The suite's program is built with a RUNPATH naming
// "$ORIGIN/../runpath-plugins", and copies of one test library sit in the
// program's folder and beside the platform libraries.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "ZEMLibraryLoader.h"

namespace {
std::string PlacedFolderOf(const char* i_library)
{
  LibraryHandler h = ZEMGetEntryPoint(i_library, "PlacedPluginFolder");
  if (!h.function) return "(not loaded)";
  return reinterpret_cast<const char* (*)()>(h.function)();
}

std::string LoadAndCaptureWarning(const char* i_library)
{
  testing::internal::CaptureStderr();
  void* handle = ZEMSysLoadLibrary(i_library);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(handle, nullptr) << i_library;
  return err;
}
} // namespace

TEST(LibrarySearch, ProgramFolderComesBeforeThePlatformLibraries)
{
  // Both folders hold libBrannoxPlacedPlugin.so: the program's own wins.
  EXPECT_EQ(PlacedFolderOf("BrannoxPlacedPlugin"), "program");
  // A library found only beside the platform libraries is still found.
  EXPECT_EQ(PlacedFolderOf("BrannoxPlacedPluginLib"), "platform");
}

TEST(LibrarySearch, ProgramRunpathIsHonoured)
{
  // Its only copy is in the folder the program's RUNPATH names through $ORIGIN.
  EXPECT_EQ(PlacedFolderOf("BrannoxRunpathPlugin"), "runpath");
}

TEST(LibrarySearch, SearchFoldersStartWithTheProgramsFolderAndRunpath)
{
  ASSERT_GE(ZEMSysGetLibrarySearchFolderCount(), 3);
  const std::string program = ZEMSysGetLibrarySearchFolder(0);
  EXPECT_EQ(program.substr(program.rfind('/') + 1), "bin");
  // The RUNPATH names the platform libraries' folder too: each folder is
  // listed once, at its first place.
  int runpath = 0;
  int platform = 0;
  for (int i = 1; i < ZEMSysGetLibrarySearchFolderCount(); ++i) {
    const std::string folder = ZEMSysGetLibrarySearchFolder(i);
    EXPECT_EQ(folder.find('$'), std::string::npos) << folder;
    if (folder == program + "/../runpath-plugins") ++runpath;
    if (folder == ZEMSysGetLibraryDirectory()) ++platform;
  }
  EXPECT_EQ(runpath, 1);
  EXPECT_EQ(platform, 1);
  EXPECT_EQ(ZEMSysGetLibrarySearchFolder(-1), nullptr);
  EXPECT_EQ(ZEMSysGetLibrarySearchFolder(ZEMSysGetLibrarySearchFolderCount()), nullptr);
}

TEST(LibrarySearch, AFailedLoadIsToldOncePerNameWithTheLoadersReason)
{
  struct Case
  {
    const char* library;
    const char* reason; // part of the loader's own reason
  };
  const Case cases[] = {
      {"BrannoxNoSuchLibrary", "libBrannoxNoSuchLibrary.so: cannot open shared object file"},
      // The file exists but cannot be bound: its reason, not "not found".
      {"BrannoxUnresolvedPlugin", "undefined symbol: BrannoxFunctionThatNoLibraryDefines"},
      {"../lib/BrannoxPlacedPlugin", "a library is named without path"},
  };
  for (const Case& c : cases) {
    const std::string first = LoadAndCaptureWarning(c.library);
    EXPECT_EQ(first.rfind(std::string("[W] ZEMSysLoadLibrary : cannot load library ") + c.library + " : ", 0), 0u)
        << first;
    EXPECT_NE(first.find(c.reason), std::string::npos) << first;
    EXPECT_EQ(first.find('\n'), first.size() - 1) << "one line: " << first;
    EXPECT_EQ(LoadAndCaptureWarning(c.library), "") << "told once: " << c.library;
  }
  // The answers are unchanged: no handle, no function.
  EXPECT_EQ(ZEMGetEntryPoint("BrannoxNoSuchLibrary", "PluginAnswer").function, nullptr);
  // A name never given to the loader is not told about.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ZEMSysLoadLibrary(""), nullptr);
  EXPECT_EQ(ZEMGetEntryPoint("", "NoSuchFunctionAnywhere").function, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LibrarySearch, AMissingLibraryIsToldWithTheFoldersSearched)
{
  const std::string err = LoadAndCaptureWarning("BrannoxAnotherMissingLibrary");
  EXPECT_NE(err.find(std::string("searched ") + ZEMSysGetLibrarySearchFolder(0) + ", "), std::string::npos) << err;
  EXPECT_NE(err.find("then the loader path)"), std::string::npos) << err;
}

TEST(LibrarySearch, APlainNameFindsTheVersionedLibraryAlreadyLinked)
{
  // The suite links libOstrel.so.<major> (its SONAME); loading "Ostrel" by
  // plain name goes through the lib<name>.so link to that same library.
  void* linked = dlopen(("libOstrel.so." + std::to_string(BRANNOX_VERSION_MAJOR)).c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(linked, nullptr) << dlerror();
  EXPECT_EQ(ZEMSysLoadLibrary("Ostrel"), linked);
  dlclose(linked);
}
