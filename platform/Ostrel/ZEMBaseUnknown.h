#pragma once
// The component base of the object model.
//
// A component is born with one reference (the construction reference) and is
// deleted when its count drops to zero. An extension of a component (a BOA
// adapter or a TIE object created for one of its interfaces) shares the
// count of its implementation: references taken on the extension keep the
// implementation alive, and the implementation destroys its extensions when it
// dies. Asking an implementation twice for the same interface answers the
// same extension object for the implementation's whole life.
#include <cstdint>
#include "ExportedByOstrel.h"
#include "IID.h"
#include "ZEMMetaClass.h"
#include "ZEMSysTypes.h"

class ZEMSysWeakRef;

ExportedByOstrel extern const IID IID_ZEMBaseUnknown;

namespace kwo::internal {
// The interface identifiers of extensions linked in the one-extension form,
// by the index the extension keeps; filled by the object model, never changed.
ExportedByOstrel extern IID extension_iids[256];
} // namespace kwo::internal

class ExportedByOstrel ZEMBaseUnknown
{
public:
  ZEMBaseUnknown() = default;
  // A component deleted without going through Release still cleans up.
  virtual ~ZEMBaseUnknown()
  {
    if (_pExt) ReleaseExtensions();
  }
  ZEMBaseUnknown(const ZEMBaseUnknown&) = delete;
  ZEMBaseUnknown& operator=(const ZEMBaseUnknown&) = delete;

  static const char* ClassName() { return "ZEMBaseUnknown"; }
  static const ZEMMetaClass* MetaObject();
  static const IID& ClassId() { return IID_ZEMBaseUnknown; }

  // Reference counting; an extension forwards to its implementation.
  std::uint32_t AddRef()
  {
    if (_pImpl) return _pImpl->AddRef();
    return static_cast<std::uint32_t>(++_cRef);
  }
  std::uint32_t Release()
  {
    if (_pImpl) return _pImpl->Release();
    if (--_cRef == 0) {
      if (_pExt) {
        Die();
      } else {
        // Nothing linked to it (a box, an object never asked for an
        // interface): it dies here.
        _cRef = kDyingCount;
        delete this;
      }
      return 0;
    }
    return _cRef < 0 ? 0 : static_cast<std::uint32_t>(_cRef);
  }

  // Answers in *o_ppv, with one reference, the object that serves the
  // interface: the implementation itself when its class derives from the
  // interface or registered no separate adapter, else its extension for that
  // interface (made on first request through the implementation dictionary,
  // which walks the class's ancestry). S_OK or E_NOINTERFACE (*o_ppv null).
  HRESULT QueryInterface(const IID& i_iid, void** o_ppv);
  // The same, answered as a component pointer with one reference, or null.
  ZEMBaseUnknown* QueryComponent(const IID& i_iid);

  virtual const ZEMMetaClass* GetMetaObject() const { return MetaObject(); }
  // Defined by the object model: the class's virtual table and type
  // information live there.
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* i_name) const { return GetMetaObject()->IsAKindOf(i_name); }

  // i_mode 0: the implementation object (an extension answers the component
  // it serves). i_mode 1: the object that really implements the interface in
  // hand (an extension answers itself). No reference is added.
  ZEMBaseUnknown* GetImpl(int i_mode = 0) const
  {
    return (i_mode == 0 && _pImpl) ? _pImpl : const_cast<ZEMBaseUnknown*>(this);
  }

  // The one weak reference of the component (shared by its extensions); no
  // reference is added for the caller.
  ZEMSysWeakRef* GetComponentWeakRef();

  // Internal to the object model: the extension support.
  struct Extensions;
  // Links i_pExtension as this implementation's answer for i_iid; it then
  // shares this component's count. Answers the extension kept for i_iid.
  ZEMBaseUnknown* LinkExtension(const IID& i_iid, ZEMBaseUnknown* i_pExtension, bool i_owned);
  // The extension kept for i_iid, or null; no reference is added. The
  // one-extension form is answered here, the table form by the library.
  ZEMBaseUnknown* FindExtension(const IID& i_iid) const
  {
    const ZEMBaseUnknown* impl = _pImpl ? _pImpl : this;
    const auto ext = reinterpret_cast<std::uintptr_t>(impl->_pExt);
    if (!ext) return nullptr;
    if (ext & 1) {
      auto* e = reinterpret_cast<ZEMBaseUnknown*>(ext & ~std::uintptr_t(3));
      return kwo::internal::extension_iids[e->_cRef] == i_iid ? e : nullptr;
    }
    return impl->FindTableExtension(i_iid);
  }
  int GetRefCount() const { return _pImpl ? _pImpl->_cRef : _cRef; }

  // Count of a dying component: far below zero, so that references taken and
  // dropped while it dies never bring it to zero again.
  static constexpr std::int32_t kDyingCount = INT32_MIN / 2;

private:
  void Die();
  // Destroys the extensions and the weak reference's link (implementation),
  // or what an extension kept before it was linked.
  void ReleaseExtensions();
  // The table form of the extensions, made from the one-extension form.
  Extensions* FullExtensions();
  // FindExtension on an implementation whose extensions are in the table form.
  ZEMBaseUnknown* FindTableExtension(const IID& i_iid) const;

  // The count comes last so that a derived class's first small fields fill
  // the padding after it.
  ZEMBaseUnknown* _pImpl = nullptr; // set on extensions: the implementation they serve
  // On implementations: the weak reference and the extensions, or (lowest
  // bit set) the one extension itself while there is nothing else to keep.
  // On an extension linked that way: its interface identifier (lowest bit set).
  Extensions* _pExt = nullptr;
  std::int32_t _cRef = 1;
};
