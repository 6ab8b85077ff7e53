#pragma once
// Component smart pointers. Each holds one reference. Built from a component,
// an interface smart pointer queries its interface and is null when the
// component does not answer it. == compares components (implementations).
// Dereferencing a null one raises ZEMNullPointerError.
#include <type_traits>
#include <utility>
#include "ZEMBaseUnknown.h"
#include "ZEMNullPointerError.h"

// Smart pointer to an interface I (or a component class) that answers
// I::ClassId() through QueryInterface.
template <class I>
class ZEMInterfaceVar
{
public:
  ZEMInterfaceVar() = default;
  ZEMInterfaceVar(std::nullptr_t) {}
  // From a raw pointer of this type: takes a new reference.
  ZEMInterfaceVar(I* i_p) : _p(i_p)
  {
    if (_p) _p->AddRef();
  }
  // From any component: queries the interface.
  template <class J, class = std::enable_if_t<!std::is_same_v<J, I> && std::is_base_of_v<ZEMBaseUnknown, J>>>
  ZEMInterfaceVar(J* i_p)
  {
    Query(i_p);
  }
  ZEMInterfaceVar(const ZEMInterfaceVar& i_o) : _p(i_o._p)
  {
    if (_p) _p->AddRef();
  }
  ZEMInterfaceVar(ZEMInterfaceVar&& i_o) noexcept : _p(std::exchange(i_o._p, nullptr)) {}
  template <class J, class = std::enable_if_t<!std::is_same_v<J, I>>>
  ZEMInterfaceVar(const ZEMInterfaceVar<J>& i_o)
  {
    Query(i_o.get());
  }
  ~ZEMInterfaceVar()
  {
    if (_p) _p->Release();
  }

  ZEMInterfaceVar& operator=(const ZEMInterfaceVar& i_o)
  {
    ZEMInterfaceVar(i_o).swap(*this);
    return *this;
  }
  ZEMInterfaceVar& operator=(ZEMInterfaceVar&& i_o) noexcept
  {
    ZEMInterfaceVar(std::move(i_o)).swap(*this);
    return *this;
  }
  ZEMInterfaceVar& operator=(I* i_p)
  {
    ZEMInterfaceVar(i_p).swap(*this);
    return *this;
  }
  ZEMInterfaceVar& operator=(std::nullptr_t)
  {
    ZEMInterfaceVar().swap(*this);
    return *this;
  }
  template <class J, class = std::enable_if_t<!std::is_same_v<J, I>>>
  ZEMInterfaceVar& operator=(const ZEMInterfaceVar<J>& i_o)
  {
    ZEMInterfaceVar(i_o).swap(*this);
    return *this;
  }

  // Takes over a pointer that already holds one reference for the caller
  // (such as a freshly made component).
  static ZEMInterfaceVar Adopt(I* i_p)
  {
    ZEMInterfaceVar v;
    v._p = i_p;
    return v;
  }
  // Gives up the pointer with its reference.
  I* Detach() { return std::exchange(_p, nullptr); }

  I* operator->() const
  {
    if (!_p) ZEMThrowNullPointer();
    return _p;
  }
  I& operator*() const
  {
    if (!_p) ZEMThrowNullPointer();
    return *_p;
  }
  I* get() const { return _p; }
  operator I*() const { return _p; }
  int IsNull() const { return _p == nullptr; }
  explicit operator bool() const { return _p != nullptr; }
  // Same component: the implementations are compared.
  template <class J>
  int IsEqual(const ZEMInterfaceVar<J>& i_o) const
  {
    return Impl(_p) == Impl(i_o.get());
  }
  void swap(ZEMInterfaceVar& i_o) noexcept { std::swap(_p, i_o._p); }

  template <class J>
  friend bool operator==(const ZEMInterfaceVar& a, const ZEMInterfaceVar<J>& b)
  {
    return a.IsEqual(b);
  }
  template <class J>
  friend bool operator!=(const ZEMInterfaceVar& a, const ZEMInterfaceVar<J>& b)
  {
    return !a.IsEqual(b);
  }
  friend bool operator==(const ZEMInterfaceVar& a, std::nullptr_t) { return a._p == nullptr; }
  friend bool operator!=(const ZEMInterfaceVar& a, std::nullptr_t) { return a._p != nullptr; }

private:
  static const ZEMBaseUnknown* Impl(const ZEMBaseUnknown* i_p) { return i_p ? i_p->GetImpl() : nullptr; }
  void Query(ZEMBaseUnknown* i_p)
  {
    if (!i_p) return;
    if constexpr (std::is_same_v<I, ZEMBaseUnknown>) {
      _p = i_p;
      _p->AddRef();
    } else {
      ZEMBaseUnknown* c = i_p->QueryComponent(I::ClassId());
      if (!c) return;
      _p = dynamic_cast<I*>(c);
      if (!_p) c->Release();
    }
  }
  I* _p = nullptr;
};

typedef ZEMInterfaceVar<ZEMBaseUnknown> ZEMBaseUnknown_var;
