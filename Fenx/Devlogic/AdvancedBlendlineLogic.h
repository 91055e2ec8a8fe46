#pragma once
// Advanced soft-edge logic.
#include "DevlogicExport.h"
#include "IAdvancedBlendlineLogic.h"

class DEVLOGIC_EXPORT CAdvancedBlendlineLogic : public IAdvancedBlendlineLogic {
public:
    CAdvancedBlendlineLogic() = default;
    CAdvancedBlendlineLogic(const CAdvancedBlendlineLogic&) = delete;
    CAdvancedBlendlineLogic& operator=(const CAdvancedBlendlineLogic&) = delete;
};
