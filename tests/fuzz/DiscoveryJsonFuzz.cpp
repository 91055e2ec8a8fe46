// Answers of the play-box query on port 9041 (JSON lines): each piece is
// one datagram, its first byte the low byte of the address it came from.
#include <vector>

#include "DeviceDiscovery.h"
#include "DeviceRecord.h"
#include "LinkFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor in(data, size);
    char managerBuf[64] = {};
    CDeviceDiscovery discovery(managerBuf);
    fenxfuzz::EachPiece(in, [&](const uint8_t* p, size_t n) {
        if (n < 1) return false;
        std::vector<char> text(p + 1, p + n);
        const unsigned ip = 0x0000007Fu | (unsigned(p[0]) << 24);
        discovery.Js_ParseData(text.empty() ? nullptr : text.data(), int(text.size()), ip);
        return false;
    });
    std::vector<SDeviceInfo*> found;
    discovery.GetDeviceInfos(found);
    for (SDeviceInfo* d : found) delete d;
    return 0;
}
