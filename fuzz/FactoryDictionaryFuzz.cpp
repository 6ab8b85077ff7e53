// Fuzz target of the factory-dictionary reader. Each input is written as the
// one dictionary file of a temporary installation root, which ZEMInstallPath
// names for the whole run (set once, at start-up, so the environment stays
// the same from input to input), and read into fresh tables. The tables must
// then hold only what a dictionary line can enter: non-empty keys and values
// without white space, plain library names, and for every declarative name
// an object name that has a library. The input also goes through the
// wildcard match, split in two as name and pattern.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "ZEMBaseUnknown_var.h"
#include "ZEMHashTableStringString.h"
#include "ZEMQUVFactoryDictionary.h"

namespace {

std::filesystem::path s_root;
std::filesystem::path s_file;

void RemoveRoot()
{
  std::error_code ec;
  if (!s_root.empty()) std::filesystem::remove_all(s_root, ec);
}

[[noreturn]] void Broken(const char* i_what, const ZEMUnicodeString& i_text)
{
  std::fprintf(stderr, "factory dictionary broken (%s): \"%s\"\n", i_what, i_text.ConvertToUTF8().c_str());
  std::abort();
}

bool HasBlank(const ZEMUnicodeString& i_text)
{
  for (char16_t c : i_text.Units())
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0) return true;
  return false;
}

void CheckToken(const char* i_what, const ZEMUnicodeString& i_token)
{
  if (i_token.IsNull() || HasBlank(i_token) || i_token.GetLengthInChar() > ZEMQUVFactoryDictionary::LineBufferSize)
    Broken(i_what, i_token);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  std::string base = std::filesystem::temp_directory_path().string() + "/brannox-dictionary-fuzz-XXXXXX";
  if (!mkdtemp(base.data())) std::abort();
  s_root = base;
  std::filesystem::create_directories(s_root / "code" / "dictionary");
  s_file = s_root / "code" / "dictionary" / "Fuzz.ZEMFactory";
  std::atexit(&RemoveRoot);
  setenv("ZEMInstallPath", s_root.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  {
    std::ofstream file(s_file, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(i_data), static_cast<std::streamsize>(i_size));
  }
  auto objectNameToLib = ZEMInterfaceVar<ZEMHashTableStringString>::Adopt(new ZEMHashTableStringString(10));
  auto declarativeNameToObjectName = ZEMInterfaceVar<ZEMHashTableStringString>::Adopt(new ZEMHashTableStringString(10));
  ZEMQUVFactoryDictionary::Read(*objectNameToLib, *declarativeNameToObjectName);

  ZEMListValZEMUnicodeString names;
  objectNameToLib->AppendKeys(names);
  if (names.Size() != objectNameToLib->Size()) std::abort();
  for (const ZEMUnicodeString& name : names) {
    CheckToken("object name", name);
    const ZEMUnicodeString library = objectNameToLib->GetValue(name);
    CheckToken("library", library);
    if (!ZEMQUVFactoryDictionary::IsPlainLibraryName(library)) Broken("library is a path", library);
  }
  ZEMListValZEMUnicodeString declaratives;
  declarativeNameToObjectName->AppendKeys(declaratives);
  for (const ZEMUnicodeString& declarative : declaratives) {
    CheckToken("declarative name", declarative);
    const ZEMUnicodeString object = declarativeNameToObjectName->GetValue(declarative);
    CheckToken("declared object", object);
    if (!objectNameToLib->Locate(object)) Broken("declared object without library", object);
  }

  // The wildcard match: any text matches itself and "*".
  const std::size_t half = i_size / 2;
  const ZEMUnicodeString name(reinterpret_cast<const char*>(i_data), static_cast<int>(half));
  const ZEMUnicodeString pattern(reinterpret_cast<const char*>(i_data) + half, static_cast<int>(i_size - half));
  ZEMQUVFactoryDictionary::MatchWildcard(name, pattern);
  ZEMQUVFactoryDictionary::MatchWildcardNoCase(name, pattern);
  if (!ZEMQUVFactoryDictionary::MatchWildcard(name, name) ||
      !ZEMQUVFactoryDictionary::MatchWildcard(name, ZEMUnicodeString("*")))
    Broken("wildcard", name);
  return 0;
}
