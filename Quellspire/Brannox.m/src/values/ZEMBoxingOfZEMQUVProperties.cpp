// The box of property bags: the common pattern over ZEMQUVProperties.
#include "ZEMBoxingOfZEMQUVProperties.h"

#include "values/ZEMQUVBoxingImplementation.h"

ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMQUVProperties, ZEMQUVProperties, Value, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMQUVProperties, ZEMQUVProperties)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMQUVProperties)
