// A plug-in library loaded by name by the object-model suite: one exported
// plain function and one named creation function registered through its
// own registration table.
#include "ZEMFillDictionary.h"

namespace {
int s_created = 0;
void* CreateCounter()
{
  ++s_created;
  return &s_created;
}
ZEMOMModule* RegisterCounter();
extern "C" {
__attribute__((section("kwoom"), used)) const ZEMPFRegister PluginTable[] = {nullptr, &RegisterCounter, nullptr};
}
ZEMOMModule s_module(ZEMOMModuleInfo{&PluginTable[0], &PluginTable[2]});
ZEMOMModule* RegisterCounter()
{
  ZEMFillDictionary::Register("PluginCounterCreator", &CreateCounter);
  return &s_module;
}
} // namespace

extern "C" __attribute__((visibility("default"))) int PluginAnswer() { return 42; }
