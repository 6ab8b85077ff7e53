#pragma once
// A decoder provider filled by the application: one decoder per streamed
// type name (exact match).
#include "ZEMQUVFunctionObjectDecoder.h"
#include "ZEMQUVHashMap.h"
#include "ZEMQUVObjectDecoderProvider.h"

class ExportedByBrannox ZEMQUVStaticDecoderProvider : public ZEMQUVObjectDecoderProvider
{
  ZEM_DECLARE_CLASS(ZEMQUVStaticDecoderProvider)
public:
  ZEMQUVStaticDecoderProvider() = default;

  // Registers i_pDecoder under its GetStreamedType(); the table takes its own
  // reference. 1 when added; 0 when null or when the name already has a
  // decoder (the first one stays). A nonzero i_release releases the caller's
  // reference either way (but never for a null decoder).
  int AddDecoder(ZEMQUVObjectDecoder* i_pDecoder, int i_release);
  // Registers a ZEMQUVFunctionObjectDecoder made for the call.
  int AddFuncDecoder(const ZEMUnicodeString& i_streamedType, ZEMQUVReadObjectFunc i_pReadObjectFunc);
  ZEMQUVObjectDecoder* GetDecoder(const ZEMUnicodeString& i_streamedType) override;
  // Releases every decoder and empties the table.
  void Clear();

protected:
  ~ZEMQUVStaticDecoderProvider() override;

private:
  ZEMQUVHashMap<ZEMUnicodeString, ZEMQUVObjectDecoder*> _decoders;
};
