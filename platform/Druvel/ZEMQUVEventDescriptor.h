#pragma once
// Description of an event entry (entry type Event): the entry's name and the
// function that answers the event object.
#include "ExportedByDruvel.h"
#include "ZEMQUVDescriptorBase.h"

class ZEMQUVEvent;

// Answers the event of an entry (usually a static "XxxEvent()" of the owner
// class, which makes the event on its first call).
typedef ZEMQUVEvent* (*ZEMQUVPFGetEvent)();

class ExportedByDruvel ZEMQUVEventDescriptor : public ZEMQUVDescriptorBase
{
public:
  // Empty descriptor: empty name, no event function.
  ZEMQUVEventDescriptor();
  ZEMQUVEventDescriptor(const ZEMUnicodeString& i_name, ZEMQUVPFGetEvent i_pEventFunc,
                        const ZEMUnicodeString& i_ownerClassName);
  ZEMQUVEventDescriptor(const ZEMQUVEventDescriptor& i_other);
  ~ZEMQUVEventDescriptor() override;
  ZEMQUVEventDescriptor& operator=(const ZEMQUVEventDescriptor& i_other);

  const ZEMUnicodeString& GetName() const { return _name; }
  // May be null (the empty descriptor).
  ZEMQUVPFGetEvent GetEventFunc() const { return _pEventFunc; }
  // The event the function answers; null without function.
  ZEMQUVEvent* GetEvent() const { return _pEventFunc ? _pEventFunc() : nullptr; }

private:
  ZEMUnicodeString _name;
  ZEMQUVPFGetEvent _pEventFunc;
};
