// Meta-objects, components, the implementation dictionary and the modules.
#include <atomic>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMFillDictionary.h"
#include "ZEMMetaClass.h"
#include "ZEMLibraryLoader.h"
#include "ZEMNullPointerError.h"
#include "ZEMSysWeakRef.h"

const IID IID_ZEMBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

void ZEMThrowNullPointer() { throw ZEMNullPointerError(); }

IID kwo::internal::extension_iids[256];

struct ZEMMetaClass::Resolved
{
  std::uint64_t generation = 0;
  std::vector<std::pair<IID, ZEMPFCreateAdapter>> adapters;
};

namespace {

// A stable identifier for a class, derived from its name.
IID IIDFromName(const char* i_name)
{
  std::uint64_t h1 = 1469598103934665603ull, h2 = 1099511628211ull;
  for (const char* p = i_name; *p; ++p) {
    h1 = (h1 ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    h2 = (h2 + static_cast<unsigned char>(*p)) * 6364136223846793005ull + 1442695040888963407ull;
  }
  IID iid;
  iid.Data1 = static_cast<std::uint32_t>(h1);
  iid.Data2 = static_cast<std::uint16_t>(h1 >> 32);
  iid.Data3 = static_cast<std::uint16_t>(h1 >> 48);
  for (int i = 0; i < 8; ++i) iid.Data4[i] = static_cast<std::uint8_t>(h2 >> (8 * i));
  return iid;
}

struct IIDHash
{
  size_t operator()(const IID& i_iid) const
  {
    std::uint64_t a, b;
    std::memcpy(&a, &i_iid, 8);
    std::memcpy(&b, reinterpret_cast<const char*>(&i_iid) + 8, 8);
    return static_cast<size_t>(a * 31 + b);
  }
};

// Process-wide tables of the object model. They are deliberately never
// destroyed: components released by other libraries' exit-time destructors
// still ask for their meta-objects.
struct ObjectModel
{
  std::unordered_map<std::string, ZEMMetaClass*> metaByName;
  std::unordered_map<IID, const ZEMMetaClass*, IIDHash> interfaces;
  // Adapter registrations by implementation class name.
  std::unordered_map<std::string, std::vector<std::pair<IID, ZEMPFCreateAdapter>>> adapters;
  std::unordered_map<std::string, ZEMPFNamedCreate> named;
  std::vector<ZEMOMModule*> pending;
  std::atomic<std::uint64_t> generation{1};
};

ObjectModel& OM()
{
  static ObjectModel* s_pOM = new ObjectModel();
  return *s_pOM;
}

// Runs the registration functions of every module not handled yet.
void FlushPendingModules()
{
  ObjectModel& om = OM();
  if (om.pending.empty()) return;
  kwo::internal::om_guard guard;
  while (!om.pending.empty()) {
    std::vector<ZEMOMModule*> modules;
    modules.swap(om.pending);
    for (ZEMOMModule* m : modules) {
      const ZEMOMModuleInfo& info = m->GetInfo();
      auto first = static_cast<const ZEMPFRegister*>(info.start);
      auto last = static_cast<const ZEMPFRegister*>(info.end);
      for (auto p = first; p && p <= last; ++p)
        if (*p) (*p)();
    }
  }
}

} // namespace

struct ZEMMetaClassFactory
{
  static ZEMMetaClass* Make(const char* i_name, int i_kind, const ZEMMetaClass* i_pParent, const char* i_implName,
                            const char* i_framework, std::size_t i_size, const IID& i_iid)
  {
    ZEMMetaClass* m = new ZEMMetaClass();
    m->_name = i_name;
    m->_kind = i_kind;
    m->_pParent = i_pParent;
    m->_implName = i_implName ? i_implName : "";
    m->_framework = i_framework ? i_framework : "";
    m->_size = i_size;
    m->_iid = i_iid;
    return m;
  }
};

// ---------------------------------------------------------------------------
// Meta-objects

std::recursive_mutex& kwo::internal::om_mutex()
{
  static std::recursive_mutex* s_pMutex = new std::recursive_mutex();
  return *s_pMutex;
}

int ZEMMetaClass::IsAKindOf(const char* i_name) const
{
  if (!i_name) return 0;
  for (const ZEMMetaClass* m = this; m; m = m->_pParent)
    if (m->_name == i_name) return 1;
  return 0;
}

int ZEMMetaClass::IsAKindOf(const ZEMMetaClass* i_pOther) const
{
  if (!i_pOther) return 0;
  for (const ZEMMetaClass* m = this; m; m = m->_pParent)
    if (m == i_pOther) return 1;
  return 0;
}

static const ZEMMetaClass* RetrieveMeta(const char* i_name, int i_kind, const ZEMMetaClass* i_pParent,
                                        const char* i_implName, const char* i_framework, std::size_t i_size,
                                        const IID* i_pIID)
{
  if (!i_name || !*i_name) return nullptr;
  kwo::internal::om_guard guard;
  ObjectModel& om = OM();
  auto it = om.metaByName.find(i_name);
  if (it != om.metaByName.end()) return it->second;
  ZEMMetaClass* m = ZEMMetaClassFactory::Make(i_name, i_kind, i_pParent, i_implName, i_framework, i_size,
                                              i_pIID ? *i_pIID : IIDFromName(i_name));
  om.metaByName.emplace(i_name, m);
  return m;
}

const ZEMMetaClass* kwo::internal::fct_RetrieveMetaObject(const char* i_className, int i_kind,
                                                          const ZEMMetaClass* i_pParent, const char* i_implName,
                                                          const char* i_framework, std::size_t i_instanceSize)
{
  return RetrieveMeta(i_className, i_kind, i_pParent, i_implName, i_framework, i_instanceSize, nullptr);
}

const ZEMMetaClass* kwo::internal::fct_InitMetaObjectItf(const IID& i_iid, const ZEMMetaClass* i_pParent,
                                                         const char* i_name, const char* i_framework)
{
  return RetrieveMeta(i_name, ZEMMetaClass::Interface, i_pParent, "", i_framework, 0, &i_iid);
}

const ZEMMetaClass* QueryMetaObject(const char* i_name)
{
  if (!i_name) return nullptr;
  FlushPendingModules();
  kwo::internal::om_guard guard;
  ObjectModel& om = OM();
  auto it = om.metaByName.find(i_name);
  return it == om.metaByName.end() ? nullptr : it->second;
}

ZEMBaseUnknown* ZEMSysDynamicCast(const ZEMMetaClass* i_pClass, const ZEMBaseUnknown* i_pObject,
                                  const char* i_className)
{
  if (!i_pObject) return nullptr;
  const ZEMMetaClass* m = i_pObject->GetMetaObject();
  if (!m) return nullptr;
  int ok = i_pClass ? m->IsAKindOf(i_pClass) : m->IsAKindOf(i_className);
  return ok ? const_cast<ZEMBaseUnknown*>(i_pObject) : nullptr;
}

const ZEMMetaClass* ZEMBaseUnknown::MetaObject()
{
  static const ZEMMetaClass* s_pMeta =
      kwo::internal::fct_InitMetaObjectItf(IID_ZEMBaseUnknown, nullptr, "ZEMBaseUnknown", "System");
  return s_pMeta;
}

// ---------------------------------------------------------------------------
// Components

struct ZEMBaseUnknown::Extensions
{
  struct Item
  {
    IID iid;
    ZEMBaseUnknown* object;
  };
  ZEMSysWeakRef* weak = nullptr;
  std::vector<Item> items; // owned extensions
};

namespace {
constexpr std::int32_t kDying = ZEMBaseUnknown::kDyingCount;

// The one-extension form. While a component has one extension and nothing
// else to keep, its _pExt points at that extension (lowest bit set). The
// extension, whose own count and _pExt serve nothing once it is linked, keeps
// in them the index of its interface identifier and the component's weak
// reference when one was made (second bit set).
constexpr std::uintptr_t kSingle = 1, kWeak = 2, kTags = 3;
bool HasTag(const void* i_p, std::uintptr_t i_tag) { return reinterpret_cast<std::uintptr_t>(i_p) & i_tag; }
template <class T>
T* Untagged(const void* i_p)
{
  return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(i_p) & ~kTags);
}
template <class T>
T* Tagged(const void* i_p, std::uintptr_t i_tag)
{
  return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(i_p) | i_tag);
}
static_assert(alignof(ZEMSysWeakRef) >= 4 && alignof(ZEMBaseUnknown) >= 4, "two free low bits");

