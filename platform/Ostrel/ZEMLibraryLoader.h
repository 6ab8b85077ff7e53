#pragma once
// Loading libraries by plain name and finding their exported functions.
//
// A library is named without path or extension ("Brannox"); it is looked for
// as lib<name>.so in the program's own folder, then in the folders of the
// program's RUNPATH (or RPATH, $ORIGIN expanded), then beside the platform
// libraries, then on the loader path (LD_LIBRARY_PATH, the loader's cache and
// the system folders). A name holding a path separator or ".." is refused
// (names come from files). The first failure of each name is told on
// standard error, with the loader's reason.
#include "ExportedByOstrel.h"

struct LibraryHandler
{
  void* function; // the exported function, null when not found
  void* library;  // the library handle, null when not loaded
};

// Loads the library (once) and answers its handle, null on failure.
ExportedByOstrel void* ZEMSysLoadLibrary(const char* i_libraryName);
// An exported function of a library; an empty or null library name searches
// the libraries already loaded. The trailing arguments are kept for the
// callers' sake and not used.
ExportedByOstrel LibraryHandler ZEMGetEntryPoint(const char* i_libraryName, const char* i_functionName,
                                                 void* i_pReserved = nullptr, int i_a = 1, int i_b = 1, int i_c = 0);
// Directory holding the platform libraries.
ExportedByOstrel const char* ZEMSysGetLibraryDirectory();
// The folders searched before the loader path, in search order.
ExportedByOstrel int ZEMSysGetLibrarySearchFolderCount();
ExportedByOstrel const char* ZEMSysGetLibrarySearchFolder(int i_index);
