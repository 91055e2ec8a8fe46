#pragma once
// A rectangle by its edges; right and bottom are exclusive.
#include <cstdint>

struct SRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
