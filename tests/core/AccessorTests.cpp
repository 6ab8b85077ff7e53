// Accessor objects: boxing around native functions, unboxed entry points,
// type codes, null checks and null functions.
#include <gtest/gtest.h>

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMQUVTestSupport.h"

namespace {
// A native object whose properties the accessors read and write.
class Native : public ZEMBaseUnknown
{
public:
  int count = 3;
  bool visible = true;
  ZEMUnicodeString title = "title";
  ZEMBaseUnknown_var any;
  int calls = 0;
};
Native* N(ZEMBaseUnknown* p) { return static_cast<Native*>(p); }

int GetCount(ZEMBaseUnknown* p) { return N(p)->count; }
void SetCount(ZEMBaseUnknown* p, int v) { N(p)->count = v; }
bool GetVisible(ZEMBaseUnknown* p) { return N(p)->visible; }
void SetVisible(ZEMBaseUnknown* p, bool v) { N(p)->visible = v; }
ZEMUnicodeString GetTitle(ZEMBaseUnknown* p) { return N(p)->title; }
void SetTitle(ZEMBaseUnknown* p, ZEMUnicodeString v) { N(p)->title = v; }
ZEMBaseUnknown_var GetAny(ZEMBaseUnknown* p) { return N(p)->any; }
void SetAny(ZEMBaseUnknown* p, const ZEMBaseUnknown_var& v) { N(p)->any = v; }
ZEMBaseUnknown_var Call(ZEMBaseUnknown* p)
{
  ++N(p)->calls;
  return ZEMBoxingOfint::Box(N(p)->calls);
}
ZEMBaseUnknown_var GetAttached(ZEMBaseUnknown*, const ZEMBaseUnknown_var& to) { return to; }

template <class A>
struct Ref
{
  explicit Ref(A* p) : a(p) {}
  ~Ref() { a->Release(); }
  A* operator->() const { return a; }
  A* a;
};

int Unboxed(const ZEMBaseUnknown_var& v)
{
  int i = -100;
  ZEMBoxingOfint::Unbox(v, i);
  return i;
}
} // namespace

