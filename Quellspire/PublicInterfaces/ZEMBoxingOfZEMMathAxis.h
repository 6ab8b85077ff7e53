#pragma once
// Box of a "ZEMMathAxis" value.
#include "ZEMMathAxis.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathAxis, ZEMMathAxis, private);
