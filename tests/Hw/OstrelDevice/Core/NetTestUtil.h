#pragma once
// What the network-link and discovery tests share.
#include <vector>

#include "DeviceChainIO.h"
#include "DeviceDiscovery.h"
#include "DeviceRecord.h"
#include "SocketPlatform.h"

namespace nettest {

inline unsigned int Ip(const char* text) {
    return static_cast<unsigned int>(CSocketPlatform::Inet_aton(text));
}

// A discovery object whose records, with the links it made, are freed with
// it (the tests take the place of the device manager that owns them).
struct SDiscovery : CDeviceDiscovery {
    SDiscovery() : CDeviceDiscovery(nullptr) {}
    ~SDiscovery() override {
        std::vector<SDeviceInfo*> records;
        GetDeviceInfos(records);
        for (SDeviceInfo* r : records) {
            delete r->pChainIO;
            delete r;
        }
    }
};

}  // namespace nettest
