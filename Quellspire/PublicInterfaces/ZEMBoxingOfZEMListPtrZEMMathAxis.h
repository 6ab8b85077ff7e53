#pragma once
// Box of a "ZEMListPtrZEMMathAxis" value.
#include "ZEMListPtrZEMMathAxis.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMListPtrZEMMathAxis, ZEMListPtrZEMMathAxis, private);
