// The test classes of the diagnostics suites (see DiagnosticsSupport.h):
// their object-model identities, introspection glue, adapters and
// registrations. (Named like the suites' files so that the suite picks it up.)
#include <mutex>

#include "DiagnosticsSupport.h"
#include "ZEMBoxingOfint.h"
#include "ZEMFillDictionary.h"
#include "ZEMIQUVUIDumpForWatcher.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVObjectVisitorActorAdapter.h"
#include "ZEMQUVWatchableUIDumpForWatcherAdapter.h"

// A class of that name makes its descendants dialogs for the watcher.
class ZEMDialog : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMDialog)
};
// The class has no members: its place in the object model, as the parent of DiagDialog, is all it
// provides.
ZEM_IMPLEMENT_CLASS(ZEMDialog, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")
// And one of that name makes them list views (traced in debug mode).
class ZEMListView : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMListView)
};
ZEM_IMPLEMENT_CLASS(ZEMListView, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

ZEM_IMPLEMENT_CLASS(DiagList, ZEMMetaClass::Implementation, ZEMIQUVCollection::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagHolder, ZEMMetaClass::Implementation, ZEMIQUVPresenter::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagNode, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagPanel, ZEMMetaClass::Implementation, DiagNode::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagDialog, ZEMMetaClass::Implementation, ZEMDialog::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagListView, ZEMMetaClass::Implementation, ZEMListView::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagBare, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(DiagWatchable, ZEMMetaClass::Extension, ZEMQUVWatchableAdapter::MetaObject(), "DiagNode", "Test")

DiagNode::DiagNode() = default;

void DiagNode::SetWidth(int i_width)
{
  // An equal write ends here without a notification; otherwise the field is set first, so
  // listeners read the new width.
  if (i_width == _width) return;
  _width = i_width;
  ZEMQUVNotifyPropertyChange(this, "Width");
}

void DiagNode::SetTitle(const ZEMUnicodeString& i_title)
{
  if (i_title == _title) return;
  _title = i_title;
  ZEMQUVNotifyPropertyChange(this, "Title");
}

// Answers 0 for every target, since SetDock keeps no value.
ZEMBaseUnknown_var DiagNode::GetDock(const ZEMBaseUnknown_var&) const { return ZEMBoxingOfint::Box(0); }

void DiagNode::SetDock(const ZEMBaseUnknown_var& i_to, const ZEMBaseUnknown_var&)
{
  // The value is dropped and only the change is dispatched. Without an adapter the call has no
  // effect.
  if (ZEMQUVIntrospectableAdapter* adapter = ZEMQUVExistingAdapter(this))
    adapter->DispatchModifyAttachedProperty("Dock", i_to);
}

// DiagDialog derives from DiagNode in C++ but from ZEMDialog in the object
// model; it gets DiagNode's registrations explicitly below.

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(DiagNode, );
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(DiagNode, "Test")
ZEMQUV_DECLARE_BUILDER_CREATION(DiagNode, );
ZEMQUV_DECLARE_BUILDER_CREATION(DiagPanel, );

// Describes DiagNode for introspection. DiagDialog and DiagListView are registered with this
// function too, so a row added here shows up for them as well.
ZEMQUVMetaClassBuilder* fctCreateDiagNodeQUVMetaClassBuilder()
{
  typedef DiagNode N;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "DiagNode";
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Width", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<N, &N::GetWidth>, &ZEMQUVIntSetter<N, &N::SetWidth>, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Title", nullptr, "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<N, &N::GetTitle>,
       &ZEMQUVStringSetter<N, &N::SetTitle>, 1},
  };
  // Neither row has a setter: tests fill the public fields items and item directly, and the
  // getters hand back whatever is there.
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Items", nullptr, "ZEMBaseUnknown", 1, "", 0, &ZEMQUVComponentGetter<N, &N::GetItems>, nullptr, 1},
      {"Item", nullptr, "ZEMBaseUnknown", 1, "", 0, &ZEMQUVComponentGetter<N, &N::GetItem>, nullptr, 1},
  };
  static const ZEMQUVMetaClassBuilderAttachedPropertyStruct attached[] = {
      {"Dock", nullptr, "int", 0, "", 1, &ZEMQUVAttachedGetter<N, &N::GetDock>, &ZEMQUVAttachedSetter<N, &N::SetDock>,
       1},
  };
  // The counts must follow the tables: a row added to boxed needs a 3 in SetProperties, or it goes
  // unseen.
  builder->SetProperties_int(1, ints);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetProperties(2, boxed);
  builder->SetAttachedProperties(1, attached);
  builder->CreateMetaClass(&ZEMQUVInstantiate<DiagNode>, nullptr);
  return builder;
}

