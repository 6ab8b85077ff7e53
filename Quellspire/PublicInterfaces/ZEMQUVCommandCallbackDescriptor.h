#pragma once
// The command-callback entry of a meta-class: a member function that receives
// a command's notifications.
#include "ExportedByBrannox.h"
#include "ZEMQUVCommandCallbackFunc.h"
#include "ZEMQUVDescriptorBase.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVCommandCallbackDescriptor : public ZEMQUVDescriptorBase
{
public:
  ZEMQUVCommandCallbackDescriptor();
  // A null callback is reported and stored all the same.
  ZEMQUVCommandCallbackDescriptor(const ZEMUnicodeString& i_name, ZEMQUVCommandCallbackFunc i_pCommandCallbackFunc);
  ZEMQUVCommandCallbackDescriptor(const ZEMQUVCommandCallbackDescriptor&) = default;
  ZEMQUVCommandCallbackDescriptor& operator=(const ZEMQUVCommandCallbackDescriptor&) = default;
  ~ZEMQUVCommandCallbackDescriptor() override;

  const ZEMUnicodeString& GetName() const { return _name; }
  ZEMQUVCommandCallbackFunc GetCommandCallbackFunc() const { return _pCommandCallbackFunc; }

private:
  ZEMUnicodeString _name;
  ZEMQUVCommandCallbackFunc _pCommandCallbackFunc = nullptr;
};
