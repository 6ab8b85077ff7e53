#pragma once
// What the resources suites share: nodes of the resource test library made
// by name, access to their properties, and message and resource catalogs
// written into a temporary installation root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ZEMBoxingOfZEMString.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMLibraryLoader.h"
#include "ZEMMsgCatalog.h"

// Makes a node of the resource test library (loaded by name).
inline ZEMIQUVIntrospectable_var MakeNode(const char* i_className, const char* i_id = nullptr,
                                          const char* i_file = nullptr)
{
  LibraryHandler h = ZEMGetEntryPoint("BrannoxResourceTestClasses", "BrannoxResourceTestCreate");
  if (!h.function) return ZEMIQUVIntrospectable_var();
  auto create = reinterpret_cast<ZEMBaseUnknown* (*)(const char*)>(h.function);
  ZEMBaseUnknown_var object = ZEMBaseUnknown_var::Adopt(create(i_className));
  ZEMIQUVIntrospectable_var node(object.get());
  if (node.IsNull()) return node;
  if (i_id) node->SetProperty("ResourceID", ZEMBoxingOfZEMString::Box(ZEMString(i_id)));
  if (i_file) node->SetProperty("ResourceFilename", ZEMBoxingOfZEMString::Box(ZEMString(i_file)));
  return node;
}

// The text of a string property; "<unset>" when it holds no string.
inline std::string Text(const ZEMIQUVIntrospectable_var& i_node, const char* i_property)
{
  ZEMUnicodeString s;
  if (ZEMBoxingOfZEMUnicodeString::Unbox(i_node->GetProperty(i_property), s) != S_OK) return "<unset>";
  return s.ConvertToUTF8();
}

inline void SetText(const ZEMIQUVIntrospectable_var& i_node, const char* i_property, const char* i_text)
{
  i_node->SetProperty(i_property, ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString(i_text)));
}

inline void AddItem(const ZEMIQUVIntrospectable_var& i_panel, const ZEMIQUVIntrospectable_var& i_item)
{
  ZEMIQUVCollection_var items(i_panel.get());
  ASSERT_FALSE(items.IsNull());
  items->Append(ZEMBaseUnknown_var(i_item.get()));
}

inline void SetChild(const ZEMIQUVIntrospectable_var& i_presenter, const ZEMIQUVIntrospectable_var& i_child)
{
  ZEMIQUVPresenter_var presenter(i_presenter.get());
  ASSERT_FALSE(presenter.IsNull());
  presenter->SetChild(ZEMBaseUnknown_var(i_child.get()));
}

// An installation root of its own, added after the suite's roots while the
// fixture lives; catalogs written into it are found by name. The platform's
// catalog cache is emptied around each test.
class CatalogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
      _root = base / ("brannox-resources-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(_root));
    std::filesystem::create_directories(_root / "resources" / "catalogs");
    if (const char* previous = std::getenv("ZEMInstallPath")) _previous = previous;
    const std::string roots = _previous.empty() ? _root.string() : _previous + ";" + _root.string();
    setenv("ZEMInstallPath", roots.c_str(), 1);
    ZEMMsgCatalog::ResetCache();
  }
  void TearDown() override
  {
    ZEMMsgCatalog::ResetCache();
    if (_previous.empty())
      unsetenv("ZEMInstallPath");
    else
      setenv("ZEMInstallPath", _previous.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }

  // Writes "N.ZEMMessages" (or, for a resource catalog, "N.ZEMResources").
  void Messages(const std::string& i_name, const std::string& i_lines) { Write(i_name + ".ZEMMessages", i_lines); }
  void Resources(const std::string& i_name, const std::string& i_lines) { Write(i_name + ".ZEMResources", i_lines); }
  const std::filesystem::path& Root() const { return _root; }

private:
  void Write(const std::string& i_file, const std::string& i_lines)
  {
    std::ofstream(_root / "resources" / "catalogs" / i_file, std::ios::binary) << i_lines;
  }

  std::filesystem::path _root;
  std::string _previous;
};
