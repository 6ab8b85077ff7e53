/*
 * Maps each streamed type name to one object decoder and holds a reference on every decoder it
 * stores. AddDecoder and AddFuncDecoder fill the map, GetDecoder looks a name up and hands out a
 * further reference, and Clear, which the destructor also runs, releases the stored ones. The
 * first decoder registered for a name stays; a second is reported and refused.
 */
#include "ZEMQUVStaticDecoderProvider.h"

#include <string>

#include "ZEMQUVCheck.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVStaticDecoderProvider, ZEMMetaClass::Implementation,
                    ZEMQUVObjectDecoderProvider::MetaObject(), "ZEMNull", "Quellspire")

ZEMQUVStaticDecoderProvider::~ZEMQUVStaticDecoderProvider()
{
  Clear();
}

int ZEMQUVStaticDecoderProvider::AddDecoder(ZEMQUVObjectDecoder* i_pDecoder, int i_release)
{
  // Null is the one case that returns before i_release is looked at, as there is no object to
  // release.
  if (!i_pDecoder) {
    Check_Pointer_Failed__("i_pDecoder", __FILE__, __LINE__);
    return 0;
  }
  const ZEMUnicodeString streamedType = i_pDecoder->GetStreamedType();
  int result = 0;
  if (_decoders.Contains(streamedType)) {
    const std::string detail = "There is already an decoder for class " + streamedType.ConvertToUTF8();
    Check_TRUE_Failed__("_decoders.Get(streamedType) == NULL", __FILE__, __LINE__, detail.c_str());
  } else if (_decoders.Set(streamedType, i_pDecoder) == 1) {
    // This reference belongs to the map and is taken only once Set has stored the decoder; Clear
    // gives it back.
    i_pDecoder->AddRef();
    result = 1;
  }
  // Reached on the refused path too, so a decoder handed over by AddFuncDecoder is not leaked when
  // its type is already taken.
  if (i_release) i_pDecoder->Release();
  return result;
}

int ZEMQUVStaticDecoderProvider::AddFuncDecoder(const ZEMUnicodeString& i_streamedType,
                                                ZEMQUVReadObjectFunc i_pReadObjectFunc)
{
  if (!i_pReadObjectFunc) Check_TRUE_Failed__("i_pReadObjectFunc != NULL", __FILE__, __LINE__);
  return AddDecoder(new ZEMQUVFunctionObjectDecoder(i_streamedType, i_pReadObjectFunc), 1);
}

ZEMQUVObjectDecoder* ZEMQUVStaticDecoderProvider::GetDecoder(const ZEMUnicodeString& i_streamedType)
{
  ZEMQUVObjectDecoder* const* ppDecoder = _decoders.Locate(i_streamedType);
  if (!ppDecoder) return nullptr;
  ZEMQUVObjectDecoder* pDecoder = *ppDecoder;
  if (!pDecoder) {
    Check_Pointer_Failed__("pDecoder", __FILE__, __LINE__);
    return nullptr;
  }
  // The caller owns this reference and must release it.
  pDecoder->AddRef();
  return pDecoder;
}

void ZEMQUVStaticDecoderProvider::Clear()
{
  ZEMQUVHashMapIterator<ZEMUnicodeString, ZEMQUVObjectDecoder*>* pIt = _decoders.CreateIterator();
  for (; pIt && !pIt->IsDone(); pIt->Next()) {
    ZEMQUVHashMapItem<ZEMUnicodeString, ZEMQUVObjectDecoder*>* pEntry = pIt->CurrentItem();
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
  _decoders.RemoveAll();
}
