#pragma once
// The file-system calls of the platform's Windows heritage, on Linux: folder
// searches with a file-name wildcard and file attributes. Paths may use "\"
// or "/" as separator; "\" is turned back into "/" before the file system is
// asked. Names are the file system's bytes (UTF-8).
#include "ExportedByOstrel.h"
#include <cstdint>

typedef std::uint32_t DWORD;
typedef int BOOL;
typedef void* HANDLE;

#define ZEM_MAX_PATH 260
#ifndef MAX_PATH
#define MAX_PATH ZEM_MAX_PATH
#endif

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(0xFFFFFFFFu))
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

// One entry found by a folder search.
struct WIN32_FIND_DATAA
{
  DWORD dwFileAttributes;
  char cFileName[ZEM_MAX_PATH];
};
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;

// Starts a search of the folder part of i_pattern for the entries whose name
// matches its last component ('*' any run of characters, '?' one character,
// letter case ignored; "." and ".." are entries of every folder, as on the
// platform). Fills *o_pData with the first entry and answers the search
// handle, or INVALID_HANDLE_VALUE when the folder cannot be searched or
// nothing matches. The entries come in the order the file system lists them.
ExportedByOstrel HANDLE FindFirstFileA(const char* i_pattern, LPWIN32_FIND_DATAA o_pData);
// The next entry of the search: nonzero with *o_pData filled, 0 at the end.
ExportedByOstrel BOOL FindNextFileA(HANDLE i_hSearch, LPWIN32_FIND_DATAA o_pData);
// Ends a search; nonzero unless the handle is not one.
ExportedByOstrel BOOL FindClose(HANDLE i_hSearch);
// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL (with
// FILE_ATTRIBUTE_READONLY when it cannot be written) for any other existing
// path, INVALID_FILE_ATTRIBUTES when the path does not exist.
ExportedByOstrel DWORD GetFileAttributesA(const char* i_path);