ZEMQUVMetaClassBuilder* fctCreateDiagPanelQUVMetaClassBuilder()
{
  typedef DiagPanel P;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "DiagPanel";
  // The text names the property that holds the panel's content. Its default, "Children", matches
  // the row in the table below, so the two names must change together.
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"ImplicitCollection", nullptr, "ZEMUnicodeString", 1, "", 1, &ZEMQUVStringGetter<P, &P::GetImplicitCollection>,
       nullptr, 1},
  };
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Children", nullptr, "ZEMBaseUnknown", 1, "", 0, &ZEMQUVComponentGetter<P, &P::GetChildren>, nullptr, 1},
  };
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetProperties(1, boxed);
  // Naming "DiagNode" as the parent spares repeating Width, Title, Items, Item and Dock here.
  builder->CreateMetaClass(&ZEMQUVInstantiate<DiagPanel>, "DiagNode");
  return builder;
}

namespace {
// Ties a class to DiagWatchable and to DiagNode's introspection adapter. Pass only classes that
// derive from DiagNode in C++, because DiagWatchable casts the implementation to DiagNode without
// a check.
void RegisterFor(const ZEMMetaClass* i_pClass)
{
  ZEMQUVWatchFixtures::RegisterWatchedClass<DiagWatchable>(i_pClass, &CreateBOAZEMIQUVIntrospectableDiagNodeQUVIntro);
}
} // namespace

void EnsureDiagClasses()
{
  static std::once_flag s_once;
  // The fixture's SetUp and each MakeDiag call come through here, so the body must run once only;
  // concurrent callers wait until the first has finished.
  std::call_once(s_once, [] {
    RegisterFor(DiagNode::MetaObject());
    // DiagDialog and DiagListView have ZEMDialog and ZEMListView as object-model parents, so
    // DiagNode's registration is not on their ancestry and each needs its own. DiagPanel does have
    // DiagNode as its parent and is not listed.
    RegisterFor(DiagDialog::MetaObject());
    RegisterFor(DiagListView::MetaObject());
    // The key is the class name followed by "QUVMetaClassBuilder". The unary plus turns the lambda
    // into a plain function pointer, which works only while it captures nothing.
    ZEMFillDictionary::Register("DiagNodeQUVMetaClassBuilder", +[]() -> void* {
      return fctCreateDiagNodeQUVMetaClassBuilder();
    });
    ZEMFillDictionary::Register("DiagPanelQUVMetaClassBuilder", +[]() -> void* {
      return fctCreateDiagPanelQUVMetaClassBuilder();
    });
    // DiagDialog has no builder: its object-model ancestry (ZEMDialog) has
    // none either, so it answers DiagNode's meta-class through this one.
    ZEMFillDictionary::Register("DiagDialogQUVMetaClassBuilder", +[]() -> void* {
      return fctCreateDiagNodeQUVMetaClassBuilder();
    });
    ZEMFillDictionary::Register("DiagListViewQUVMetaClassBuilder", +[]() -> void* {
      // As for DiagDialog, the builder made here carries the class name "DiagNode", not
      // "DiagListView".
      return fctCreateDiagNodeQUVMetaClassBuilder();
    });
  });
}
