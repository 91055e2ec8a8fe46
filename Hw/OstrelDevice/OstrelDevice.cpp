// The device engine's exported entry: clients reach everything through the
// manager it hands out.
#include "DeviceManager.h"
#include "DeviceRecord.h"

extern "C" IDeviceManager* GetHwDeviceManager() {
    return CDeviceManager::getInstance();
}

extern "C" void SetHwPlayBoxPassword(const char* password) {
    SetPlayBoxDefaultPassword(password);
}
