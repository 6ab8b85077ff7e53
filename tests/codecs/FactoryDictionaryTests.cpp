// The factory dictionary: reading the dictionary files of every installation
// root into the two tables (line rules, first entry wins, over-long lines,
// roots of every form, files that are no dictionary), the path expansion and
// wildcard match it relies on, the string table, and the file-system calls of
// the object-model stand-in. The reading of the process-wide tables by
// ZEMQUVStream runs in a process of its own (ZEMQUVStreamFirstRead).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ZEMHashTableStringString.h"
#include "ZEMQUVDictionaryTestSupport.h"
#include "ZEMQUVFactoryDictionary.h"
#include "ZEMQUVStream.h"
#include "ZEMWindowsFiles.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string Utf8(const ZEMUnicodeString& i_text)
{
  return i_text.ConvertToUTF8();
}

// The two tables of one reading, with lookups by narrow text.
struct Dictionary
{
  // Each Dictionary object has its own pair of tables, so readings in different objects cannot
  // mix. A second Read on the same object is given the same tables again.
  ZEMInterfaceVar<ZEMHashTableStringString> objectNameToLib =
      ZEMInterfaceVar<ZEMHashTableStringString>::Adopt(new ZEMHashTableStringString(10));
  ZEMInterfaceVar<ZEMHashTableStringString> declarativeNameToObjectName =
      ZEMInterfaceVar<ZEMHashTableStringString>::Adopt(new ZEMHashTableStringString(10));

  // Reads with ZEMInstallPath set to i_roots.
  void Read(const std::string& i_roots)
  {
    // Has to be set before the reading, which takes its roots from this variable.
    ZEMQUVScopedEnv env("ZEMInstallPath", i_roots);
    ZEMQUVFactoryDictionary::Read(*objectNameToLib, *declarativeNameToObjectName);
  }
  // An absent name gives an empty text, so comparing with "" checks that a line was not taken.
  std::string Lib(const char* i_name) const { return Utf8(objectNameToLib->GetValue(ZEMUnicodeString(i_name))); }
  std::string Object(const char* i_name) const
  {
    return Utf8(declarativeNameToObjectName->GetValue(ZEMUnicodeString(i_name)));
  }
  // Collected into a sorted set, so a test can compare the complete content without depending on
  // the table's order.
  std::set<std::string> Keys() const
  {
    ZEMListValZEMUnicodeString keys;
    objectNameToLib->AppendKeys(keys);
    std::set<std::string> out;
    for (const ZEMUnicodeString& key : keys)
      out.insert(Utf8(key));
    return out;
  }
};

class FactoryDictionaryTest : public ::testing::Test
{
protected:
  ZEMQUVTempTree tree;
};

TEST_F(FactoryDictionaryTest, EarlierRootWinsAndEmptyRootPiecesAreIgnored)
{
  // Both roots define "Shared", each with its own library, so the result shows which root was read
  // first. Reading them in the opposite order rules out that file names or creation order decide.
  const fs::path a = tree.Root("a"), b = tree.Root("b");
  ZEMQUVTempTree::WriteDictionary(a, "A.ZEMFactory", "Shared LibA\nOnlyA LibA\n");
  ZEMQUVTempTree::WriteDictionary(b, "B.ZEMFactory", "Shared LibB\nOnlyB LibB\n");

  Dictionary ab;
  ab.Read(a.string() + ";" + b.string());
  EXPECT_EQ(ab.Lib("Shared"), "LibA");
  EXPECT_EQ(ab.Lib("OnlyA"), "LibA");
  EXPECT_EQ(ab.Lib("OnlyB"), "LibB");

  Dictionary ba;
  // Empty pieces at the start, in the middle and at the end neither stop the reading nor add a
  // key.
  ba.Read(";" + b.string() + ";;" + a.string() + ";");
  EXPECT_EQ(ba.Lib("Shared"), "LibB");
  EXPECT_EQ(ba.Keys(), (std::set<std::string>{"Shared", "OnlyA", "OnlyB"}));
}

