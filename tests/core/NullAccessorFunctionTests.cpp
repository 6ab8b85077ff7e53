// Accessors built around a null function: reported once when built, then
// every entry point answers the neutral value (a null value, 0, false, "")
// and writes nothing, also when the adapter reaches them by name. The checks
// run in child processes: the old fault was a call through the null pointer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

#include "CoreTestSupport.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMFillDictionary.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClassBuilder.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMQUVTestSupport.h"

namespace {
// Takes over the reference that new gives and releases it at the end of the scope. It must not be
// copied: each copy would release the same reference again.
template <class A> struct Ref
{
  explicit Ref(A* p) : a(p) {}
  ~Ref() { a->Release(); }
  A* operator->() const { return a; }
  A* a;
};

// GoogleTest runs suites whose names end in "DeathTest" before the others, so that child processes
// are started while few threads exist. Keep the ending when renaming.
class NullAccessorFunctionDeathTest : public ZEMQUVReportTest
{
};

// Runs i_checks in a child process and expects them to pass there.
template <class F> void ExpectPassesInChild(F&& i_checks)
{
  // Failed expectations in the child are not seen by the parent, so they are turned into the exit
  // code: 1 if any check failed, otherwise 0. _Exit ends the child without running static
  // destructors or exit handlers. The empty pattern accepts any error output. Whatever the checks
  // change stays in the child, so nothing after this statement can rely on it.
  EXPECT_EXIT(
      {
        i_checks();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}
} // namespace

TEST_F(NullAccessorFunctionDeathTest, AccessorsAnswerNeutralValues)
{
  auto obj = ZEMBaseUnknown_var::Adopt(new ZEMBaseUnknown());
  ZEMBaseUnknown* o = obj.get();
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(5);

  Ref<ZEMQUVStaticPropertyGetter> get(new ZEMQUVStaticPropertyGetter(nullptr));
  Ref<ZEMQUVStaticPropertyGetter_int> getInt(new ZEMQUVStaticPropertyGetter_int(nullptr));
  Ref<ZEMQUVStaticPropertyGetter_bool> getBool(new ZEMQUVStaticPropertyGetter_bool(nullptr));
  Ref<ZEMQUVStaticPropertyGetter_ZEMUnicodeString> getString(new ZEMQUVStaticPropertyGetter_ZEMUnicodeString(nullptr));
  Ref<ZEMQUVStaticAttachedPropertyGetter> getAttached(new ZEMQUVStaticAttachedPropertyGetter(nullptr));
  Ref<ZEMQUVStaticPropertySetter> set(new ZEMQUVStaticPropertySetter(nullptr));
  Ref<ZEMQUVStaticPropertySetter_int> setInt(new ZEMQUVStaticPropertySetter_int(nullptr));
  Ref<ZEMQUVStaticPropertySetter_bool> setBool(new ZEMQUVStaticPropertySetter_bool(nullptr));
  Ref<ZEMQUVStaticPropertySetter_ZEMUnicodeString> setString(new ZEMQUVStaticPropertySetter_ZEMUnicodeString(nullptr));
  Ref<ZEMQUVStaticAttachedPropertySetter> setAttached(new ZEMQUVStaticAttachedPropertySetter(nullptr));
  Ref<ZEMQUVStaticMethodCaller> call(new ZEMQUVStaticMethodCaller(nullptr));
  // Eleven accessors were built above, five getters, five setters and one method caller, and each
  // reported its null function once. An accessor added to the list raises this number.
  EXPECT_EQ(reports.Count(), 11u);
  // Cleared before the child starts, because the checks there expect a count of zero.
  reports.Clear();

  ExpectPassesInChild([&] {
    EXPECT_TRUE(get->Get(o).IsNull());
    EXPECT_TRUE(getInt->Get(o).IsNull());
    // Boxed and typed reads differ: Get answers a null value, not a box holding 0, while Get_int
    // has no null to give and answers 0. The bool and string getters follow the same pattern.
    EXPECT_EQ(getInt->Get_int(o), 0);
    EXPECT_TRUE(getBool->Get(o).IsNull());
    EXPECT_FALSE(getBool->Get_bool(o));
    EXPECT_TRUE(getString->Get(o).IsNull());
    EXPECT_EQ(getString->Get_ZEMUnicodeString(o), ZEMUnicodeString());
    EXPECT_TRUE(getAttached->Get(o, obj).IsNull());
    EXPECT_TRUE(call->Call(o).IsNull());
    // Nothing to write with: each answers without calling anything.
    set->Set(o, value);
    // Each typed setter has two entry points, one taking a boxed value and one the plain type.
    // Both are called, since each needs its own check of the function.
    setInt->Set(o, value);
    setInt->Set_int(o, 5);
    setBool->Set(o, ZEMBoxingOfbool::Box(true));
    setBool->Set_bool(o, true);
    setString->Set(o, ZEMBoxingOfZEMUnicodeString::Box("x"));
    setString->Set_ZEMUnicodeString(o, "x");
    setAttached->Set(o, obj, value);
    // This has to come before the calls with a null object, which add the two reports compared at
    // the end.
    EXPECT_EQ(reports.Count(), 0u);

    // A null object is still reported first by the entry points that check it.
    EXPECT_TRUE(get->Get(nullptr).IsNull());
    EXPECT_TRUE(call->Call(nullptr).IsNull());
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_pImplementation|", "i_pImplementation|"}));
  });
}

// --- by name -----------------------------------------------------------------

namespace {
// A class whose rows have setters and methods but getters or callers that
// are null, as a faulty glue would produce.
class NullRows : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(NullRows)
public:
  // The value is stored before the change is announced: a binding that answers the notice reads or
  // writes at that moment, and must not find the old state.
  void SetWidth(int i_width)
  {
    _width = i_width;
    ZEMQUVNotifyPropertyChange(this, "Width");
  }
  void SetTitle(const ZEMUnicodeString& i_title)
  {
    _title = i_title;
    ZEMQUVNotifyPropertyChange(this, "Title");
  }
  void SetAny(const ZEMBaseUnknown_var& i_any)
  {
    _any = i_any;
    ZEMQUVNotifyPropertyChange(this, "Any");
  }
  // The first argument, the object the value is attached to, is ignored, and no change is
  // announced: one value is kept per NullRows object, whichever object is passed.
  void SetDock(const ZEMBaseUnknown_var&, const ZEMBaseUnknown_var& i_value) { _dock = i_value; }

  int _width = 0;
  ZEMUnicodeString _title;
  ZEMBaseUnknown_var _any;
  ZEMBaseUnknown_var _dock;
};
} // namespace
ZEM_IMPLEMENT_CLASS(NullRows, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(NullRows, );
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(NullRows, "Test")

namespace {
// Returns a new builder that the caller owns. The row tables are static, so they stay in place
// after the function returns. In each property row the getter comes before the setter; here the
// getter is null and the setter is real, which leaves the properties writable but without a
// function to read them.
ZEMQUVMetaClassBuilder* CreateNullRowsBuilder()
{
  typedef NullRows N;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "NullRows";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Width", nullptr, "int", 0, "", 1, nullptr, &ZEMQUVIntSetter<N, &N::SetWidth>, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Title", nullptr, "ZEMUnicodeString", 0, "", 1, nullptr, &ZEMQUVStringSetter<N, &N::SetTitle>, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Any", nullptr, "ZEMBaseUnknown", 0, "", 0, nullptr, &ZEMQUVComponentSetter<N, &N::SetAny>, 1},
  };
  static const ZEMQUVMetaClassBuilderAttachedPropertyStruct attached[] = {
      {"Dock", nullptr, "int", 0, "", 1, nullptr, &ZEMQUVAttachedSetter<N, &N::SetDock>, 1},
  };
  static const ZEMQUVMetaClassBuilderMethodStruct methods[] = {{"Reset", nullptr, "int", 1, nullptr}};
  builder->SetProperties_int(1, ints);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetProperties(1, boxed);
  builder->SetAttachedProperties(1, attached);
  builder->SetMethods(1, methods);
  // The first argument lets objects of the class be created by name; the null second argument
  // leaves the class without a parent.
  builder->CreateMetaClass(&ZEMQUVInstantiate<NullRows>, nullptr);
  return builder;
}

// Registers the class at the first call and then creates one object per call. Several tests use it
// in one process, and the flag keeps the two registrations from being repeated.
ZEMIQUVIntrospectable_var MakeNullRows()
{
  static std::once_flag s_once;
  std::call_once(s_once, [] {
    ZEMFillDictionary::Register(NullRows::MetaObject(), ZEMIQUVIntrospectable::MetaObject(),
                                &CreateBOAZEMIQUVIntrospectableNullRowsQUVIntro, nullptr, 1);
    // The key is the class name "NullRows" followed by "QUVMetaClassBuilder"; it has to follow the
    // class name, or the lookup would not find the builder.
    ZEMFillDictionary::Register(
        "NullRowsQUVMetaClassBuilder", +[]() -> void* { return CreateNullRowsBuilder(); });
  });
  return ZEMIQUVIntrospectable_var(ZEMBaseUnknown_var::Adopt(new NullRows()).get());
}
} // namespace

TEST_F(NullAccessorFunctionDeathTest, PropertiesWithoutGetterFunctionReadAsNullByName)
{
  ZEMIQUVIntrospectable_var rows = MakeNullRows();
  ASSERT_FALSE(rows.IsNull());
  // Built at the first lookup, with one report per null getter or caller.
  ASSERT_NE(rows->GetQUVMetaClass(), nullptr);
  // The number of reports is not checked, because it depends on whether another test in the same
  // process has already had the class built.
  reports.Clear();
  // The tests read the fields directly through this pointer: reading by name answers null here and
  // could not show what a setter wrote.
  NullRows* impl = static_cast<NullRows*>(rows->GetImpl());

  ExpectPassesInChild([&] {
    EXPECT_TRUE(rows->GetProperty("Width").IsNull());
    EXPECT_TRUE(rows->GetProperty("Title").IsNull());
    EXPECT_TRUE(rows->GetProperty("Any").IsNull());
    EXPECT_TRUE(rows->GetAttachedProperty(rows, "Dock").IsNull());
    // A null function still leaves a caller object in the descriptor, so code that finds one must
    // be ready for a null result from Call.
    ZEMQUVMethodCaller* reset = rows->GetQUVMetaClass()->GetMethodDescriptor("Reset").GetCallerMethodObject();
    // A fatal assertion leaves only the lambda; the failure still reaches the parent through the
    // exit code.
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->Call(impl).IsNull());

    // The setters still write, and the change goes out as usual.
    rows->SetProperty("Width", ZEMBoxingOfint::Box(9));
    rows->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("t"));
    rows->SetProperty("Any", ZEMBoxingOfint::Box(4));
    rows->SetAttachedProperty(rows, "Dock", ZEMBoxingOfint::Box(2));
    EXPECT_EQ(impl->_width, 9);
    EXPECT_EQ(impl->_title, ZEMUnicodeString("t"));
    EXPECT_EQ(IntOf(impl->_any), 4);
    EXPECT_EQ(IntOf(impl->_dock), 2);
    EXPECT_EQ(reports.Count(), 0u);
  });
}

