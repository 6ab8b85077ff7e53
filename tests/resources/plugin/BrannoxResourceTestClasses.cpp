// Introspectable classes of a library of their own for the resource walks,
// loaded by name through the factory dictionary: nodes with a resource
// identifier and file, a panel (items and a presenter child), a frame
// (presenter child only), a delegator, and a tab control.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ZEMBoxingOfZEMString.h"
#include "ZEMFillDictionary.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVCollectionPresenterDelegation.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMIQUVResource.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVClassGlue.h"

// Supplies a family of introspectable node classes, made by name through
// BrannoxResourceTestCreate. All state except the tab's page headers lives in TestResourceNode;
// the TIE classes hold nothing and reach the node behind them through Impl(). Which interfaces a
// class offers is settled by the pairs registered in RegisterResourceTies, and CreateTie makes or
// reuses the tie for such a pair. Properties take another path: the meta-class builders map each
// property name to a getter and setter on the same node fields. The registration table feeds
// s_module, so a new class or interface needs its registration function listed there.
#define TEST_EXPORT __attribute__((visibility("default")))

// Objects with a resource identifier and file
// (ZEMIQUVResource) whose string properties take localised texts. A panel
// holds items (ZEMIQUVCollection) and also has a presenter child, a frame
// has only a presenter child, a delegator hands its children over to
// another object, and "ZEMJuqCtlTab" is a panel that attaches a header
// object ("HeaderData") to each of its pages.
class TestResourceNode : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(TestResourceNode)
public:
  // The string properties, in the meta-class's order.
  static constexpr const char* kTexts[] = {"Title",
                                           "TooltipTitle",
                                           "TooltipShortHelp",
                                           "TooltipLongHelp",
                                           "LongHelpId",
                                           "ShortTooltipTemplateName",
                                           "ShortTooltipStyleSheet",
                                           "LongTooltipTemplateName",
                                           "LongTooltipStyleSheet",
                                           "TooltipShortHelpImageDimension",
                                           "TooltipLongHelpImageDimension"};
  // Eleven names give 11, which also sizes _texts. The property rows further down are written out
  // by index, and a static_assert there ties them to this count.
  static constexpr int kTextCount = sizeof(kTexts) / sizeof(kTexts[0]);

  // The index is not checked and must lie in 0 to kTextCount - 1. The callers GetNodeText and
  // SetNodeText get it as a template argument, fixed at compile time. A text that was never set
  // comes back as a null pointer.
  ZEMBaseUnknown_var GetText(int i_index) const { return _texts[i_index]; }
  // Any value is kept (the image dimensions take points).
  void SetText(int i_index, const ZEMBaseUnknown_var& i_value) { _texts[i_index] = i_value; }
  ZEMString GetResourceID() const { return _id; }
  void SetResourceID(const ZEMString& i_id) { _id = i_id; }
  // Builds a new ZEMString from the std::string on each call, unlike the tie, which hands out a
  // pointer into _file itself.
  ZEMString GetResourceFilename() const { return ZEMString(_file); }
  // Copies the characters into _file. This can move or overwrite the buffer that an earlier call
  // of the tie's GetResourceFilename returned, so such a pointer must not be used after the
  // property is set.
  void SetResourceFilename(const ZEMString& i_file) { _file = i_file.Str(); }
  ZEMBaseUnknown_var GetDelegate() const { return _delegate; }
  void SetDelegate(const ZEMBaseUnknown_var& i_delegate) { _delegate = i_delegate; }

  // The fields are public because the TIE classes, which are not derived from this one, read and
  // write them directly.
  ZEMString _id;
  // Kept as std::string rather than ZEMString because the tie's GetResourceFilename has to return
  // a writable char*, which data() provides.
  std::string _file;
  ZEMBaseUnknown_var _texts[kTextCount];
  // Present on every node through the "Delegate" property, but only TestResourceDelegator has a
  // tie that offers it as a delegation object.
  ZEMBaseUnknown_var _delegate;
  // Declared in the base so that one tie, TIETestResourceChild, can serve both panels and frames.
  ZEMBaseUnknown_var _child;
  // Kept in insertion order, with duplicates and null entries accepted. Only classes with the
  // collection tie have a way to fill it.
  std::vector<ZEMBaseUnknown_var> _items;
};
ZEM_IMPLEMENT_CLASS(TestResourceNode, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

class TestResourcePanel : public TestResourceNode
{
  // Adds no members. Its own meta-object is what matters: RegisterResourceTies attaches the
  // collection and presenter ties to it, and a plain node gets neither.
  ZEM_DECLARE_CLASS(TestResourcePanel)
};
ZEM_IMPLEMENT_CLASS(TestResourcePanel, ZEMMetaClass::Implementation, TestResourceNode::MetaObject(), "ZEMNull", "Test")

class TestResourceFrame : public TestResourceNode
{
  ZEM_DECLARE_CLASS(TestResourceFrame)
};
ZEM_IMPLEMENT_CLASS(TestResourceFrame, ZEMMetaClass::Implementation, TestResourceNode::MetaObject(), "ZEMNull", "Test")

class TestResourceDelegator : public TestResourceNode
{
  ZEM_DECLARE_CLASS(TestResourceDelegator)
};
ZEM_IMPLEMENT_CLASS(TestResourceDelegator, ZEMMetaClass::Implementation, TestResourceNode::MetaObject(), "ZEMNull",
                    "Test")

class ZEMJuqCtlTab : public TestResourcePanel
{
  ZEM_DECLARE_CLASS(ZEMJuqCtlTab)
public:
  // Looks the page up by its implementation object, so any interface pointer to the same page
  // finds the same header. A null page searches for the null key, which SetHeaderData never
  // stores, and so gives a null header.
  ZEMBaseUnknown_var GetHeaderData(const ZEMBaseUnknown_var& i_page) const
  {
    auto it = _headers.find(i_page.get() ? i_page->GetImpl() : nullptr);
    return it == _headers.end() ? ZEMBaseUnknown_var() : it->second;
  }
  void SetHeaderData(const ZEMBaseUnknown_var& i_page, const ZEMBaseUnknown_var& i_header)
  {
    // A null page is ignored, which keeps the null key out of the map. Setting a header again for
    // the same page replaces the former one, and a null header then reads the same as none.
    if (!i_page.IsNull()) _headers[i_page->GetImpl()] = i_header;
  }

private:
  // The key serves as identity only and is never dereferenced here.
  std::map<ZEMBaseUnknown*, ZEMBaseUnknown_var> _headers; // by page implementation
};
// Naming TestResourcePanel as the parent matters: no tie is registered for the tab itself, so its
// items and child interfaces depend on this link.
ZEM_IMPLEMENT_CLASS(ZEMJuqCtlTab, ZEMMetaClass::Implementation, TestResourcePanel::MetaObject(), "ZEMNull", "Test")

// TIE objects of the nodes.
class TIETestResourceNode : public ZEMIQUVResource
{
  ZEM_DECLARE_CLASS(TIETestResourceNode)
public:
  // An empty file name becomes a null pointer, so callers see "no file" rather than an empty
  // string. Otherwise the pointer refers to the node's own buffer and stays valid only until the
  // file name changes or the node goes away. The argument is ignored.
  char* GetResourceFilename(int) override { return Impl()->_file.empty() ? nullptr : Impl()->_file.data(); }
  const ZEMString& GetResourceID() override { return Impl()->_id; }

private:
  // The cast is unchecked. It holds because this tie is registered for TestResourceNode, from
  // which the other node classes derive.
  TestResourceNode* Impl() const { return static_cast<TestResourceNode*>(GetImpl()); }
};
ZEM_IMPLEMENT_CLASS(TIETestResourceNode, ZEMMetaClass::Extension, ZEMIQUVResource::MetaObject(), "TestResourceNode",
                    "Test")

class TIETestResourceItems : public ZEMIQUVCollection
{
  ZEM_DECLARE_CLASS(TIETestResourceItems)
public:
  // Indexes count from 0. With two items, 0 and 1 answer an item, while 2 and -1 give a null
  // pointer instead of reading outside the vector.
  ZEMBaseUnknown_var GetAt(int i_index) override
  {
    auto& items = Impl()->_items;
    return i_index >= 0 && i_index < static_cast<int>(items.size()) ? items[i_index] : ZEMBaseUnknown_var();
  }
  int GetCount() override { return static_cast<int>(Impl()->_items.size()); }
  void Append(const ZEMListValZEMBaseUnknown_var&) override {}
  void Append(const ZEMBaseUnknown_var& i_item) override { Impl()->_items.push_back(i_item); }
  // Goes through the single-item Append, so the order is kept and the items land behind those
  // already there.
  void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override
  {
    for (int i = 0; i < i_items.GetLength(); ++i) Append(i_items[i]);
  }
  void Remove(const ZEMBaseUnknown_var&) override {}
  void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>&) override {}
  void Clear() override { Impl()->_items.clear(); }
  int Contains(const ZEMBaseUnknown_var&) override { return 0; }

private:
  TestResourceNode* Impl() const { return static_cast<TestResourceNode*>(GetImpl()); }
};
ZEM_IMPLEMENT_CLASS(TIETestResourceItems, ZEMMetaClass::Extension, ZEMIQUVCollection::MetaObject(),
                    "TestResourcePanel", "Test")

