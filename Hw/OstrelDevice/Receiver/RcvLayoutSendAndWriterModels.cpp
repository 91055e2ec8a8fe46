// The Z senders whose upper half of output ports backs up the lower half:
// their backup flags, card areas, records and connection tables.
#include <algorithm>
#include <cstring>

#include "DeviceInfo.h"
#include "ProcessorInfo.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "RcvLayoutSendAndWriter.h"
#include "ResultCode.h"
#include "SendControl.h"

namespace {

constexpr uint32_t kNotZFamily = 0xE0831222u;

// Raises an area to 128 x 128 from its top left corner, but only when both sides are below 128. An
// area of 64 x 32 grows, while 64 x 200 stays as it is.
SRect Enlarged(SRect r) {
    if (r.right - r.left <= 127 && r.bottom - r.top <= 127) {
        r.right = r.left + 128;
        r.bottom = r.top + 128;
    }
    return r;
}

}  // namespace

// The device class is checked as well as the type, so the same type number on another class does
// not count.
bool CRcvLayoutSendAndWriter::IsSaveVerrandelProLayout() {
    if (!m_pDeviceInfo || m_pDeviceInfo->GetPrcClass() != enSenderZ) return false;
    const uint32_t t = GetScType();
    return t == 35 || t == 44 || t == 59 || t == 68;
}

// Flags the upper half of the ports as backups on each sender whose card info is known. All
// senders get the same mask, computed once from the port count.
uint32_t CRcvLayoutSendAndWriter::SavePortBackupCorvellin() {
    m_bHasPortBackup = false;
    if (!m_pSenderZOP || !m_pProcessorInfo) return RC_NO_OBJECT;
    const int n = GetPortCount();
    uint64_t mask = 0;
    // Bits n to 2n - 1; the mask has 64 bits, so ports from 64 on carry none.
    for (int p = std::max(n, 0); p < std::min(2 * n, 64); ++p) mask |= uint64_t(1) << p;
    uint32_t result = RC_OK;
    bool any = false;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        unsigned ids[] = {SenderID(int(l->senderIndex))};
        if (!m_pSenderZInfo || !m_pSenderZInfo->GetSenderZInfoByID(ids[0])) continue;
        if (!IsSaveVerrandelProLayout()) continue;
        SZPortBackupFlags flags;
        flags.flags = mask;
        m_bHasPortBackup = true;
        any = true;
        const uint32_t rc = m_pSenderZOP->SetPortBackupFlags(ids, 1, flags);
        // A later success must not hide a sender that refused its flags.
        if (result == RC_OK) result = rc;
    }
    if (any) m_sleep(300);
    return result;
}

uint32_t CRcvLayoutSendAndWriter::PrepareDataCorvellin() {
    return PrepareRecords(true);
}

// Builds the backup records for the upper ports from each sender's own chains, replacing any
// earlier set. If the sender itself backs up another one, origin and copy count are read from that
// source sender.
uint32_t CRcvLayoutSendAndWriter::PrepareDataForCorvellinBackup() {
    delete[] m_pBackupConnRecords;
    m_pBackupConnRecords = nullptr;
    m_nBackupConnCount = 0;
    if (!m_pRcvLayout) return RC_OK;
    const int n = std::min(GetPortCount(), int(CRcvLayout::PORT_COUNT));
    std::vector<SRcvConnectionRecord> records;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        const int bs = m_pRcvLayout->GetBackupSrcSender(s);
        const int g = bs != -1 ? bs : s;
        int m = 1;
        for (int e = 0; e < n; ++e) {
            // Only real receivers: a backup sender's empty places stand for
            // its source's cards, which get their own backup records.
            std::vector<int> chain;
            // For a backup sender the chain {5, -1, 7} shrinks to {5, 7} and positions are counted
            // on two cards. For an ordinary sender the gap stays and becomes a record that is not
            // held.
            for (int r : l->rcvList[e])
                if (bs == -1 || r >= 0) chain.push_back(r);
            if (chain.empty()) continue;
            if (const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(g, e))
                m = info->multiCntShow == 0 ? 1 : info->multiCntShow;
            const SRect bound = m_pRcvLayout->GetInitedPortBound(g, e);
            // The backup half of the ports: e + n, beyond which no port is.
            if (e + n > 255) continue;
            // With n = 20, the cards of port 3 are recorded under port 23 of the same sender.
            AppendBackupRecords(records, s, e + n, bound.left, bound.top, m, chain);
        }
    }
    m_nBackupConnCount = int(records.size());
    m_pBackupConnRecords = new SRcvConnectionRecord[records.size() + 1];
    std::copy(records.begin(), records.end(), m_pBackupConnRecords);
    return RC_OK;
}

