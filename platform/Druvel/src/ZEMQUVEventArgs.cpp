/*
 * Defines the base class of event arguments, which keeps the event it was given.
 */
#include "ZEMQUVEventArgs.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVEventArgs, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Druvel")

ZEMQUVEventArgs::ZEMQUVEventArgs(ZEMQUVEvent* i_pEvent) : _pEvent(i_pEvent) {}

ZEMQUVEventArgs::~ZEMQUVEventArgs() = default;
