#pragma once
// Writes objects as self-describing records: the encoder's streamed type
// (string), the payload size (32-bit varint) and the payload the encoder
// wrote, nested records included. A payload is complete before its frame is
// written, so a failing encoder leaves nothing behind.
#include "ZEMQUVObjectEncoderProvider.h"
#include "ZEMQUVObjectOutputStream.h"

class ExportedByBrannox ZEMQUVSHdrObjOutputStream : public ZEMQUVObjectOutputStream
{
public:
  // Holds one reference to the provider while it lives; a null provider sets
  // InvalidInput and every WriteObject fails.
  ZEMQUVSHdrObjOutputStream(ZEMQUVOutputStream* i_pStream, ZEMQUVObjectEncoderProvider* i_pEncoderProvider);
  ~ZEMQUVSHdrObjOutputStream() override;

  int WriteObject(ZEMBaseUnknown* i_pObj) override;

private:
  ZEMQUVObjectEncoderProvider* _pEncoderProvider;
};