TEST_F(FactoryDictionaryTest, LineRules)
{
  // Two tokens are an object and its library. Three are object, declarative name and library, and
  // fill both tables; further tokens are ignored. With fewer than two tokens a line is skipped.
  // Blanks and tabs separate tokens, and a carriage return before the line feed does not become
  // part of the library name.
  const fs::path root = tree.Root("r");
  ZEMQUVTempTree::WriteDictionary(root, "Rules.ZEMFactory",
                                  "# Comment LibComment\n"
                                  " #Blank LibBlank\n" // "#" after a blank is no comment
                                  "OneToken\n"
                                  "\n"
                                  "   \t \n"
                                  "\t  Indented \t LibIndented  \n"
                                  "Crlf LibCrlf\r\n"
                                  "Object Declarative LibObject\n"
                                  "Object4 Declarative4 LibObject4 Ignored Too\n"
                                  "First LibFirst\n"
                                  "First LibSecond\n" // the earlier line wins
                                  "Declarative OtherObject LibOther\n"
                                  "Utf8\xC3\xA9 Lib\xE2\x82\xAC\n"
                                  "NoNewlineAtEnd LibLast");
  Dictionary d;
  d.Read(root.string());
  // Looks for the comment line under both forms in which it could have been taken as an entry.
  EXPECT_EQ(d.Lib("#"), "");
  EXPECT_EQ(d.Lib("#Comment"), "");
  EXPECT_EQ(d.Lib("#Blank"), "LibBlank");
  EXPECT_EQ(d.Lib("OneToken"), "");
  EXPECT_EQ(d.Lib("Indented"), "LibIndented");
  EXPECT_EQ(d.Lib("Crlf"), "LibCrlf");
  EXPECT_EQ(d.Lib("Object"), "LibObject");
  EXPECT_EQ(d.Object("Declarative"), "Object");
  EXPECT_EQ(d.Lib("Declarative"), "LibOther"); // a two-token key of its own, through the three-token line
  EXPECT_EQ(d.Lib("Object4"), "LibObject4");
  EXPECT_EQ(d.Object("Declarative4"), "Object4");
  EXPECT_EQ(d.Lib("Ignored"), "");
  EXPECT_EQ(d.Lib("First"), "LibFirst");
  EXPECT_EQ(d.Lib("Utf8\xC3\xA9"), "Lib\xE2\x82\xAC");
  EXPECT_EQ(d.Lib("NoNewlineAtEnd"), "LibLast");
  // The middle token is the declarative name, so "OtherObject" leads to "Declarative", which is
  // itself an object name here. The two tables are separate, and the same word may be a key in
  // both.
  EXPECT_EQ(d.Object("OtherObject"), "Declarative");
  // The nine are #Blank, Indented, Crlf, Object, Object4, First, Declarative, the UTF-8 key and
  // NoNewlineAtEnd. The count catches an entry the lookups above did not ask for.
  EXPECT_EQ(d.objectNameToLib->Size(), 9);
}

TEST_F(FactoryDictionaryTest, LibraryNamesThatArePathsAreRefused)
{
  // A library name with "/", "\" or ".." is refused, so a dictionary can name a library but not a
  // place. A single dot is allowed, as in "Lib.Name_1".
  const fs::path root = tree.Root("r");
  ZEMQUVTempTree::WriteDictionary(root, "Paths.ZEMFactory",
                                  "Slash dir/Lib\n"
                                  "Backslash dir\\Lib\n"
                                  "Dots ..Lib\n"
                                  "Absolute /usr/lib/Lib\n"
                                  "PathObject PathDeclarative ../Lib\n"
                                  "Slash LibPlain\n" // the refused line took nothing
                                  "Plain Lib.Name_1\n");
  Dictionary d;
  d.Read(root.string());
  // The first entry normally wins, so finding LibPlain proves that the refused line did not
  // reserve the key.
  EXPECT_EQ(d.Lib("Slash"), "LibPlain");
  EXPECT_EQ(d.Lib("Backslash"), "");
  EXPECT_EQ(d.Lib("Dots"), "");
  EXPECT_EQ(d.Lib("Absolute"), "");
  EXPECT_EQ(d.Lib("PathObject"), "");
  // A refused three-token line must leave the declarative table untouched as well, or the name
  // would lead to an object without a library.
  EXPECT_EQ(d.Object("PathDeclarative"), "");
  EXPECT_EQ(d.Lib("Plain"), "Lib.Name_1");
  EXPECT_EQ(d.Keys(), (std::set<std::string>{"Slash", "Plain"}));
}

