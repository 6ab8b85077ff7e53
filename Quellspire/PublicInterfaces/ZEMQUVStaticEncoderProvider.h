#pragma once
// An encoder provider filled by the application: one encoder per exact
// object-model class.
#include "ZEMQUVFunctionObjectEncoder.h"
#include "ZEMQUVHashMap.h"
#include "ZEMQUVObjectEncoderProvider.h"

class ExportedByBrannox ZEMQUVStaticEncoderProvider : public ZEMQUVObjectEncoderProvider
{
  ZEM_DECLARE_CLASS(ZEMQUVStaticEncoderProvider)
public:
  ZEMQUVStaticEncoderProvider() = default;

  // Registers i_pEncoder under its GetObjectType(); the table takes its own
  // reference. 1 when added; 0 when null or when the class already has an
  // encoder (the first one stays). A nonzero i_release releases the caller's
  // reference either way (but never for a null encoder).
  int AddEncoder(ZEMQUVObjectEncoder* i_pEncoder, int i_release);
  // Registers a ZEMQUVFunctionObjectEncoder made for the call.
  int AddFuncEncoder(const ZEMMetaClass* i_pClass, const ZEMUnicodeString& i_streamedType,
                     ZEMQUVWriteObjectFunc i_pWriteObjectFunc);
  ZEMQUVObjectEncoder* GetEncoder(const ZEMMetaClass* i_pClass) override;
  // Releases every encoder and empties the table.
  void Clear();

protected:
  ~ZEMQUVStaticEncoderProvider() override;

private:
  ZEMQUVHashMap<const ZEMMetaClass*, ZEMQUVObjectEncoder*> _encoders;
};
