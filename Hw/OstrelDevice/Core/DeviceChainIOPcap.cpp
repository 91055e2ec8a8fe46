#include "DeviceChainIOPcap.h"

#include <cstring>
#include <vector>

#include "SendCmdReceiveData.h"

CDeviceChainIOPcap::CDeviceChainIOPcap() : m_nRawLen(0) {
    std::memset(m_rawBuf, 0, sizeof(m_rawBuf));
}

namespace {
bool ChecksHold(CSendCmdReceiveData* pCmd, const uint8_t* frame, uint32_t len) {
    std::vector<SCheckData*> checks;
    pCmd->GetCheckDatas(checks);
    for (const SCheckData* c : checks)
        if (c->nOffset >= len || frame[c->nOffset] != c->nValue) return false;
    return true;
}
}  // namespace

bool CDeviceChainIOPcap::AnalysisReadDataNetCard(CSendCmdReceiveData* pCmd) {
    const uint32_t len = m_nRawLen < sizeof(m_rawBuf) ? m_nRawLen : uint32_t(sizeof(m_rawBuf));
    if (!pCmd || len == 0) return false;
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    const uint32_t want = frameLen > 0 ? uint32_t(frameLen) : 0u;
    switch (pCmd->GetOpType()) {
        case enOpQuickDetectRcv:
        case enOpFpgaRead:
            return true;
        case enOpQuickRead: {
            if (len < 15 + want) return false;
            pCmd->AddReceiveData(m_rawBuf + 15, want);
            m_nFrameCount = pCmd->GetReceiveFrameCount();
            ReportQuickReadProgress(m_nFrameCount, need);
            if (m_nFrameCount != need) return false;
            pCmd->SetRetHRESULT(0);
            return true;
        }
        case enOpNetCardRead1: {
            if (!ChecksHold(pCmd, m_rawBuf, len) || len < want) return false;
            pCmd->AddReceiveData(m_rawBuf, want);
            if (pCmd->GetReceiveFrameCount() != need) return false;
            pCmd->SetRetHRESULT(0);
            return true;
        }
        case enOpNetCardRead2: {
            if (!ChecksHold(pCmd, m_rawBuf, len)) return false;
            // Stored at its full length L, the bytes past the received ones 0.
            std::vector<uint8_t> block(want, 0);
            if (want) std::memcpy(block.data(), m_rawBuf, len < want ? len : want);
            pCmd->AddReceiveData(block.data(), want);
            pCmd->SetRetHRESULT(0);
            return false;
        }
        default:
            if (!ChecksHold(pCmd, m_rawBuf, len)) {
                pCmd->SetToDefault();
                return true;
            }
            pCmd->SetRetHRESULT(0);
            pCmd->AddReceiveData(m_rawBuf, len);
            return true;
    }
}
