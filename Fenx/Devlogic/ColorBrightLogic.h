#pragma once
// Colour-gamut and brightness logic.
#include "DevlogicExport.h"
#include "IColorBrightLogic.h"

class DEVLOGIC_EXPORT CColorBrightLogic : public IColorBrightLogic {
public:
    CColorBrightLogic() = default;
    CColorBrightLogic(const CColorBrightLogic&) = delete;
    CColorBrightLogic& operator=(const CColorBrightLogic&) = delete;
};
