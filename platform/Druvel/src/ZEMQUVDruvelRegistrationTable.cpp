// The registration table of this library: the section "kwoom", one slot per
// registration function between a null first and a null last slot. The
// module record built at load hands its bounds to the object model, which
// runs the functions before its next dictionary lookup.
#include "ZEMQUVDruvelRegistration.h"

extern "C" {
ZEM_REGISTRATION_SECTION const ZEMPFRegister ZEMQUVDruvelRegistrationTable[] = {
    nullptr,
    &ZEMQUVDruvelRegisterZEMIQUVVisitorActor,
    &ZEMQUVDruvelRegisterZEMIQUVUIDumpForWatcher,
    nullptr,
};
}

namespace {
constexpr int kSlots = sizeof(ZEMQUVDruvelRegistrationTable) / sizeof(ZEMQUVDruvelRegistrationTable[0]);
ZEMOMModule s_module(ZEMOMModuleInfo{&ZEMQUVDruvelRegistrationTable[0], &ZEMQUVDruvelRegistrationTable[kSlots - 1]});
} // namespace

ZEMOMModule* ZEMQUVDruvelModule() { return &s_module; }