TEST_F(NullAccessorFunctionDeathTest, ABindingFromAPropertyWithoutGetterFunctionCopiesTheNeutralValue)
{
  ZEMIQUVIntrospectable_var source = MakeNullRows();
  ZEMIQUVIntrospectable_var target = MakeNullRows();
  ASSERT_NE(source->GetQUVMetaClass(), nullptr);
  reports.Clear();
  // Values other than 0 and "" are needed in the target, or the checks below could not tell a
  // neutral value written by the binding from a binding that did nothing.
  target->SetProperty("Width", ZEMBoxingOfint::Box(3));
  target->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("old"));
  const ZEMBaseUnknown_var from(source->GetImpl()), to(target->GetImpl());
  ZEMQUVIntrospectableAdapterAccess::Bind(from, "Width", to, "Width");
  ZEMQUVIntrospectableAdapterAccess::Bind(from, "Title", to, "Title");

  ExpectPassesInChild([&] {
    // The source stores 9 and announces "Width"; the binding reads the source through its null
    // getter, gets the neutral value and writes 0 over the target's 3. In the same way "old"
    // becomes "", not "new".
    source->SetProperty("Width", ZEMBoxingOfint::Box(9));
    source->SetProperty("Title", ZEMBoxingOfZEMUnicodeString::Box("new"));
    const NullRows* written = static_cast<const NullRows*>(to.get());
    EXPECT_EQ(written->_width, 0);
    EXPECT_EQ(written->_title, ZEMUnicodeString());
    EXPECT_EQ(reports.Count(), 0u);
  });
}
