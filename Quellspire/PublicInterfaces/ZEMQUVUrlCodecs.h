#pragma once
// The codec of URL values, exported under its plain name and found by name
// at run time: URLs have a JSON writer only (no text reader or writer, no
// JSON reader).
#include <nlohmann/json_fwd.hpp>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMSysTypes.h"

// When i_value is a box of a ZEMQUVUrl, replaces o_json by a JSON string
// holding the URL text (UTF-8) and answers 0; otherwise answers 0x80004005
// and leaves o_json untouched.
ExportedByBrannoxC HRESULT ZEMQUVUrlJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
// The same writer under the name built from the type that URL boxes report
// ("ZEMQUVUrl"), so that conversion by a property's type name finds it.
ExportedByBrannoxC HRESULT ZEMQUVZEMQUVUrlJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