class TIETestResourceChild : public ZEMIQUVPresenter
{
  ZEM_DECLARE_CLASS(TIETestResourceChild)
public:
  void SetChild(ZEMBaseUnknown_var i_child) override { Impl()->_child = i_child; }
  ZEMBaseUnknown_var GetChild() override { return Impl()->_child; }

private:
  TestResourceNode* Impl() const { return static_cast<TestResourceNode*>(GetImpl()); }
};
// The declaration names the frame, but RegisterResourceTies hands the same tie to panels too.
ZEM_IMPLEMENT_CLASS(TIETestResourceChild, ZEMMetaClass::Extension, ZEMIQUVPresenter::MetaObject(), "TestResourceFrame",
                    "Test")

class TIETestResourceDelegation : public ZEMIQUVCollectionPresenterDelegation
{
  ZEM_DECLARE_CLASS(TIETestResourceDelegation)
public:
  // Null until the "Delegate" property has been set on the node.
  ZEMBaseUnknown_var GetDelegationObject() override { return Impl()->_delegate; }

private:
  TestResourceNode* Impl() const { return static_cast<TestResourceNode*>(GetImpl()); }
};
ZEM_IMPLEMENT_CLASS(TIETestResourceDelegation, ZEMMetaClass::Extension,
                    ZEMIQUVCollectionPresenterDelegation::MetaObject(), "TestResourceDelegator", "Test")