TEST_F(ZEMQUVReportTest, TypedSettersWriteOnlyWhatUnboxes)
{
  auto obj = ZEMInterfaceVar<Native>::Adopt(new Native());
  Ref<ZEMQUVStaticPropertySetter_int> setInt(new ZEMQUVStaticPropertySetter_int(&SetCount));
  setInt->Set(obj.get(), ZEMBoxingOfZEMUnicodeString::Box("7"));
  EXPECT_EQ(obj->count, 3);
  setInt->Set(obj.get(), ZEMBaseUnknown_var());
  EXPECT_EQ(obj->count, 3);
  setInt->Set(obj.get(), ZEMBoxingOfbool::Box(true));
  EXPECT_EQ(obj->count, 1);
  setInt->Set_int(obj.get(), 9);
  EXPECT_EQ(obj->count, 9);

  Ref<ZEMQUVStaticPropertySetter_bool> setBool(new ZEMQUVStaticPropertySetter_bool(&SetVisible));
  setBool->Set(obj.get(), ZEMBoxingOfint::Box(0));
  EXPECT_FALSE(obj->visible);
  setBool->Set_int(obj.get(), 1); // the default: nothing
  EXPECT_FALSE(obj->visible);
  setBool->Set_bool(obj.get(), true);
  EXPECT_TRUE(obj->visible);

  Ref<ZEMQUVStaticPropertySetter_ZEMUnicodeString> setTitle(new ZEMQUVStaticPropertySetter_ZEMUnicodeString(&SetTitle));
  setTitle->Set(obj.get(), ZEMBoxingOfint::Box(1));
  EXPECT_EQ(obj->title, ZEMUnicodeString("title"));
  setTitle->Set(obj.get(), ZEMBoxingOfZEMUnicodeString::Box("new"));
  EXPECT_EQ(obj->title, ZEMUnicodeString("new"));
  setTitle->Set_ZEMUnicodeString(obj.get(), "direct");
  EXPECT_EQ(obj->title, ZEMUnicodeString("direct"));
  // A setter that does not override the string slot does nothing with it.
  setInt->Set_ZEMUnicodeString(obj.get(), "ignored");
  EXPECT_EQ(obj->count, 9);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, GettersBoxAndAnswerTheirTypeCodes)
{
  auto obj = ZEMInterfaceVar<Native>::Adopt(new Native());
  Ref<ZEMQUVStaticPropertyGetter_int> getInt(new ZEMQUVStaticPropertyGetter_int(&GetCount));
  Ref<ZEMQUVStaticPropertyGetter_bool> getBool(new ZEMQUVStaticPropertyGetter_bool(&GetVisible));
  Ref<ZEMQUVStaticPropertyGetter_ZEMUnicodeString> getTitle(new ZEMQUVStaticPropertyGetter_ZEMUnicodeString(&GetTitle));
  Ref<ZEMQUVStaticPropertyGetter> getAny(new ZEMQUVStaticPropertyGetter(&GetAny));
  EXPECT_EQ(Unboxed(getInt->Get(obj.get())), 3);
  EXPECT_EQ(getInt->Get_int(obj.get()), 3);
  EXPECT_EQ(getInt->GetPropertyType(), ZEMQUVIntPropertyType);
  EXPECT_EQ(Unboxed(getBool->Get(obj.get())), 1);
  EXPECT_EQ(getBool->Get_int(obj.get()), 0); // no unboxed int slot
  EXPECT_TRUE(getBool->Get_bool(obj.get()));
  EXPECT_EQ(getBool->GetPropertyType(), ZEMQUVBoolPropertyType);
  EXPECT_EQ(getTitle->Get_ZEMUnicodeString(obj.get()), ZEMUnicodeString("title"));
  EXPECT_EQ(getTitle->GetPropertyType(), ZEMQUVUnicodeStringPropertyType);
  EXPECT_EQ(getAny->GetPropertyType(), ZEMQUVUnknownPropertyType);
  EXPECT_EQ(getAny->Get_ZEMUnicodeString(obj.get()), ZEMUnicodeString());
  obj->any = ZEMBoxingOfint::Box(44);
  EXPECT_EQ(getAny->Get(obj.get()).get(), obj->any.get());

  Ref<ZEMQUVStaticMethodCaller> caller(new ZEMQUVStaticMethodCaller(&Call));
  EXPECT_EQ(Unboxed(caller->Call(obj.get())), 1);
  EXPECT_EQ(Unboxed(caller->Call(obj.get())), 2);
  Ref<ZEMQUVStaticAttachedPropertyGetter> attached(new ZEMQUVStaticAttachedPropertyGetter(&GetAttached));
  EXPECT_EQ(attached->Get(obj.get(), obj).get(), obj.get());
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ZEMQUVReportTest, BoxedEntryPointsCheckTheObject)
{
  auto any = ZEMBoxingOfint::Box(5);
  Ref<ZEMQUVStaticPropertyGetter_ZEMUnicodeString> getTitle(new ZEMQUVStaticPropertyGetter_ZEMUnicodeString(&GetTitle));
  Ref<ZEMQUVStaticPropertyGetter_int> getInt(new ZEMQUVStaticPropertyGetter_int(&GetCount));
  Ref<ZEMQUVStaticPropertyGetter> getAny(new ZEMQUVStaticPropertyGetter(&GetAny));
  Ref<ZEMQUVStaticPropertySetter> setAny(new ZEMQUVStaticPropertySetter(&SetAny));
  Ref<ZEMQUVStaticMethodCaller> caller(new ZEMQUVStaticMethodCaller(&Call));
  Ref<ZEMQUVStaticAttachedPropertyGetter> attached(new ZEMQUVStaticAttachedPropertyGetter(&GetAttached));
  EXPECT_TRUE(getTitle->Get(nullptr).IsNull());
  EXPECT_TRUE(getInt->Get(nullptr).IsNull());
  EXPECT_TRUE(getAny->Get(nullptr).IsNull());
  setAny->Set(nullptr, any);
  EXPECT_TRUE(caller->Call(nullptr).IsNull());
  EXPECT_TRUE(attached->Get(nullptr, any).IsNull());
  ASSERT_EQ(reports.Count(), 6u);
  for (const auto& r : reports.Reports()) {
    EXPECT_EQ(r.kind, ZEMQUVCheckKind::Pointer);
    EXPECT_EQ(r.expression, "i_pImplementation");
    EXPECT_NE(r.file.find("ZEMQUVPropertyDescriptor"), std::string::npos);
  }
}

TEST_F(ZEMQUVReportTest, NullFunctionsAreReportedAndAccessorsBuilt)
{
  Ref<ZEMQUVStaticPropertyGetter> g(new ZEMQUVStaticPropertyGetter(nullptr));
  Ref<ZEMQUVStaticPropertySetter_int> s(new ZEMQUVStaticPropertySetter_int(nullptr));
  Ref<ZEMQUVStaticMethodCaller> c(new ZEMQUVStaticMethodCaller(nullptr));
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"NULL != _pGetterFunc|", "NULL != _pSetterFunc|", "NULL != _pCallerFunc|"}));
  EXPECT_EQ(s->GetPropertyType(), ZEMQUVIntPropertyType);
}