TEST_F(FactoryDictionaryTest, OverLongLinesAreReadInPiecesEachAsALine)
{
  // A 2000-character line: a piece of 1023 characters, then one of 977; a
  // token cut by the boundary ends the first piece and begins the second.
  std::string first = "Key1";
  // 1021 characters plus "Li" fill the piece exactly, so "Lib1" is cut into "Li" and "b1". The
  // first piece then reads "Key1 Li" and the second "b1 Lib2".
  first.resize(1021, ' ');
  first += "Li";
  std::string second = "b1 Lib2";
  second.resize(977, ' ');
  const std::string line2000 = first + second;
  // Guards the layout of the data: with another length the cut would fall elsewhere and the
  // expectations below would mean nothing.
  ASSERT_EQ(first.size(), 1023u);
  ASSERT_EQ(line2000.size(), 2000u);

  // A piece that begins with "#" is a comment of its own.
  std::string commented(1023, ' ');
  // Overwrites the first nine of the 1023 blanks and so keeps the length, which puts the "#" at
  // the start of the second piece.
  commented.replace(0, 9, "Key3 Lib3");
  commented += "#Key4 Lib4";

  // Exactly 1023 characters and the line feed: the feed is read as an empty piece.
  std::string exact = "Key5 Lib5";
  // Key6 on the following line shows that the empty piece does not swallow or shift what comes
  // after it.
  exact.resize(1023, ' ');

  const fs::path root = tree.Root("r");
  ZEMQUVTempTree::WriteDictionary(root, "Long.ZEMFactory",
                                  line2000 + "\n" + commented + "\n" + exact + "\nKey6 Lib6\n");
  Dictionary d;
  d.Read(root.string());
  EXPECT_EQ(d.Lib("Key1"), "Li");
  EXPECT_EQ(d.Lib("b1"), "Lib2");
  EXPECT_EQ(d.Lib("Key3"), "Lib3");
  EXPECT_EQ(d.Lib("#Key4"), "");
  EXPECT_EQ(d.Lib("Key5"), "Lib5");
  EXPECT_EQ(d.Lib("Key6"), "Lib6");
  // Also shows that no empty key came from the blank rest of a piece.
  EXPECT_EQ(d.Keys(), (std::set<std::string>{"Key1", "b1", "Key3", "Key5", "Key6"}));
}

TEST_F(FactoryDictionaryTest, OnlyDictionaryFilesAreRead)
{
  // The name must end in the extension, so the ".bak" file is left out although it contains it.
  // The entries made below match by name but are not regular files with content to read.
  const fs::path root = tree.Root("r");
  ZEMQUVTempTree::WriteDictionary(root, "Lower.zemfactory", "Lower LibLower\n"); // letter case ignored
  ZEMQUVTempTree::WriteDictionary(root, "Plain.ZEMFactory", "Plain LibPlain\n");
  ZEMQUVTempTree::WriteDictionary(root, "Other.txt", "Txt LibTxt\n");
  ZEMQUVTempTree::WriteDictionary(root, "Backup.ZEMFactory.bak", "Bak LibBak\n");
  ZEMQUVTempTree::WriteDictionary(root, "Empty.ZEMFactory", "");
  // The "s" suffix makes a std::string of the full length; a plain literal would end at the
  // embedded zero byte and the second line would be lost.
  ZEMQUVTempTree::WriteDictionary(root, "Binary.ZEMFactory", "Nul\0Byte LibNul\n\xFF\xFE Lib\xFF\n"s);
  const fs::path folder = ZEMQUVTempTree::DictionaryFolder(root);
  // A folder and a link without a target match the pattern by name, and neither may stop the
  // reading of the other files.
  fs::create_directory(folder / "Folder.ZEMFactory");
  fs::create_symlink(folder / "Nowhere", folder / "Dangling.ZEMFactory");
  ASSERT_EQ(mkfifo((folder / "Pipe.ZEMFactory").c_str(), 0600), 0); // would block a reader that opened it

  Dictionary d;
  d.Read(root.string());
  EXPECT_EQ(d.Lib("Lower"), "LibLower");
  EXPECT_EQ(d.Lib("Plain"), "LibPlain");
  EXPECT_EQ(d.Lib("Txt"), "");
  EXPECT_EQ(d.Lib("Bak"), "");
  EXPECT_EQ(d.Lib("Nul"), "");                                     // the line ends at its zero byte: one token
  EXPECT_EQ(d.Lib("\xEF\xBF\xBD\xEF\xBF\xBD"), "Lib\xEF\xBF\xBD"); // invalid UTF-8 read as U+FFFD
}

