#pragma once
// An encoder that calls a plain write function.
#include "ZEMQUVObjectEncoder.h"

class ZEMQUVObjectOutputStream;

// The function type of the plain payload writers (such as ZEMBasicBoxingStream_encode_int).
typedef int (*ZEMQUVWriteObjectFunc)(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj);

class ExportedByBrannox ZEMQUVFunctionObjectEncoder : public ZEMQUVObjectEncoder
{
  ZEM_DECLARE_CLASS(ZEMQUVFunctionObjectEncoder)
public:
  // A null function is reported; WriteObject then fails.
  ZEMQUVFunctionObjectEncoder(const ZEMMetaClass* i_pClass, const ZEMUnicodeString& i_streamedType,
                              ZEMQUVWriteObjectFunc i_pWriteObjectFunc);

  const ZEMMetaClass* GetObjectType() override { return _pClass; }
  ZEMUnicodeString GetStreamedType() override { return _streamedType; }
  int WriteObject(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj) override;

protected:
  ~ZEMQUVFunctionObjectEncoder() override;

private:
  ZEMQUVWriteObjectFunc _pWriteObjectFunc;
  const ZEMMetaClass* _pClass;
  ZEMUnicodeString _streamedType;
};
