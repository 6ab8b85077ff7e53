// The object model's contract: one adapter per implementation sharing its
// count, ancestry walks, weak references, identities, loading by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ZEMBaseUnknown_WR.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMFillDictionary.h"
#include "ZEMLibraryLoader.h"
#include "ZEMSysEnvironment.h"
#include "ZEMSysWeakRef.h"

namespace {

// Both identifiers share their first three fields and differ only in the last eight bytes, so a
// comparison that left those out would mix up the two interfaces.
const IID IID_TestItf = {0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};
const IID IID_TestSelfItf = {0x11111111, 0x2222, 0x3333, {8, 7, 6, 5, 4, 3, 2, 1}};

// An interface served by a separate adapter object.
class TestItf : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(TestItf, )
public:
  virtual int Answer() = 0;
};
ZEM_IMPLEMENT_INTERFACE(TestItf, IID_TestItf, ZEMBaseUnknown::MetaObject(), "Test")

// An interface its implementation answers itself (null adapter factory).
class TestSelfItf : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(TestSelfItf, )
public:
  virtual int Self() = 0;
};
ZEM_IMPLEMENT_INTERFACE(TestSelfItf, IID_TestSelfItf, ZEMBaseUnknown::MetaObject(), "Test")

int s_adaptersAlive = 0;
// Counts constructions and is never lowered by a destructor: an adapter destroyed and built again
// shows here, while s_adaptersAlive would read the same.
int s_adaptersMade = 0;
// Written by every TestImpl destructor, so a test that reads it clears it just before the release
// it examines.
bool s_weakNullInDestructor = false;

class TestImpl : public TestSelfItf
{
  ZEM_DECLARE_CLASS(TestImpl)
public:
  TestImpl() = default;
  // Asks the weak reference while the implementation is being destroyed, which shows that it is
  // cleared before this destructor runs and not after. Without a recorded _pWeak the result is
  // false.
  ~TestImpl() override { s_weakNullInDestructor = _pWeak && _pWeak->GetObject() == nullptr; }
  int Self() override { return 7; }
  // Not counted: the test that sets it must hold its own reference until the destructor has read
  // it.
  ZEMSysWeakRef* _pWeak = nullptr;
};
ZEM_IMPLEMENT_CLASS(TestImpl, ZEMMetaClass::Implementation, TestSelfItf::MetaObject(), "ZEMNull", "Test")

// A class without registrations of its own: it inherits its base's.
class TestDerived : public TestImpl
{
  ZEM_DECLARE_CLASS(TestDerived)
};
ZEM_IMPLEMENT_CLASS(TestDerived, ZEMMetaClass::Implementation, TestImpl::MetaObject(), "ZEMNull", "Test")

class TestAdapter : public TestItf
{
  ZEM_DECLARE_CLASS(TestAdapter)
public:
  TestAdapter()
  {
    ++s_adaptersAlive;
    ++s_adaptersMade;
  }
  ~TestAdapter() override
  {
    // The implementation is still whole while its adapters die.
    EXPECT_NE(GetImpl(), nullptr);
    --s_adaptersAlive;
  }
  int Answer() override { return 42; }
};
// "TestImpl" is the implementation this extension belongs to, and GetImplementationName gives it
// back. The base is the interface served, not the class extended.
ZEM_IMPLEMENT_CLASS(TestAdapter, ZEMMetaClass::Extension, TestItf::MetaObject(), "TestImpl", "Test")

ZEMBaseUnknown* MakeAdapter() { return new TestAdapter(); }
// The creation function registered for TestItf. It hands ToCreateBOA the adapter's meta-object,
// the interface identifier and the factory that builds a TestAdapter.
ZEMBaseUnknown* CreateBOATestItf(ZEMBaseUnknown* i_pObj, ZEMBaseUnknown* i_pOuter)
{
  return ToCreateBOA(i_pObj, i_pOuter, TestAdapter::MetaObject(), IID_TestItf, &MakeAdapter);
}
ZEMBaseUnknown* NoFactory() { return nullptr; }
// Same path as CreateBOATestItf, but the factory yields no adapter, so the implementation itself
// is the answer.
ZEMBaseUnknown* CreateBOATestSelfItf(ZEMBaseUnknown* i_pObj, ZEMBaseUnknown* i_pOuter)
{
  return ToCreateBOA(i_pObj, i_pOuter, TestImpl::MetaObject(), IID_TestSelfItf, &NoFactory);
}

// Its address serves as the created object, so a test can recognise what NamedCreate returned by
// comparing pointers.
int s_named = 0;
void* NamedCreate()
{
  ++s_named;
  return &s_named;
}

