#pragma once
// The codecs of "enum--ZEMQUVEasingController::EasingMode": a mode is
// written by name ("Linear" to "BounceInOut") and read from its name or its
// number (0 to 30).
#include "ZEMQUVEnumFactory.h"

ZEMQUV_DECLARE_ENUMFACTORY(ExportedByBrannoxC, ZEMQUVEasingController__EasingMode);