namespace {
// Factory for one tie class and interface. It works on the implementation object, so a request
// made through another interface of the same node ends at the same place. The second argument is
// not used.
template <class Tie, const IID& Iid>
ZEMBaseUnknown* CreateTie(ZEMBaseUnknown* i_pObject, ZEMBaseUnknown*)
{
  if (!i_pObject) return nullptr;
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  // A tie already attached for this interface is shared instead of making a second one. AddRef
  // gives the caller a reference of its own; without it, the caller's release would take away one
  // that belongs to somebody else.
  if (ZEMBaseUnknown* existing = impl->FindExtension(Iid)) {
    existing->AddRef();
    return existing;
  }
  return Tie_Construct(new Tie(), impl, Iid);
}

// The property rows hold plain function pointers, which cannot carry an index, so each text needs
// its own instantiation: GetNodeText<1> reads _texts[1], the "TooltipTitle" text.
template <int N>
ZEMBaseUnknown_var GetNodeText(ZEMBaseUnknown* i_pImpl)
{
  return static_cast<TestResourceNode*>(i_pImpl)->GetText(N);
}
template <int N>
void SetNodeText(ZEMBaseUnknown* i_pImpl, const ZEMBaseUnknown_var& i_value)
{
  static_cast<TestResourceNode*>(i_pImpl)->SetText(N, i_value);
}
// Takes name, getter and setter from the same N, so a row cannot pair one property's name with
// another's storage.
template <int N>
constexpr ZEMQUVMetaClassBuilderPropertyStruct TextRow()
{
  return {TestResourceNode::kTexts[N], nullptr, "ZEMUnicodeString", 0, "", 1, &GetNodeText<N>, &SetNodeText<N>, 1};
}
} // namespace