TEST_F(FactoryDictionaryTest, MissingRootsFoldersAndFilesPassSilently)
{
  // Each root fails one step further along the path: no root, no "code" folder, no dictionary
  // folder, no file in it, and finally a root that is itself a file. The good root comes last, so
  // finding its entry shows that none of the others ended the reading.
  const fs::path good = tree.Root("good");
  ZEMQUVTempTree::WriteDictionary(good, "Good.ZEMFactory", "Good LibGood\n");
  const fs::path noCode = tree.Root("nocode");
  const fs::path noDictionary = tree.Root("nodictionary");
  fs::create_directories(noDictionary / "code");
  const fs::path emptyDictionary = tree.Root("emptydictionary");
  // Called for its effect: the folder exists afterwards but holds no file.
  ZEMQUVTempTree::DictionaryFolder(emptyDictionary);
  const fs::path fileRoot = tree.Path() / "file";
  std::ofstream(fileRoot) << "not a folder";

  Dictionary d;
  d.Read((tree.Path() / "missing").string() + ";" + noCode.string() + ";" + noDictionary.string() + ";" +
         emptyDictionary.string() + ";" + fileRoot.string() + ";" + good.string());
  EXPECT_EQ(d.Keys(), (std::set<std::string>{"Good"}));

  Dictionary none;
  none.Read("");
  EXPECT_EQ(none.objectNameToLib->Size(), 0);
  {
    // An unset variable is a different case from the empty one above, and both must leave the
    // tables empty.
    ZEMQUVScopedEnv unset("ZEMInstallPath", std::nullopt);
    ZEMQUVFactoryDictionary::Read(*none.objectNameToLib, *none.declarativeNameToObjectName);
  }
  EXPECT_EQ(none.objectNameToLib->Size(), 0);
  none.Read(";;;");
  EXPECT_EQ(none.objectNameToLib->Size(), 0);
}

TEST_F(FactoryDictionaryTest, RootsInEveryForm)
{
  const fs::path root = tree.Root("form");
  ZEMQUVTempTree::WriteDictionary(root, "Form.ZEMFactory", "Form LibForm\n");
  const fs::path cwd = fs::current_path();
  // Depends on the current folder at this moment, which must therefore stay the same until the
  // reading.
  const std::string relative = fs::relative(root, cwd).string();
  // fs::relative can give an empty path, and a result starting with "/" would merely repeat the
  // first form; either would leave the relative case untested.
  ASSERT_FALSE(relative.empty());
  ASSERT_NE(relative[0], '/');
  std::string backslashed = root.string();
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');

  const std::string forms[] = {
      root.string(),                                   // from the file-system root
      root.string() + "/",                             // with a trailing separator
      tree.Path().string() + "//form//",               // doubled separators count once
      backslashed,                                     // written with "\"
      relative,                                        // relative to the current folder
      (tree.Path() / "form" / ".." / "form").string(), // ".." is an entry like another
  };
  for (const std::string& form : forms) {
    SCOPED_TRACE("root '" + form + "'");
    Dictionary d;
    d.Read(form);
    EXPECT_EQ(d.Lib("Form"), "LibForm");
  }
  // The reading must not change the process's current folder, on which the relative form and other
  // code in the process depend.
  EXPECT_EQ(fs::current_path(), cwd);
}

// The expected results are ints because they are compared directly with the 1 or 0 that the two
// match functions return.
struct WildcardCase
{
  const char* name;
  const char* pattern;
  int match;
  int matchNoCase;
};

