// Reply analysis of the UDP link: each piece is one datagram.
#include <algorithm>

#include "DeviceChainIOUDP.h"
#include "LinkFuzz.h"

namespace {
class CFedUDP : public CDeviceChainIOUDP {
public:
    CFedUDP() : CDeviceChainIOUDP(0, 9099) {}
    bool Feed(CSendCmdReceiveData* cmd, const uint8_t* p, size_t n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ClearRcvBuf();
        m_nRcvLen = uint16_t(std::min<size_t>(n, 65535));
        std::memcpy(m_rcvBuf, p, m_nRcvLen);
        switch (cmd->GetPrcClass()) {
            case enSenderS:
                return AnalysisReadDataProcessorS(cmd);
            case enProcessorV:
                return AnalysisReadDataProcessorV(cmd);
            default:
                return AnalysisReadDataProcessorZ(cmd);
        }
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One link for the run: it owns a socket and a thread.
    static CFedUDP* link = new CFedUDP;
    fenxfuzz::CCursor in(data, size);
    CSendCmdReceiveData cmd;
    fenxfuzz::PrepareCommand(in, cmd);
    fenxfuzz::EachPiece(in, [&](const uint8_t* p, size_t n) { return link->Feed(&cmd, p, n); });
    return 0;
}
