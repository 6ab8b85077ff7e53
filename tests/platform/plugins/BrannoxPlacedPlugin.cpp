// A library built into several folders under one name: each copy answers the
// folder it was built for, so a test sees which copy the loader took.
extern "C" __attribute__((visibility("default"))) const char* PlacedPluginFolder()
{
  return BRANNOX_PLACED_FOLDER;
}