// --------------------------------------------------------------------------
// Glue

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(TestResourceNode, TEST_EXPORT);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(TestResourceNode, "Test")
ZEMQUV_DECLARE_BUILDER_CREATION(TestResourceNode, TEST_EXPORT);
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMJuqCtlTab, TEST_EXPORT);

// Describes 14 properties: the 11 texts, then ResourceID, ResourceFilename and Delegate. The last
// three go through named accessors, as each has a field of its own.
ZEMQUVMetaClassBuilder* fctCreateTestResourceNodeQUVMetaClassBuilder()
{
  typedef TestResourceNode N;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "TestResourceNode";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // Static, so the rows outlive this call.
  static const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      TextRow<0>(), TextRow<1>(), TextRow<2>(), TextRow<3>(), TextRow<4>(), TextRow<5>(), TextRow<6>(),
      TextRow<7>(), TextRow<8>(), TextRow<9>(), TextRow<10>(),
      {"ResourceID", nullptr, "ZEMString", 0, "", 1, &ZEMQUVBoxedGetter<N, ZEMBoxingOfZEMString, &N::GetResourceID>,
       &ZEMQUVBoxedSetter<N, ZEMBoxingOfZEMString, &N::SetResourceID>, 1},
      {"ResourceFilename", nullptr, "ZEMString", 0, "", 1,
       &ZEMQUVBoxedGetter<N, ZEMBoxingOfZEMString, &N::GetResourceFilename>,
       &ZEMQUVBoxedSetter<N, ZEMBoxingOfZEMString, &N::SetResourceFilename>, 1},
      {"Delegate", nullptr, "ZEMBaseUnknown", 0, "", 0, &ZEMQUVComponentGetter<N, &N::GetDelegate>,
       &ZEMQUVComponentSetter<N, &N::SetDelegate>, 1},
  };
  // Stops the build when a name is added to kTexts without a matching TextRow above, which would
  // otherwise leave that property out unnoticed.
  static_assert(TestResourceNode::kTextCount == 11);
  builder->SetProperties(static_cast<int>(sizeof(rows) / sizeof(rows[0])), rows);
  builder->CreateMetaClass(&ZEMQUVInstantiate<TestResourceNode>, nullptr);
  return builder;
}

// The meta-class parent is TestResourceNode, although the C++ parent is TestResourcePanel, for
// which no builder is made here. The name must match the _className given in the node's builder.
ZEMQUVMetaClassBuilder* fctCreateZEMJuqCtlTabQUVMetaClassBuilder()
{
  typedef ZEMJuqCtlTab T;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMJuqCtlTab";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // An attached property belongs to a pair: the accessors take the page as well as the tab that
  // stores the header.
  static const ZEMQUVMetaClassBuilderAttachedPropertyStruct attached[] = {
      {"HeaderData", nullptr, "ZEMBaseUnknown", 0, "", 0, &ZEMQUVAttachedGetter<T, &T::GetHeaderData>,
       &ZEMQUVAttachedSetter<T, &T::SetHeaderData>, 1},
  };
  builder->SetAttachedProperties(1, attached);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMJuqCtlTab>, "TestResourceNode");
  return builder;
}

