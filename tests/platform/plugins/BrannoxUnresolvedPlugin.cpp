// A library that cannot be loaded: it calls a function that no library
// defines, so binding its symbols at load fails.
extern "C" int BrannoxFunctionThatNoLibraryDefines();

extern "C" __attribute__((visibility("default"))) int UnresolvedPluginAnswer()
{
  return BrannoxFunctionThatNoLibraryDefines();
}