TEST(FactoryDictionaryWildcard, MatchesByPieces)
{
  // The text before the first star must begin the name, the text after the last must end it, and
  // pieces between must follow in order. "ab*b" needs a second "b", so "abb" matches and "ab" does
  // not. A star may stand for nothing, as in "ac" against "a*c".
  const WildcardCase cases[] = {
      {"Brannox.ZEMFactory", "*.ZEMFactory", 1, 1},
      {".ZEMFactory", "*.ZEMFactory", 1, 1},
      {"Brannox.zemfactory", "*.ZEMFactory", 0, 1},
      {"Brannox.ZEMFactory.bak", "*.ZEMFactory", 0, 0},
      {"anything", "*", 1, 1},
      {"", "*", 1, 1},
      {"abc", "a*c", 1, 1},
      {"abd", "a*c", 0, 0},
      {"ac", "a*c", 1, 1},
      {"ab", "ab*b", 0, 0}, // overlapping pieces do not match
      {"abb", "ab*b", 1, 1},
      {"xabcx", "*abc*", 1, 1},
      {"abc", "**", 0, 0}, // stars only, and not "*"
      {"a1b2c", "a*b*c", 1, 1},
      {"acb", "a*b*c", 0, 0},
      {"same", "same", 1, 1},
      {"SAME", "same", 0, 1},
      {"ababa", "aba", 0, 0}, // without a star a pattern stands for itself only
      {"aba", "aba*", 1, 1},
  };
  // Both functions run on each row, so a row that differs in letter case alone, like "SAME",
  // checks one against the other.
  for (const WildcardCase& c : cases) {
    SCOPED_TRACE(std::string("name '") + c.name + "' pattern '" + c.pattern + "'");
    EXPECT_EQ(ZEMQUVFactoryDictionary::MatchWildcard(ZEMUnicodeString(c.name), ZEMUnicodeString(c.pattern)), c.match);
    EXPECT_EQ(ZEMQUVFactoryDictionary::MatchWildcardNoCase(ZEMUnicodeString(c.name), ZEMUnicodeString(c.pattern)),
              c.matchNoCase);
  }
}

TEST_F(FactoryDictionaryTest, PathExpansionFollowsEveryMatchingFolder)
{
  for (const char* app : {"app1", "app2", "other"}) {
    const fs::path root = tree.Root(std::string("apps/") + app);
    ZEMQUVTempTree::WriteDictionary(root, "X.ZEMFactory", "");
  }
  // Matches "app*" but has no "code" folder, so it drops out when the next part of the pattern is
  // followed.
  fs::create_directories(tree.Path() / "apps" / "app3"); // no dictionary in it
  const std::string base = tree.Path().string();

  auto expand = [](const std::string& i_pattern) {
    ZEMListValZEMUnicodeString paths;
    // The result is 1 even when nothing matches, as in two of the calls below. A caller has to
    // look at the list to learn whether a path was found.
    EXPECT_EQ(ZEMQUVFactoryDictionary::ExpandPathPattern(ZEMUnicodeString(i_pattern.c_str()), paths), 1);
    std::set<std::string> out;
    for (const ZEMUnicodeString& p : paths)
      out.insert(Utf8(p));
    return out;
  };
  std::string expected1 = base + "/apps/app1/code/dictionary/X.ZEMFactory";
  std::string expected2 = base + "/apps/app2/code/dictionary/X.ZEMFactory";
  // Expanded paths come back with "\" throughout, although the patterns are written with "/".
  std::replace(expected1.begin(), expected1.end(), '/', '\\');
  std::replace(expected2.begin(), expected2.end(), '/', '\\');
  // Stars may stand in several parts of a path: the first selects the folders and the second the
  // files in each of them.
  EXPECT_EQ(expand(base + "/apps/app*/code/dictionary/*.ZEMFactory"), (std::set<std::string>{expected1, expected2}));
  EXPECT_EQ(expand(base + "/apps/app1/code/dictionary/X.ZEMFactory"), (std::set<std::string>{expected1}));
  EXPECT_EQ(expand(base + "/apps/*/code/dictionary/*.none"), std::set<std::string>{});
  EXPECT_EQ(expand(base + "/missing/*/code"), std::set<std::string>{});
  // The four are app1, app2, app3 and other. As the last part of a pattern, a star also returns
  // folders.
  EXPECT_EQ(expand(base + "/apps/*").size(), 4u); // "." and ".." are skipped

  // Appends to what the list holds.
  ZEMListValZEMUnicodeString paths;
  paths.Append(ZEMUnicodeString("earlier"));
  // A pattern without a star gives the path itself when it exists, which makes two entries with
  // the earlier one.
  ZEMQUVFactoryDictionary::ExpandPathPattern(ZEMUnicodeString((base + "/apps/app1").c_str()), paths);
  EXPECT_EQ(paths.Size(), 2);
}

