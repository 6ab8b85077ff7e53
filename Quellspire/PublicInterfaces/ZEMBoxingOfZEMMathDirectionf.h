#pragma once
// Box of a "ZEMMathDirectionf" value.
#include "ZEMMathDirectionf.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathDirectionf, ZEMMathDirectionf, private);
