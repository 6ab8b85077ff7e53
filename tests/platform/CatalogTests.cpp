// Message and resource catalogs read from the installation roots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"

namespace {
namespace fs = std::filesystem;

// Two installation roots in a temporary folder, named by ZEMInstallPath
// while the fixture lives.
class CatalogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The process id keeps test processes that run side by side out of each other's folders.
    base = fs::temp_directory_path() / ("brannox-catalogs-" + std::to_string(::getpid()));
    fs::create_directories(base / "one/resources/catalogs");
    fs::create_directories(base / "two/resources/catalogs");
    // The text is copied into saved before setenv runs, because setenv may invalidate the pointer
    // that getenv returned. hadOld tells an unset variable from an empty one, which TearDown must
    // restore differently.
    const char* old = std::getenv("ZEMInstallPath");
    saved = old ? old : "";
    hadOld = old != nullptr;
    // Roots are separated by a semicolon and searched in this order, "one" before "two".
    setenv("ZEMInstallPath", ((base / "one").string() + ";" + (base / "two").string()).c_str(), 1);
    // Catalogs read under the former path must not answer under this one; TearDown resets again
    // for the same reason.
    ZEMMsgCatalog::ResetCache();
  }
  void TearDown() override
  {
    if (hadOld)
      setenv("ZEMInstallPath", saved.c_str(), 1);
    else
      unsetenv("ZEMInstallPath");
    ZEMMsgCatalog::ResetCache();
    fs::remove_all(base);
  }
  void Write(const char* i_root, const std::string& i_file, const std::string& i_text)
  {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // lookup.
    std::ofstream(base / i_root / "resources/catalogs" / i_file) << i_text;
  }
  fs::path base;
  std::string saved;
  bool hadOld = false;
};
} // namespace

TEST_F(CatalogTest, MessagesByKeyWithDefaultsAndParameters)
{
  // The file lies in the second root alone, so these lookups must go past the first. The doubled
  // backslash puts a backslash and an n into the file; the catalog turns them into a line break.
  Write("two", "Dialog.ZEMMessages",
        "# texts of the dialog\n"
        "Title = Settings\n"
        "  Ok.Label   =   OK  \n"
        "Multi = one\\ntwo\n"
        "Greeting = Hello /p1, you have /p2 items\n"
        "Title = ignored, the first entry wins\n"
        "no equal sign here\n");
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Dialog", "Title").ConvertToUTF8(), "Settings");
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Dialog", "Ok.Label").ConvertToUTF8(), "OK");
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Dialog", "Multi").ConvertToUTF8(), "one\ntwo");
  ZEMUnicodeString params[2] = {"Ann", "3"};
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Dialog", "Greeting", params, 2).ConvertToUTF8(), "Hello Ann, you have 3 items");
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Dialog", "Missing", nullptr, 0, "150").ConvertToUTF8(), "150");
  EXPECT_TRUE(ZEMMsgCatalog::BuildMessage("Nope", "Title").IsNull());
}

TEST_F(CatalogTest, ResourcesAndTheFirstRootHoldingTheFile)
{
  Write("one", "Dialog.ZEMResources", "HelpRsc = DialogHelp\n");
  Write("two", "Dialog.ZEMResources", "HelpRsc = other\nHelpId = x\n");
  EXPECT_EQ(ZEMRscCatalog::LoadRscCatalog("Dialog"), 1);
  EXPECT_EQ(ZEMRscCatalog::LoadRscCatalog("Nope"), 0);
  ZEMUnicodeString value("untouched");
  EXPECT_EQ(ZEMRscCatalog::BuildResource("Dialog", "HelpRsc", value), S_OK);
  EXPECT_EQ(value.ConvertToUTF8(), "DialogHelp");
  EXPECT_EQ(ZEMRscCatalog::BuildResource("Dialog", "HelpId", value), E_FAIL); // only the first root's file counts
  // A failure overwrites the old value: with null when there is no default, with the default
  // otherwise. The result is E_FAIL in both cases.
  EXPECT_TRUE(value.IsNull());
  EXPECT_EQ(ZEMRscCatalog::BuildResource("Dialog", "HelpId", value, nullptr, 0, "fallback"), E_FAIL);
  EXPECT_EQ(value.ConvertToUTF8(), "fallback");
}

TEST_F(CatalogTest, NamesThatArePathsNameNoCatalog)
{
  // The file exists, and the last line of the test reads it by its plain name, so the nulls come
  // from the names.
  Write("one", "Secret.ZEMMessages", "Key = value\n");
  for (const char* name : {"../one/resources/catalogs/Secret", "catalogs/Secret", "..", ""})
    EXPECT_TRUE(ZEMMsgCatalog::BuildMessage(name, "Key").IsNull()) << name;
  EXPECT_EQ(ZEMRscCatalog::LoadRscCatalog(nullptr), 0);
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Secret", "Key").ConvertToUTF8(), "value");
}

TEST_F(CatalogTest, ACatalogInstalledLaterIsFound)
{
  // This miss must not be remembered, or the file written next would stay unseen.
  EXPECT_TRUE(ZEMMsgCatalog::BuildMessage("Late", "Key").IsNull());
  Write("two", "Late.ZEMMessages", "Key = here\n");
  EXPECT_EQ(ZEMMsgCatalog::BuildMessage("Late", "Key").ConvertToUTF8(), "here");
}