// Declared ahead because of a circle: the table needs these functions, s_module needs the table,
// and the functions return s_module.
ZEMOMModule* RegisterItf();
ZEMOMModule* RegisterSelfItf();
ZEMOMModule* RegisterAdapter();
ZEMOMModule* RegisterSelf();
ZEMOMModule* RegisterNamed();
extern "C" {
// Null entries at index 0 and 6 enclose the five functions at 1 to 5.
ZEM_REGISTRATION_SECTION const ZEMPFRegister TestTable[] = {nullptr,         &RegisterItf,  &RegisterSelfItf,
                                                            &RegisterAdapter, &RegisterSelf, &RegisterNamed,
                                                            nullptr};
}
// Both bounds are written by hand. With a sixth function the closing null moves to index 7, and
// the second address here must move with it.
ZEMOMModule s_module(ZEMOMModuleInfo{&TestTable[0], &TestTable[6]});
ZEMOMModule* RegisterItf()
{
  ZEMFillDictionary::Register(IID_TestItf, TestItf::MetaObject());
  return &s_module;
}
ZEMOMModule* RegisterSelfItf()
{
  ZEMFillDictionary::Register(IID_TestSelfItf, TestSelfItf::MetaObject());
  return &s_module;
}
ZEMOMModule* RegisterAdapter()
{
  // Registered under the adapter's meta-object: the dictionary files it under
  // the implementation name the adapter carries.
  ZEMFillDictionary::Register(TestAdapter::MetaObject(), TestItf::MetaObject(), &CreateBOATestItf, nullptr, 1);
  return &s_module;
}
ZEMOMModule* RegisterSelf()
{
  // Filed under the implementation's own meta-object, since no adapter class exists for this
  // interface. TestDerived gets no entry and depends on its base's.
  ZEMFillDictionary::Register(TestImpl::MetaObject(), TestSelfItf::MetaObject(), &CreateBOATestSelfItf, nullptr, 1);
  return &s_module;
}
ZEMOMModule* RegisterNamed()
{
  ZEMFillDictionary::Register("TestNamedCreator", &NamedCreate);
  return &s_module;
}

typedef ZEMInterfaceVar<TestItf> TestItf_var;
typedef ZEMInterfaceVar<TestSelfItf> TestSelfItf_var;

} // namespace

TEST(ObjectModel, OneAdapterPerImplementationSharingItsCount)
{
  // The counters are shared by the whole program, so what earlier tests left in them is cleared
  // first.
  s_adaptersAlive = 0;
  s_adaptersMade = 0;
  // Adopt takes over the reference the new object is born with, so the count stands at one.
  auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
  ZEMBaseUnknown* raw = impl.get();
  {
    TestItf_var a(impl.get());
    TestItf_var b(impl.get());
    ASSERT_FALSE(a.IsNull());
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->Answer(), 42);
    EXPECT_EQ(s_adaptersMade, 1);
    // References on the adapter count on the implementation.
    EXPECT_EQ(raw->GetRefCount(), 3);
    // Asking the adapter again answers itself.
    TestItf_var c(a.get());
    EXPECT_EQ(c.get(), a.get());
    EXPECT_TRUE(a == impl);
  }
  // The end of the block dropped a, b and c. raw is a plain pointer and adds nothing to the count.
  EXPECT_EQ(raw->GetRefCount(), 1);
  // The adapter alone keeps the implementation alive.
  TestItf_var only(impl.get());
  impl = nullptr;
  EXPECT_EQ(s_adaptersAlive, 1);
  EXPECT_EQ(only->GetImpl()->GetRefCount(), 1);
  // Goes from the adapter to its implementation and back, and must arrive at the same adapter.
  TestItf_var again(only->GetImpl());
  EXPECT_EQ(again.get(), only.get());
  again = nullptr;
  only = nullptr;
  EXPECT_EQ(s_adaptersAlive, 0);
  // Still one after all the queries: an adapter rebuilt along the way would make this two, even
  // with none left alive.
  EXPECT_EQ(s_adaptersMade, 1);
}

TEST(ObjectModel, GetImplAnswersImplementationOrTheObjectInHand)
{
  auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
  TestItf_var a(impl.get());
  EXPECT_EQ(a->GetImpl(), impl.get());
  // With 1 the object in hand answers, here the adapter. On the implementation both forms give the
  // same object.
  EXPECT_EQ(a->GetImpl(1), static_cast<ZEMBaseUnknown*>(a.get()));
  EXPECT_EQ(impl->GetImpl(), impl.get());
  EXPECT_EQ(impl->GetImpl(1), impl.get());
}

