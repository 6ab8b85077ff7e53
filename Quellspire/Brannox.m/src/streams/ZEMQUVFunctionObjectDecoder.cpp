/*
 * Adapts a plain function to the object decoder interface, pairing it with a streamed type name,
 * so a type can be decoded without a decoder class of its own.
 */
#include "ZEMQUVFunctionObjectDecoder.h"

#include "ZEMQUVCheck.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVFunctionObjectDecoder, ZEMMetaClass::Implementation, ZEMQUVObjectDecoder::MetaObject(),
                    "ZEMNull", "Quellspire")

ZEMQUVFunctionObjectDecoder::ZEMQUVFunctionObjectDecoder(const ZEMUnicodeString& i_streamedType,
                                                         ZEMQUVReadObjectFunc i_pReadObjectFunc)
    : _streamedType(i_streamedType), _pReadObjectFunc(i_pReadObjectFunc)
{
  if (!_pReadObjectFunc) Check_TRUE_Failed__("_pReadObjectFunc != NULL", __FILE__, __LINE__);
}

ZEMQUVFunctionObjectDecoder::~ZEMQUVFunctionObjectDecoder() = default;

int ZEMQUVFunctionObjectDecoder::ReadObject(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  // The constructor reports a null function but still yields an object, so the pointer is tested
  // again before each call. The function's result is passed on unchanged.
  if (!_pReadObjectFunc) {
    Check_TRUE_Failed__("_pReadObjectFunc != NULL", __FILE__, __LINE__);
    return 0;
  }
  return _pReadObjectFunc(io_stream, io_spObj);
}
