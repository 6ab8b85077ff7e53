/*
 * Adapts a plain function to the object encoder interface, pairing it with a class and the type
 * name to stream it under. It is the writing counterpart of ZEMQUVFunctionObjectDecoder.
 */
#include "ZEMQUVFunctionObjectEncoder.h"

#include "ZEMQUVCheck.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVFunctionObjectEncoder, ZEMMetaClass::Implementation, ZEMQUVObjectEncoder::MetaObject(),
                    "ZEMNull", "Quellspire")

ZEMQUVFunctionObjectEncoder::ZEMQUVFunctionObjectEncoder(const ZEMMetaClass* i_pClass,
                                                         const ZEMUnicodeString& i_streamedType,
                                                         ZEMQUVWriteObjectFunc i_pWriteObjectFunc)
    : _pWriteObjectFunc(i_pWriteObjectFunc), _pClass(i_pClass), _streamedType(i_streamedType)
{
  if (!_pWriteObjectFunc) Check_TRUE_Failed__("_pWriteObjectFunc != NULL", __FILE__, __LINE__);
}

ZEMQUVFunctionObjectEncoder::~ZEMQUVFunctionObjectEncoder() = default;

int ZEMQUVFunctionObjectEncoder::WriteObject(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  // A null function was reported at construction but did not prevent the object, hence this second
  // test. i_pObj is handed on without a check, so the function must cope with null if its encoder
  // is used for null objects.
  if (!_pWriteObjectFunc) {
    Check_TRUE_Failed__("_pWriteObjectFunc != NULL", __FILE__, __LINE__);
    return 0;
  }
  return _pWriteObjectFunc(io_stream, i_pObj);
}
