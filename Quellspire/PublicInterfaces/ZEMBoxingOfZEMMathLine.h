#pragma once
// Box of a "ZEMMathLine" value.
#include "ZEMMathLine.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathLine, ZEMMathLine, private);
