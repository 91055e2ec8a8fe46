#pragma once
// Data holder of the colour-bright logic; it holds nothing.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CColorBrightData {
public:
    CColorBrightData() = default;
    CColorBrightData(const CColorBrightData&) = delete;
    CColorBrightData& operator=(const CColorBrightData&) = delete;
};
