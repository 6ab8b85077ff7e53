// The visitor actor of introspectable objects: the walk into their implicit
// collection or implicit presenter.
#include "ZEMQUVObjectVisitorActorAdapter.h"

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMIQUVVisitorActor.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVVisitor.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVObjectVisitorActorAdapter, ZEMMetaClass::Implementation,
                    ZEMQUVVisitorActorAdapter::MetaObject(), "ZEMNull", "Quellspire")

namespace {
const ZEMUnicodeString s_implicitCollection("ImplicitCollection");
const ZEMUnicodeString s_implicitPresenter("ImplicitPresenter");
const ZEMUnicodeString s_item("Item");
const ZEMUnicodeString s_items("Items");
} // namespace

ZEMQUVObjectVisitorActorAdapter::ZEMQUVObjectVisitorActorAdapter() = default;
ZEMQUVObjectVisitorActorAdapter::~ZEMQUVObjectVisitorActorAdapter() = default;

ZEMBaseUnknown_var ZEMQUVObjectVisitorActorAdapter::sGetQUVProperty(const ZEMUnicodeString& i_propertyName,
                                                                    const ZEMQUVMetaClass& i_metaClass,
                                                                    ZEMBaseUnknown* i_pObject)
{
  ZEMQUVPropertyGetter* getter = i_metaClass.GetPropertyDescriptor(i_propertyName).GetGetterPropertyObject();
  if (!getter) {
    Check_Pointer_Failed__("pObj", __FILE__, __LINE__);
    return ZEMBaseUnknown_var();
  }
  return getter->Get(i_pObject);
}

namespace {
bool HasEntry(const ZEMQUVMetaClass& i_metaClass, const ZEMUnicodeString& i_name)
{
  return i_metaClass.GetIntrospectableEntryType(i_name) != ZEMQUVDescriptorBase::NoEntry;
}
} // namespace

// The content property is named by the text that the naming property holds
// (a value that is no boxed text names nothing), else it is the default one.
ZEMBaseUnknown_var ZEMQUVObjectVisitorActorAdapter::GetImplicitCollection(ZEMBaseUnknown* i_pObject,
                                                                          const ZEMQUVMetaClass& i_metaClass)
{
  ZEMUnicodeString name;
  if (HasEntry(i_metaClass, s_implicitCollection)) {
    ZEMUnicodeString named;
    if (ZEMBoxingOfZEMUnicodeString::Unbox(sGetQUVProperty(s_implicitCollection, i_metaClass, i_pObject), named) == S_OK)
      name = named;
  } else {
    name = s_items;
  }
  if (!HasEntry(i_metaClass, name)) return ZEMBaseUnknown_var();
  return sGetQUVProperty(name, i_metaClass, i_pObject);
}

ZEMBaseUnknown_var ZEMQUVObjectVisitorActorAdapter::GetImplicitPresenter(ZEMBaseUnknown* i_pObject,
                                                                         const ZEMQUVMetaClass& i_metaClass)
{
  ZEMUnicodeString name;
  if (HasEntry(i_metaClass, s_implicitPresenter)) {
    ZEMUnicodeString named;
    if (ZEMBoxingOfZEMUnicodeString::Unbox(sGetQUVProperty(s_implicitPresenter, i_metaClass, i_pObject), named) == S_OK)
      name = named;
  } else {
    name = s_item;
  }
  if (!HasEntry(i_metaClass, name)) return ZEMBaseUnknown_var();
  ZEMIQUVPresenter_var spPresenter(sGetQUVProperty(name, i_metaClass, i_pObject));
  return ZEMBaseUnknown_var(spPresenter.get());
}

int ZEMQUVObjectVisitorActorAdapter::AcceptContent(ZEMQUVVisitor& i_visitor)
{
  ZEMIQUVIntrospectable_var spIntrospectable(static_cast<ZEMBaseUnknown*>(this));
  if (!spIntrospectable) {
    Check_Handler_Failed__("spIntrospectable", __FILE__, __LINE__);
    return ZEMQUVVisitor::Continue;
  }
  const ZEMQUVMetaClass* pMetaClass = spIntrospectable->GetQUVMetaClass();
  if (!pMetaClass) {
    Check_Pointer_Failed__("pMetaClass", __FILE__, __LINE__);
    return ZEMQUVVisitor::Continue;
  }
  ZEMBaseUnknown* impl = GetImpl();
  ZEMIQUVCollection_var spCollection(GetImplicitCollection(impl, *pMetaClass));
  if (spCollection) {
    const int count = spCollection->GetCount();
    if (count < 1) return ZEMQUVVisitor::Continue;
    int result = ZEMQUVVisitor::Continue;
    for (int i = 0; i < count && result == ZEMQUVVisitor::Continue; ++i) {
      ZEMIQUVVisitorActor_var spActor(spCollection->GetAt(i));
      if (spActor) result = spActor->Accept(i_visitor);
    }
    return result;
  }
  ZEMIQUVPresenter_var spPresenter(GetImplicitPresenter(impl, *pMetaClass));
  if (!spPresenter) return ZEMQUVVisitor::Continue;
  ZEMIQUVVisitorActor_var spActor(spPresenter->GetChild());
  if (!spActor) return ZEMQUVVisitor::Continue;
  return spActor->Accept(i_visitor);
}
