// Meta-class maps of the factory dictionary: per framework file, from
// temporary installation trees and from the test root, and for every object
// name of the dictionary.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "../codecs/ZEMQUVDictionaryTestSupport.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVStreamPrivate.h"
#include "ZEMQUVTestSupport.h"

namespace {

typedef ZEMQUVStreamPrivate::MetaClassesMap MetaClassesMap;

std::set<std::string> Keys(const MetaClassesMap& i_map)
{
  std::set<std::string> keys;
  auto* walk = i_map.CreateIterator();
  for (; !walk->IsDone(); walk->Next())
    keys.insert(walk->CurrentItem()->GetKey().ConvertToUTF8());
  delete walk;
  return keys;
}

// Every entry is keyed by its meta-class's class name, and every ancestor of
// an entry is an entry too.
void ExpectKeyedByClassNameWithAncestors(const MetaClassesMap& i_map)
{
  auto* walk = i_map.CreateIterator();
  for (; !walk->IsDone(); walk->Next()) {
    const ZEMUnicodeString& key = walk->CurrentItem()->GetKey();
    const ZEMQUVMetaClass* meta = walk->CurrentItem()->GetValue();
    SCOPED_TRACE(key.ConvertToUTF8());
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetClassNameW(), key);
    EXPECT_LT(key.SearchSubString(ZEMUnicodeString("__")), 0);
    for (const ZEMQUVMetaClass* parent = meta->GetParentMetaClass(); parent; parent = parent->GetParentMetaClass()) {
      ZEMQUVMetaClass* const* entry = i_map.Locate(parent->GetClassNameW());
      ASSERT_NE(entry, nullptr) << "missing ancestor " << parent->GetClassNameW().ConvertToUTF8();
      EXPECT_EQ(*entry, parent);
    }
  }
  delete walk;
}

// The framework form with ZEMInstallPath pointing at temporary roots. The
// value conversion's dictionary is read from the test root first, so that
// the registry finds the test classes whatever roots a test sets.
class FrameworkMetaClassList : public ZEMQUVReportTest
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(ZEMQUVStream::GetLibFactory("TestWidget").ConvertToUTF8(), "BrannoxIntroTestClasses");
    reports.Clear();
  }

  // Sets ZEMInstallPath until the end of the test.
  void UseRoots(const std::string& i_roots)
  {
    if (installPath)
      installPath->Set(i_roots);
    else
      installPath.emplace("ZEMInstallPath", i_roots);
  }

  ZEMQUVTempTree tree;
  std::optional<ZEMQUVScopedEnv> installPath;
};

TEST_F(FrameworkMetaClassList, DeclaredClassesComeWithTheirAncestors)
{
  const auto root = tree.Root("root");
  ZEMQUVTempTree::WriteDictionary(root, "MyFramework.ZEMFactory",
                                  "# the classes of my framework\n"
                                  "TestButton MyFramework\n"
                                  "ZEMQUVNotificationsManager__Emphasis MyFramework\n"
                                  "TestWidget__Mode MyFramework\n"
                                  "NoSuchClassAnywhere MyFramework\n"
                                  "TestWidget\n"
                                  "\n"
                                  "#TestWidget MyFramework\n");
  // Another framework's file of the same root is not read.
  ZEMQUVTempTree::WriteDictionary(root, "Other.ZEMFactory", "TestSpecialButton Other\n");
  UseRoots(root.string());

  const MetaClassesMap& list = ZEMQUVStreamPrivate::GetMetaClassesList("MyFramework");
  EXPECT_EQ(Keys(list), (std::set<std::string>{"TestButton", "TestWidget"}));
  ExpectKeyedByClassNameWithAncestors(list);
  EXPECT_EQ(*list.Locate("TestButton"), ZEMQUVMetaClass::ForName("TestButton"));
  EXPECT_EQ(*list.Locate("TestWidget"), ZEMQUVMetaClass::ForName("TestWidget"));
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(FrameworkMetaClassList, DeclarativeAndThreeTokenLinesNameTheirFirstToken)
{
  const auto root = tree.Root("root");
  // "button" is the declarative name of TestButton; a three-token line names
  // its object first; a line beginning with a blank is no comment.
  ZEMQUVTempTree::WriteDictionary(root, "Decl.ZEMFactory",
                                  "button Decl\n"
                                  "TestSpecialButton special Decl extra tokens\n"
                                  "  #TestWidget Decl\n");
  UseRoots(root.string());

  const MetaClassesMap& list = ZEMQUVStreamPrivate::GetMetaClassesList("Decl");
  // TestSpecialButton has no builder: it answers with TestButton's meta-class.
  // "#TestWidget" is not a class name.
  EXPECT_EQ(Keys(list), (std::set<std::string>{"TestButton", "TestWidget"}));
  ExpectKeyedByClassNameWithAncestors(list);
}

TEST_F(FrameworkMetaClassList, EveryRootCountsAndEachCallRebuildsTheMap)
{
  const auto first = tree.Root("first");
  const auto second = tree.Root("second");
  ZEMQUVTempTree::WriteDictionary(first, "Fw.ZEMFactory", "TestWidget Fw\n");
  ZEMQUVTempTree::WriteDictionary(second, "Fw.ZEMFactory", "button Fw\n");
  UseRoots(";" + first.string() + ";;" + second.string() + ";");

  MetaClassesMap& list = ZEMQUVStreamPrivate::GetMetaClassesList("Fw");
  EXPECT_EQ(Keys(list), (std::set<std::string>{"TestButton", "TestWidget"}));

  // The same map, emptied and filled again from the roots of the moment.
  UseRoots(first.string());
  MetaClassesMap& again = ZEMQUVStreamPrivate::GetMetaClassesList("Fw");
  EXPECT_EQ(&again, &list);
  EXPECT_EQ(Keys(again), (std::set<std::string>{"TestWidget"}));

  UseRoots("");
  EXPECT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("Fw").GetSize(), 0);
}

