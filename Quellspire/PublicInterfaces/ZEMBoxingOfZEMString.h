#pragma once
// Box of a "ZEMString" value.
#include "ZEMString.h"
#include "ZEMBoxingOf.h"

ZEMQUV_DECLARE_BOXING(ZEMString, ZEMString, private);
