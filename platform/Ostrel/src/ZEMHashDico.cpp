#include "ZEMHashDico.h"

#include <cstring>

ZEMHashDico::ZEMHashDico(int i_initialSize)
{
  if (i_initialSize > 0) _map.reserve(static_cast<size_t>(i_initialSize));
}

std::u16string ZEMHashDico::Key(const char* i_name)
{
  return ZEMUnicodeString(i_name).Units();
}

int ZEMHashDico::Insert(const ZEMUnicodeString& i_name, void* i_pValue)
{
  if (!i_pValue) return 0;
  return _map.emplace(i_name.Units(), i_pValue).second ? 1 : 0;
}

int ZEMHashDico::Insert(const char* i_name, void* i_pValue) { return Insert(ZEMUnicodeString(i_name), i_pValue); }

void* ZEMHashDico::Locate(const ZEMUnicodeString& i_name) const
{
  const std::u16string& key = i_name.Units();
  // Most dictionaries hold a handful of names (the properties of one object
  // that are bound, say): comparing them in turn costs less than hashing.
  if (_map.size() <= kScanLimit) {
    const std::size_t n = key.size();
    for (const auto& entry : _map)
      if (entry.first.size() == n && std::memcmp(entry.first.data(), key.data(), n * sizeof(char16_t)) == 0)
        return entry.second;
    return nullptr;
  }
  auto it = _map.find(key);
  return it == _map.end() ? nullptr : it->second;
}

void* ZEMHashDico::Locate(const char* i_name) const
{
  auto it = _map.find(Key(i_name));
  return it == _map.end() ? nullptr : it->second;
}

void* ZEMHashDico::Remove(const ZEMUnicodeString& i_name)
{
  auto it = _map.find(i_name.Units());
  if (it == _map.end()) return nullptr;
  void* p = it->second;
  _map.erase(it);
  return p;
}

void* ZEMHashDico::Remove(const char* i_name) { return Remove(ZEMUnicodeString(i_name)); }

void* ZEMHashCodeIter::Next()
{
  if (_started && _it != _pDico->_map.end()) ++_it;
  _started = true;
  if (_it == _pDico->_map.end()) {
    _name.Reset();
    return nullptr;
  }
  _name = ZEMUnicodeString(_it->first);
  return _it->second;
}
