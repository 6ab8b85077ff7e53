#pragma once
// Box of a "ZEMMathQuaternion" value.
#include "ZEMMathQuaternion.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathQuaternion, ZEMMathQuaternion, private);
