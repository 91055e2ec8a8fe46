#pragma once
// The fibre-converter information of a set: it keeps nothing, detection
// hands its result to the caller's record.
#include "IDeviceObjects.h"

class CFiberSRInfo final : public IFiberSRInfo {
public:
    ~CFiberSRInfo() override = default;
};
