#pragma once
// The values interface: what every boxed value answers.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"

class ZEMQUVCodedOutputStream;

ExportedByBrannox extern const IID IID_ZEMIQUVValues;

class ExportedByBrannox ZEMIQUVValues : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVValues, ExportedByBrannox)
public:
  // Nonzero when i_other is a box of the same class holding an equal value.
  virtual int Equals(const ZEMBaseUnknown_var& i_other) = 0;
  // The value's type name.
  virtual const char* GetType() = 0;
  // Writes the value in binary form; no box of this library implements it.
  virtual int BinaryStream(ZEMQUVCodedOutputStream& io_stream) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVValues> ZEMIQUVValues_var;
