#pragma once
// A coded output stream that also writes whole objects.
#include "ZEMBaseUnknown.h"
#include "ZEMQUVCodedOutputStream.h"

class ExportedByBrannox ZEMQUVObjectOutputStream : public ZEMQUVCodedOutputStream
{
public:
  explicit ZEMQUVObjectOutputStream(ZEMQUVOutputStream* i_pStream) : ZEMQUVCodedOutputStream(i_pStream) {}
  virtual ~ZEMQUVObjectOutputStream();
  // Writes i_pObj; 1 on success, 0 with the last error kind set.
  virtual int WriteObject(ZEMBaseUnknown* i_pObj) = 0;
};
