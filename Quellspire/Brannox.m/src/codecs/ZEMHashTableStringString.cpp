/*
 * Maps strings to strings by keeping heap-allocated key and value pairs in a table of untyped
 * pointers, which is given HashPair and ComparePairs to work on them. The pairs belong to this
 * class: Insert allocates them and the destructor deletes them. Lookups go through Locate, which
 * searches with a temporary pair, and GetValue turns its answer into a string.
 */
#include "ZEMHashTableStringString.h"

#include <cstdint>

ZEM_IMPLEMENT_CLASS(ZEMHashTableStringString, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMHashTableStringString::ZEMHashTableStringString(int i_size) : _table(i_size, &HashPair, &ComparePairs) {}

ZEMHashTableStringString::~ZEMHashTableStringString()
{
  // The table sees only void pointers, so the pairs are deleted here through their real type,
  // before the table forgets them.
  for (int i = 0; i < _table.Size(); ++i)
    delete static_cast<Pair*>(_table.Get(i));
  _table.RemoveAll();
}

void ZEMHashTableStringString::Insert(const ZEMUnicodeString& i_key, const ZEMUnicodeString& i_value)
{
  Pair* pPair = new Pair{i_key, i_value};
  // Any answer other than the new pair means the table did not take it, so it is deleted here
  // rather than leaked.
  if (_table.Insert(pPair) != pPair) delete pPair;
}

// A missing key and a key stored with an empty value both give an empty string; Locate tells them
// apart.
ZEMUnicodeString ZEMHashTableStringString::GetValue(const ZEMUnicodeString& i_key) const
{
  const Pair* pPair = Locate(i_key);
  return pPair ? pPair->value : ZEMUnicodeString();
}

const ZEMHashTableStringString::Pair* ZEMHashTableStringString::Locate(const ZEMUnicodeString& i_key) const
{
  // The probe's value can stay empty because hashing and comparing read only the key.
  Pair probe{i_key, ZEMUnicodeString()};
  return static_cast<const Pair*>(_table.Locate(&probe));
}

void ZEMHashTableStringString::AppendKeys(ZEMListValZEMUnicodeString& io_keys) const
{
  for (int i = 0; i < _table.Size(); ++i)
    io_keys.Append(static_cast<const Pair*>(_table.Get(i))->key);
}

unsigned int ZEMHashTableStringString::HashKey(const ZEMUnicodeString& i_key)
{
  // The UTF-8 bytes are produced on the fly (lone surrogates as U+FFFD, as
  // the string's own conversion writes them), so no narrow copy is made.
  std::uint32_t h = 0;
  auto add = [&h](unsigned int i_byte) {
    // The byte is sign-extended before it is added, so bytes from 0x80 up count as negative,
    // modulo 2^32. For "ab" the hash is 97 * 37 + 98 = 3687.
    h = h * 37u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(i_byte)));
  };
  const std::u16string& units = i_key.Units();
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // increment skips the second unit.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp == 0) break; // the narrow form ends at its first zero byte
    if (cp < 0x80) {
      add(cp);
    } else if (cp < 0x800) {
      add(0xC0 | (cp >> 6));
      add(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      add(0xE0 | (cp >> 12));
      add(0x80 | ((cp >> 6) & 0x3F));
      add(0x80 | (cp & 0x3F));
    } else {
      add(0xF0 | (cp >> 18));
      add(0x80 | ((cp >> 12) & 0x3F));
      add(0x80 | ((cp >> 6) & 0x3F));
      add(0x80 | (cp & 0x3F));
    }
  }
  // Clears the top bit, so the hash stays non-negative if read as a signed int.
  return h & 0x7fffffffu;
}

unsigned int ZEMHashTableStringString::HashPair(void* i_pPair)
{
  return HashKey(static_cast<Pair*>(i_pPair)->key);
}

int ZEMHashTableStringString::ComparePairs(void* i_pPair1, void* i_pPair2)
{
  return static_cast<Pair*>(i_pPair1)->key == static_cast<Pair*>(i_pPair2)->key ? 1 : 0;
}
