#pragma once
// Calibration and soft-edge logic.
#include "DevlogicExport.h"
#include "ICaliBlendlineLogic.h"

class DEVLOGIC_EXPORT CCaliBlendlineLogic : public ICaliBlendlineLogic {
public:
    CCaliBlendlineLogic() = default;
    CCaliBlendlineLogic(const CCaliBlendlineLogic&) = delete;
    CCaliBlendlineLogic& operator=(const CCaliBlendlineLogic&) = delete;
};