// Sends one table with the areas of all ports to a single sender. A missing list is accepted as
// nothing to do before the device is even checked.
uint32_t CRcvLayoutSendAndWriter::DoSendCorvellinCardArea(bool, int sender, int backupSourceSender,
                                                          SenderPortRcvList* list) {
    if (!list) return RC_OK;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetPrcClass() != enSenderZ) return kNotZFamily;
    if (!m_pSenderZOP || !m_pProcessorInfo) return RC_NO_OBJECT;
    // Areas are read from the source sender if this one is a backup, while the table itself goes
    // to the sender's own ID.
    const int e = backupSourceSender != -1 ? backupSourceSender : sender;
    unsigned ids[] = {SenderID(sender)};
    const int n = std::min(m_pProcessorInfo->GetPortCountByID(ids[0]), int(CRcvLayout::PORT_COUNT));
    SNewSenderCardInfo* zi = m_pSenderZInfo ? m_pSenderZInfo->GetSenderZInfoByID(ids[0]) : nullptr;
    SZAllPortAreasInfo areas;
    SRect prev;
    for (int i = 0; i < n; ++i) {
        SRect r;
        if (!list->rcvList[i].empty()) {
            // The last area of a port with receivers is handed on as input for the next such port;
            // ports without receivers neither use nor change it.
            prev = Enlarged(ManualOrBound(e, i, prev));
            r = prev;
        } else {
            GetPortAreaAfterChange(&r, e, i);
        }
        const SZPortArea a{uint16_t(r.left), uint16_t(r.top), uint16_t(r.right - r.left),
                           uint16_t(r.bottom - r.top)};
        // The backup half shows the same area.
        if (i < kZPortCount) areas.areas[i] = a;
        // With n = 20, port 3 fills entries 3 and 23. Both bounds are tested separately because
        // the upper entry can fall outside the table while the lower one fits.
        if (i + n < kZPortCount) areas.areas[i + n] = a;
        // The stored card info takes the lower ports only, and it is updated before the table is
        // sent.
        if (zi && i < kZPortCount) zi->portAreas[i] = a;
    }
    const uint32_t rc = m_pSenderZOP->SetAllPortAreas(ids, 1, areas);
    if (rc == RC_OK) {
        m_fElapsed += float(m_nPackWeight);
        NotifyProgress(false);
    }
    return rc;
}

uint32_t CRcvLayoutSendAndWriter::SendCorvellinCardArea(bool) {
    m_sleep(50);
    uint32_t result = RC_OK;
    for (SenderPortRcvList* l : m_vecPortRcvLists) {
        if (!HasReceivers(*l)) continue;
        const int a = int(l->senderIndex);
        const uint32_t rc =
            DoSendCorvellinCardArea(false, a, m_pRcvLayout->GetBackupSrcSender(a), l);
        // Every sender gets its areas; the first refusal is what the save
        // reports, not hidden by a later sender's success.
        if (result == RC_OK) result = rc;
    }
    return result;
}

uint32_t CRcvLayoutSendAndWriter::GetCardAreaParamPacksForBackupForCorvellin(
    CRcvLayout* layout, std::vector<CSendControl*>& packs, int yOffset, bool withOutputOffsets) {
    return MirroredBackupPacks(layout, packs, yOffset, withOutputOffsets, 20);
}

// Like GetCardAreaParamPacksForBackup, but a port without a backup sender gets a fixed partner:
// with an offset of 20, port 4 is repeated on port 24. If a backup sender exists, the port number
// stays.
uint32_t CRcvLayoutSendAndWriter::MirroredBackupPacks(CRcvLayout* layout,
                                                      std::vector<CSendControl*>& packs,
                                                      int yOffset, bool withOutputOffsets,
                                                      int offset) {
    if (!layout) return RC_NULL_OUTPUT;
    layout->ReCalSimpleTopLeft();
    std::vector<int> senders;
    layout->GetInitedSenderList(senders);
    for (int s : senders) {
        std::vector<int> ports;
        layout->GetInitedPortList(s, ports);
        const int dest = layout->GetBackupDestSender(s);
        for (int b : ports) {
            // Pack ports are 8 bits wide, so a higher partner would wrap to a wrong port and is
            // skipped.
            if (dest == -1 && b + offset > 255) continue;
            AppendBackupPacks(layout, packs, yOffset, withOutputOffsets, s, b,
                              dest == -1 ? s : dest, dest == -1 ? b + offset : b);
        }
    }
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::GetCorvellinRealTimePacksForBackup() {
    GetCardAreaParamPacksForBackupForCorvellin(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
    return RC_OK;
}

// Runs a complete save for these senders: backup flags, receiver counts, real-time packs and
// records first, then areas, cards and sender tables. Failures checked along the way end the run,
// so the settings are not saved after a refused step.
uint32_t CRcvLayoutSendAndWriter::DoSendSaveCorvellin(int senderCount, bool) {
    m_bRcvCountOver = false;
    if (!m_pSenderZOP) return RC_NO_OBJECT;
    uint32_t rc = SavePortBackupCorvellin();
    if (rc != RC_OK) return rc;
    rc = CalculateRcvCount();
    if (rc != RC_OK) return rc;
    if (m_bSendRealTimePacks) {
        GetCardAreaParamPacks(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
        rc = GetCardAreaParamPacksForBackupForCorvellin(m_pRcvLayout, m_vecRealTimePacks, 0,
                                                        m_bSendOnly);
        if (rc != RC_OK) return rc;
    }
    // A send-only run needs records only if sender tables are to be written.
    if (!m_bSendOnly || senderCount > 0) {
        rc = PrepareDataCorvellin();
        if (rc != RC_OK) return rc;
        // The result needs no check, since this method returns RC_OK on all its paths.
        PrepareDataForCorvellinBackup();
    }
    rc = StartSending();
    if (rc != RC_OK) return rc;
    rc = SendCorvellinCardArea(false);
    if (rc != RC_OK) return rc;
    if (!m_bSendOnly) {
        rc = WriteCards(true);
        if (rc != RC_OK) return rc;
    }
    rc = WriteSenderTables(senderCount, enSenderZ);
    if (rc != RC_OK) return rc;
    if (!m_bSendOnly) {
        // The ID with all bits set is used in place of a loop over the senders.
        unsigned all[] = {0xFFFFFFFFu};
        SZSaveSettingsParam both;
        both.flag1 = both.flag2 = true;
        rc = m_pSenderZOP->SaveSettings(all, 1, both);
        m_sleep(5);
    }
    // Elapsed time is set to the full planned time, so the final notice shows the end even if the
    // estimates were off. It is given before a failed save of the settings is returned.
    m_fElapsed = m_fTotalTime + m_fReadBackTime;
    NotifyProgress(true);
    return rc;
}
