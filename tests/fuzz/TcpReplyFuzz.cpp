// Reply analysis of the TCP link of Z-family senders and video processors:
// each piece is one frame as the receive thread cut it from the stream.
#include <algorithm>

#include "DeviceChainIOTCP.h"
#include "LinkFuzz.h"

namespace {
class CFedTCP : public CDeviceChainIOTCP {
public:
    // No address: no connection, and the link's threads stay idle.
    explicit CFedTCP(unsigned deviceClass) : CDeviceChainIOTCP(deviceClass, 0, 9999) {}
    bool Feed(CSendCmdReceiveData* cmd, const uint8_t* p, size_t n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::memset(m_rcvBuf, 0, sizeof(m_rcvBuf));
        m_nRcvLen = uint16_t(std::min<size_t>(n, 65535));
        std::memcpy(m_rcvBuf, p, m_nRcvLen);
        return cmd->GetPrcClass() == enProcessorV ? AnalysisReadDataProcessorV(cmd)
                                                  : AnalysisReadDataProcessorZ(cmd);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CFedTCP* sender = new CFedTCP(2);
    static CFedTCP* processor = new CFedTCP(4);
    fenxfuzz::CCursor in(data, size);
    CSendCmdReceiveData cmd;
    fenxfuzz::PrepareCommand(in, cmd);
    CFedTCP* link = cmd.GetPrcClass() == enProcessorV ? processor : sender;
    fenxfuzz::EachPiece(in, [&](const uint8_t* p, size_t n) { return link->Feed(&cmd, p, n); });
    return 0;
}
