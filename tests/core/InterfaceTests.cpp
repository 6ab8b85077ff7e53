// The library's twelve interfaces: identifiers, meta-objects, registrations
// and smart pointers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ZEMBoxingOfint.h"
#include "ZEMFillDictionary.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVCollectionPresenterDelegation.h"
#include "ZEMIQUVCommandCallbackConnector.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVIntrospectableEx.h"
#include "ZEMIQUVIntrospectableProvider.h"
#include "ZEMIQUVIntrospectableSetter.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMIQUVResource.h"
#include "ZEMIQUVValueAsString.h"
#include "ZEMIQUVValues.h"
#include "ZEMIQUVWatchable.h"

namespace {
// Checks a table of interfaces in two passes that share nothing but that constant table. The first
// pass compares each identifier, as text, with a literal and then follows it to its meta-object
// and dictionary entry. The second builds smart pointers from a boxed int and from null. Each row
// carries function pointers, so a plain loop can reach code that differs by interface type.
std::string GuidText(const IID& i_iid)
{
  // The text takes 36 characters, 32 digits and 4 hyphens, plus the terminating zero.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", i_iid.Data1, i_iid.Data2,
                i_iid.Data3, i_iid.Data4[0], i_iid.Data4[1], i_iid.Data4[2], i_iid.Data4[3], i_iid.Data4[4],
                i_iid.Data4[5], i_iid.Data4[6], i_iid.Data4[7]);
  return buf;
}

struct InterfaceCase
{
  const char* name;
  const IID& iid;
  const char* guid;
  const ZEMMetaClass* (*meta)();
  // Hides the interface type behind one signature; the object passed in is only borrowed.
  bool (*nullFrom)(ZEMBaseUnknown*);
};

template <class I>
bool NullFrom(ZEMBaseUnknown* i_p)
{
  return ZEMInterfaceVar<I>(i_p).IsNull();
}

// One token yields the name, the identifier and both functions, so a row can't mix interfaces. The
// values must stay in the member order of InterfaceCase.
#define CASE(Name, Guid) {#Name, IID_##Name, Guid, &Name::MetaObject, &NullFrom<Name>}
const InterfaceCase kInterfaces[] = {
    CASE(ZEMIQUVCollection, "CA38E449-0089-4ED3-A3F6-F761AC6C6673"),
    CASE(ZEMIQUVCollectionPresenterDelegation, "416A5CAB-4B16-4A24-828F-C245C5451E85"),
    CASE(ZEMIQUVCommandCallbackConnector, "8362F6DA-187F-4193-9CDC-B7ED3963D050"),
    CASE(ZEMIQUVIntrospectable, "F32EF432-5125-45EB-B8D6-8F04E2B7C61C"),
    CASE(ZEMIQUVIntrospectableEx, "BDDD45E0-3E20-4460-B7BA-3960AB21DE2A"),
    CASE(ZEMIQUVIntrospectableProvider, "58B8087B-5EA8-4320-BE64-DF406B05CD71"),
    CASE(ZEMIQUVIntrospectableSetter, "0016453C-2FB9-4E67-888A-F3C574B856A5"),
    CASE(ZEMIQUVPresenter, "0DC39152-79CC-4B5A-9D06-FAB4981C4399"),
    CASE(ZEMIQUVResource, "31CCEA76-1C77-472C-B579-54E15BA7D076"),
    CASE(ZEMIQUVValueAsString, "D4D9B74D-9DA1-42E9-8E53-D0E5AE76B776"),
    CASE(ZEMIQUVValues, "E0DEDCDE-03BD-44D5-976F-0367ED9DFB66"),
    CASE(ZEMIQUVWatchable, "FB5D044D-E935-4F86-978E-28F53F1628BB"),
};
#undef CASE
} // namespace

TEST(Interfaces, IdentifiersMetaObjectsAndRegistrations)
{
  for (const auto& c : kInterfaces) {
    EXPECT_EQ(GuidText(c.iid), c.guid) << c.name;
    const ZEMMetaClass* meta = c.meta();
    // Stops the test here, since the next checks dereference the pointer.
    ASSERT_NE(meta, nullptr) << c.name;
    EXPECT_STREQ(meta->GetClassName(), c.name);
    EXPECT_STREQ(meta->GetFrameworkName(), "Quellspire");
    EXPECT_EQ(meta->GetBaseClass(), ZEMBaseUnknown::MetaObject()) << c.name;
    EXPECT_EQ(meta->GetIID(), c.iid) << c.name;
    // Asking twice must give the same object, not an equal one.
    EXPECT_EQ(meta, c.meta()) << c.name;
    // The registration table entered every interface in the dictionary.
    EXPECT_EQ(ZEMFillDictionary::FindInterface(c.iid), meta) << c.name;
  }
}

TEST(Interfaces, SmartPointersOfUnansweredInterfacesAreNull)
{
  ZEMBaseUnknown_var box = ZEMBoxingOfint::Box(3);
  for (const auto& c : kInterfaces) {
    // The std::string makes this compare characters; two bare char pointers would compare
    // addresses.
    bool isValues = std::string(c.name) == "ZEMIQUVValues";
    // A boxed int answers ZEMIQUVValues alone: that row expects false, the others true.
    EXPECT_EQ(c.nullFrom(box.get()), !isValues) << c.name;
    EXPECT_TRUE(c.nullFrom(nullptr)) << c.name;
  }
}
