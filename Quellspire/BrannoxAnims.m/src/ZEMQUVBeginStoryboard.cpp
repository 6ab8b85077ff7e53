// The begin-storyboard action, its presenter TIE object and its
// introspection glue.
#include "ZEMQUVBeginStoryboard.h"

#include "ZEMFillDictionary.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVStoryboard.h"
#include "ZEMQUVTimeManagerAbstract.h"
#include "core/ZEMQUVRegistration.h"

// Starts and stops a storyboard through the shared time manager when its trigger action runs.
// SetChild admits only storyboards, which lets GetStoryBoard cast without a check; Start prepares
// the animations before handing the storyboard to the manager, and Stop takes it out again. The
// action also offers itself as a presenter through a TIE object, and the registrations at the end
// connect that TIE, the introspection adapter and the metaclass builder to the module.
ZEM_IMPLEMENT_CLASS(ZEMQUVBeginStoryboard, ZEMMetaClass::Implementation, ZEMQUVTriggerAction::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEM_IMPLEMENT_CLASS(TIEZEMIQUVPresenterZEMQUVBeginStoryboard, ZEMMetaClass::Extension, ZEMIQUVPresenter::MetaObject(),
                    "ZEMQUVBeginStoryboard", "Quellspire")

ZEMQUVBeginStoryboard::~ZEMQUVBeginStoryboard() = default;

// Null while no child has been set; the callers that use the storyboard directly test for it.
ZEMQUVStoryboard* ZEMQUVBeginStoryboard::GetStoryBoard() const { return static_cast<ZEMQUVStoryboard*>(_child.get()); }

bool ZEMQUVBeginStoryboard::Start()
{
  ZEMQUVTriggerAction::Start();
  ZEMQUVStoryboard* storyboard = GetStoryBoard();
  // Both failure returns come after the base class has started, and neither reaches the time
  // manager.
  if (!storyboard) return false;
  // Keeps the storyboard alive until Start returns, even if code run by InitAnimations replaces
  // _child.
  ZEMBaseUnknown_var hold(_child);
  if (!storyboard->InitAnimations()) return false;
  // A storyboard clocked already runs again from its beginning.
  ZEMQUVTimeManagerAbstract::GetStaticTimeManager().RestartTimeline(storyboard);
  return true;
}

void ZEMQUVBeginStoryboard::Stop()
{
  ZEMQUVTriggerAction::Stop();
  // The child stays set, so a later Start finds the same storyboard.
  if (ZEMQUVStoryboard* storyboard = GetStoryBoard())
    ZEMQUVTimeManagerAbstract::GetStaticTimeManager().RemoveTimeline(storyboard);
}

void ZEMQUVBeginStoryboard::SetChild(ZEMBaseUnknown_var i_child)
{
  // A null or an object of another kind is ignored without notice and the earlier child stays, so
  // this method cannot clear the child.
  if (i_child.IsNull()) return;
  ZEMBaseUnknown* impl = i_child->GetImpl();
  if (!impl || !impl->IsAKindOf(ZEMQUVStoryboard::ClassName())) return;
  // The implementation is stored rather than the pointer received, since GetStoryBoard casts it
  // straight to ZEMQUVStoryboard.
  _child = ZEMBaseUnknown_var(impl);
}

ZEMBaseUnknown_var ZEMQUVBeginStoryboard::GetChild() { return _child; }

unsigned char ZEMQUVBeginStoryboard::IsRunning() const
{
  // The answer comes from the time manager; no running flag is read here.
  return ZEMQUVTimeManagerAbstract::GetStaticTimeManager().IsRunning(GetStoryBoard());
}

ZEMIQUVPresenter_var ZEMQUVBeginStoryboard::GetItem() { return ZEMIQUVPresenter_var(this); }

// ---------------------------------------------------------------------------
// Glue

ExportedByBrannoxC ZEMBaseUnknown* CreateTIEZEMIQUVPresenterZEMQUVBeginStoryboard(ZEMBaseUnknown* i_pObject,
                                                                                 ZEMBaseUnknown*)
{
  if (!i_pObject) return nullptr;
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  // A presenter TIE already attached to the object is reused, with a reference added for the
  // caller, instead of building a second one.
  if (ZEMBaseUnknown* existing = impl->FindExtension(IID_ZEMIQUVPresenter)) {
    existing->AddRef();
    return existing;
  }
  return Tie_Construct(new TIEZEMIQUVPresenterZEMQUVBeginStoryboard(), impl, IID_ZEMIQUVPresenter);
}

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(ZEMQUVBeginStoryboard, ExportedByBrannox);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(ZEMQUVBeginStoryboard, "Quellspire")
ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVBeginStoryboard, ExportedByBrannox);

namespace {
ZEMBaseUnknown_var GetItemRow(ZEMBaseUnknown* i_pImpl)
{
  ZEMIQUVPresenter_var item = static_cast<ZEMQUVBeginStoryboard*>(i_pImpl)->GetItem();
  return ZEMBaseUnknown_var(item.get());
}
} // namespace

ZEMQUVMetaClassBuilder* fctCreateZEMQUVBeginStoryboardQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVBeginStoryboard";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // The null after the getter is the setter's place: Item can be read but not assigned.
  static const ZEMQUVMetaClassBuilderPropertyStruct rows[] = {
      {"Item", "", "ZEMIQUVPresenter", 1, "", 0, &GetItemRow, nullptr, 0}};
  builder->SetProperties(1, rows);
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVBeginStoryboard>, nullptr);
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVBeginStoryboardPresenter)
{
  // Binds the class and the presenter interface to the function that creates the TIE between them.
  ZEMFillDictionary::Register(ZEMQUVBeginStoryboard::MetaObject(), ZEMIQUVPresenter::MetaObject(),
                              &CreateTIEZEMIQUVPresenterZEMQUVBeginStoryboard, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
ZEMQUV_REGISTRATION(ZEMQUVBeginStoryboardQUVIntro)
{
  ZEMQUV_ADAPTER_REGISTRATION_BODY(ZEMQUVBeginStoryboard, ZEMQUVBrannoxModule());
}
ZEMQUV_REGISTRATION(ZEMQUVBeginStoryboardBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVBeginStoryboard, ZEMQUVBrannoxModule());
}
