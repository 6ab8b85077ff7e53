// Creation of the tweaker class that suits a value type.
#include "ZEMQUVTweakerFactory.h"

#include "ZEMQUVMetaClass.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVTweaker.h"

ZEMQUVTweaker* ZEMQUVTweakerFactory::Create(const ZEMUnicodeString& i_valueType, const ZEMString&,
                                            const ZEMUnicodeString&, ZEMQUVPropertyDescriptorEx*,
                                            const ZEMUnicodeString& i_className)
{
  ZEMUnicodeString className = i_className;
  if (className.IsNull()) {
    // Booleans are edited as ints.
    className = ZEMUnicodeString("ZEMQUVTweaker") +
                (i_valueType == ZEMUnicodeString("ZEMBoolean") ? ZEMUnicodeString("int") : i_valueType);
  }
  if (ZEMQUVStream::GetLibFactory(className).IsNull()) return nullptr;
  ZEMQUVMetaClass* meta = nullptr;
  ZEMBaseUnknown* object = CreateIntrospectableObject(className, meta);
  if (!object) return nullptr;
  auto* tweaker = dynamic_cast<ZEMQUVTweaker*>(object);
  if (!tweaker) object->Release(); // not a tweaker: nothing for the caller
  return tweaker;
}
