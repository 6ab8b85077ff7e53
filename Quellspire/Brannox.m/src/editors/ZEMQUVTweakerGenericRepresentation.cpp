// The generic tweaker and its meta-class builder (it reaches the
// introspection interface through its base's adapter).
#include "ZEMQUVTweakerGenericRepresentation.h"

#include "ZEMQUVClassGlue.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVTweakerGenericRepresentation, ZEMMetaClass::Implementation, ZEMQUVTweaker::MetaObject(),
                    "ZEMNull", "Quellspire")

ZEMQUVTweakerGenericRepresentation::ZEMQUVTweakerGenericRepresentation() : ZEMQUVTweaker("basicDataBlocks.quvstyle") {}
ZEMQUVTweakerGenericRepresentation::~ZEMQUVTweakerGenericRepresentation() = default;
ZEMBaseUnknown* ZEMQUVTweakerGenericRepresentation::CreateItself()
{
  // The new object is handed over as a raw pointer, and nothing here keeps a reference to it.
  return new ZEMQUVTweakerGenericRepresentation();
}

ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVTweakerGenericRepresentation, ExportedByBrannox);

// Describes the class to the introspection side: the names are filled in first, then
// CreateMetaClass receives the function that instantiates the class. The builder is returned as a
// raw pointer and not kept here.
ZEMQUVMetaClassBuilder* fctCreateZEMQUVTweakerGenericRepresentationQUVMetaClassBuilder()
{
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVTweakerGenericRepresentation";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // The base is given as text, so the compiler does not catch a mismatch here, unlike
  // ZEMQUVTweaker::MetaObject() in the class macro above.
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVTweakerGenericRepresentation>, "ZEMQUVTweaker");
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVTweakerGenericRepresentationBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVTweakerGenericRepresentation, ZEMQUVBrannoxModule());
}
