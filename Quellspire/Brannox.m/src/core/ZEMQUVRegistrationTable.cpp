// The registration table of the library: the section "kwoom", one slot per
// registration function between a null first and a null last slot, in table
// order. The module record built at load hands its bounds to the object
// model, which runs the functions before its next dictionary lookup.
#include "core/ZEMQUVRegistration.h"

#define ZEMQUV_TABLE_SLOT(Name) &ZEMQUVRegister##Name,
#define ZEMQUV_BOX_SLOT(TypeName) ZEMQUV_TABLE_SLOT(ZEMBoxingOf##TypeName)

extern "C" {
ZEM_REGISTRATION_SECTION const ZEMPFRegister ZEMQUVRegistrationTable[] = {
    nullptr,
    ZEMQUV_BOX_TYPES_FIRST_GROUP(ZEMQUV_BOX_SLOT)
    ZEMQUV_BOX_TYPES_SECOND_GROUP(ZEMQUV_BOX_SLOT)
    ZEMQUV_INTERFACES(ZEMQUV_TABLE_SLOT)
    ZEMQUV_BOX_TYPES_THIRD_GROUP(ZEMQUV_BOX_SLOT)
    ZEMQUV_CLASS_REGISTRATIONS(ZEMQUV_TABLE_SLOT)
    nullptr,
};
}

namespace {
constexpr int kSlots = sizeof(ZEMQUVRegistrationTable) / sizeof(ZEMQUVRegistrationTable[0]);
ZEMOMModule s_module(ZEMOMModuleInfo{&ZEMQUVRegistrationTable[0], &ZEMQUVRegistrationTable[kSlots - 1]});
} // namespace

ZEMOMModule* ZEMQUVBrannoxModule() { return &s_module; }
