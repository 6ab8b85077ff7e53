#pragma once
// Box of a "ZEMQUVDuration" value.
#include "ZEMBoxingOf.h"
#include "ZEMQUVDuration.h"

ZEMQUV_DECLARE_BOXING(ZEMQUVDuration, ZEMQUVDuration, private);
