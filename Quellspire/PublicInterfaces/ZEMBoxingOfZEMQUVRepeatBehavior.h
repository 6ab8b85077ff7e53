#pragma once
// Box of a "ZEMQUVRepeatBehavior" value.
#include "ZEMBoxingOf.h"
#include "ZEMQUVRepeatBehavior.h"

ZEMQUV_DECLARE_BOXING(ZEMQUVRepeatBehavior, ZEMQUVRepeatBehavior, private);
