// The static introspectable provider and the default tooltip data block.
#include "ZEMQUVStaticIntrospectableProvider.h"

#include <utility>

#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMFillDictionary.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVDataBlock.h"
#include "ZEMQUVDataBlockFactory.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVStaticIntrospectableProvider, ZEMMetaClass::Implementation,
                    ZEMIQUVIntrospectableProvider::MetaObject(), "ZEMNull", "Quellspire")

ZEMQUVStaticIntrospectableProvider::ZEMQUVStaticIntrospectableProvider(ZEMIQUVIntrospectable_var i_spIntrospectable)
    : _spIntrospectable(std::move(i_spIntrospectable))
{
}

ZEMQUVStaticIntrospectableProvider::~ZEMQUVStaticIntrospectableProvider() = default;

// Answers the same object on every call, or null if the provider was built with null.
ZEMIQUVIntrospectable_var ZEMQUVStaticIntrospectableProvider::GetIntrospectable()
{
  return _spIntrospectable;
}

namespace {
// The process-wide factory of tooltip blocks, its 25 declarations made once.
ZEMQUVDataBlockFactory& TooltipFactory()
{
  // Built at the first call rather than at load, so the boxes and strings below are not needed
  // before then.
  static ZEMQUVDataBlockFactory s_factory;
  // The static's initialiser runs once even when several threads arrive together, so no property
  // is declared twice. Later calls go straight to the return.
  static const bool s_declared = [] {
    typedef ZEMQUVDataBlockFactory F;
    const ZEMUnicodeString none;
    const ZEMUnicodeString string("ZEMUnicodeString");
    const ZEMUnicodeString pixelImage("ZEMPixelImage");
    const ZEMUnicodeString point("ZEMMathPoint2Df");
    const ZEMUnicodeString integer("int");
    const ZEMUnicodeString real("float");
    const ZEMUnicodeString flag("bool");
    // One box serves as the default of all text properties. Sharing is possible because
    // SetProperty on a block replaces the stored box and does not alter its content.
    const ZEMBaseUnknown_var emptyString = ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString());
    const ZEMBaseUnknown_var zero = ZEMBoxingOfint::Box(0);
    auto text = [&](const char* i_name) {
      s_factory.AddProperty(i_name, string, F::ReadWrite, none, emptyString, 1, 0, none);
    };
    // An image has no default object, so its value starts as null. This is the only helper that
    // passes 0 right after the default; the others, which have a box to offer, pass 1.
    auto image = [&](const char* i_name) {
      s_factory.AddProperty(i_name, pixelImage, F::ReadWrite, none, ZEMBaseUnknown_var(), 0, 0, none);
    };
    // Declared as "int" with "bool" as an extra name, and 0 as the default. The value to write is
    // therefore a ZEMBoxingOfint, whose type name is "int", and not a box of bool.
    auto useFlag = [&](const char* i_name) {
      s_factory.AddProperty(i_name, integer, F::ReadWrite, flag, zero, 1, 0, none);
    };
    // Unlike the text default, the box is made anew for each call, as the sizes differ: 64 by 64
    // for the main image, 150 by 75 for the two help images.
    auto dimension = [&](const char* i_name, float i_x, float i_y) {
      s_factory.AddProperty(i_name, point, F::ReadWrite, none,
                            ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(i_x, i_y)), 1, 0, none);
    };
    auto number = [&](const char* i_name, int i_value) {
      s_factory.AddProperty(i_name, integer, F::ReadWrite, none, ZEMBoxingOfint::Box(i_value), 1, 0, none);
    };
    // Delays are declared as "float", so a new default needs a float box; an int box would carry
    // the type name "int" and not match the declaration.
    auto delay = [&](const char* i_name, float i_value) {
      s_factory.AddProperty(i_name, real, F::ReadWrite, none, ZEMBoxingOffloat::Box(i_value), 1, 0, none);
    };
    // Each name is the key by which a block's value is later read and written, so a changed
    // spelling makes GetProperty and SetProperty treat the old name as unknown.
    text("Title");
    text("ShortHelp");
    text("LongHelp");
    text("Image");
    image("PixelImage");
    useFlag("UseImageFlag");
    text("ShortHelpImage");
    image("ShortHelpPixelImage");
    useFlag("UseShortHelpImageFlag");
    text("LongHelpImage");
    image("LongHelpPixelImage");
    useFlag("UseLongHelpImageFlag");
    dimension("ImageDimension", 64.0f, 64.0f);
    dimension("ShortHelpImageDimension", 150.0f, 75.0f);
    dimension("LongHelpImageDimension", 150.0f, 75.0f);
    text("BottomMessage");
    text("HyperlinkLabel");
    number("WrapThreshold", 270);
    number("WrapToleranceMargin", 100);
    text("Level");
    delay("AutoPopDelay", 8.0f);
    delay("InitialDelay", 0.5f);
    delay("DeactivateDelay", 0.5f);
    delay("ReshowDelay", 0.1f);
    delay("ShortToLongDelay", 2.0f);
    return true;
  }();
  (void)s_declared;
  return s_factory;
}
} // namespace

// Asks the shared factory for a block with the declarations and defaults above. A failed creation
// is reported and null is still returned, so the caller has to test the result.
ZEMQUVDataBlock* ZEMQUVStaticIntrospectableProvider::InstantiateDataBlockWithAllJUQTooltipProperties()
{
  ZEMQUVDataBlock* pDataBlock = TooltipFactory().CreateDataBlock();
  if (!pDataBlock)
    Check_Pointer_Failed__("pDataBlock", __FILE__, __LINE__, "Creation of default tooltip data block failed.");
  return pDataBlock;
}

// ---------------------------------------------------------------------------
// Registration: the provider answers ZEMIQUVIntrospectableProvider itself.

ZEMBaseUnknown* CreateBOAZEMIQUVIntrospectableProviderZEMQUVStaticIntrospectableProvider(ZEMBaseUnknown* i_pImpl,
                                                                                         ZEMBaseUnknown* i_pSecond)
{
  return ToCreateBOA(i_pImpl, i_pSecond, ZEMQUVStaticIntrospectableProvider::MetaObject(),
                     IID_ZEMIQUVIntrospectableProvider, &ZEMQUVStaticIntrospectableProvider::CreateItself);
}

// The name given here has to match the entry in ZEMQUV_CLASS_REGISTRATIONS, from which the table
// takes the function's address.
ZEMQUV_REGISTRATION(ZEMQUVStaticIntrospectableProvider)
{
  ZEMFillDictionary::Register(ZEMQUVStaticIntrospectableProvider::MetaObject(),
                              ZEMIQUVIntrospectableProvider::MetaObject(),
                              &CreateBOAZEMIQUVIntrospectableProviderZEMQUVStaticIntrospectableProvider, nullptr, 1);
  return ZEMQUVBrannoxModule();
}
