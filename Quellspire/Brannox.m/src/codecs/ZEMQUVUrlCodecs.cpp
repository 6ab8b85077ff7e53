// The JSON writer of URL values.
#include "ZEMQUVUrlCodecs.h"

#include <nlohmann/json.hpp>

#include "ZEMBoxingOfZEMQUVUrl.h"

HRESULT ZEMQUVUrlJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json)
{
  const ZEMBoxingOfZEMQUVUrl* pBox = ZEMBoxingOfZEMQUVUrl::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  // The text is taken from the box itself: no copy of the whole URL value.
  o_json = pBox->GetValue().GetURL().ConvertToUTF8();
  return S_OK;
}

HRESULT ZEMQUVZEMQUVUrlJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json)
{
  return ZEMQUVUrlJsonBuilder(i_value, o_json);
}
