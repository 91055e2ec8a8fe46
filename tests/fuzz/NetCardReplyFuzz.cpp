// Reply analysis of the raw Ethernet link: each piece is one frame.
#include <algorithm>

#include "DeviceChainIOPcap.h"
#include "LinkFuzz.h"

namespace {
class CFedPcap : public CDeviceChainIOPcap {
public:
    bool Feed(CSendCmdReceiveData* cmd, const uint8_t* p, size_t n) {
        // The buffer is reused for each piece; without clearing, a short frame would be followed
        // by the tail of a longer earlier one.
        std::memset(m_rawBuf, 0, sizeof(m_rawBuf));
        // A piece longer than the buffer is cut to its size.
        m_nRawLen = uint32_t(std::min(n, sizeof(m_rawBuf)));
        std::memcpy(m_rawBuf, p, m_nRawLen);
        return AnalysisReadDataNetCard(cmd);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor in(data, size);
    CSendCmdReceiveData cmd;
    fenxfuzz::PrepareCommand(in, cmd);
    CFedPcap link;
    // The same link and command serve successive pieces until Feed returns true; later pieces then
    // stay unread.
    fenxfuzz::EachPiece(in, [&](const uint8_t* p, size_t n) { return link.Feed(&cmd, p, n); });
    return 0;
}
