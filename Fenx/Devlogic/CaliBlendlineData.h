#pragma once
// Data holder of the calibration and soft-edge logic.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CCaliBlendlineData {
public:
    CCaliBlendlineData() = default;
    CCaliBlendlineData(const CCaliBlendlineData&) = delete;
    CCaliBlendlineData& operator=(const CCaliBlendlineData&) = delete;
};
