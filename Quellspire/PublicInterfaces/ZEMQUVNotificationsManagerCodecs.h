#pragma once
// The codecs of "enum--ZEMQUVNotificationsManager::Emphasis": an emphasis is
// written by name ("Information", "Success", "Warning", "Error") and read
// from its name or its number (0 to 3).
#include "ZEMQUVEnumFactory.h"

ZEMQUV_DECLARE_ENUMFACTORY(ExportedByBrannoxC, ZEMQUVNotificationsManager__Emphasis);
