// Answers to the discovery probe on UDP port 9099: each piece is one
// datagram, its first byte the low byte of the address it came from (so
// that repeated addresses occur), the second whether the search is manual.
#include <vector>

#include "DeviceDiscovery.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "LinkFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor in(data, size);
    CDeviceManager* mgr = CDeviceManager::getInstance();
    mgr->SetTargetDevice(in.Byte() & 3);
    mgr->SetEnableStarNet(in.Byte() & 1);
    char managerBuf[64] = {};
    CDeviceDiscovery discovery(managerBuf);
    fenxfuzz::EachPiece(in, [&](const uint8_t* p, size_t n) {
        if (n < 2) return false;
        std::vector<unsigned char> datagram(p + 2, p + n);
        const unsigned ip = 0x0000007Fu | (unsigned(p[0]) << 24);
        discovery.AnalysisData(datagram.empty() ? nullptr : datagram.data(), int(datagram.size()),
                               ip, p[1] & 1);
        return false;
    });
    std::vector<SDeviceInfo*> found;
    discovery.GetDeviceInfos(found);
    for (SDeviceInfo* d : found) delete d;
    return 0;
}