TEST(ZEMHashTableStringString, FirstInsertionWinsAndLookupsCopy)
{
  auto table = ZEMInterfaceVar<ZEMHashTableStringString>::Adopt(new ZEMHashTableStringString(10));
  EXPECT_STREQ(table->IsA(), "ZEMHashTableStringString");
  EXPECT_TRUE(table->IsAKindOf("ZEMBaseUnknown"));
  EXPECT_STREQ(ZEMHashTableStringString::MetaObject()->GetFrameworkName(), "Quellspire");
  // 100 keys are ten times the number given to the constructor, so the table must hold more
  // entries than that number.
  for (int i = 0; i < 100; ++i)
    table->Insert(ZEMUnicodeString(("key" + std::to_string(i)).c_str()), ZEMUnicodeString("first"));
  // The second value for an existing key is dropped without an error, and the size stays at 100.
  // The dictionary's rule that the first entry wins depends on this.
  table->Insert(ZEMUnicodeString("key7"), ZEMUnicodeString("second"));
  EXPECT_EQ(table->Size(), 100);
  EXPECT_EQ(Utf8(table->GetValue(ZEMUnicodeString("key7"))), "first");
  // GetValue gives an empty text for an absent key, just as it would for an empty value. Locate
  // tells the two apart, because it gives null when the key is absent.
  EXPECT_EQ(Utf8(table->GetValue(ZEMUnicodeString("absent"))), "");
  EXPECT_EQ(table->Locate(ZEMUnicodeString("absent")), nullptr);
  const ZEMHashTableStringString::Pair* pPair = table->Locate(ZEMUnicodeString("key99"));
  ASSERT_NE(pPair, nullptr);
  EXPECT_EQ(Utf8(pPair->key), "key99");
  ZEMListValZEMUnicodeString keys;
  keys.Append(ZEMUnicodeString("earlier"));
  table->AppendKeys(keys);
  // 100 keys plus the entry already in the list: AppendKeys does not clear it.
  EXPECT_EQ(keys.Size(), 101);
}

TEST(ZEMHashTableStringString, HashOfTheUtf8BytesAsSignedValues)
{
  // An independent calculation to compare with. Unsigned arithmetic wraps at 32 bits by
  // definition, where signed arithmetic would be undefined, and the final mask clears the top bit
  // so that the hash is never negative as an int.
  auto reference = [](const std::string& i_utf8) {
    std::uint32_t h = 0;
    for (char c : i_utf8) {
      if (c == '\0') break;
      // The cast to signed char fixes the result where plain char is unsigned. The byte 0xC3
      // counts as -61, not as 195, so bytes outside ASCII lower the sum.
      h = h * 37u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return h & 0x7fffffffu;
  };
  // The accented text and the emoji have bytes above 0x7F, and 200 letters wrap the 32-bit value
  // many times; the empty text hashes to 0.
  for (const std::string& text :
       {std::string(""), std::string("a"), std::string("ZEMQUVTrigger"), std::string("\xC3\xA9t\xC3\xA9"),
        std::string("\xF0\x9F\x98\x80 emoji"), std::string(200, 'z')}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ZEMHashTableStringString::HashKey(ZEMUnicodeString(text.c_str())), reference(text));
  }
  // Worked out by hand as 3589 + 98 = 3687, so a mistake shared by the function and the reference
  // would show.
  EXPECT_EQ(ZEMHashTableStringString::HashKey(ZEMUnicodeString("ab")), 97u * 37u + 98u);
  // The narrow form stops at its first zero byte; a lone surrogate counts as U+FFFD.
  EXPECT_EQ(ZEMHashTableStringString::HashKey(ZEMUnicodeString(std::u16string(u"ab\0cd", 5))),
            ZEMHashTableStringString::HashKey(ZEMUnicodeString("ab")));
  EXPECT_EQ(ZEMHashTableStringString::HashKey(ZEMUnicodeString(std::u16string(1, char16_t(0xD800)))),
            reference("\xEF\xBF\xBD"));
}

