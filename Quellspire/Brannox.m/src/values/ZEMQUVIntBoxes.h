#pragma once
// The int box for callers within the library: a direct call, not one through
// the exported symbol. Same answer as ZEMBoxingOfint::Box.
#include "ZEMBaseUnknown_var.h"

__attribute__((visibility("hidden"))) ZEMBaseUnknown_var ZEMQUVBoxInt(int i_value);
