#pragma once
// Box of a "ZEMQUVUrl" value.
#include "ZEMQUVUrl.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMQUVUrl, ZEMQUVUrl, private);
