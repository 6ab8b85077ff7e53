// Arguments of the watcher's events.
#include "ZEMQUVWatcherEventArgs.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVWatcherEventArgs, ZEMMetaClass::Implementation, ZEMQUVEventArgs::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVWatcherEventArgs::ZEMQUVWatcherEventArgs(ZEMQUVEvent* i_pEvent, const std::string& i_transactionStackId)
    : ZEMQUVEventArgs(i_pEvent), _transactionStackId(i_transactionStackId)
{
}

ZEMQUVWatcherEventArgs::~ZEMQUVWatcherEventArgs() = default;
