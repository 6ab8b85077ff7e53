#pragma once
// Box of a "ZEMMathVectorf" value.
#include "ZEMMathVectorf.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMMathVectorf, ZEMMathVectorf, private);
