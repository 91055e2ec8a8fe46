// Reply analysis of the USB link: each piece is one read of packets.
#include <algorithm>

#include "DeviceChainIOUSB.h"
#include "LinkFuzz.h"

namespace {
// Copies each piece into the link's read buffer and runs the link's own analysis on it, under a
// family worked out once from the prepared command.
class CFedUSB : public CDeviceChainIOUSB {
public:
    CFedUSB() : CDeviceChainIOUSB(0) {}
    bool Feed(CSendCmdReceiveData* cmd, const uint8_t* p, size_t n, EnFamily family) {
        // A piece longer than the read buffer is cut to fit.
        m_nReadLen = int32_t(std::min(n, sizeof(m_readBuf)));
        std::memcpy(m_readBuf, p, size_t(m_nReadLen));
        return Analyse(cmd, family);
    }
    static EnFamily Family(EnPrcClass c) {
        return c == enSenderS ? enFamS : c == enProcessorV ? enFamV : enFamZ;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor in(data, size);
    CSendCmdReceiveData cmd;
    fenxfuzz::PrepareCommand(in, cmd);
    // Built per input, so pieces of one input share link state and the next input starts afresh.
    CFedUSB link;
    const auto family = CFedUSB::Family(cmd.GetPrcClass());
    fenxfuzz::EachPiece(in,
                        [&](const uint8_t* p, size_t n) { return link.Feed(&cmd, p, n, family); });
    return 0;
}
