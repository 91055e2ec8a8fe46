#pragma once
// Constants every source file of the logic library shares: MD5_NULL (all
// zero) and MD5_CUSTOM (all 0x01), the empty and the custom cabinet-type
// digests. They have internal linkage: each file carries its own copy, so
// compare values, never addresses.
#include "MD5.h"
