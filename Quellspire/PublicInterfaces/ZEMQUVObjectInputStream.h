#pragma once
// A coded input stream that also reads whole objects.
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVCodedInputStream.h"

class ExportedByBrannox ZEMQUVObjectInputStream : public ZEMQUVCodedInputStream
{
public:
  explicit ZEMQUVObjectInputStream(ZEMQUVInputStream* i_pStream) : ZEMQUVCodedInputStream(i_pStream) {}
  virtual ~ZEMQUVObjectInputStream();
  // Reads one object into io_spObj; 1 on success, 0 with the last error kind set.
  virtual int ReadObject(ZEMBaseUnknown_var& io_spObj) = 0;
};
