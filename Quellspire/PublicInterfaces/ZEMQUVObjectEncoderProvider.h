#pragma once
// Finds the encoder of an object-model class.
#include "ZEMQUVObjectEncoder.h"

class ExportedByBrannox ZEMQUVObjectEncoderProvider : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVObjectEncoderProvider)
public:
  // The encoder of exactly i_pClass, with one reference for the caller, or null.
  virtual ZEMQUVObjectEncoder* GetEncoder(const ZEMMetaClass* i_pClass) = 0;

protected:
  ZEMQUVObjectEncoderProvider() = default;
  ~ZEMQUVObjectEncoderProvider() override;
};
