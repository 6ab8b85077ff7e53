// The library's registration table as the loader sees it, and the switches
// that are read once per process (their runs have an environment of their own).
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMFillDictionary.h"
#include "ZEMQUVMetaClassBuilder.h"
#include "ZEMQUVTestSupport.h"

namespace {
struct Loaded
{
  std::string path;
  ElfW(Addr) base = 0;
};

int FindBrannox(struct dl_phdr_info* i_info, size_t, void* io_data)
{
  auto* out = static_cast<Loaded*>(io_data);
  const char* name = i_info->dlpi_name;
  if (name && std::strstr(name, "/libBrannox.so")) {
    out->path = name;
    out->base = i_info->dlpi_addr;
    return 1;
  }
  return 0;
}

// Address and size of a section of the loaded library, read from its file.
bool FindSection(const Loaded& i_lib, const char* i_name, const void*& o_start, size_t& o_size)
{
  std::ifstream file(i_lib.path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < sizeof(ElfW(Ehdr))) return false;
  const auto* eh = reinterpret_cast<const ElfW(Ehdr)*>(bytes.data());
  const auto* sh = reinterpret_cast<const ElfW(Shdr)*>(bytes.data() + eh->e_shoff);
  const char* names = bytes.data() + sh[eh->e_shstrndx].sh_offset;
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (std::strcmp(names + sh[i].sh_name, i_name) == 0) {
      o_start = reinterpret_cast<const void*>(i_lib.base + sh[i].sh_addr);
      o_size = sh[i].sh_size;
      return true;
    }
  }
  return false;
}
} // namespace

TEST(RegistrationTable, NullBoundsAndEverySlotAnswersTheModuleRecord)
{
  ZEMBaseUnknown_var probe = ZEMBoxingOfint::Box(1); // the library is loaded
  Loaded lib;
  dl_iterate_phdr(&FindBrannox, &lib);
  ASSERT_FALSE(lib.path.empty());
  const void* start = nullptr;
  size_t size = 0;
  ASSERT_TRUE(FindSection(lib, "kwoom", start, size));
  ASSERT_EQ(size % sizeof(void*), 0u);
  const auto* slots = static_cast<const ZEMPFRegister*>(start);
  const size_t n = size / sizeof(void*);
  // 85 registrations between the two null slots: 41 boxes, 12 interfaces,
  // 14 adapters and 18 builders.
  ASSERT_EQ(n, 87u);
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[n - 1], nullptr);
  ZEMOMModule* module = nullptr;
  for (size_t i = 1; i + 1 < n; ++i) {
    ASSERT_NE(slots[i], nullptr) << i;
    ZEMOMModule* m = slots[i](); // registering again changes nothing
    if (!module) module = m;
    EXPECT_EQ(m, module) << i;
  }
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetInfo().start, static_cast<const void*>(&slots[0]));
  EXPECT_EQ(module->GetInfo().end, static_cast<const void*>(&slots[n - 1]));
}

TEST(NoQuvAssert, IntrospectionErrorsAreSilent)
{
  if (!std::getenv("NO_QUV_ASSERT")) GTEST_SKIP() << "runs with NO_QUV_ASSERT set";
  ZEMQUVReportCapture reports;
  ZEMBaseUnknown_var w = MakeTestObject("TestWidget");
  Intro(w)->SetProperty("Nope", ZEMBoxingOfint::Box(1));
  EXPECT_TRUE(Intro(w)->GetProperty("Nope").IsNull());
  EXPECT_EQ(reports.Count(), 0u);
  // The event-handler report is not silenced.
  EXPECT_EQ(Intro(w)->GetEventHandler("Nope"), nullptr);
  EXPECT_EQ(reports.Count(), 1u);
}

namespace {
ZEMBaseUnknown_var Nothing(ZEMBaseUnknown*) { return ZEMBaseUnknown_var(); }
ZEMQUVMetaClass* BuildWithDeclarativeName(const char* i_declarativeClassName)
{
  ZEMQUVMetaClassBuilder builder;
  builder._className = "DeclaredClass";
  builder._declarativeClassName = i_declarativeClassName;
  builder._aliasClassNamespace = "";
  const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {{"P", nullptr, "int", 0, "", 1, &Nothing, nullptr, 1}};
  builder.SetProperties(1, rows);
  return builder.GetMetaClass();
}
} // namespace

TEST(DeclarativeNames, OwnerOfTheDescriptors)
{
  const bool set = std::getenv("QUV_USES_DECLARATIVE_NAMES") != nullptr;
  ZEMQUVMetaClass* empty = BuildWithDeclarativeName("");
  ZEMQUVMetaClass* named = BuildWithDeclarativeName("declared");
  ZEMQUVMetaClass* none = BuildWithDeclarativeName(nullptr);
  EXPECT_EQ(empty->GetPropertyDescriptor("P").GetOwnerClassName(), ZEMUnicodeString(set ? "" : "DeclaredClass"));
  EXPECT_EQ(named->GetPropertyDescriptor("P").GetClassNameW(), ZEMUnicodeString(set ? "declared" : "DeclaredClass"));
  EXPECT_EQ(none->GetPropertyDescriptor("P").GetOwnerClassName(), ZEMUnicodeString("DeclaredClass"));
  empty->Release();
  named->Release();
  none->Release();
}
