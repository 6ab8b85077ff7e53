#pragma once
// Temporary installation trees and environment variables for the dictionary
// tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

// A folder under the system's temporary folder, removed with its content.
class ZEMQUVTempTree
{
public:
  ZEMQUVTempTree()
  {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
      _root = base / ("brannox-dictionary-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(_root));
  }
  ~ZEMQUVTempTree()
  {
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }
  ZEMQUVTempTree(const ZEMQUVTempTree&) = delete;
  ZEMQUVTempTree& operator=(const ZEMQUVTempTree&) = delete;

  const std::filesystem::path& Path() const { return _root; }
  // An installation root inside the tree (made when missing).
  std::filesystem::path Root(const std::string& i_name) const
  {
    std::filesystem::create_directories(_root / i_name);
    return _root / i_name;
  }
  // The dictionary folder of an installation root (made when missing).
  static std::filesystem::path DictionaryFolder(const std::filesystem::path& i_root)
  {
    std::filesystem::create_directories(i_root / "code" / "dictionary");
    return i_root / "code" / "dictionary";
  }
  // Writes a file into the dictionary folder of a root; answers its path.
  static std::filesystem::path WriteDictionary(const std::filesystem::path& i_root, const std::string& i_fileName,
                                               const std::string& i_content)
  {
    const auto path = DictionaryFolder(i_root) / i_fileName;
    std::ofstream(path, std::ios::binary) << i_content;
    return path;
  }

private:
  std::filesystem::path _root;
};

// Sets (or unsets, with no value) an environment variable while it lives.
class ZEMQUVScopedEnv
{
public:
  ZEMQUVScopedEnv(const char* i_name, std::optional<std::string> i_value) : _name(i_name)
  {
    if (const char* previous = std::getenv(i_name)) _previous = previous;
    Set(i_value);
  }
  ~ZEMQUVScopedEnv() { Set(_previous); }
  ZEMQUVScopedEnv(const ZEMQUVScopedEnv&) = delete;
  ZEMQUVScopedEnv& operator=(const ZEMQUVScopedEnv&) = delete;

  void Set(const std::optional<std::string>& i_value)
  {
    if (i_value)
      setenv(_name.c_str(), i_value->c_str(), 1);
    else
      unsetenv(_name.c_str());
  }

private:
  std::string _name;
  std::optional<std::string> _previous;
};