// The interface identifiers of extensions, by index, for the life of the
// process; readers take no lock. -1 once the table is full (the table form
// of the extensions is then used).
constexpr int kMaxIIDs = 256;
IID (&s_iids)[kMaxIIDs] = kwo::internal::extension_iids;
std::atomic<int> s_iidCount{0};
int InternIID(const IID& i_iid)
{
  int n = s_iidCount.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i)
    if (s_iids[i] == i_iid) return i;
  kwo::internal::om_guard guard;
  n = s_iidCount.load(std::memory_order_relaxed);
  for (int i = 0; i < n; ++i)
    if (s_iids[i] == i_iid) return i;
  if (n == kMaxIIDs) return -1;
  s_iids[n] = i_iid;
  s_iidCount.store(n + 1, std::memory_order_release);
  return n;
}

void DestroyExtensions(ZEMBaseUnknown::Extensions* i_pExt)
{
  if (i_pExt->weak) i_pExt->weak->Release();
  i_pExt->weak = nullptr;
  // An extension's destructor may still reach its implementation; the
  // implementation stays whole until every extension is gone.
  while (!i_pExt->items.empty()) {
    ZEMBaseUnknown* e = i_pExt->items.back().object;
    i_pExt->items.pop_back();
    delete e;
  }
}
} // namespace

