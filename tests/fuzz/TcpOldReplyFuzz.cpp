// Reply analysis of the old synchronous TCP link of S-family play boxes:
// the answer frame, the frame length taken from each header, each frame.
#include <algorithm>

#include "DeviceChainIOTCPOld.h"
#include "LinkFuzz.h"

namespace {
class CFedTCPOld : public CDeviceChainIOTCPOld {
public:
    CFedTCPOld() : CDeviceChainIOTCPOld(0, 9999) {}
    bool Feed(CSendCmdReceiveData* cmd, const uint8_t* p, size_t n, bool first) {
        std::memset(m_rcvBuf, 0, sizeof(m_rcvBuf));
        m_nRcvLen = uint32_t(std::min(n, sizeof(m_rcvBuf)));
        std::memcpy(m_rcvBuf, p, m_nRcvLen);
        if (first && cmd->GetHasAnsFrame() && AnalysisReadAckFrame(cmd)) return false;
        if (m_nRcvLen >= 4) FrameLength(cmd->GetOpType(), m_rcvBuf);
        return AnalysisReadDataProcessorS(cmd);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CFedTCPOld* link = new CFedTCPOld;
    fenxfuzz::CCursor in(data, size);
    CSendCmdReceiveData cmd;
    fenxfuzz::PrepareCommand(in, cmd);
    bool first = true;
    fenxfuzz::EachPiece(in, [&](const uint8_t* p, size_t n) {
        const bool done = link->Feed(&cmd, p, n, first);
        first = false;
        return done;
    });
    return 0;
}
