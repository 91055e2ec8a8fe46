#pragma once
// The page's single operation object; it adds nothing to its base.
#include "ShortCutkeyOPCalibration.h"

class CALIBRATION_EXPORT CInterfaceOperation : public CShortCutkeyOPCalibration {
public:
    CInterfaceOperation() = default;
};
