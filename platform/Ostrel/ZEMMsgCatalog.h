#pragma once
// Message catalogs: localised texts by key.
//
// A catalog named N is the UTF-8 text file "resources/catalogs/N.ZEMMessages"
// under one of the installation roots of ZEMInstallPath (';'-separated, the
// first root holding the file wins). Each line "key = text" enters a message;
// blank lines and lines starting with '#' are skipped; "\n" and "\t" in a
// text stand for a line feed and a tab, "\\" for a backslash. In a text,
// "/p1" to "/p9" are replaced by the parameters given to BuildMessage.
// Catalog names are plain names: one holding a path separator or ".." names
// no catalog.
#include "ExportedByOstrel.h"
#include "ZEMUnicodeString.h"

class ExportedByOstrel ZEMMsgCatalog
{
public:
  // The text of the message, or i_default when the catalog or the key is missing.
  static ZEMUnicodeString BuildMessage(const char* i_catalog, const char* i_key,
                                       const ZEMUnicodeString* i_pParameters = nullptr, int i_count = 0,
                                       const ZEMUnicodeString& i_default = ZEMUnicodeString(),
                                       void* i_pReserved = nullptr);
  // Forgets the catalogs read so far (they are read again at their next use).
  static void ResetCache();
};
