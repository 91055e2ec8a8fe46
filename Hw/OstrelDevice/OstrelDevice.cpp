// The device engine's exported entry: clients reach everything through the
// manager it hands out.
#include "DeviceManager.h"

extern "C" IDeviceManager* GetHwDeviceManager() {
    return CDeviceManager::getInstance();
}
