#pragma once
// Creates the tweaker class that suits a value type: the class named
// "ZEMQUVTweaker" + value type (the value type "ZEMBoolean" is served by the
// one for "int"), or the class named by the caller, provided the factory
// dictionary knows which library holds it.
#include "ExportedByBrannox.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMQUVPropertyDescriptorEx;
class ZEMQUVTweaker;

class ExportedByBrannox ZEMQUVTweakerFactory
{
public:
  // The new tweaker with one reference for the caller, or null (no class,
  // no library, or an object that is not a tweaker). The second, third and
  // fourth arguments do not influence the result.
  static ZEMQUVTweaker* Create(const ZEMUnicodeString& i_valueType, const ZEMString& i_propertyName,
                               const ZEMUnicodeString& i_propertyLabel, ZEMQUVPropertyDescriptorEx* i_pDescriptorEx,
                               const ZEMUnicodeString& i_className);
};