void ZEMBaseUnknown::ReleaseExtensions()
{
  if (!_pExt) return;
  if (HasTag(_pExt, kWeak)) {
    _pExt = nullptr; // an extension's copy of its implementation's weak reference
    return;
  }
  if (HasTag(_pExt, kSingle)) {
    ZEMBaseUnknown* e = Untagged<ZEMBaseUnknown>(_pExt);
    ZEMSysWeakRef* weak = Untagged<ZEMSysWeakRef>(e->_pExt);
    e->_pExt = nullptr;
    _pExt = nullptr; // gone from the implementation before it is destroyed
    if (weak) {
      weak->_pObject = nullptr;
      weak->Release();
    }
    delete e;
    return;
  }
  if (_pExt->weak) _pExt->weak->_pObject = nullptr;
  DestroyExtensions(_pExt);
  delete _pExt;
  _pExt = nullptr;
}

ZEMBaseUnknown::Extensions* ZEMBaseUnknown::FullExtensions()
{
  if (_pExt && !HasTag(_pExt, kTags)) return _pExt;
  auto* full = new Extensions();
  if (_pExt) {
    ZEMBaseUnknown* e = Untagged<ZEMBaseUnknown>(_pExt);
    full->weak = Untagged<ZEMSysWeakRef>(e->_pExt);
    e->_pExt = nullptr;
    full->items.push_back({s_iids[e->_cRef], e});
  }
  _pExt = full;
  return full;
}

void ZEMBaseUnknown::Die()
{
  _cRef = kDying;
  if (_pExt) ReleaseExtensions();
  delete this;
}

const char* ZEMBaseUnknown::IsA() const { return GetMetaObject()->GetClassName(); }

ZEMSysWeakRef* ZEMBaseUnknown::GetComponentWeakRef()
{
  if (_pImpl) return _pImpl->GetComponentWeakRef();
  if (_cRef <= 0) return nullptr; // dying
  if (_pExt && HasTag(_pExt, kSingle)) {
    ZEMBaseUnknown* e = Untagged<ZEMBaseUnknown>(_pExt);
    if (!e->_pExt) e->_pExt = Tagged<Extensions>(new ZEMSysWeakRef(this), kWeak);
    return Untagged<ZEMSysWeakRef>(e->_pExt);
  }
  Extensions* ext = FullExtensions();
  if (!ext->weak) ext->weak = new ZEMSysWeakRef(this);
  return ext->weak;
}

