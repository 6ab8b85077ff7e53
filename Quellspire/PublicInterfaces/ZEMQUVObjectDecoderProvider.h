#pragma once
// Finds the decoder of a streamed type name.
#include "ZEMQUVObjectDecoder.h"

class ExportedByBrannox ZEMQUVObjectDecoderProvider : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVObjectDecoderProvider)
public:
  // The decoder of exactly i_streamedType, with one reference for the caller, or null.
  virtual ZEMQUVObjectDecoder* GetDecoder(const ZEMUnicodeString& i_streamedType) = 0;

protected:
  ZEMQUVObjectDecoderProvider() = default;
  ~ZEMQUVObjectDecoderProvider() override;
};
