#pragma once
// String-keyed dictionary of untyped pointers (nothing is owned).
#include <string>
#include <unordered_map>
#include "ExportedByOstrel.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ExportedByOstrel ZEMHashDico
{
public:
  explicit ZEMHashDico(int i_initialSize = 0);
  ZEMHashDico(const ZEMHashDico&) = delete;
  ZEMHashDico& operator=(const ZEMHashDico&) = delete;

  // 1 when inserted; 0 (nothing changed) when the name is already present or
  // the pointer is null.
  int Insert(const ZEMUnicodeString& i_name, void* i_pValue);
  int Insert(const char* i_name, void* i_pValue);
  void* Locate(const ZEMUnicodeString& i_name) const;
  void* Locate(const char* i_name) const;
  // Answers the pointer removed, null when the name was absent.
  void* Remove(const ZEMUnicodeString& i_name);
  void* Remove(const char* i_name);
  int Size() const { return static_cast<int>(_map.size()); }
  void RemoveAll() { _map.clear(); }

private:
  friend class ZEMHashCodeIter;
  static std::u16string Key(const char* i_name);
  // Up to this many names a lookup compares them in turn instead of hashing.
  static constexpr std::size_t kScanLimit = 4;
  std::unordered_map<std::u16string, void*> _map;
};

// Walks a dictionary: Next() answers each value in turn, then null;
// ItemName() names the last one answered. The dictionary must not change
// during the walk.
class ExportedByOstrel ZEMHashCodeIter
{
public:
  explicit ZEMHashCodeIter(const ZEMHashDico& i_dico) : _pDico(&i_dico), _it(i_dico._map.begin()) {}
  void* Next();
  ZEMUnicodeString ItemName() const { return _name; }
  void Reset() { _it = _pDico->_map.begin(); _started = false; }

private:
  const ZEMHashDico* _pDico;
  std::unordered_map<std::u16string, void*>::const_iterator _it;
  bool _started = false;
  ZEMUnicodeString _name;
};
