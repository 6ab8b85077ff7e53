#include "core/ZEMQUVPropertyNameTable.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

using ZEMQUVPropertyNameTable::Name;

// The front of the table: one name per slot, chosen by the text's address,
// and checked against the text itself (the same address may hold another
// text later, and one text may lie at several addresses). Constant
// initialised and never destroyed, so that it serves through exit.
constexpr int kSlotBits = 8;
constinit std::atomic<const Name*> s_slots[1 << kSlotBits] = {};

// Every name converted so far, by text. Names are never removed (readers of
// the slots hold no lock); the table stops growing at kMaxNames, for the odd
// program that announces names built at run time.
constexpr std::size_t kMaxNames = 4096;
struct Names
{
  std::mutex lock;
  std::unordered_map<std::string, std::unique_ptr<Name>> byText;
};
Names& TheNames()
{
  static Names* s_pNames = new Names(); // kept until the process ends: the slots point into it
  return *s_pNames;
}

inline std::size_t SlotOf(const char* i_text)
{
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(i_text) * 0x9E3779B97F4A7C15ull) >>
                                  (64 - kSlotBits));
}

const Name* FindSlow(const char* i_text, std::size_t i_slot)
{
  Names& names = TheNames();
  std::lock_guard<std::mutex> guard(names.lock);
  auto it = names.byText.find(i_text);
  if (it == names.byText.end()) {
    if (names.byText.size() >= kMaxNames) return nullptr;
    auto name = std::make_unique<Name>(Name{i_text, ZEMUnicodeString(i_text)});
    it = names.byText.emplace(name->text, std::move(name)).first;
  }
  const Name* found = it->second.get();
  s_slots[i_slot].store(found, std::memory_order_release);
  return found;
}

} // namespace

const ZEMQUVPropertyNameTable::Name* ZEMQUVPropertyNameTable::Find(const char* i_text)
{
  if (!i_text) return nullptr;
  const std::size_t slot = SlotOf(i_text);
  const Name* known = s_slots[slot].load(std::memory_order_acquire);
  if (known && std::strcmp(known->text.c_str(), i_text) == 0) return known;
  return FindSlow(i_text, slot);
}
