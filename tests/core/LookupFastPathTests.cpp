// The short cuts of the access by name: the meta-class answers the entry it
// found last and compares short names against copies in its table; a native
// setter recognises its adapter by the adapter types it has already checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClassBuilder.h"
#include "ZEMQUVTestSupport.h"

namespace {
ZEMBaseUnknown_var AnyValue(ZEMBaseUnknown*) { return ZEMBoxingOfint::Box(0); }

// Names on both sides of the length kept in the table, equal up to their
// last unit or up to the kept length, and with units beyond ASCII.
const char* const kNames[] = {"Value",    "ABCDEFG",   "ABCDEFGH",  "ABCDEFGX",  "ABCDEFGHI", "ABCDEFGHJ",
                              "ÄBCDEFGH", "ÄBCDEFGHI", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSU"};
const char* const kAbsent[] = {"", "V", "Valu", "Values", "ABCDEF", "ABCDEFGHIJ", "abcdefgh", "ABCDEFGHIJKLMNOPQRS"};

std::string NameFound(const ZEMQUVMetaClass* i_pMeta, const char* i_name)
{
  const ZEMUnicodeString& found = i_pMeta->GetPropertyDescriptor(i_name).GetName();
  return found.IsNull() ? std::string("<none>") : found.ConvertToUTF8();
}
} // namespace

TEST_F(ZEMQUVReportTest, LookupsAnswerTheirOwnEntryWhateverWasAskedBefore)
{
  ZEMQUVMetaClassBuilder builder;
  builder._className = "LocalLookupClass";
  builder._declarativeClassName = "";
  builder._aliasClassNamespace = "";
  std::vector<ZEMQUVMetaClassBuilderPropertyStruct> rows;
  for (const char* name : kNames) rows.push_back({name, nullptr, "int", 0, "", 1, &AnyValue, nullptr, 1});
  builder.SetProperties(static_cast<int>(rows.size()), rows.data());
  ZEMQUVMetaClass* meta = builder.GetMetaClass();
  ASSERT_NE(meta, nullptr);

  // Each name after each other one, and twice in a row (the entry found last).
  for (const char* before : kNames)
    for (const char* name : kNames) {
      EXPECT_EQ(NameFound(meta, before), before);
      EXPECT_EQ(NameFound(meta, name), name) << "after " << before;
      EXPECT_EQ(NameFound(meta, name), name) << "asked again";
    }
  // A miss after a hit of a name it begins with or that begins with it.
  for (const char* before : kNames)
    for (const char* absent : kAbsent) {
      EXPECT_EQ(NameFound(meta, before), before);
      EXPECT_EQ(NameFound(meta, absent), "<none>") << "after " << before;
    }
  // Another kind under a name just found as a property.
  EXPECT_EQ(NameFound(meta, "ABCDEFGHI"), "ABCDEFGHI");
  EXPECT_TRUE(meta->GetEventDescriptor("ABCDEFGHI").GetName().IsNull());
  EXPECT_TRUE(reports.Texts().empty());
  meta->Release();
}

// The entry found last is not answered once the entries changed: the long
// name was found last, then its row was replaced by one with a setter.
TEST_F(ZEMQUVReportTest, TheEntryFoundLastGoesWithAChangeOfTheEntries)
{
  ZEMQUVMetaClassBuilder builder;
  builder._className = "LocalChangingClass";
  builder._declarativeClassName = "";
  builder._aliasClassNamespace = "";
  const ZEMQUVMetaClassBuilderPropertyStruct first[] = {
      {"ABCDEFGHIJKLMNOPQRST", nullptr, "int", 0, "", 1, &AnyValue, nullptr, 1}};
  builder.SetProperties(1, first);
  ZEMQUVMetaClass* meta = builder.GetMetaClass();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetPropertyDescriptor("ABCDEFGHIJKLMNOPQRST").GetSetterPropertyObject(), nullptr);
  EXPECT_EQ(meta->GetPropertyDescriptor("ABCDEFGHIJKLMNOPQRST").GetSetterPropertyObject(), nullptr);
  const ZEMQUVMetaClassBuilderPropertyStruct later[] = {
      {"ABCDEFGHIJKLMNOPQRST", nullptr, "int", 0, "", 1, &AnyValue,
       +[](ZEMBaseUnknown*, const ZEMBaseUnknown_var&) {}, 1}};
  builder.SetProperties(1, later);
  EXPECT_NE(meta->GetPropertyDescriptor("ABCDEFGHIJKLMNOPQRST").GetSetterPropertyObject(), nullptr);
  meta->Release();
}