TEST_F(FactoryDictionaryTest, WindowsFileCallsOfTheStandIn)
{
  const fs::path folder = ZEMQUVTempTree::DictionaryFolder(tree.Root("w"));
  std::ofstream(folder / "One.ZEMFactory") << "x";
  std::ofstream(folder / "two.zemfactory") << "x";
  std::ofstream(folder / "three.txt") << "x";
  std::string pattern = folder.string() + "\\*.ZEMFactory";
  // Turns the whole pattern to "\" separators, so the first call checks that form while the later
  // ones use "/".
  std::replace(pattern.begin(), pattern.end(), '/', '\\');

  auto names = [](const std::string& i_pattern) {
    std::set<std::string> out;
    // FindFirstFileA already delivers the first entry, hence the do-while: a plain loop on
    // FindNextFileA would lose it. When nothing is found there is no handle to close, so the
    // lambda returns before FindClose.
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(i_pattern.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return out;
    do
      out.insert(data.cFileName);
    while (FindNextFileA(h, &data));
    EXPECT_NE(FindClose(h), 0);
    return out;
  };
  EXPECT_EQ(names(pattern), (std::set<std::string>{"One.ZEMFactory", "two.zemfactory"}));
  // These calls do list "." and "..", as on Windows; it is the path expansion above that leaves
  // them out.
  EXPECT_EQ(names(folder.string() + "/*"),
            (std::set<std::string>{".", "..", "One.ZEMFactory", "two.zemfactory", "three.txt"}));
  // "?" stands for one character, so "t?o" fits "two" but not "three".
  EXPECT_EQ(names(folder.string() + "/t?o.*"), (std::set<std::string>{"two.zemfactory"}));
  EXPECT_EQ(names(folder.string() + "/*.none"), std::set<std::string>{});
  EXPECT_EQ(names((folder / "missing" / "*").string()), std::set<std::string>{});

  WIN32_FIND_DATAA data;
  // Bad arguments give the failure value of each call and no crash. For the handle calls that
  // value is 0.
  EXPECT_EQ(FindFirstFileA(nullptr, &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindNextFileA(INVALID_HANDLE_VALUE, &data), 0);
  EXPECT_EQ(FindClose(INVALID_HANDLE_VALUE), 0);

  std::string backslashed = folder.string();
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  // The folder's attributes are compared as a whole, while the file's are masked, so a file may
  // carry further attribute bits.
  EXPECT_EQ(GetFileAttributesA(backslashed.c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesA((folder / "One.ZEMFactory").c_str()) & FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesA((folder / "missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(""), INVALID_FILE_ATTRIBUTES);
}

// The process-wide tables of ZEMQUVStream, in a process whose dictionary was
// never read (CTest test CodecsTests.FirstDictionaryRead).
class ZEMQUVStreamFirstRead : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Other tests in the same process may already have filled the tables of ZEMQUVStream, and then
    // the first reading could not be observed. The test is skipped unless the variable says it has
    // a process to itself.
    if (!std::getenv("BRANNOX_TEST_FIRST_DICTIONARY_READ"))
      GTEST_SKIP() << "needs a process of its own (CTest test CodecsTests.FirstDictionaryRead)";
  }
  ZEMQUVTempTree tree;
};

TEST_F(ZEMQUVStreamFirstRead, ReadAgainWhileEmptyThenNeverAgain)
{
  const fs::path root = tree.Root("late");
  // Has to outlive the calls below, since each lookup made while the tables are empty reads the
  // variable's roots again.
  ZEMQUVScopedEnv env("ZEMInstallPath", root.string());

  // Nothing installed yet: every call reads again.
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(ZEMUnicodeString("LateClass"))), "");
  ZEMQUVTempTree::WriteDictionary(root, "Late.ZEMFactory", "# only a comment\n");
  // When the name is not found the second argument keeps its content, so a caller cannot take a
  // change in it for granted.
  ZEMUnicodeString resolved("unchanged");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(ZEMUnicodeString("LateDeclarative"), resolved)), "");
  EXPECT_EQ(Utf8(resolved), "unchanged");

  // A dictionary installed later is found at the next call.
  ZEMQUVTempTree::WriteDictionary(root, "Late.ZEMFactory", "LateClass LateDeclarative LibLate\n");
  // The lookup takes two steps: LateDeclarative leads to the object name LateClass, and that to
  // LibLate. The object name is handed back through the second argument.
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(ZEMUnicodeString("LateDeclarative"), resolved)), "LibLate");
  EXPECT_EQ(Utf8(resolved), "LateClass");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(ZEMUnicodeString("LateClass"))), "LibLate");

  // Once it holds an entry it is never read again, whatever the roots say now.
  const fs::path other = tree.Root("other");
  ZEMQUVTempTree::WriteDictionary(other, "Other.ZEMFactory", "OtherClass LibOther\n");
  env.Set(other.string());
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(ZEMUnicodeString("OtherClass"))), "");
  // Emptying the file checks the other direction: entries already read stay, even when their line
  // is gone from the dictionary.
  ZEMQUVTempTree::WriteDictionary(root, "Late.ZEMFactory", "");
  EXPECT_EQ(Utf8(ZEMQUVStream::GetLibFactory(ZEMUnicodeString("LateClass"))), "LibLate");
}

} // namespace
