#pragma once
// Writes objects as self-describing records: the encoder's streamed type
// (string), the payload size (32-bit varint) and the payload the encoder
// wrote, nested records included. A payload is complete before its frame is
// written, so a failing encoder leaves nothing behind. Records nest at most
// kMaxNesting levels deep, the limit of ZEMQUVSHdrObjInputStream, so that what
// is written can be read back and a deep object graph cannot exhaust the stack.
#include "ZEMQUVObjectEncoderProvider.h"
#include "ZEMQUVObjectOutputStream.h"

class ExportedByBrannox ZEMQUVSHdrObjOutputStream : public ZEMQUVObjectOutputStream
{
public:
  static constexpr int kMaxNesting = 64;

  // Holds one reference to the provider while it lives; a null provider sets
  // InvalidInput and every WriteObject fails.
  ZEMQUVSHdrObjOutputStream(ZEMQUVOutputStream* i_pStream, ZEMQUVObjectEncoderProvider* i_pEncoderProvider);
  ~ZEMQUVSHdrObjOutputStream() override;

  int WriteObject(ZEMBaseUnknown* i_pObj) override;

private:
  // The stream of a payload at nesting level i_depth (1 for the payload of a top-level record).
  ZEMQUVSHdrObjOutputStream(ZEMQUVOutputStream* i_pStream, ZEMQUVObjectEncoderProvider* i_pEncoderProvider,
                            int i_depth);

  ZEMQUVObjectEncoderProvider* _pEncoderProvider;
  int _depth;
};
