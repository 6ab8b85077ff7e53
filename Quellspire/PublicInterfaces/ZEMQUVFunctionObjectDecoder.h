#pragma once
// A decoder that calls a plain read function.
#include "ZEMQUVObjectDecoder.h"

class ZEMQUVObjectInputStream;

// The function type of the plain payload readers (such as ZEMBasicBoxingStream_decode_int).
typedef int (*ZEMQUVReadObjectFunc)(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj);

class ExportedByBrannox ZEMQUVFunctionObjectDecoder : public ZEMQUVObjectDecoder
{
  ZEM_DECLARE_CLASS(ZEMQUVFunctionObjectDecoder)
public:
  // A null function is reported; ReadObject then fails.
  ZEMQUVFunctionObjectDecoder(const ZEMUnicodeString& i_streamedType, ZEMQUVReadObjectFunc i_pReadObjectFunc);

  ZEMUnicodeString GetStreamedType() override { return _streamedType; }
  int ReadObject(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj) override;

protected:
  ~ZEMQUVFunctionObjectDecoder() override;

private:
  ZEMUnicodeString _streamedType;
  ZEMQUVReadObjectFunc _pReadObjectFunc;
};
