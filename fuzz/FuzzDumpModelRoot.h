#pragma once
// A temporary installation root for the targets that fuzz dump models: the
// fuzzed bytes go to its resources/json/DumpModel/Fuzz.json, which the dump
// services read as the model (and the handler information) named "Fuzz". The
// root is ZEMInstallPath for the process and is removed at exit.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzroot {

inline std::filesystem::path& Root()
{
  static std::filesystem::path s_root;
  return s_root;
}

inline std::filesystem::path& ModelFile()
{
  static std::filesystem::path s_file;
  return s_file;
}

inline void RemoveRoot()
{
  std::error_code ec;
  if (!Root().empty()) std::filesystem::remove_all(Root(), ec);
}

// Makes the root in the temporary folder, i_tag in its name.
inline void MakeDumpModelRoot(const char* i_tag)
{
  std::string base = std::filesystem::temp_directory_path().string() + "/brannox-" + i_tag + "-fuzz-XXXXXX";
  if (!mkdtemp(base.data())) std::abort();
  Root() = base;
  std::filesystem::create_directories(Root() / "resources" / "json" / "DumpModel");
  ModelFile() = Root() / "resources" / "json" / "DumpModel" / "Fuzz.json";
  std::atexit(&RemoveRoot);
  setenv("ZEMInstallPath", Root().c_str(), 1);
}

// Replaces the model file with the fuzzed bytes.
inline void WriteDumpModel(const std::uint8_t* i_data, std::size_t i_size)
{
  std::ofstream file(ModelFile(), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(i_data), static_cast<std::streamsize>(i_size));
}

} // namespace fuzzroot
