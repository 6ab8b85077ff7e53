#pragma once
// Writes the payload of the objects of one object-model class.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMMetaClass.h"
#include "ZEMUnicodeString.h"

class ZEMQUVObjectOutputStream;

class ExportedByBrannox ZEMQUVObjectEncoder : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVObjectEncoder)
public:
  // The object-model class it encodes (exactly that class, not its descendants).
  virtual const ZEMMetaClass* GetObjectType() = 0;
  // The name written in front of its records.
  virtual ZEMUnicodeString GetStreamedType() = 0;
  // Writes the payload of i_pObj to io_stream; 1 on success, 0 on failure.
  virtual int WriteObject(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj) = 0;

protected:
  ZEMQUVObjectEncoder() = default;
  ~ZEMQUVObjectEncoder() override;
};
