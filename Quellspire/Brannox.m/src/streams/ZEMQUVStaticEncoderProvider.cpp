/*
 * Maps a metaclass to the one encoder that writes its objects, with a reference held on every
 * stored encoder. AddEncoder stores a ready encoder, AddFuncEncoder first wraps a write function
 * in one, and GetEncoder returns the match with a reference for the caller. Clear releases the
 * stored encoders and empties the map, and runs again at destruction.
 */
#include "ZEMQUVStaticEncoderProvider.h"

#include <string>

#include "ZEMQUVCheck.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVStaticEncoderProvider, ZEMMetaClass::Implementation,
                    ZEMQUVObjectEncoderProvider::MetaObject(), "ZEMNull", "Quellspire")

ZEMQUVStaticEncoderProvider::~ZEMQUVStaticEncoderProvider()
{
  Clear();
}

int ZEMQUVStaticEncoderProvider::AddEncoder(ZEMQUVObjectEncoder* i_pEncoder, int i_release)
{
  if (!i_pEncoder) {
    Check_Pointer_Failed__("i_pEncoder", __FILE__, __LINE__);
    return 0;
  }
  const ZEMMetaClass* pEncodedClass = i_pEncoder->GetObjectType();
  int result = 0;
  // The first encoder for a class wins: adding a second one reports the class name, leaves the map
  // unchanged and returns 0.
  if (_encoders.Contains(pEncodedClass)) {
    const std::string detail = std::string("There is already an encoder for class ") +
                               (pEncodedClass ? pEncodedClass->GetClassName() : "NULL");
    Check_TRUE_Failed__("_encoders.Get(pEncodedClass) == NULL", __FILE__, __LINE__, detail.c_str());
  } else if (_encoders.Set(pEncodedClass, i_pEncoder) == 1) {
    i_pEncoder->AddRef();
    result = 1;
  }
  // With i_release set, the caller's reference is consumed whether the encoder was stored or
  // refused; a stored one lives on through the reference taken above.
  if (i_release) i_pEncoder->Release();
  return result;
}

int ZEMQUVStaticEncoderProvider::AddFuncEncoder(const ZEMMetaClass* i_pClass, const ZEMUnicodeString& i_streamedType,
                                                ZEMQUVWriteObjectFunc i_pWriteObjectFunc)
{
  if (!i_pWriteObjectFunc) Check_TRUE_Failed__("i_pWriteObjectFunc != NULL", __FILE__, __LINE__);
  // Passes 1 so that the reference from new is given up and the map's reference is the one that
  // remains.
  return AddEncoder(new ZEMQUVFunctionObjectEncoder(i_pClass, i_streamedType, i_pWriteObjectFunc), 1);
}

ZEMQUVObjectEncoder* ZEMQUVStaticEncoderProvider::GetEncoder(const ZEMMetaClass* i_pClass)
{
  // The lookup is by the exact class pointer; no base class is tried here, so a derived class
  // without its own entry gets null.
  ZEMQUVObjectEncoder* const* ppEncoder = _encoders.Locate(i_pClass);
  if (!ppEncoder) return nullptr;
  ZEMQUVObjectEncoder* pEncoder = *ppEncoder;
  if (!pEncoder) {
    Check_Pointer_Failed__("pEncoder", __FILE__, __LINE__);
    return nullptr;
  }
  pEncoder->AddRef();
  return pEncoder;
}

void ZEMQUVStaticEncoderProvider::Clear()
{
  ZEMQUVHashMapIterator<const ZEMMetaClass*, ZEMQUVObjectEncoder*>* pIt = _encoders.CreateIterator();
  for (; pIt && !pIt->IsDone(); pIt->Next()) {
    ZEMQUVHashMapItem<const ZEMMetaClass*, ZEMQUVObjectEncoder*>* pEntry = pIt->CurrentItem();
    if (!pEntry) {
      Check_Pointer_Failed__("pEntry", __FILE__, __LINE__);
      break;
    }
    if (!pEntry->_pValue || !*pEntry->_pValue) {
      Check_Pointer_Failed__("pEntry->value", __FILE__, __LINE__);
      break;
    }
    (*pEntry->_pValue)->Release();
    *pEntry->_pValue = nullptr;
  }
  delete pIt;
  _encoders.RemoveAll();
}
