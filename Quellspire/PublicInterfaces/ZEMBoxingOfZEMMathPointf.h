#pragma once
// Box of a "ZEMMathPointf" value.
#include "ZEMMathPointf.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathPointf, ZEMMathPointf, private);
