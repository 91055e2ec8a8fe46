#pragma once
// The drivers of the detection, one row per meter type.
#include "IMinolta.h"

// A new driver of the given type, or null for an unknown type.
IMinolta* CreateMeterDriver(int type);