namespace {
// Declared ahead to break a circle: the registration functions call Module(), s_module needs the
// table, and the table needs the functions.
ZEMOMModule* Module();
ZEMOMModule* RegisterResourceNodeAdapter() { ZEMQUV_ADAPTER_REGISTRATION_BODY(TestResourceNode, Module()); }
ZEMOMModule* RegisterResourceNodeBuilder() { ZEMQUV_BUILDER_REGISTRATION_BODY(TestResourceNode, Module()); }
ZEMOMModule* RegisterTabBuilder() { ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMJuqCtlTab, Module()); }
// Decides what each class can do: nodes have a resource, panels have items and a child, frames a
// child only, delegators a delegation object. The IID given to CreateTie must belong to the
// interface named in the same call, since CreateTie searches for existing ties by it.
ZEMOMModule* RegisterResourceTies()
{
  ZEMFillDictionary::Register(TestResourceNode::MetaObject(), ZEMIQUVResource::MetaObject(),
                              &CreateTie<TIETestResourceNode, IID_ZEMIQUVResource>, nullptr, 1);
  ZEMFillDictionary::Register(TestResourcePanel::MetaObject(), ZEMIQUVCollection::MetaObject(),
                              &CreateTie<TIETestResourceItems, IID_ZEMIQUVCollection>, nullptr, 1);
  ZEMFillDictionary::Register(TestResourcePanel::MetaObject(), ZEMIQUVPresenter::MetaObject(),
                              &CreateTie<TIETestResourceChild, IID_ZEMIQUVPresenter>, nullptr, 1);
  ZEMFillDictionary::Register(TestResourceFrame::MetaObject(), ZEMIQUVPresenter::MetaObject(),
                              &CreateTie<TIETestResourceChild, IID_ZEMIQUVPresenter>, nullptr, 1);
  ZEMFillDictionary::Register(TestResourceDelegator::MetaObject(), ZEMIQUVCollectionPresenterDelegation::MetaObject(),
                              &CreateTie<TIETestResourceDelegation, IID_ZEMIQUVCollectionPresenterDelegation>,
                              nullptr, 1);
  return Module();
}
extern "C" {
// A null entry stands at each end, with four functions between them at indexes 1 to 4.
ZEM_REGISTRATION_SECTION const ZEMPFRegister ResourceTestTable[] = {
    nullptr, &RegisterResourceNodeAdapter, &RegisterResourceNodeBuilder, &RegisterTabBuilder, &RegisterResourceTies,
    nullptr};
}
// The second pointer names the closing null entry at index 5. Adding a function to the table moves
// that entry, so this index has to change with it.
ZEMOMModule s_module(ZEMOMModuleInfo{&ResourceTestTable[0], &ResourceTestTable[5]});
ZEMOMModule* Module() { return &s_module; }
} // namespace

// Makes an object of a class by name, as the application would with its own classes.
extern "C" TEST_EXPORT ZEMBaseUnknown* BrannoxResourceTestCreate(const char* i_className)
{
  // Names are compared exactly, including case, and must not be null, as strcmp reads them. The
  // new object passes to the caller, and MakeNode adopts it.
  if (!std::strcmp(i_className, "TestResourceNode")) return new TestResourceNode();
  if (!std::strcmp(i_className, "TestResourcePanel")) return new TestResourcePanel();
  if (!std::strcmp(i_className, "TestResourceFrame")) return new TestResourceFrame();
  if (!std::strcmp(i_className, "TestResourceDelegator")) return new TestResourceDelegator();
  if (!std::strcmp(i_className, "ZEMJuqCtlTab")) return new ZEMJuqCtlTab();
  // An unknown name gives null rather than a default node, so a misspelled class shows up in the
  // test that asked for it.
  return nullptr;
}
