// The box of URL values: equal when the URL texts are equal; no binary form.
#include "values/ZEMQUVBoxingImplementation.h"

#include "ZEMBoxingOfZEMQUVUrl.h"

ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMQUVUrl, ZEMQUVUrl, Value, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMQUVUrl, ZEMQUVUrl)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMQUVUrl)
