// What a video processor keeps of a receiver layout: its output ports'
// backup flags and control areas, and per port the table of receiver
// rectangles; and the large processors whose backup ports start at port 80.
#include <algorithm>
#include <memory>

#include "DeviceInfo.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "PackBytes.h"
#include "RcvLayoutSendAndWriter.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kNoRecords = 0xE083121Fu;
constexpr int kBackupPortOffset = 80;
constexpr int kBlockEntries = 128;
constexpr unsigned kLayoutFlashSteps = 50;
constexpr unsigned kSaveSteps = 30;
constexpr unsigned kStepMs = 100;
constexpr unsigned kBlockPauseMs = 12;

}  // namespace

bool CRcvLayoutSendAndWriter::IsXantrel7UType(bool* twoFibreBoards) {
    if (twoFibreBoards) *twoFibreBoards = false;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetPrcClass() != enProcessorV || !m_pProcessorVInfo)
        return false;
    // The record is too large for a stack.
    auto info = std::make_unique<SProcessorVInfo>();
    if (!m_pProcessorVInfo->GetProcessVInfoByIndex(0, info.get(), -1)) return false;
    if (info->processorType == 0x20004 && info->fiberCount >= 1) return true;
    if (info->processorType == 0x20002 && info->fiberCount >= 9) {
        if (twoFibreBoards) *twoFibreBoards = true;
        return true;
    }
    return false;
}

bool CRcvLayoutSendAndWriter::IsSaveXantrel_7ULayout() {
    bool fixedBackup = false;
    if (!IsXantrel7UType(&fixedBackup)) return false;
    if (fixedBackup) m_bHasPortBackup = true;
    return true;
}

uint32_t CRcvLayoutSendAndWriter::SavePortBackupProcessor() {
    if (!m_pProcessorVOP || !m_pProcessorInfo) return RC_NO_OBJECT;
    uint32_t result = RC_OK;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        const unsigned id = SenderID(s);
        const int n = m_bStarNetLink ? m_pProcessorInfo->GetPortCountByID(id)
                                     : m_pProcessorInfo->GetPortCountByIndex(s, false);
        for (int p = 0; p < n; ++p) {
            int ss = -1, sp = -1;
            SVSetOutputPortBackUp flag;
            flag.portIndex = uint16_t(p);
            flag.backup = m_pRcvLayout->GetBackupSrcSendAndPort(s, p, &ss, &sp) ? 1 : 0;
            const uint32_t rc = m_pProcessorVOP->SetOutputPortBackUp(id, flag);
            // A later success must not hide a port that refused its flag.
            if (result == RC_OK) result = rc;
        }
    }
    return result;
}

uint32_t CRcvLayoutSendAndWriter::SendProcessorCardArea(bool) {
    m_sleep(50);
    if (!m_pProcessorVOP) return RC_OK;
    const int n = std::min(GetPortCount(), int(CRcvLayout::PORT_COUNT));
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        if (!HasReceivers(*l)) continue;
        const int s = int(l->senderIndex);
        const unsigned id = SenderID(s);
        SRect prev;
        for (int p = 0; p < n; ++p) {
            int bs = -1, bp = -1;
            const bool backed = m_pRcvLayout->GetBackupSrcSendAndPort(s, p, &bs, &bp);
            const bool ownSource =
                backed && bs == s && bp >= 0 && bp < int(CRcvLayout::PORT_COUNT) && bp != p;
            if (l->rcvList[p].empty() && !(ownSource && !l->rcvList[bp].empty())) continue;
            SRect r;
            if (m_bManualPortArea) {
                r = ManualOrBound(s, p, prev);
            } else if (ownSource) {
                r = m_pRcvLayout->GetInitedPortBound(s, bp);
            } else if (backed && bs != s && bs >= 0) {
                r = m_pRcvLayout->GetInitedPortBound(bs, p);
            } else {
                r = m_pRcvLayout->GetInitedPortBound(s, p);
            }
            prev = r;
            SVPortControlArea area;
            area.portIndex = p;
            area.area.x = int32_t(r.left);
            area.area.y = int32_t(r.top);
            area.area.width = int32_t(r.right - r.left);
            area.area.height = int32_t(r.bottom - r.top);
            // Each port's area stands alone: one refused does not stop the rest.
            m_pProcessorVOP->SetPortControlArea(id, area);
            m_sleep(kBlockPauseMs);
        }
        m_fElapsed += float(m_nPackWeight);
        NotifyProgress(false);
    }
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::WriteVBlocks(int sender, const SRcvConnectionRecord* records,
                                               int count, bool lastFirst, bool paced) {
    if (!m_pProcessorVOP) return RC_NO_OBJECT;
    const unsigned id = SenderID(sender);
    SVSetComplexLayout block;
    auto entry = [&](const SRcvConnectionRecord& r, int at) {
        uint8_t* e = block.buffer + 10 + 10 * at;
        rcvpack::PutBE16(e, r.left);
        rcvpack::PutBE16(e + 2, r.top);
        rcvpack::PutBE16(e + 4, r.right);
        rcvpack::PutBE16(e + 6, r.bottom);
        rcvpack::PutBE16(e + 8, r.reserved);
    };
    auto flush = [&](int port, int filled, int last) -> uint32_t {
        block.headWord1 = uint16_t(port);
        block.headByte = m_bSendOnly ? 0 : 1;
        block.headWord2 = 1;
        block.headWord3 = uint16_t(last + 1);
        // The unused entries repeat the port's first receiver.
        for (int e = filled; e < kBlockEntries; ++e)
            std::copy(block.buffer + 10, block.buffer + 20, block.buffer + 10 + 10 * e);
        block.length = 10 + 10 * kBlockEntries;
        const uint32_t rc = m_pProcessorVOP->SetComplexLayout(id, block);
        block = SVSetComplexLayout{};
        if (paced) {
            m_sleep(kBlockPauseMs);
            m_fElapsed += float(kBlockPauseMs);
            NotifyProgress(false);
        }
        return rc;
    };
    return WalkPortBlocks(sender, records, count, lastFirst, entry, flush);
}

uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToProcessor(int sender) {
    if (m_nConnCount == 0) return kNoRecords;
    if (!m_pConnRecords) return RC_BAD_ARGUMENT;
    if (!m_pProcessorVOP) return RC_NO_OBJECT;
    if (!m_bSendOnly) {
        const uint32_t rc = m_pProcessorVOP->SetEraseLayoutFlash(SenderID(sender));
        if (rc != RC_OK) return rc;
        for (unsigned i = 0; i < kLayoutFlashSteps; ++i) {
            m_sleep(kStepMs);
            m_fElapsed += float(kStepMs);
            NotifyProgress(false);
        }
    }
    return WriteVBlocks(sender, m_pConnRecords, m_nConnCount, false, true);
}

uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToProcessorForBackup(int sender) {
    if (m_nConnCount == 0) return kNoRecords;
    if (!m_pBackupConnRecords) return RC_BAD_ARGUMENT;
    return WriteVBlocks(sender, m_pBackupConnRecords, m_nBackupConnCount, true, false);
}

uint32_t CRcvLayoutSendAndWriter::SaveProcessorSettings() {
    unsigned all[] = {0xFFFFFFFFu};
    const uint32_t rc = m_pProcessorVOP->SaveSettings(all, 1);
    for (unsigned i = 0; i < kSaveSteps; ++i) {
        m_sleep(kStepMs);
        m_fElapsed += float(kStepMs);
        NotifyProgress(false);
    }
    return rc;
}

uint32_t CRcvLayoutSendAndWriter::PrepareDataXantrel_7U() {
    return PrepareRecords(true);
}

uint32_t CRcvLayoutSendAndWriter::PrepareDataForXantrel_7UBackup() {
    return PrepareDataForCorvellinBackup();
}

uint32_t CRcvLayoutSendAndWriter::GetCardAreaParamPacksForBackupForXantrel_7U(
    CRcvLayout* layout, std::vector<CSendControl*>& packs, int yOffset, bool withOutputOffsets) {
    return MirroredBackupPacks(layout, packs, yOffset, withOutputOffsets, kBackupPortOffset);
}

uint32_t CRcvLayoutSendAndWriter::GetXantrel_7URealTimePacksForBackup() {
    GetCardAreaParamPacksForBackupForXantrel_7U(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::DoSendSaveXantrel_7U(int senderCount, bool) {
    m_bRcvCountOver = false;
    if (!m_pProcessorVOP) return RC_NO_OBJECT;
    // No port backup flags: the backup ports are fixed from port 80 on.
    uint32_t rc = CalculateRcvCount();
    if (rc != RC_OK) return rc;
    if (m_bSendRealTimePacks) {
        GetCardAreaParamPacks(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
        rc = GetCardAreaParamPacksForBackupForXantrel_7U(m_pRcvLayout, m_vecRealTimePacks, 0,
                                                         m_bSendOnly);
        if (rc != RC_OK) return rc;
    }
    if (!m_bSendOnly || senderCount > 0) {
        rc = PrepareDataXantrel_7U();
        if (rc != RC_OK) return rc;
        PrepareDataForXantrel_7UBackup();
    }
    rc = StartSending();
    if (rc != RC_OK) return rc;
    SendProcessorCardArea(false);
    if (!m_bSendOnly) {
        rc = WriteCards(true);
        if (rc != RC_OK) return rc;
    }
    rc = WriteSenderTables(senderCount, enProcessorV);
    if (rc != RC_OK) return rc;
    if (!m_bSendOnly) rc = SaveProcessorSettings();
    m_fElapsed = m_fTotalTime + m_fReadBackTime;
    NotifyProgress(true);
    return rc;
}
