#pragma once
// Box of a "ZEMMathTransformation" value.
#include "ZEMMathTransformation.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathTransformation, ZEMMathTransformation, private);
