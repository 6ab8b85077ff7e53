#pragma once
// Carrier of the event that only data blocks send: "PrivatePropertiesChanged",
// sent with ZEMQUVPropertiesChangedEventArgs on every accepted write (or once
// at the end of an update transaction) while a handler of it is registered.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"

class ZEMQUVEvent;

class ExportedByBrannox ZEMQUVDataBlockPrivate : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVDataBlockPrivate)
public:
  static ZEMBaseUnknown* CreateItself() { return nullptr; }
  // The event, made once by the adapter's event factory; null (reported)
  // without event factory.
  static ZEMQUVEvent* PrivatePropertiesChanged();
};
