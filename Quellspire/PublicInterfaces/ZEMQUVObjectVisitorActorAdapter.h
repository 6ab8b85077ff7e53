#pragma once
// The visitor actor of an introspectable object: leads the visitor into the
// object's implicit collection, else into the child of its implicit
// presenter. A class names the property that holds its content by a property
// "ImplicitCollection" (or "ImplicitPresenter") whose value is that
// property's name; without it the properties "Items" and "Item" are used.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVVisitorActorAdapter.h"

class ZEMQUVMetaClass;
class ZEMUnicodeString;

class ExportedByBrannox ZEMQUVObjectVisitorActorAdapter : public ZEMQUVVisitorActorAdapter
{
  ZEM_DECLARE_CLASS(ZEMQUVObjectVisitorActorAdapter)
public:
  ZEMQUVObjectVisitorActorAdapter();
  ~ZEMQUVObjectVisitorActorAdapter() override;

protected:
  int AcceptContent(ZEMQUVVisitor& i_visitor) override;

private:
  ZEMBaseUnknown_var GetImplicitCollection(ZEMBaseUnknown* i_pObject, const ZEMQUVMetaClass& i_metaClass);
  ZEMBaseUnknown_var GetImplicitPresenter(ZEMBaseUnknown* i_pObject, const ZEMQUVMetaClass& i_metaClass);
  static ZEMBaseUnknown_var sGetQUVProperty(const ZEMUnicodeString& i_propertyName, const ZEMQUVMetaClass& i_metaClass,
                                            ZEMBaseUnknown* i_pObject);
};