TEST(ObjectModel, AncestryIsWalkedForAdapters)
{
  auto derived = ZEMBaseUnknown_var::Adopt(new TestDerived());
  TestItf_var a(derived.get());
  ASSERT_FALSE(a.IsNull());
  EXPECT_EQ(a->Answer(), 42);
  // The creation function was found under TestImpl, yet the adapter is attached to the TestDerived
  // object it was asked from.
  EXPECT_EQ(a->GetImpl(), derived.get());
}

TEST(ObjectModel, NullFactoryLetsTheImplementationAnswer)
{
  auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
  TestSelfItf_var s(impl.get());
  ASSERT_FALSE(s.IsNull());
  EXPECT_EQ(static_cast<ZEMBaseUnknown*>(s.get()), impl.get());
  EXPECT_EQ(s->Self(), 7);
}

TEST(ObjectModel, UnknownInterfaceGivesNull)
{
  const IID unknown = {0xDEADBEEF, 0, 0, {0}};
  auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
  // Starts as a non-null pointer, so the null found afterwards proves that the failed query wrote
  // it.
  void* p = &impl;
  EXPECT_EQ(impl->QueryInterface(unknown, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  // A failed query must not leave a reference behind.
  EXPECT_EQ(impl->GetRefCount(), 1);
}

TEST(ObjectModel, OneWeakReferencePerComponent)
{
  auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
  TestItf_var a(impl.get());
  ZEMSysWeakRef* w = impl->GetComponentWeakRef();
  EXPECT_EQ(w, impl->GetComponentWeakRef());
  EXPECT_EQ(w, a->GetComponentWeakRef());
  static_cast<TestImpl*>(impl.get())->_pWeak = w;
  // Keeps the weak reference readable after the component is gone; the Release at the end of the
  // test pairs with it.
  w->AddRef();
  ZEMBaseUnknown_WR weakImpl(impl.get());
  ZEMBaseUnknown_WR weakAdapter(a.get());
  EXPECT_EQ(weakImpl.Get(), impl.get());
  // The component has a single weak reference, yet each ZEMBaseUnknown_WR gives back the very
  // object it was made from, adapter or implementation.
  EXPECT_EQ(weakAdapter.Get(), static_cast<ZEMBaseUnknown*>(a.get()));
  // Copies answer the same object.
  ZEMBaseUnknown_WR copied(weakAdapter);
  ZEMBaseUnknown_WR assigned;
  assigned = weakImpl;
  EXPECT_EQ(copied.Get(), static_cast<ZEMBaseUnknown*>(a.get()));
  EXPECT_EQ(assigned.Get(), impl.get());
  s_weakNullInDestructor = false;
  // Both must go: a's reference counts on the implementation and would keep it alive alone.
  a = nullptr;
  impl = nullptr;
  EXPECT_TRUE(s_weakNullInDestructor);
  EXPECT_EQ(w->GetObject(), nullptr);
  EXPECT_TRUE(ZEMBaseUnknown_var(weakImpl).IsNull());
  EXPECT_TRUE(weakAdapter.IsNull());
  // IsNull tells that the object is gone, IsSet that one was once given; after the destruction
  // both are true.
  EXPECT_TRUE(weakAdapter.IsSet());
  EXPECT_TRUE(copied.IsNull());
  EXPECT_TRUE(assigned.IsNull());
  w->Release();
}

TEST(ObjectModel, KindOfCoversClassesAndInterfaces)
{
  auto derived = ZEMBaseUnknown_var::Adopt(new TestDerived());
  EXPECT_STREQ(derived->IsA(), "TestDerived");
  for (const char* name : {"TestDerived", "TestImpl", "TestSelfItf", "ZEMBaseUnknown"})
    EXPECT_TRUE(derived->IsAKindOf(name)) << name;
  // TestItf is reached through an adapter and is not among the base classes, so it does not count
  // as a kind, although a query for it succeeds.
  for (const char* name : {"TestItf", "TestAdapter", "", "Other"}) EXPECT_FALSE(derived->IsAKindOf(name)) << name;
  EXPECT_EQ(ZEMSysDynamicCast(TestImpl::MetaObject(), derived.get(), "TestImpl"), derived.get());
  EXPECT_EQ(ZEMSysDynamicCast(TestAdapter::MetaObject(), derived.get(), "TestAdapter"), nullptr);
  // Without a meta-object the class name is enough to decide.
  EXPECT_EQ(ZEMSysDynamicCast(nullptr, derived.get(), "TestImpl"), derived.get());
}

TEST(ObjectModel, MetaObjectsAreMadeOnceAndFoundByName)
{
  const ZEMMetaClass* m = TestAdapter::MetaObject();
  EXPECT_EQ(m, TestAdapter::MetaObject());
  EXPECT_EQ(QueryMetaObject("TestAdapter"), m);
  EXPECT_EQ(QueryMetaObject("NoSuchClass"), nullptr);
  EXPECT_EQ(m->GetKind(), ZEMMetaClass::Extension);
  EXPECT_STREQ(m->GetImplementationName(), "TestImpl");
  EXPECT_EQ(m->GetBaseClass(), TestItf::MetaObject());
  EXPECT_EQ(TestItf::MetaObject()->GetIID(), IID_TestItf);
  // A second retrieval under the same name answers the first meta-object.
  EXPECT_EQ(kwo::internal::fct_RetrieveMetaObject("TestAdapter", 1, nullptr, "", "", 0), m);
}

TEST(ObjectModel, NullSmartPointerDereferenceThrows)
{
  ZEMBaseUnknown_var none;
  EXPECT_THROW(none->AddRef(), ZEMNullPointerError);
  EXPECT_THROW(*none, ZEMNullPointerError);
  // Asking whether the pointer is null does not dereference it, so nothing is thrown.
  EXPECT_TRUE(none.IsNull());
  EXPECT_TRUE(none == nullptr);
}

TEST(ObjectModel, ResultCodesAreThirtyTwoBitSigned)
{
  // The width matters for the sign: 0x80004005 has bit 31 set and is negative in 32 bits, but
  // would be positive in a 64-bit type.
  static_assert(sizeof(HRESULT) == 4);
  EXPECT_LT(E_FAIL, 0);
  EXPECT_EQ(static_cast<std::uint32_t>(E_FAIL), 0x80004005u);
}

TEST(ObjectModel, NamedCreationAndLibraryLoading)
{
  // Registered by a module already loaded: no library name needed.
  EXPECT_EQ(ZEMCreateExternalObject("TestNamedCreator", nullptr, nullptr, nullptr), &s_named);
  EXPECT_EQ(ZEMCreateExternalObject("NoSuchCreator", nullptr, nullptr, nullptr), nullptr);
  // A library loaded by its plain name registers its creators.
  void* counter = ZEMCreateExternalObject("PluginCounterCreator", nullptr, "BrannoxTestPlugin", nullptr);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(*static_cast<int*>(counter), 1);
  LibraryHandler h = ZEMGetEntryPoint("BrannoxTestPlugin", "PluginAnswer");
  // Stops the test on null, because the next line calls through the pointer after casting it to
  // its real signature.
  ASSERT_NE(h.function, nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)()>(h.function)(), 42);
  EXPECT_EQ(ZEMGetEntryPoint("BrannoxTestPlugin", "NoSuchFunction").function, nullptr);
  // A missing function in a loaded library and a missing library look alike to the caller: a null
  // function.
  EXPECT_EQ(ZEMGetEntryPoint("NoSuchLibrary", "PluginAnswer").function, nullptr);
}

TEST(ObjectModel, LibraryNamesWithPathsAreRefused)
{
  // BrannoxTestPlugin loads by its plain name in the test above, so it is the path in front that
  // gets it refused here.
  for (const char* name : {"../lib/BrannoxTestPlugin", "lib/BrannoxTestPlugin", "..", "a\\b", ""})
    EXPECT_EQ(ZEMSysLoadLibrary(name), nullptr) << name;
  EXPECT_EQ(ZEMSysLoadLibrary(nullptr), nullptr);
}

TEST(ObjectModel, EnvironmentIsReadLive)
{
  // Clears a value the program may have inherited from its environment.
  unsetenv("BRANNOX_TEST_VARIABLE");
  EXPECT_EQ(ZEMGetEnv("BRANNOX_TEST_VARIABLE"), nullptr);
  setenv("BRANNOX_TEST_VARIABLE", "one", 1);
  EXPECT_STREQ(ZEMGetEnv("BRANNOX_TEST_VARIABLE"), "one");
  setenv("BRANNOX_TEST_VARIABLE", "two", 1);
  // A value remembered from the first read would still be "one".
  EXPECT_STREQ(ZEMGetEnv("BRANNOX_TEST_VARIABLE"), "two");
  unsetenv("BRANNOX_TEST_VARIABLE");
}

TEST(ObjectModel, FindPathSearchesRootsInOrder)
{
  const std::string lib = ZEMSysGetLibraryDirectory();
  ASSERT_FALSE(lib.empty());
  // Three roots parted by semicolons: a folder that does not exist, an empty one, and the parent
  // of the library folder. The first two must be passed over without ending the search.
  const std::string roots = "/nonexistent;;" + lib + "/..";
  ZEMString found = ZEMFindPath("lib/libOstrel.so", roots.c_str());
  // The answer is the root, a slash and the name joined as they are; the ".." is not resolved.
  EXPECT_EQ(std::string(found.CastToCharPtr()), lib + "/../lib/libOstrel.so");
  EXPECT_TRUE(ZEMFindPath("lib/none.so", roots.c_str()).IsNull());
  EXPECT_TRUE(ZEMFindPath("../lib/libOstrel.so", (lib + "/x").c_str()).IsNull());
  EXPECT_TRUE(ZEMFindPath("lib/libOstrel.so", nullptr).IsNull());
}

// The extensions of a component stay found and are destroyed with it in every
// order of arrival: one adapter alone, then a second extension and a weak
// reference; or the weak reference first.
TEST(ObjectModel, ExtensionsAndWeakReferenceInAnyOrder)
{
  // Registered nowhere, so it can only be found once an extension has been linked under it by
  // hand.
  const IID iidOther = {0x44444444, 0x5555, 0x6666, {9, 9, 9, 9, 9, 9, 9, 9}};
  s_adaptersAlive = 0;
  {
    auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
    TestItf_var a(impl.get());
    ASSERT_FALSE(a.IsNull());
    EXPECT_EQ(impl->FindExtension(IID_TestItf), static_cast<ZEMBaseUnknown*>(a.get()));
    EXPECT_EQ(impl->FindExtension(iidOther), nullptr);
    ZEMSysWeakRef* w = impl->GetComponentWeakRef();
    w->AddRef();
    EXPECT_EQ(a->GetComponentWeakRef(), w);
    // A second extension, linked by hand as a TIE object is.
    ZEMBaseUnknown* second = new TestAdapter();
    // The test never releases second: linked this way it is destroyed with the component, as the
    // final count of zero shows. The link also gives it the implementation that ~TestAdapter
    // expects to find.
    EXPECT_EQ(impl->LinkExtension(iidOther, second, true), second);
    EXPECT_EQ(impl->FindExtension(IID_TestItf), static_cast<ZEMBaseUnknown*>(a.get()));
    // Asked on the adapter, the search still covers the extensions of the whole component.
    EXPECT_EQ(a->FindExtension(iidOther), second);
    EXPECT_EQ(second->GetImpl(), impl.get());
    EXPECT_EQ(impl->LinkExtension(iidOther, second, true), second); // already linked: kept
    EXPECT_EQ(impl->GetComponentWeakRef(), w);
    EXPECT_EQ(second->GetComponentWeakRef(), w);
    EXPECT_EQ(w->GetObject(), impl.get());
    // The adapter made by the query and the one linked by hand.
    EXPECT_EQ(s_adaptersAlive, 2);
    a = nullptr;
    impl = nullptr;
    EXPECT_EQ(w->GetObject(), nullptr);
    w->Release();
  }
  EXPECT_EQ(s_adaptersAlive, 0);
  {
    // One adapter and a weak reference, no table: both go with the component.
    auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
    TestItf_var a(impl.get());
    ZEMSysWeakRef* w = a->GetComponentWeakRef();
    w->AddRef();
    EXPECT_EQ(impl->GetComponentWeakRef(), w);
    // Holds no counted reference, so releasing a and impl below still destroys the component.
    ZEMBaseUnknown_WR weak(impl.get());
    EXPECT_EQ(weak.Get(), impl.get());
    a = nullptr;
    impl = nullptr;
    EXPECT_EQ(w->GetObject(), nullptr);
    EXPECT_TRUE(weak.IsNull());
    w->Release();
  }
  EXPECT_EQ(s_adaptersAlive, 0);
  {
    auto impl = ZEMBaseUnknown_var::Adopt(new TestImpl());
    // Here the weak reference exists before any adapter, and the adapter made later must share it.
    ZEMSysWeakRef* w = impl->GetComponentWeakRef();
    w->AddRef();
    TestItf_var a(impl.get());
    EXPECT_EQ(a->GetComponentWeakRef(), w);
    EXPECT_EQ(impl->FindExtension(IID_TestItf), static_cast<ZEMBaseUnknown*>(a.get()));
    a = nullptr;
    impl = nullptr;
    EXPECT_EQ(w->GetObject(), nullptr);
    w->Release();
  }
  // The count is reset only at the top of the test, so each block must bring it back to zero for
  // the next one to start clean.
  EXPECT_EQ(s_adaptersAlive, 0);
}
