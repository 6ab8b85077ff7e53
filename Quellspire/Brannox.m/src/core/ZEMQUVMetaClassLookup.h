#pragma once
// Within the library: the table of a meta-class's resolved entries and the
// look-up of a property, which the adapter's access by name inlines. Its
// first step answers the entry found last while the table is current.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ZEMQUVMetaClass.h"

namespace ZEMQUVLookup {
// The generation of the entries maps: every change of one in use bumps it,
// and a table built in an earlier generation is rebuilt before it answers.
extern __attribute__((visibility("hidden"))) std::uint64_t g_entriesGeneration;

// Four code units at a time: names are short, and the lookup of every access
// by name starts here.
inline unsigned int HashUnits(const std::u16string& i_units)
{
  const char16_t* p = i_units.data();
  std::size_t n = i_units.size();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  for (; n >= 4; p += 4, n -= 4) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  std::uint64_t tail = 0;
  for (std::size_t i = 0; i < n; ++i) tail |= static_cast<std::uint64_t>(p[i]) << (16 * i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return static_cast<unsigned int>(h ^ (h >> 32));
}

inline bool SameUnits(const char16_t* pa, const char16_t* pb, std::size_t n)
{
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t wa, wb;
    std::memcpy(&wa, pa + i, sizeof wa);
    std::memcpy(&wb, pb + i, sizeof wb);
    if (wa != wb) return false;
  }
  for (; i < n; ++i)
    if (pa[i] != pb[i]) return false;
  return true;
}
} // namespace ZEMQUVLookup

struct ZEMQUVMetaClass::Resolved
{
  struct Slot
  {
    const ZEMUnicodeString* key; // null: free
    const ZEMQUVDescriptorBase* descriptor;
    unsigned int hash;
    int type;
    // The key's units (the entries map's keys never change while listed);
    // a short key's units are also kept here, compared without reaching
    // the key.
    const char16_t* units;
    std::size_t length;
    char16_t shortUnits[kShortUnits];
    bool Is(const ZEMUnicodeString& i_name, int i_type) const
    {
      const std::u16string& name = i_name.Units();
      return type == i_type && length == name.size() &&
             ZEMQUVLookup::SameUnits(length <= kShortUnits ? shortUnits : units, name.data(), length);
    }
  };
  std::vector<Slot> slots; // a power of two, at most half full
  std::size_t mask = 0;

  const Slot* Find(const ZEMUnicodeString& i_name, int i_type) const
  {
    const unsigned int h = ZEMQUVLookup::HashUnits(i_name.Units());
    for (std::size_t b = h & mask;; b = (b + 1) & mask) {
      const Slot& slot = slots[b];
      if (!slot.key) return nullptr;
      if (slot.hash == h && slot.Is(i_name, i_type)) return &slot;
    }
  }
  // Adds the entry unless a nearer class already gave one of its name and kind.
  void Add(const ZEMUnicodeString& i_key, const ZEMQUVDescriptorBase* i_pDescriptor)
  {
    const int type = i_pDescriptor->GetIntrospectableEntryType();
    const unsigned int h = ZEMQUVLookup::HashUnits(i_key.Units());
    std::size_t b = h & mask;
    for (; slots[b].key; b = (b + 1) & mask)
      if (slots[b].hash == h && slots[b].type == type && *slots[b].key == i_key) return;
    const std::u16string& units = i_key.Units();
    Slot& slot = slots[b];
    slot = Slot{&i_key, i_pDescriptor, h, type, units.data(), units.size(), {}};
    if (units.size() <= kShortUnits) std::copy(units.begin(), units.end(), slot.shortUnits);
  }
};

inline const ZEMQUVDescriptorBase* ZEMQUVMetaClass::LastFound(const ZEMUnicodeString& i_name, int i_type) const
{
  if (!_pResolved || _resolvedGeneration != ZEMQUVLookup::g_entriesGeneration) return nullptr;
  const auto* known = static_cast<const Resolved::Slot*>(_pLastFound.load(std::memory_order_relaxed));
  return known && known->Is(i_name, i_type) ? known->descriptor : nullptr;
}

inline const ZEMQUVPropertyDescriptor* ZEMQUVMetaClass::FindProperty(const ZEMUnicodeString& i_name) const
{
  const ZEMQUVDescriptorBase* found = LastFound(i_name, ZEMQUVDescriptorBase::Property);
  if (!found) found = FindEntry(i_name, ZEMQUVDescriptorBase::Property);
  return static_cast<const ZEMQUVPropertyDescriptor*>(found);
}
