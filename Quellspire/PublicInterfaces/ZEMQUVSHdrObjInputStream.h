#pragma once
// Reads the records written by ZEMQUVSHdrObjOutputStream: finds the decoder
// of the streamed type and lets it rebuild the object from the payload.
// Records nest at most kMaxNesting levels deep, so that crafted input cannot
// exhaust the stack through the decoders of lists and bags.
#include "ZEMQUVObjectDecoderProvider.h"
#include "ZEMQUVObjectInputStream.h"

class ExportedByBrannox ZEMQUVSHdrObjInputStream : public ZEMQUVObjectInputStream
{
public:
  static constexpr int kMaxNesting = 64;

  // Holds one reference to the provider while it lives; a null provider is
  // reported and every ReadObject fails.
  ZEMQUVSHdrObjInputStream(ZEMQUVInputStream* i_pStream, ZEMQUVObjectDecoderProvider* i_pDecoderProvider);
  ~ZEMQUVSHdrObjInputStream() override;

  int ReadObject(ZEMBaseUnknown_var& io_spObj) override;

private:
  // The stream of a payload at nesting level i_depth (1 for the payload of a top-level record).
  ZEMQUVSHdrObjInputStream(ZEMQUVInputStream* i_pStream, ZEMQUVObjectDecoderProvider* i_pDecoderProvider, int i_depth);

  ZEMQUVObjectDecoderProvider* _pDecoderProvider;
  int _depth;
};