// ---------------------------------------------------------------------------
// The adapter of a native setter's object.

namespace {
class FastPathObject : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(FastPathObject)
};
ZEM_IMPLEMENT_CLASS(FastPathObject, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

// An adapter as the class glue makes them (its parent meta-object is the
// adapter base's), one derived from it, and an extension that serves the
// introspection interface without being an adapter.
class FastPathAdapter : public ZEMQUVIntrospectableAdapter
{
  ZEM_DECLARE_CLASS(FastPathAdapter)
};
ZEM_IMPLEMENT_CLASS(FastPathAdapter, ZEMMetaClass::Extension, ZEMQUVIntrospectableAdapter::MetaObject(),
                    "FastPathObject", "Test")

class FastPathDerivedAdapter : public FastPathAdapter
{
  ZEM_DECLARE_CLASS(FastPathDerivedAdapter)
};
ZEM_IMPLEMENT_CLASS(FastPathDerivedAdapter, ZEMMetaClass::Extension, FastPathAdapter::MetaObject(), "FastPathObject",
                    "Test")

class FastPathNotAnAdapter : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(FastPathNotAnAdapter)
};
ZEM_IMPLEMENT_CLASS(FastPathNotAnAdapter, ZEMMetaClass::Extension, ZEMBaseUnknown::MetaObject(), "FastPathObject",
                    "Test")

const IID IID_FastPathOther = {0x5A17C0DE, 0x0001, 0x0002, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}};

struct Linked
{
  ZEMBaseUnknown_var object;
  ZEMBaseUnknown* extension;
};

// An object whose introspection extension is i_pExtension; with
// i_otherFirst another extension is linked before it (the table form).
Linked Link(ZEMBaseUnknown* i_pExtension, bool i_otherFirst)
{
  Linked l{ZEMBaseUnknown_var::Adopt(new FastPathObject()), i_pExtension};
  if (i_otherFirst) l.object->LinkExtension(IID_FastPathOther, new FastPathNotAnAdapter(), true);
  l.object->LinkExtension(IID_ZEMIQUVIntrospectable, i_pExtension, true);
  return l;
}
} // namespace

TEST(ExistingAdapter, AnswersAdaptersOnlyHoweverOftenAndInWhateverOrderAsked)
{
  for (bool otherFirst : {false, true}) {
    const ZEMBaseUnknown_var bare = ZEMBaseUnknown_var::Adopt(new FastPathObject());
    const Linked glue = Link(new FastPathAdapter(), otherFirst);
    const Linked derived = Link(new FastPathDerivedAdapter(), otherFirst);
    const Linked base = Link(new ZEMQUVIntrospectableAdapter(), otherFirst);
    const Linked notAdapter = Link(new FastPathNotAnAdapter(), otherFirst);
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(otherFirst ? "table form" : "one extension");
      EXPECT_EQ(ZEMQUVExistingAdapter(nullptr), nullptr);
      EXPECT_EQ(ZEMQUVExistingAdapter(bare.get()), nullptr);
      EXPECT_EQ(ZEMQUVExistingAdapter(glue.object.get()), glue.extension);
      EXPECT_EQ(ZEMQUVExistingAdapter(notAdapter.object.get()), nullptr);
      EXPECT_EQ(ZEMQUVExistingAdapter(derived.object.get()), derived.extension);
      EXPECT_EQ(ZEMQUVExistingAdapter(base.object.get()), base.extension);
      // Asked through the extension itself, as an adapter's own code may.
      EXPECT_EQ(ZEMQUVExistingAdapter(glue.extension), glue.extension);
      EXPECT_EQ(ZEMQUVExistingAdapter(notAdapter.extension), nullptr);
    }
    // A change notice on an object whose extension is no adapter does nothing.
    ZEMQUVNotifyPropertyChange(notAdapter.object.get(), "Value");
    ZEMQUVNotifyPropertyChange(glue.object.get(), "Value");
  }
}
