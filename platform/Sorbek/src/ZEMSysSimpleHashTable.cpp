/*
 * Stores pointers densely in _elems and finds them through _buckets, an open-addressed array of
 * indexes into _elems that is probed linearly. The hash and compare functions given at
 * construction decide which elements are equal. Insert, Locate and Remove go through FindSlot,
 * which relies on a power-of-two bucket count and at least one empty bucket.
 */
#include "ZEMSysSimpleHashTable.h"

#include <algorithm>

ZEMSysSimpleHashTable::ZEMSysSimpleHashTable(int i_estimatedSize, PFHash i_hash, PFCompare i_compare)
    : _hash(i_hash), _compare(i_compare)
{
  // Doubling from 8 keeps the count a power of two, which the masks need; an estimate of 10 gives
  // 32.
  size_t n = 8;
  while (i_estimatedSize > 0 && n < static_cast<size_t>(i_estimatedSize) * 2) n <<= 1;
  _buckets.assign(n, kEmpty);
}

int ZEMSysSimpleHashTable::FindSlot(void* i_elem, unsigned int i_hash) const
{
  const size_t mask = _buckets.size() - 1;
  for (size_t b = i_hash & mask;; b = (b + 1) & mask) {
    int idx = _buckets[b];
    if (idx == kEmpty) return -1;
    const Entry& e = _elems[idx];
    if (e.hash == i_hash && _compare(e.elem, i_elem)) return static_cast<int>(b);
  }
}

void ZEMSysSimpleHashTable::Rehash(size_t i_buckets)
{
  _buckets.assign(i_buckets, kEmpty);
  const size_t mask = i_buckets - 1;
  for (size_t i = 0; i < _elems.size(); ++i) {
    size_t b = _elems[i].hash & mask;
    while (_buckets[b] != kEmpty) b = (b + 1) & mask;
    _buckets[b] = static_cast<int>(i);
  }
}

void* ZEMSysSimpleHashTable::Insert(void* i_elem)
{
  if (!i_elem) return nullptr;
  unsigned int h = _hash(i_elem);
  int slot = FindSlot(i_elem, h);
  if (slot >= 0) return _elems[_buckets[slot]].elem;
  // Keeps the table at most three quarters full, so that a probe meets an empty bucket and ends:
  // with 8 buckets the seventh element makes 28 > 24 and doubles them.
  if ((_elems.size() + 1) * 4 > _buckets.size() * 3) Rehash(_buckets.size() * 2);
  const size_t mask = _buckets.size() - 1;
  size_t b = h & mask;
  while (_buckets[b] != kEmpty) b = (b + 1) & mask;
  _buckets[b] = static_cast<int>(_elems.size());
  _elems.push_back({i_elem, h});
  return i_elem;
}

void* ZEMSysSimpleHashTable::Locate(void* i_elem) const
{
  if (!i_elem) return nullptr;
  int slot = FindSlot(i_elem, _hash(i_elem));
  return slot >= 0 ? _elems[_buckets[slot]].elem : nullptr;
}

void* ZEMSysSimpleHashTable::Remove(void* i_elem)
{
  if (!i_elem) return nullptr;
  int slot = FindSlot(i_elem, _hash(i_elem));
  if (slot < 0) return nullptr;
  const size_t mask = _buckets.size() - 1;
  const int idx = _buckets[slot];
  void* found = _elems[idx].elem;

  // Backward-shift deletion keeps every probe chain unbroken.
  size_t hole = static_cast<size_t>(slot);
  for (size_t b = (hole + 1) & mask; _buckets[b] != kEmpty; b = (b + 1) & mask) {
    // An example that wraps: with hole 6, b 1 and home 7 the entry stays, as its probe never
    // crosses the hole.
    size_t home = _elems[_buckets[b]].hash & mask;
    // Move the entry into the hole when its home is not within (hole, b].
    bool between = hole <= b ? (home > hole && home <= b) : (home > hole || home <= b);
    if (!between) {
      _buckets[hole] = _buckets[b];
      hole = b;
    }
  }
  _buckets[hole] = kEmpty;

  // Keep positions dense: the last element takes the freed position.
  const int last = static_cast<int>(_elems.size()) - 1;
  // The moved element's bucket still holds the old index, so the probe looks for that index and
  // redirects it.
  if (idx != last) {
    _elems[idx] = _elems[last];
    for (size_t b = _elems[idx].hash & mask;; b = (b + 1) & mask) {
      if (_buckets[b] == last) { _buckets[b] = idx; break; }
    }
  }
  _elems.pop_back();
  return found;
}

void ZEMSysSimpleHashTable::RemoveAll()
{
  _elems.clear();
  std::fill(_buckets.begin(), _buckets.end(), kEmpty);
}
