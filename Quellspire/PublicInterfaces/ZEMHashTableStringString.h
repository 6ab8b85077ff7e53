#pragma once
// String-to-string table of the factory dictionary: each key (a class, type
// or declarative name) maps to one value (a library or class name). The first
// insertion of a key wins; later insertions of the same key change nothing.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMCollections.h"
#include "ZEMSysSimpleHashTable.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMHashTableStringString : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMHashTableStringString)

public:
  // One entry, owned by the table.
  struct Pair
  {
    ZEMUnicodeString key;
    ZEMUnicodeString value;
  };

  // i_size: the initial size of the underlying table.
  explicit ZEMHashTableStringString(int i_size);
  ~ZEMHashTableStringString() override;

  // Enters {i_key, i_value} unless the table already holds i_key.
  void Insert(const ZEMUnicodeString& i_key, const ZEMUnicodeString& i_value);
  // A copy of the value of i_key, the empty string when it is absent.
  ZEMUnicodeString GetValue(const ZEMUnicodeString& i_key) const;
  // The stored pair of i_key, or null.
  const Pair* Locate(const ZEMUnicodeString& i_key) const;
  // Appends every key to io_keys, in the table's internal order.
  void AppendKeys(ZEMListValZEMUnicodeString& io_keys) const;
  int Size() const { return _table.Size(); }

  // Hash of a key: over the bytes of its UTF-8 form up to the first zero
  // byte, h = h * 37 + c with c a signed byte and h a wrapping 32-bit
  // unsigned number; bit 31 cleared.
  static unsigned int HashKey(const ZEMUnicodeString& i_key);

private:
  static unsigned int HashPair(void* i_pPair);
  static int ComparePairs(void* i_pPair1, void* i_pPair2);

  ZEMSysSimpleHashTable _table;
};
