#pragma once
// Object-model meta-object of a class or an interface. Meta-objects are made
// once per name, under the object-model guard, and live for the process.
#include <cstddef>
#include <mutex>
#include <string>
#include "ExportedByOstrel.h"
#include "IID.h"

class ZEMBaseUnknown;

class ExportedByOstrel ZEMMetaClass
{
public:
  // Kinds of meta-object.
  enum Kind { Interface = 0, Implementation = 1, Extension = 2 };

  const char* GetClassName() const { return _name.c_str(); }
  const char* GetName() const { return _name.c_str(); }
  // The parent class (or parent interface), null for the root.
  const ZEMMetaClass* GetBaseClass() const { return _pParent; }
  const ZEMMetaClass* GetParent() const { return _pParent; }
  int GetKind() const { return _kind; }
  // For an extension (an adapter), the name of the implementation class it serves.
  const char* GetImplementationName() const { return _implName.c_str(); }
  const char* GetFrameworkName() const { return _framework.c_str(); }
  std::size_t GetInstanceSize() const { return _size; }
  // The interface identifier of an interface; a stable identifier derived
  // from the name for a class.
  const IID& GetIID() const { return _iid; }

  // Nonzero when this meta-object or one of its ancestors has that name.
  int IsAKindOf(const char* i_name) const;
  int IsAKindOf(const ZEMMetaClass* i_pOther) const;

  // Internal: what the implementation dictionary resolved for this class.
  struct Resolved;
  Resolved* _pResolved = nullptr;

private:
  friend struct ZEMMetaClassFactory;
  ZEMMetaClass() = default;
  std::string _name, _implName, _framework;
  const ZEMMetaClass* _pParent = nullptr;
  int _kind = Implementation;
  std::size_t _size = 0;
  IID _iid{};
};

// The meta-object of a name, null when none was made.
ExportedByOstrel const ZEMMetaClass* QueryMetaObject(const char* i_name);

// i_pObject when its class is i_pClass or derives from it, else null.
// i_className is used when i_pClass is null.
ExportedByOstrel ZEMBaseUnknown* ZEMSysDynamicCast(const ZEMMetaClass* i_pClass, const ZEMBaseUnknown* i_pObject,
                                                   const char* i_className);

namespace kwo::internal {
// Process-wide, recursive guard of the object model.
ExportedByOstrel std::recursive_mutex& om_mutex();
class om_guard
{
public:
  om_guard() { om_mutex().lock(); }
  ~om_guard() { om_mutex().unlock(); }
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

// Makes the meta-object of a class once; later calls with the same name
// answer the first one.
ExportedByOstrel const ZEMMetaClass* fct_RetrieveMetaObject(const char* i_className, int i_kind,
                                                            const ZEMMetaClass* i_pParent, const char* i_implName,
                                                            const char* i_framework, std::size_t i_instanceSize);
// Makes the meta-object of an interface once.
ExportedByOstrel const ZEMMetaClass* fct_InitMetaObjectItf(const IID& i_iid, const ZEMMetaClass* i_pParent,
                                                           const char* i_name, const char* i_framework);
} // namespace kwo::internal

// Declares the object-model identity of a component class. Use in the class body.
#define ZEM_DECLARE_CLASS(Class)                                    \
public:                                                             \
  static const char* ClassName() { return #Class; }                 \
  static const ZEMMetaClass* MetaObject();                          \
  static const IID& ClassId() { return MetaObject()->GetIID(); }    \
  const ZEMMetaClass* GetMetaObject() const override { return MetaObject(); }

// Defines it, in one source file: kind, parent meta-object, implementation
// name (for extensions, else "ZEMNull"), framework.
#define ZEM_IMPLEMENT_CLASS(Class, Kind, ParentMeta, ImplName, Framework)                                      \
  const ZEMMetaClass* Class::MetaObject()                                                                      \
  {                                                                                                            \
    static const ZEMMetaClass* s_pMeta = [] {                                                                  \
      kwo::internal::om_guard guard;                                                                           \
      return kwo::internal::fct_RetrieveMetaObject(#Class, Kind, ParentMeta, ImplName, Framework, sizeof(Class)); \
    }();                                                                                                       \
    return s_pMeta;                                                                                            \
  }

// Declares the object-model identity of an interface. Use in the interface body.
#define ZEM_DECLARE_INTERFACE(Interface, Export)         \
public:                                                  \
  static const char* ClassName() { return #Interface; }  \
  static Export const ZEMMetaClass* MetaObject();        \
  static const IID& ClassId();

// Defines it, in one source file: the interface's IID variable, the parent
// interface's meta-object, the framework.
#define ZEM_IMPLEMENT_INTERFACE(Interface, IIDVariable, ParentMeta, Framework)                              \
  const IID& Interface::ClassId() { return IIDVariable; }                                                   \
  const ZEMMetaClass* Interface::MetaObject()                                                               \
  {                                                                                                         \
    static const ZEMMetaClass* s_pMeta = [] {                                                               \
      kwo::internal::om_guard guard;                                                                        \
      return kwo::internal::fct_InitMetaObjectItf(IIDVariable, ParentMeta, #Interface, Framework);          \
    }();                                                                                                    \
    return s_pMeta;                                                                                         \
  }
