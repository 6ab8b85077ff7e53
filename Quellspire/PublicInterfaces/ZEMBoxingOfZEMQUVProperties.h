#pragma once
// Box of a "ZEMQUVProperties" value.
#include "ZEMBoxingOf.h"
#include "ZEMQUVProperties.h"

ZEMQUV_DECLARE_BOXING(ZEMQUVProperties, ZEMQUVProperties, private);
