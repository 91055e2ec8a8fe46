#pragma once
// Data holder of the advanced soft-edge logic; it holds nothing.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CAdvancedBlendlineData {
public:
    CAdvancedBlendlineData() = default;
    CAdvancedBlendlineData(const CAdvancedBlendlineData&) = delete;
    CAdvancedBlendlineData& operator=(const CAdvancedBlendlineData&) = delete;
};
