#pragma once
// Resource catalogs: values (file names, identifiers, numbers as text) by key.
//
// A catalog named N is the UTF-8 text file "resources/catalogs/N.ZEMResources"
// under one of the installation roots of ZEMInstallPath, in the format of
// the message catalogs (see ZEMMsgCatalog.h).
#include "ExportedByOstrel.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ExportedByOstrel ZEMRscCatalog
{
public:
  // 1 when the catalog can be read, else 0.
  static int LoadRscCatalog(const char* i_catalog, void* i_pReserved = nullptr);
  // The resource's value in o_value (S_OK); when the catalog or the key is
  // missing, o_value is i_default (empty when null) and the answer E_FAIL.
  static HRESULT BuildResource(const char* i_catalog, const char* i_key, ZEMUnicodeString& o_value,
                               const ZEMUnicodeString* i_pParameters = nullptr, int i_count = 0,
                               const char* i_default = nullptr);
};
