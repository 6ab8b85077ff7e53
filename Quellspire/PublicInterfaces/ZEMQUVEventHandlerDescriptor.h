#pragma once
// The event-handler entry of a meta-class: a name, the meta-object of the
// arguments the handler expects and the getter that hands out the handler.
// The descriptor holds one reference on the getter.
#include "ExportedByBrannox.h"
#include "ZEMQUVDescriptorBase.h"
#include "ZEMQUVEventHandlerGetter.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVEventHandlerDescriptor : public ZEMQUVDescriptorBase
{
public:
  ZEMQUVEventHandlerDescriptor();
  // Takes over the caller's reference on the getter. Without getter or
  // arguments type the name stays empty (so no lookup finds the entry).
  ZEMQUVEventHandlerDescriptor(const ZEMUnicodeString& i_name, const ZEMMetaClass* i_pArgsType,
                               ZEMQUVEventHandlerGetter* i_pEventHandlerObj, const ZEMUnicodeString& i_ownerClassName);
  ZEMQUVEventHandlerDescriptor(const ZEMQUVEventHandlerDescriptor& i_other);
  ZEMQUVEventHandlerDescriptor& operator=(const ZEMQUVEventHandlerDescriptor& i_other);
  ~ZEMQUVEventHandlerDescriptor() override;

  const ZEMUnicodeString& GetName() const { return _name; }
  const ZEMMetaClass* GetArgsType() const { return _pArgsType; }
  ZEMQUVEventHandlerGetter* GetEventHandlerObject() const { return _pEventHandlerObj; }

private:
  ZEMUnicodeString _name;
  const ZEMMetaClass* _pArgsType = nullptr;
  ZEMQUVEventHandlerGetter* _pEventHandlerObj = nullptr;
};
