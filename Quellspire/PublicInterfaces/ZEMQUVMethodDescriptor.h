#pragma once
// The method entry of a meta-class, with its shared caller. Read-only, UI
// priority 0.
#include "ZEMQUVMethodCaller.h"
#include "ZEMQUVPropertyDescriptorBase.h"

class ExportedByBrannox ZEMQUVMethodDescriptor : public ZEMQUVPropertyDescriptorBase
{
public:
  ZEMQUVMethodDescriptor();
  // Adopts the caller's reference on the method caller.
  ZEMQUVMethodDescriptor(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declarativeName,
                         const ZEMUnicodeString& i_type, const ZEMUnicodeString& i_className, int i_valueTypeFlag,
                         ZEMQUVMethodCaller* i_pCaller);
  ZEMQUVMethodDescriptor(const ZEMQUVMethodDescriptor& i_other);
  ZEMQUVMethodDescriptor& operator=(const ZEMQUVMethodDescriptor& i_other);
  ~ZEMQUVMethodDescriptor() override;

  ZEMQUVMethodCaller* GetCallerMethodObject() const { return _pCaller; }

private:
  ZEMQUVMethodCaller* _pCaller = nullptr;
};
