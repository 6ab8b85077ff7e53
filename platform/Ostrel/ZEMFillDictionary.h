#pragma once
// The implementation dictionary of the object model and the module records
// through which libraries fill it.
//
// Three kinds of registration:
//  1. an interface: its IID and meta-object;
//  2. an adapter creation function for a pair (implementation class,
//     interface); the class is named by its meta-object, or, for an
//     extension meta-object, by the implementation name it carries;
//  3. a named creation function (found by ZEMCreateExternalObject).
#include "IID.h"
#include "ZEMBaseUnknown.h"
#include "ZEMMetaClass.h"

class ZEMOMModule;

// Creation function of an adapter: (implementation, second object) -> the
// object that answers the interface, with one reference, or null.
typedef ZEMBaseUnknown* (*ZEMPFCreateAdapter)(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond);
// Creation function of a separate adapter object (a BOA factory); null when
// the implementation answers the interface itself.
typedef ZEMBaseUnknown* (*ZEMPFAdapterFactory)();
// Named creation function.
typedef void* (*ZEMPFNamedCreate)();
// Registration function of a module's table: performs one registration and
// answers the module record.
typedef ZEMOMModule* (*ZEMPFRegister)();

class ExportedByOstrel ZEMFillDictionary
{
public:
  static void Register(const IID& i_iid, const ZEMMetaClass* i_pInterface);
  static void Register(const ZEMMetaClass* i_pClass, const ZEMMetaClass* i_pInterface, ZEMPFCreateAdapter i_pCreate,
                       void* i_pReserved, int i_mode);
  static void Register(const char* i_name, ZEMPFNamedCreate i_pCreate);

  // Lookups (run the registrations of modules not yet handled first).
  static const ZEMMetaClass* FindInterface(const IID& i_iid);
  // The adapter creation function for a class (walking its ancestry) and an interface.
  static ZEMPFCreateAdapter FindAdapter(const ZEMMetaClass* i_pClass, const IID& i_iid);
  static ZEMPFNamedCreate FindNamed(const char* i_name);
};

// Bounds of a module's registration table: addresses of its first and last
// slots; null slots are skipped.
struct ZEMOMModuleInfo
{
  const void* start;
  const void* end;
};

// The module record of a library, built at load from its table's bounds.
// The object model runs the table's registration functions before its next
// dictionary lookup.
class ExportedByOstrel ZEMOMModule
{
public:
  explicit ZEMOMModule(const ZEMOMModuleInfo& i_info);
  ~ZEMOMModule();
  ZEMOMModule(const ZEMOMModule&) = delete;
  ZEMOMModule& operator=(const ZEMOMModule&) = delete;
  const ZEMOMModuleInfo& GetInfo() const { return _info; }

private:
  ZEMOMModuleInfo _info;
};

// Answers the object serving i_iid for i_pImpl, with one reference: its
// existing extension for that IID, a new one made by i_pFactory and linked to
// the implementation, or the implementation itself when the factory is null
// or makes nothing.
ExportedByOstrel ZEMBaseUnknown* ToCreateBOA(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond,
                                             const ZEMMetaClass* i_pAdapterMeta, const IID& i_iid,
                                             ZEMPFAdapterFactory i_pFactory);

// TIE support: a TIE object forwards one interface to its implementation's own
// methods. Tie_Construct links it to the implementation (it then shares its
// count and lifetime) and answers it with one reference.
ExportedByOstrel ZEMBaseUnknown* Tie_Construct(ZEMBaseUnknown* i_pTie, ZEMBaseUnknown* i_pImpl, const IID& i_iid);
ExportedByOstrel ZEMBaseUnknown* Tie_Link(ZEMBaseUnknown* i_pTie, ZEMBaseUnknown* i_pImpl, const IID& i_iid);
inline HRESULT Tie_Query(ZEMBaseUnknown* i_pTie, const IID& i_iid, void** o_ppv) { return i_pTie->QueryInterface(i_iid, o_ppv); }
inline std::uint32_t Tie_AddRef(ZEMBaseUnknown* i_pTie) { return i_pTie->AddRef(); }
inline std::uint32_t Tie_Release(ZEMBaseUnknown* i_pTie) { return i_pTie->Release(); }
inline void Tie_Destruct(ZEMBaseUnknown*) {}

// Answers what the creation function registered under i_name returns; loads
// library i_libraryName first when the name is not known yet. Null when
// nothing answers.
ExportedByOstrel void* ZEMCreateExternalObject(const char* i_name, void* i_pReserved1, const char* i_libraryName,
                                               void* i_pReserved2);

// Declares the registration table of a library, in one source file: the
// array's order is the table's order, its first and last slots are null.
#define ZEM_REGISTRATION_SECTION __attribute__((section("kwoom"), used))