ZEMBaseUnknown* ZEMBaseUnknown::FindTableExtension(const IID& i_iid) const
{
  for (const auto& it : _pExt->items)
    if (it.iid == i_iid) return it.object;
  return nullptr;
}

ZEMBaseUnknown* ZEMBaseUnknown::LinkExtension(const IID& i_iid, ZEMBaseUnknown* i_pExtension, bool i_owned)
{
  if (_pImpl) return _pImpl->LinkExtension(i_iid, i_pExtension, i_owned);
  if (ZEMBaseUnknown* existing = FindExtension(i_iid)) {
    if (i_owned && existing != i_pExtension) delete i_pExtension;
    return existing;
  }
  if (!i_owned) return i_pExtension;
  i_pExtension->_pImpl = this;
  if (!_pExt && !i_pExtension->_pExt) {
    const int index = InternIID(i_iid);
    if (index >= 0) {
      i_pExtension->_cRef = index; // the count is its implementation's from now on
      _pExt = Tagged<Extensions>(i_pExtension, kSingle);
      return i_pExtension;
    }
  }
  i_pExtension->_cRef = 0; // its count is its implementation's from now on
  FullExtensions()->items.push_back({i_iid, i_pExtension});
  return i_pExtension;
}

HRESULT ZEMBaseUnknown::QueryInterface(const IID& i_iid, void** o_ppv)
{
  if (!o_ppv) return E_FAIL;
  ZEMBaseUnknown* p = QueryComponent(i_iid);
  *o_ppv = p;
  return p ? S_OK : E_NOINTERFACE;
}

