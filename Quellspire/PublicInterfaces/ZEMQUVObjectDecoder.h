#pragma once
// Rebuilds the objects of one streamed type from their payload.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMMetaClass.h"
#include "ZEMUnicodeString.h"

class ZEMQUVObjectInputStream;

class ExportedByBrannox ZEMQUVObjectDecoder : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVObjectDecoder)
public:
  // The name its records carry.
  virtual ZEMUnicodeString GetStreamedType() = 0;
  // Reads a payload from io_stream into io_spObj; 1 on success, 0 on failure.
  virtual int ReadObject(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj) = 0;

protected:
  ZEMQUVObjectDecoder() = default;
  ~ZEMQUVObjectDecoder() override;
};