TEST_F(FrameworkMetaClassList, FrameworkNameMayHoldAWildcard)
{
  const auto root = tree.Root("root");
  ZEMQUVTempTree::WriteDictionary(root, "AppOne.ZEMFactory", "TestWidget AppOne\n");
  ZEMQUVTempTree::WriteDictionary(root, "AppTwo.zemfactory", "button AppTwo\n");
  ZEMQUVTempTree::WriteDictionary(root, "AppThree.ZEMFactory.bak", "TestSpecialButton AppThree\n");
  UseRoots(root.string());

  EXPECT_EQ(Keys(ZEMQUVStreamPrivate::GetMetaClassesList("App*")), (std::set<std::string>{"TestButton", "TestWidget"}));
  EXPECT_EQ(Keys(ZEMQUVStreamPrivate::GetMetaClassesList("*One")), (std::set<std::string>{"TestWidget"}));
}

TEST_F(FrameworkMetaClassList, NothingKnownGivesAnEmptyMap)
{
  const auto root = tree.Root("root");
  ZEMQUVTempTree::WriteDictionary(root, "Unknown.ZEMFactory",
                                  "NoSuchClassAnywhere Unknown\n"
                                  "CycleA Unknown\n"
                                  "TestShapes__Kind Unknown\n");
  UseRoots(root.string());

  // A map filled by an earlier call is emptied too.
  ZEMQUVTempTree::WriteDictionary(root, "Known.ZEMFactory", "TestWidget Known\n");
  ASSERT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("Known").GetSize(), 1);

  EXPECT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("Unknown").GetSize(), 0);
  EXPECT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("Missing").GetSize(), 0);
  EXPECT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("").GetSize(), 0);
}

TEST_F(FrameworkMetaClassList, FrameworkNameWithAPathReadsNoOtherFolder)
{
  // A dictionary-like file outside the dictionary folder, reachable from it
  // through "..".
  const auto root = tree.Root("root");
  ZEMQUVTempTree::DictionaryFolder(root);
  {
    std::ofstream(root / "code" / "Escaped.ZEMFactory") << "TestWidget Escaped\n";
  }
  UseRoots(root.string());

  EXPECT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("../Escaped").GetSize(), 0);
  EXPECT_EQ(ZEMQUVStreamPrivate::GetMetaClassesList("..\\Escaped").GetSize(), 0);
  // "..." inside a plain name is only part of a file name.
  ZEMQUVTempTree::WriteDictionary(root, "a...b.ZEMFactory", "TestWidget Dots\n");
  EXPECT_EQ(Keys(ZEMQUVStreamPrivate::GetMetaClassesList("a...b")), (std::set<std::string>{"TestWidget"}));
}

// The test root as the suite runs it (ZEMInstallPath set by CTest).
TEST(TestRootMetaClassList, TestLibraryFrameworkFile)
{
  const MetaClassesMap& list = ZEMQUVStreamPrivate::GetMetaClassesList("BrannoxIntroTestClasses");
  // TestSpecialButton answers with TestButton's meta-class; CycleA and
  // CycleB stand for each other and are no classes.
  EXPECT_EQ(Keys(list), (std::set<std::string>{"TestButton", "TestWidget"}));
  ExpectKeyedByClassNameWithAncestors(list);
}

TEST(TestRootMetaClassList, EveryObjectNameOfTheDictionary)
{
  // The first call of the process reads the dictionary itself.
  MetaClassesMap& list = ZEMQUVStreamPrivate::GetMetaClassesList();
  const std::set<std::string> keys = Keys(list);
  EXPECT_TRUE(keys.count("TestWidget"));
  EXPECT_TRUE(keys.count("TestButton"));
  EXPECT_FALSE(keys.count("TestSpecialButton"));
  EXPECT_FALSE(keys.count("ZEMQUVNotificationsManager__Emphasis"));
  EXPECT_FALSE(keys.count("TestShapes__Kind"));
  EXPECT_FALSE(keys.count("int"));
  ExpectKeyedByClassNameWithAncestors(list);

  // Each call adds to the map: what was entered stays.
  ZEMQUVMetaClass* widget = ZEMQUVMetaClass::ForName("TestWidget");
  ASSERT_EQ(list.Set("Marker", widget), 1);
  MetaClassesMap& again = ZEMQUVStreamPrivate::GetMetaClassesList();
  EXPECT_EQ(&again, &list);
  ASSERT_NE(again.Locate("Marker"), nullptr);
  EXPECT_EQ(*again.Locate("Marker"), widget);
  std::set<std::string> expected = keys;
  expected.insert("Marker");
  EXPECT_EQ(Keys(again), expected);
}

TEST(TestRootMetaClassList, FrameworkAndDictionaryFormsKeepSeparateMaps)
{
  MetaClassesMap& all = ZEMQUVStreamPrivate::GetMetaClassesList();
  const int size = all.GetSize();
  MetaClassesMap& none = ZEMQUVStreamPrivate::GetMetaClassesList("NoSuchFramework");
  EXPECT_NE(&all, &none);
  EXPECT_EQ(none.GetSize(), 0);
  EXPECT_EQ(all.GetSize(), size);
  EXPECT_GE(size, 2);
}

} // namespace
