#pragma once
// What the diagnostics tests and the dump fuzz target both need around their
// own watchable classes: a collection of components kept in a vector, and
// the adapter factories that give a class the watch services.
#include <vector>

#include "ZEMFillDictionary.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVUIDumpForWatcher.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMIQUVWatchable.h"
#include "ZEMQUVObjectVisitorActorAdapter.h"
#include "ZEMQUVWatchableUIDumpForWatcherAdapter.h"

// The body of a collection: a class deriving from it declares its own class
// (ZEM_DECLARE_CLASS) and gives its items to the dumps. Only Append of one
// component and Clear change it; the other changes are ignored.
class ZEMQUVVectorCollection : public ZEMIQUVCollection
{
public:
  std::vector<ZEMBaseUnknown_var> items;
  ZEMBaseUnknown_var GetAt(int i_index) override
  {
    return i_index >= 0 && i_index < static_cast<int>(items.size()) ? items[i_index] : ZEMBaseUnknown_var();
  }
  int GetCount() override { return static_cast<int>(items.size()); }
  void Append(const ZEMListValZEMBaseUnknown_var&) override {}
  void Append(const ZEMBaseUnknown_var& i_item) override { items.push_back(i_item); }
  void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>&) override {}
  void Remove(const ZEMBaseUnknown_var&) override {}
  void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>&) override {}
  void Clear() override { items.clear(); }
  int Contains(const ZEMBaseUnknown_var&) override { return 0; }
};

namespace ZEMQUVWatchFixtures
{
// The factory of the watchable adapter W, to register for a class.
template <class W>
ZEMBaseUnknown* CreateWatchable(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, W::MetaObject(), IID_ZEMIQUVWatchable,
                     +[]() -> ZEMBaseUnknown* { return new W(); });
}
// The library's dumper and visitor actor adapters, for any watchable class.
inline ZEMBaseUnknown* CreateDumper(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, ZEMQUVWatchableUIDumpForWatcherAdapter::MetaObject(),
                     IID_ZEMIQUVUIDumpForWatcher,
                     +[]() -> ZEMBaseUnknown* { return new ZEMQUVWatchableUIDumpForWatcherAdapter(); });
}
inline ZEMBaseUnknown* CreateActor(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, ZEMQUVObjectVisitorActorAdapter::MetaObject(), IID_ZEMIQUVVisitorActor,
                     +[]() -> ZEMBaseUnknown* { return new ZEMQUVObjectVisitorActorAdapter(); });
}
// Registers, for i_pClass, its introspectable adapter (i_createAdapter) and
// the three watch extensions above, with W as its watchable adapter class.
template <class W>
void RegisterWatchedClass(const ZEMMetaClass* i_pClass, ZEMBaseUnknown* (*i_createAdapter)(ZEMBaseUnknown*, ZEMBaseUnknown*))
{
  ZEMFillDictionary::Register(i_pClass, ZEMIQUVIntrospectable::MetaObject(), i_createAdapter, nullptr, 1);
  ZEMFillDictionary::Register(i_pClass, ZEMIQUVWatchable::MetaObject(), &CreateWatchable<W>, nullptr, 1);
  ZEMFillDictionary::Register(i_pClass, ZEMIQUVUIDumpForWatcher::MetaObject(), &CreateDumper, nullptr, 1);
  ZEMFillDictionary::Register(i_pClass, ZEMIQUVVisitorActor::MetaObject(), &CreateActor, nullptr, 1);
}
} // namespace ZEMQUVWatchFixtures
