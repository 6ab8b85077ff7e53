/*
 * Gives handlers their defaults: they expect the base arguments class and their receiver counts as
 * alive. Handlers with a weakly held receiver override IsReceiverDead.
 */
#include "ZEMQUVEventHandler.h"

#include "ZEMQUVEventArgs.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVEventHandler, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Druvel")

ZEMQUVEventHandler::ZEMQUVEventHandler() = default;
ZEMQUVEventHandler::~ZEMQUVEventHandler() = default;

const ZEMMetaClass* ZEMQUVEventHandler::GetArgsMetaClass() const { return ZEMQUVEventArgs::MetaObject(); }

int ZEMQUVEventHandler::IsReceiverDead() const { return 0; }