ZEMBaseUnknown* ZEMBaseUnknown::QueryComponent(const IID& i_iid)
{
  if (_pImpl) return _pImpl->QueryComponent(i_iid);
  if (i_iid == IID_ZEMBaseUnknown) {
    AddRef();
    return this;
  }
  if (ZEMBaseUnknown* e = FindExtension(i_iid)) {
    e->AddRef();
    return e;
  }
  const ZEMMetaClass* meta = GetMetaObject();
  if (ZEMPFCreateAdapter create = ZEMFillDictionary::FindAdapter(meta, i_iid)) {
    if (ZEMBaseUnknown* r = create(this, nullptr)) return r;
  }
  // A class deriving from the interface answers it itself.
  if (const ZEMMetaClass* itf = ZEMFillDictionary::FindInterface(i_iid)) {
    if (meta && meta->IsAKindOf(itf)) {
      AddRef();
      return this;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// The implementation dictionary

void ZEMFillDictionary::Register(const IID& i_iid, const ZEMMetaClass* i_pInterface)
{
  if (!i_pInterface) return;
  kwo::internal::om_guard guard;
  OM().interfaces[i_iid] = i_pInterface;
  ++OM().generation;
}

void ZEMFillDictionary::Register(const ZEMMetaClass* i_pClass, const ZEMMetaClass* i_pInterface,
                                 ZEMPFCreateAdapter i_pCreate, void*, int)
{
  if (!i_pClass || !i_pInterface || !i_pCreate) return;
  kwo::internal::om_guard guard;
  const char* key = i_pClass->GetKind() == ZEMMetaClass::Extension && *i_pClass->GetImplementationName()
                        ? i_pClass->GetImplementationName()
                        : i_pClass->GetClassName();
  auto& list = OM().adapters[key];
  const IID& iid = i_pInterface->GetIID();
  for (auto& e : list)
    if (e.first == iid) {
      e.second = i_pCreate;
      ++OM().generation;
      return;
    }
  list.emplace_back(iid, i_pCreate);
  ++OM().generation;
}

void ZEMFillDictionary::Register(const char* i_name, ZEMPFNamedCreate i_pCreate)
{
  if (!i_name || !i_pCreate) return;
  kwo::internal::om_guard guard;
  OM().named[i_name] = i_pCreate;
  ++OM().generation;
}

const ZEMMetaClass* ZEMFillDictionary::FindInterface(const IID& i_iid)
{
  FlushPendingModules();
  kwo::internal::om_guard guard;
  auto& itfs = OM().interfaces;
  auto it = itfs.find(i_iid);
  return it == itfs.end() ? nullptr : it->second;
}

ZEMPFCreateAdapter ZEMFillDictionary::FindAdapter(const ZEMMetaClass* i_pClass, const IID& i_iid)
{
  if (!i_pClass) return nullptr;
  FlushPendingModules();
  ObjectModel& om = OM();
  // Each class keeps what the dictionary answers for it and its ancestors,
  // rebuilt when registrations changed since.
  ZEMMetaClass* cls = const_cast<ZEMMetaClass*>(i_pClass);
  ZEMMetaClass::Resolved* r = cls->_pResolved;
  const std::uint64_t gen = om.generation.load(std::memory_order_relaxed);
  if (!r || r->generation != gen) {
    kwo::internal::om_guard guard;
    if (!r) r = cls->_pResolved = new ZEMMetaClass::Resolved();
    r->adapters.clear();
    for (const ZEMMetaClass* m = i_pClass; m; m = m->GetBaseClass()) {
      auto it = om.adapters.find(m->GetClassName());
      if (it == om.adapters.end()) continue;
      for (const auto& e : it->second) {
        bool known = false;
        for (const auto& k : r->adapters) known = known || k.first == e.first;
        if (!known) r->adapters.push_back(e); // the nearest class wins
      }
    }
    r->generation = gen;
  }
  for (const auto& e : r->adapters)
    if (e.first == i_iid) return e.second;
  return nullptr;
}

ZEMPFNamedCreate ZEMFillDictionary::FindNamed(const char* i_name)
{
  if (!i_name) return nullptr;
  FlushPendingModules();
  kwo::internal::om_guard guard;
  auto& named = OM().named;
  auto it = named.find(i_name);
  return it == named.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// Modules and adapters

ZEMOMModule::ZEMOMModule(const ZEMOMModuleInfo& i_info) : _info(i_info)
{
  kwo::internal::om_guard guard;
  OM().pending.push_back(this);
  ++OM().generation;
}

ZEMOMModule::~ZEMOMModule()
{
  kwo::internal::om_guard guard;
  auto& p = OM().pending;
  for (auto it = p.begin(); it != p.end(); ++it)
    if (*it == this) {
      p.erase(it);
      break;
    }
}

ZEMBaseUnknown* ToCreateBOA(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown*, const ZEMMetaClass*, const IID& i_iid,
                            ZEMPFAdapterFactory i_pFactory)
{
  if (!i_pImpl) return nullptr;
  ZEMBaseUnknown* impl = i_pImpl->GetImpl();
  if (ZEMBaseUnknown* e = impl->FindExtension(i_iid)) {
    e->AddRef();
    return e;
  }
  ZEMBaseUnknown* adapter = i_pFactory ? i_pFactory() : nullptr;
  if (!adapter) {
    impl->AddRef();
    return impl;
  }
  ZEMBaseUnknown* kept = impl->LinkExtension(i_iid, adapter, true);
  kept->AddRef();
  return kept;
}

ZEMBaseUnknown* Tie_Construct(ZEMBaseUnknown* i_pTie, ZEMBaseUnknown* i_pImpl, const IID& i_iid)
{
  if (!i_pTie || !i_pImpl) return nullptr;
  ZEMBaseUnknown* kept = i_pImpl->GetImpl()->LinkExtension(i_iid, i_pTie, true);
  kept->AddRef();
  return kept;
}

ZEMBaseUnknown* Tie_Link(ZEMBaseUnknown* i_pTie, ZEMBaseUnknown* i_pImpl, const IID& i_iid)
{
  return Tie_Construct(i_pTie, i_pImpl, i_iid);
}

void* ZEMCreateExternalObject(const char* i_name, void*, const char* i_libraryName, void*)
{
  if (!i_name || !*i_name) return nullptr;
  ZEMPFNamedCreate create = ZEMFillDictionary::FindNamed(i_name);
  if (!create && i_libraryName && *i_libraryName && ZEMSysLoadLibrary(i_libraryName))
    create = ZEMFillDictionary::FindNamed(i_name);
  return create ? create() : nullptr;
}
