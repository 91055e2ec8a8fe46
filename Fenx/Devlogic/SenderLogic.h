#pragma once
// Sender logic: the device sets and the class of the current one.
#include "DevlogicExport.h"
#include "ISenderLogic.h"

class DEVLOGIC_EXPORT CSenderLogic : public ISenderLogic {
public:
    CSenderLogic() = default;
    CSenderLogic(const CSenderLogic&) = delete;
    CSenderLogic& operator=(const CSenderLogic&) = delete;

    // Class of the current device set (of the demo set in demo mode).
    bool IsSenderS();
    bool IsSenderZ();
    bool IsProcessorV();
    // Whether the model carries every output port twice (port p and its
    // backup p + N); index names the project sender for video processors.
    bool IsSupportFixedBackUp(int type, int index);
    bool CurDeviceSetIsStarNetLnk();

private:
    bool IsCurrentClass(int prcClass);
};
