/*
 * Supplies the meta-object of the listener class; construction and destruction add no work of
 * their own.
 */
#include "ZEMQUVEventSubscriberEventListener.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVEventSubscriberEventListener, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(),
                    "ZEMNull", "Druvel")

ZEMQUVEventSubscriberEventListener::ZEMQUVEventSubscriberEventListener() = default;
ZEMQUVEventSubscriberEventListener::~ZEMQUVEventSubscriberEventListener() = default;
