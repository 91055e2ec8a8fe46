/*
 * Sends a receiver layout to the cards and, unless the run is send-only, stores it in them.
 * SendOrSave is the entry: it gathers the receivers of each sender port, builds the flash image
 * and picks one of three paths by device. The general path, DoSendSave, counts and builds
 * connection records, sends packets, writes and reads back the EEPROM records, then writes the
 * flash image and the sender tables. Steps hand their counts, lists and arrays on through members,
 * so their order is fixed. A failing step usually ends the run, but cards that fail the read-back
 * are collected and reported at the end.
 */
#include "RcvLayoutSendAndWriter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "PackBytes.h"
#include "ProcessorOP.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SendControl.h"

using rcvpack::PutBE16;

namespace {

constexpr uint32_t kRcvPacketOp = 0x807F;
constexpr uint32_t kNoRecords = 0xE083121Fu;
constexpr uint8_t kLayoutSector = 29;
// Some card did not hold what the save wrote into it.
constexpr uint32_t kRecordsDiffer = 0xE0830037u;

// A steady clock never jumps when the computer's time is set, so the differences taken from it in
// NotifyProgress and in the read-back budget hold.
int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CRcvLayoutSendAndWriter::CRcvLayoutSendAndWriter(CProcessorOP* processorOP, CReceiverOP* receiverOP,
                                                 CDeviceInfo* deviceInfo)
    : m_pDeviceInfo(deviceInfo), m_pProcessorOP(processorOP), m_pReceiverOP(receiverOP) {
    // Pauses and time readings in the code below go through these two members, so replacing them
    // changes the timing of the whole run.
    m_sleep = [](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    m_clock = SteadyMs;
    if (deviceInfo) {
        m_pProcessorInfo = deviceInfo->GetProcessorInfo();
        m_pReceiverInfo = deviceInfo->GetReceiverInfo();
        // When this bit is set, SenderID translates a sender's index through the layout; otherwise
        // the index itself is the sender's address.
        m_bStarNetLink = (unsigned(deviceInfo->GetPrcSetCnntType()) & 2u) != 0;
        const EnPrcClass c = deviceInfo->GetPrcClass();
        if (c == enSenderS && processorOP && m_pProcessorInfo) {
            // The cast gives null for an object of another type. DoSendSave tests the pointer its
            // class needs before StartSending and returns RC_NO_OBJECT.
            m_pSenderSOP = dynamic_cast<CProcessorSOP*>(processorOP->GetProcessorSOP());
            m_pSenderSInfo = dynamic_cast<CProcessorSInfo*>(m_pProcessorInfo->GetProcessorSInfo());
        } else if (c == enSenderZ && processorOP && m_pProcessorInfo) {
            m_pSenderZOP = dynamic_cast<CProcessorZOP*>(processorOP->GetProcessorZOP());
            m_pSenderZInfo = dynamic_cast<CProcessorZInfo*>(m_pProcessorInfo->GetProcessorZInfo());
        } else if (c == enProcessorV && processorOP && m_pProcessorInfo) {
            m_pProcessorVOP = processorOP->GetProcessorVOP();
            m_pProcessorVInfo = m_pProcessorInfo->GetProcessorVInfo();
        }
    }
}

CRcvLayoutSendAndWriter::CRcvLayoutSendAndWriter(CRcvLayout* layout) : m_pRcvLayout(layout) {
    m_sleep = [](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    m_clock = SteadyMs;
}

// The record arrays, the owned layout, the port lists and the packets belong to this object.
// m_pRcvLayout is only borrowed and is not deleted. SendOrSave empties both vectors at its end, so
// these loops find only what was left in them by other means.
CRcvLayoutSendAndWriter::~CRcvLayoutSendAndWriter() {
    delete[] m_pConnRecords;
    delete[] m_pBackupConnRecords;
    delete m_pOwnedLayout;
    for (SenderPortRcvList* l : m_vecPortRcvLists) delete l;
    for (CSendControl* p : m_vecRealTimePacks) delete p;
}

unsigned CRcvLayoutSendAndWriter::SenderID(int index) const {
    if (m_bStarNetLink && m_pRcvLayout) return m_pRcvLayout->GetSenderIDByIndex(index);
    return unsigned(index);
}

uint32_t CRcvLayoutSendAndWriter::GetScType() {
    return m_pDeviceInfo ? m_pDeviceInfo->GetPrcType() : 0;
}

int CRcvLayoutSendAndWriter::GetPortCount() {
    if (!m_pProcessorInfo) return 1;
    if (m_pDeviceInfo && m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox)
        return m_pProcessorInfo->GetPlayBoxPortCount();
    // The first sender in the counts stands for all of them, so this is meaningful only once
    // SendOrSave has filled the counts; before that it gives 1. PortCountOf asks for one
    // particular sender instead.
    if (m_vecPortRcvCounts.empty()) return 1;
    return m_pProcessorInfo->GetPortCountByIndex(int(m_vecPortRcvCounts.front().senderIndex),
                                                 false);
}

int CRcvLayoutSendAndWriter::PortCountOf(int index) {
    if (!m_pProcessorInfo) return 1;
    if (m_pDeviceInfo && m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox)
        return m_pProcessorInfo->GetPlayBoxPortCount();
    return m_pProcessorInfo->GetPortCountByID(SenderID(index));
}

uint32_t CRcvLayoutSendAndWriter::BuildLayoutImage() {
    // The length asked for is room enough; the header states the bytes the
    // image really takes, so that a card's copy reads back as written.
    std::vector<uint8_t> image(m_pRcvLayout->GetFileLength(true));
    int written = int(image.size());
    const uint32_t rc = m_pRcvLayout->SaveToBufferEx(image.data(), written, true);
    if (rc != RC_OK) {
        // An empty image makes zero blocks, so a failed build leaves no older image behind that
        // could be written to the cards.
        m_layoutImage.SetBufSize(0);
        return rc;
    }
    // The 10 bytes are the header put in below, and the sum is rounded up to whole 256-byte
    // blocks: 246 bytes written fill 256 exactly, while 247 take 512. WriteBackUpConncetion relies
    // on this, as it reads 256 bytes for the last block too.
    const uint32_t size = (10 + uint32_t(written) + 255) / 256 * 256;
    m_layoutImage.SetBufSize(int32_t(size));
    // Clearing first makes the padding after the layout zeros instead of leftover memory.
    m_layoutImage.ZeroMem();
    uint8_t* p = m_layoutImage.Data();
    rcvpack::PutLE32(p, 0x44332211u);
    p[4] = 0x55;
    p[5] = 0x66;
    rcvpack::PutLE32(p + 6, uint32_t(written));
    std::memcpy(p + 10, image.data(), size_t(written));
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::SendOrSave(CRcvLayout* pRcvLayout, SProgressWatcherEx2* pWatcher,
                                             int senderCount, bool bReserved, bool bSendOnly,
                                             bool bSendRealTimePacks) {
    // The watcher is required because the progress range is read from it, but its pNotify may be
    // null; NotifyProgress then reports nothing.
    if (!pRcvLayout || !pWatcher) return RC_NULL_OUTPUT;
    m_nProgressStart = pWatcher->rangeBegin;
    m_nProgressEnd = pWatcher->rangeEnd;
    m_pWatcherCallback = pWatcher->pNotify;
    m_bSendOnly = bSendOnly;
    m_bSendRealTimePacks = bSendRealTimePacks;
    m_pRcvLayout = pRcvLayout;
    m_bManualPortArea = !pRcvLayout->GetAutoCalPortArea();
    InitForradinRcvLayout(nullptr, pRcvLayout);

    // Both lists of unconfirmed cards are emptied before anything can fail, so an early failure
    // does not show the cards of a former run.
    m_unconfirmed.clear();
    pRcvLayout->SetUnconfirmedRcvs({});
    m_pRcvLayout->ReCalSimpleTopLeft();
    m_vecPortRcvCounts.clear();
    // The counts and the lists are filled from the same layout, one after the other, because
    // CalculateRcvCount pairs their entries by index.
    m_pRcvLayout->GetInitedSenderPortRcvCountEx(m_vecPortRcvCounts);
    m_pRcvLayout->GetInitedSenderPortRcvList(m_vecPortRcvLists);
    m_nUsedPortCount = 0;
    for (const SenderPortRcvCount& c : m_vecPortRcvCounts)
        for (uint32_t k : c.rcvCount)
            if (k) ++m_nUsedPortCount;

    // Before anything is sent: a card named twice, or one no chain holds,
    // cannot be written whole.
    uint32_t rc = CheckEveryCardPlaced();
    if (rc == RC_OK) rc = BuildLayoutImage();
    std::vector<sScAndPortIndex> changed;
    if (rc == RC_OK) {
        // changed passes from here to RecovScrnMulti below, so the steps in between only set rc
        // and do not return; an early return would skip that call and the freeing of the lists.
        RecalScrnMulti(changed);
        m_bLargeProcessor = IsXantrel7UType();
        if (IsSaveVerrandelProLayout())
            rc = DoSendSaveCorvellin(senderCount, bReserved);
        else if (IsSaveXantrel_7ULayout())
            rc = DoSendSaveXantrel_7U(senderCount, bReserved);
        else
            rc = DoSendSave(senderCount);
    }

    // Every card written and the senders saved: cards that did not hold
    // their EEPROM record still fail the save. The caller's layout names
    // them (a quick-layout sender's save runs on a copy of it).
    std::vector<std::array<int, 3>> named = m_unconfirmed;
    // The quick layout sends the card n of sender 0 as sender n's card 0.
    if (m_pRcvLayout != pRcvLayout)
        for (std::array<int, 3>& c : named) c = {0, c[1], c[0]};
    // After the swap above, a card {3, 1, 0} of the copy, that is sender 3, port 1, place 0, is
    // named {0, 1, 3} in the caller's layout.
    pRcvLayout->SetUnconfirmedRcvs(named);
    // A failure from an earlier step keeps its own code; the differing records decide the result
    // only when everything else succeeded.
    if (rc == RC_OK && !m_unconfirmed.empty()) rc = kRecordsDiffer;
    RecovScrnMulti(changed);
    for (SenderPortRcvList* l : m_vecPortRcvLists) delete l;
    m_vecPortRcvLists.clear();
    for (CSendControl* p : m_vecRealTimePacks) delete p;
    m_vecRealTimePacks.clear();
    return rc;
}

// Runs the whole sequence for devices without a path of their own. Both flags are cleared first
// because later steps only set them. Everything that can be refused on the host, such as too many
// receivers or a missing device object, is settled before StartSending, so those failures come
// before any card area or record goes out.
uint32_t CRcvLayoutSendAndWriter::DoSendSave(int senderCount) {
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    m_bRcvCountOver = false;
    m_bHasPortBackup = false;
    // Network cards have no backup ports.
    const bool backups = c == enSenderS || c == enSenderZ || c == enProcessorV;
    uint32_t rc = RC_OK;
    if (backups) {
        rc = SavePortBackup();
        if (rc != RC_OK) return rc;
    }
    // The count has to be known before PrepareData, which allocates exactly this many records.
    rc = CalculateRcvCount();
    if (rc != RC_OK) return rc;
    // The packets are built before StartSending because CalculateTime counts them in its estimate.
    if (m_bSendRealTimePacks) {
        GetCardAreaParamPacks(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
        if (backups)
            GetCardAreaParamPacksForBackup(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
    }
    // A send-only run still needs the records when senderCount is above 0, since WriteSenderTables
    // runs in both modes.
    if (!m_bSendOnly || senderCount > 0) {
        rc = PrepareData();
        if (rc != RC_OK) return rc;
        if (backups) PrepareDataForBackup();
    }
    if (c == enProcessorV && !m_pProcessorVOP) return RC_NO_OBJECT;
    if (c == enSenderZ && !m_pSenderZOP) return RC_NO_OBJECT;
    if (c == enSenderS && !m_pSenderSOP) return RC_NO_OBJECT;
    rc = StartSending();
    if (rc != RC_OK) return rc;
    if (c == enSenderS || c == enSenderZ) {
        rc = SendSenderCardArea(false);
        if (rc != RC_OK) return rc;
    } else if (c == enProcessorV) {
        SendProcessorCardArea(false);
    }
    if (!m_bSendOnly) {
        rc = WriteCards(backups);
        if (rc != RC_OK) return rc;
        if (c == enSenderS) {
            rc = SaveSenderCardArea(false);
            if (rc != RC_OK) return rc;
        }
    }
    rc = WriteSenderTables(senderCount, c);
    if (rc != RC_OK) return rc;
    if (!m_bSendOnly) {
        unsigned all[] = {0xFFFFFFFFu};
        if (c == enSenderS) {
            m_sleep(50);
            rc = m_pSenderSOP->SaveSettings(all, 1);
        } else if (c == enSenderZ) {
            SZSaveSettingsParam both;
            both.flag1 = both.flag2 = true;
            rc = m_pSenderZOP->SaveSettings(all, 1, both);
        } else if (c == enProcessorV) {
            rc = SaveProcessorSettings();
        }
    }
    // The elapsed sum is built from estimates and seldom meets the total exactly. Setting it to
    // the total makes the last forced notification land on the end of the caller's range.
    m_fElapsed = m_fTotalTime + m_fReadBackTime;
    NotifyProgress(true);
    return rc;
}

// Needs the records, packets and image to be ready, since the estimate is computed from their
// counts. The forced notification with nothing elapsed puts the progress at the start of the
// range.
uint32_t CRcvLayoutSendAndWriter::StartSending() {
    CalculateTime();
    m_fReadBackTime = m_bSendOnly ? 0.0f : ReadBackTime();
    m_fElapsed = 0;
    NotifyProgress(true);
    return m_bSendRealTimePacks ? SendRealTimePacks() : RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::WriteCards(bool backups) {
    uint32_t rc = DoWriteConnectionToEeprom();
    if (rc != RC_OK) return rc;
    if (backups) {
        rc = DoWriteConnectionToEepromForBackup();
        if (rc != RC_OK) return rc;
    }
    // Runs after all records are written and before the flash image. It returns nothing: cards
    // that fail are noted in m_unconfirmed and the writing goes on, so one silent card does not
    // keep the others from getting their image.
    ConfirmConnectionRecords(backups);
    m_sleep(1);
    rc = WriteBackUpConncetion();
    if (rc != RC_OK || !backups) return rc;
    return WriteBackUpConncetionForBackup();
}

uint32_t CRcvLayoutSendAndWriter::WriteSenderTables(int senderCount, EnPrcClass c) {
    // One port over its limit during PrepareRecords keeps the tables from every sender, not just
    // from its own. The result is still RC_OK, because the cards hold their records themselves.
    if (m_bRcvCountOver) return RC_OK;
    for (int i = 0; i < senderCount; ++i) {
        int target = i;
        // With a single sender the table goes to the first sender that has receivers, which need
        // not be index 0: if only sender 3 has any, the target is 3. With more senders the targets
        // are 0 to senderCount - 1.
        if (senderCount == 1) {
            for (const SenderPortRcvList* l : m_vecPortRcvLists) {
                if (HasReceivers(*l)) {
                    target = int(l->senderIndex);
                    break;
                }
            }
        }
        uint32_t rc = RC_OK;
        if (c == enSenderS) {
            rc = DoWriteConnectionToSender(target);
            if (rc == RC_OK && m_bHasPortBackup) rc = DoWriteConnectionToSenderForBackup(target);
        } else if (c == enSenderZ) {
            rc = DoWriteConnectionToNewSender(target);
            if (rc == RC_OK && m_bHasPortBackup) rc = DoWriteConnectionToNewSenderForBackup(target);
        } else if (c == enProcessorV) {
            rc = DoWriteConnectionToProcessor(target);
            if (rc == RC_OK && m_bHasPortBackup) rc = DoWriteConnectionToProcessorForBackup(target);
        }
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Works out how many records PrepareRecords may write. A backup sender's own receivers are left
// out on the general path, matching the skip there. A total of 0 is returned as a failure, so a
// layout without receivers ends the run here.
uint32_t CRcvLayoutSendAndWriter::CalculateRcvCount() {
    m_nConnCount = 0;
    int64_t total = 0;
    for (size_t i = 0; i < m_vecPortRcvCounts.size(); ++i) {
        const SenderPortRcvCount& e = m_vecPortRcvCounts[i];
        const int s =
            i < m_vecPortRcvLists.size() ? int(m_vecPortRcvLists[i]->senderIndex) : int(i);
        // The mirrored-Z senders keep backup senders' own receivers too.
        if (m_pRcvLayout->GetBackupSrcSender(s) != -1 && !IsSaveVerrandelProLayout() &&
            !m_bLargeProcessor)
            continue;
        for (uint32_t k : e.rcvCount) total += k;
        const int n = std::min(PortCountOf(s), int(CRcvLayout::PORT_COUNT));
        for (int p = 0; p < n; ++p) {
            // A port shown several times needs a record for each copy. With 40 receivers and
            // multiCntShow 3, the sum above has already added 40, and 40 * 2 is added here, giving
            // 120.
            const uint32_t k = e.rcvCount[p];
            const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(s, p);
            if (k > 0 && info && info->multiCntShow >= 2)
                total += int64_t(k) * (info->multiCntShow - 1);
        }
    }
    // The sum is kept in 64 bits and capped, so a large product of receivers and copies cannot
    // turn into a negative count.
    m_nConnCount = int(std::min<int64_t>(total, 0x7FFFFFFF));
    return m_nConnCount == 0 ? kNoRecords : RC_OK;
}

// Gives the point that a port's records are measured from. It is the corner of the port's
// receivers, unless port areas are set by hand and the recorded corner lies at or before every
// receiver in both directions.
void CRcvLayoutSendAndWriter::PortOrigin(CRcvLayout* layout, int sender, int port, bool manual,
                                         int64_t& ox, int64_t& oy) {
    const SRect bound = layout->GetInitedPortBound(sender, port);
    ox = bound.left;
    oy = bound.top;
    if (!manual || layout->IsSimpleStyle()) return;
    const SSenderPortInfo* info = layout->GetSenderInfo(sender, port);
    // A port without a record counts as starting at 0, 0, so its receivers keep their positions in
    // the layout. The test below protects the unsigned fields of a record: an origin x of 100 with
    // a receiver at 64 would give -36, which wraps to 65500.
    const int64_t x = info ? info->x : 0, y = info ? info->y : 0;
    // A receiver left of or above the recorded area: the receivers' corner.
    if (x > layout->GetValidRcvMinX(sender, port) || y > layout->GetValidRcvMinY(sender, port))
        return;
    ox = x;
    oy = y;
}

uint32_t CRcvLayoutSendAndWriter::PrepareData() {
    return PrepareRecords(false);
}

// Builds one record for each receiver and copy, at most m_nConnCount of them, and then lowers
// m_nConnCount to the number made. CalculateRcvCount therefore has to run again before a second
// call, or the room would be that of the former result. With mirrored set, backup senders get
// records as well, made from their own receivers but with their source's port data.
uint32_t CRcvLayoutSendAndWriter::PrepareRecords(bool mirrored) {
    delete[] m_pConnRecords;
    m_pConnRecords = new SRcvConnectionRecord[size_t(std::max(m_nConnCount, 0))];
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    const uint32_t type = GetScType();
    int made = 0;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        const int g = m_pRcvLayout->GetBackupSrcSender(s);
        // On the general path a backup sender gets no main records; DoSendSave serves the backups
        // through separate steps.
        if (g != -1 && !mirrored) continue;
        // Port records, cascade counts, origin and limits: the source
        // sender's; the receivers: this sender's own list.
        const int src = g != -1 ? g : s;
        const int maxPorts = mirrored           ? std::min(GetPortCount(), 160)
                             : m_pProcessorInfo ? std::min(m_pProcessorInfo->GetMaxPortCount(), 160)
                                                : 160;
        int m = 1;
        for (int p = 0; p < maxPorts; ++p) {
            std::vector<int> own;
            if (g != -1) {
                // A backup sender's chain holds empty places as long as its
                // source's; records of them would write empty areas over
                // the source's cards, so only its own receivers count.
                for (int r : l->rcvList[p])
                    if (r >= 0) own.push_back(r);
            }
            const std::vector<int>& chain = g != -1 ? own : l->rcvList[p];
            const int k = int(chain.size());
            if (const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(src, p))
                m = info->multiCntShow == 0 ? 1 : info->multiCntShow;
            const int total = k * m;
            if (k == 0) continue;
            if (c == enSenderZ) {
                const SNewSenderCardInfo* zi =
                    m_pSenderZInfo ? m_pSenderZInfo->GetSenderZInfoByID(SenderID(src)) : nullptr;
                if (!zi) continue;
                static const uint32_t small[] = {21, 22, 30, 34, 42, 43, 45, 54};
                const bool is100 =
                    std::find(std::begin(small), std::end(small), type) != std::end(small);
                const int limit = is100 ? 100 : 128;
                // Two cases share this test: the chain alone is too long, or only its copies make
                // it so. On a limit of 100, 60 receivers shown twice come to 120, so k passes and
                // total does not. With layoutFromProcessor set, either case ends the run with its
                // own code; otherwise the records are still made and only the sender tables are
                // left out.
                if (k > limit || total > limit) {
                    if (zi->layoutFromProcessor) {
                        if (k > limit) return is100 ? 0xE0831227u : 0xE0831228u;
                        return is100 ? 0xE0831231u : 0xE0831232u;
                    }
                    m_bRcvCountOver = true;
                }
            } else if (c == enProcessorV && (k > 128 || total > 128)) {
                // The large processors' path refuses a port beyond what a
                // processor holding the layout itself takes.
                if (mirrored && m_pProcessorVInfo &&
                    m_pProcessorVInfo->IsLayoutMapFromProcessor(
                        m_pRcvLayout->GetSenderIDByIndex(src)))
                    return k > 128 ? 0xE0831228u : 0xE0831232u;
                m_bRcvCountOver = true;
            } else if (c == enSenderS && (k > 256 || total > 256)) {
                const SSenderCardInfo* si =
                    m_pSenderSInfo ? m_pSenderSInfo->GetSenderSInfoByID(SenderID(s)) : nullptr;
                if (!si) continue;
                // The limit of 256 is applied only when this bit is set; otherwise a longer port
                // is accepted without setting m_bRcvCountOver.
                if (si->rBA[4] & 1) {
                    if (si->layoutFromProcessor) return k > 256 ? 0xE0831229u : 0xE0831233u;
                    m_bRcvCountOver = true;
                }
            }
            int64_t ox = 0, oy = 0;
            PortOrigin(m_pRcvLayout, src, p, m_bManualPortArea, ox, oy);
            for (int n = 0; n < m; ++n) {
                for (int j = 0; j < k; ++j) {
                    // A place of the chain that no receiver holds (a card
                    // number missing from a layout file, or a card not in
                    // use) gets no record: the room is one record a
                    // receiver, and a card's record goes to its own place.
                    SRcvRegionData d;
                    if (chain[size_t(j)] < 0 ||
                        !m_pRcvLayout->GetRcvRegion(uint16_t(chain[size_t(j)]), d))
                        continue;
                    // Room was counted from the per-port counts; never write past it.
                    if (made >= m_nConnCount) break;
                    SRcvConnectionRecord& r = m_pConnRecords[made++];
                    r.sender = s;
                    r.port = uint8_t(p);
                    // Copies are numbered on from the end of the chain: with 5 places, place 2 of
                    // the second copy gets 1 * 5 + 2 = 7. A skipped place still uses up its
                    // number, so the cards behind a gap keep theirs.
                    r.position = n * k + j;
                    // Positions become relative to the port's origin, and right and bottom lie one
                    // past the area. With an origin of 128, a receiver at 256 that is 64 wide gets
                    // left 128 and right 192.
                    r.left = uint16_t(d.x - ox);
                    r.top = uint16_t(d.y - oy);
                    r.right = uint16_t(r.left + d.width);
                    r.bottom = uint16_t(r.top + d.height);
                    // The 64 offset bytes are split in half because WriteConnectionRecords stores
                    // them in two separate EEPROM blocks.
                    std::memcpy(r.offsetsFirst, d.outOffset, 32);
                    std::memcpy(r.offsetsSecond, d.outOffset + 32, 32);
                }
            }
        }
    }
    // Gaps and skipped ports can leave the array partly filled. The later loops and the time
    // estimate must see only the records that were made.
    m_nConnCount = made;
    return RC_OK;
}

// Adds up the expected cost of the coming steps, with the weights of packets and records counted
// like milliseconds beside the real pauses. A send-only run counts just the port lists and the
// packets. The sum only scales the progress value; no wait depends on it.
void CRcvLayoutSendAndWriter::CalculateTime() {
    const float Pw = float(m_nPackWeight), Rw = float(m_nRecordWeight),
                Cp = float(m_nPacketPauseMs), Bp = float(m_nBlockPauseMs),
                Ew = float(m_nFlashEraseWaitMs), Sw = float(m_nSenderSaveWaitMs);
    const float N = float(m_vecPortRcvLists.size()), K = float(m_vecRealTimePacks.size());
    const float blocks = float((m_layoutImage.Size() + 255) / 256), U = float(m_nUsedPortCount);
    float T = Pw * N + Pw * K;
    if (!m_bSendOnly) {
        // Each record counts twice because WriteConnectionRecords makes two passes. The remaining
        // terms are one erase pause a port, one common erase wait, and a pause and a packet for
        // each block and port: 3 blocks on 4 ports make 12 of each.
        T += 2 * Rw * float(m_nConnCount) + 2 * Rw * float(m_nBackupConnCount) + (Cp * U + Ew) +
             Cp * blocks * U + Pw * blocks * U + Bp * blocks;
        const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
        if (c == enSenderZ) T += Sw * N;
        T += 2 * Rw * float(m_nBackupConnCount);
        // The backup ports get the connection image through their own
        // erase and blocks.
        int q = 0;
        // The port count is capped by the size of the rcvCount array that the loop below indexes.
        const int ports = std::min(GetPortCount(), int(CRcvLayout::PORT_COUNT));
        for (const SenderPortRcvCount& e : m_vecPortRcvCounts) {
            const int s = int(e.senderIndex);
            for (int p = 0; p < ports; ++p)
                if (e.rcvCount[p] && (m_pRcvLayout->GetBackupDestSender(s) != -1 ||
                                      m_pRcvLayout->GetBackupDestPort(s, p) != -1))
                    ++q;
        }
        if (q > 0) {
            const float Q = float(q);
            T += Cp * Q + Ew + Cp * Q * blocks + Pw * Q * blocks + Bp * blocks;
        }
        if (c == enProcessorV) T += 6000;
    }
    m_fTotalTime = T;
}

// Turns the elapsed share into a value from 0 to 1 and stores it in the device manager. The
// watcher's callback is not called here; its presence only decides whether progress is reported at
// all.
void CRcvLayoutSendAndWriter::NotifyProgress(bool force) {
    if (!m_pWatcherCallback) return;
    const int64_t now = m_clock();
    // Calls that are not forced are dropped within 121 ms of the last report, so the write loops
    // can call this after every packet.
    if (!force && now - m_nLastNotifyMs < 121) return;
    const float total = m_fTotalTime + m_fReadBackTime;
    float v = total > 0 ? m_fElapsed / total : 1.0f;
    // The range is in percent: with a range of 20 to 80 and a quarter done, 0.25 * 60 + 20 = 35
    // gives 0.35. The clamp below catches elapsed sums that run past the estimate.
    v = (v * float(m_nProgressEnd - m_nProgressStart) + float(m_nProgressStart)) / 100.0f;
    v = std::min(1.0f, std::max(0.0f, v));
    CDeviceManager::getInstance()->SetCurrentProgressValue(enTfLayout, v);
    m_nLastNotifyMs = now;
}

uint32_t CRcvLayoutSendAndWriter::SendRealTimePacks() {
    CDeviceSetIO* io = m_pReceiverOP ? m_pReceiverOP->GetDeviceSetIO() : nullptr;
    if (!io) return RC_BAD_ARGUMENT;
    for (CSendControl* p : m_vecRealTimePacks) {
        // The first kHeadLen bytes of a built packet are left out, since SendData is given the
        // sender, operation and port as arguments.
        const uint32_t rc = io->SendData(SenderID(int(p->m_nSenderIndex)), kRcvPacketOp, 0,
                                         p->m_nPort, 2, p->GetBufAddress() + CSendControl::kHeadLen,
                                         p->GetBufferLen() - CSendControl::kHeadLen);
        if (rc != RC_OK) return rc;
        m_fElapsed += float(m_nPackWeight);
        NotifyProgress(false);
    }
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToEeprom() {
    return WriteConnectionRecords(m_pConnRecords, m_nConnCount, false);
}

uint32_t CRcvLayoutSendAndWriter::WriteConnectionRecords(const SRcvConnectionRecord* records,
                                                         int count, bool lastFirst) {
    if (!m_pReceiverOP) return RC_BAD_ARGUMENT;
    // The first pass writes 42 bytes at address 2, the area and the first half of the offsets; the
    // second writes 32 bytes at 146, the other half. Every card gets its first block before any
    // card gets its second, so one pause serves them all.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) m_sleep(100);
        for (int k = 0; k < count; ++k) {
            // lastFirst only reverses the order in which the records go out, and it applies to
            // both passes.
            const SRcvConnectionRecord& r = records[lastFirst ? count - 1 - k : k];
            uint8_t block[42] = {};
            uint32_t address = 146, length = 32;
            if (pass == 0) {
                PutBE16(block, r.left);
                PutBE16(block + 2, r.top);
                PutBE16(block + 4, r.right);
                PutBE16(block + 6, r.bottom);
                PutBE16(block + 8, r.reserved);
                std::memcpy(block + 10, r.offsetsFirst, 32);
                address = 2;
                length = 42;
            } else {
                std::memcpy(block, r.offsetsSecond, 32);
            }
            // The backup records fill every place of their chains (a gap's
            // with an empty area), so only the main records' gaps matter.
            const bool broadcast =
                r.position == 0 && m_bSendRealTimePacks && (lastFirst || !HasGap(r.sender, r.port));
            // In forward order the record of place 0 goes to all cards of the port at once, and
            // each later record then overwrites it on its own card. A place without a record would
            // keep the area of place 0, so HasGap limits the write to the single card there.
            const uint64_t rc = m_pReceiverOP->WriteSaveDataToEepromFlash(
                SenderID(r.sender), r.port, broadcast ? 0xFFFF : r.position, address, block,
                length);
            if (rc != RC_OK) return uint32_t(rc);
            if (broadcast) m_sleep(103);
            m_fElapsed += float(m_nRecordWeight);
            NotifyProgress(false);
        }
    }
    // The reload is sent once, after both passes, so no card takes up a record of which only one
    // block has been written. An earlier failure returns without any reload.
    m_sleep(100);
    SLocalParamInfo info;
    info.flags = 4;
    return uint32_t(m_pReceiverOP->ReLoadLocalParam(0xFFFFFFFFu, -1, -1, info));
}

// A negative entry in a chain is a place without a receiver. The port is checked first because it
// indexes a fixed array, and a sender without a list counts as having no gap.
bool CRcvLayoutSendAndWriter::HasGap(int sender, int port) const {
    if (port < 0 || port >= int(CRcvLayout::PORT_COUNT)) return false;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        if (int(l->senderIndex) != sender) continue;
        const std::vector<int>& chain = l->rcvList[port];
        return std::find_if(chain.begin(), chain.end(), [](int r) { return r < 0; }) != chain.end();
    }
    return false;
}

// Looks at the receivers that are inited and not marked as out of use, and refuses the layout if a
// card number is out of range or a sender, port and card number occur twice together. It only
// reads the layout, so a refusal leaves nothing to undo.
uint32_t CRcvLayoutSendAndWriter::CheckEveryCardPlaced() const {
    if (!m_pRcvLayout) return RC_OK;
    std::vector<std::array<int, 3>> cards;
    for (uint16_t i = 0; i < m_pRcvLayout->GetTotalCount(); ++i) {
        SRcvRegionData d;
        if (!m_pRcvLayout->GetRcvRegion(i, d)) continue;
        if ((d.flags & (CRcvLayout::FLAG_INITED | CRcvLayout::FLAG_NO_USE)) !=
            CRcvLayout::FLAG_INITED)
            continue;
        // Card numbers have to stay below the number of receivers in the whole layout, not of the
        // port: with 4 receivers only 0 to 3 pass, however they are spread over the ports.
        if (d.cardIndex < 0 || d.cardIndex >= int(m_pRcvLayout->GetTotalCount()))
            return RC_LAYOUT_CARDS_NOT_WHOLE;
        cards.push_back({int(d.senderIndex), int(d.portIndex), int(d.cardIndex)});
    }
    // Sorting puts equal triples side by side, so comparing neighbours finds every duplicate. The
    // same card number on two different ports is no duplicate.
    std::sort(cards.begin(), cards.end());
    return std::adjacent_find(cards.begin(), cards.end()) != cards.end() ? RC_LAYOUT_CARDS_NOT_WHOLE
                                                                         : RC_OK;
}

void CRcvLayoutSendAndWriter::ConfirmConnectionRecords(bool backups) {
    // The EEPROM writes get no answer: a lost packet leaves the card with
    // its former area, which only a read shows. One read takes both blocks
    // of a card (the bytes between them are not compared). A record that
    // reads back other bytes gets a second read before the card counts as
    // not holding it (a read reply names nothing to check it by). A card
    // that does not answer a read is not asked again, and no card is read
    // for longer than kCardReadBackBudgetMs: each try costs a reply
    // time-out, and the link's wait for the reply it missed.
    std::vector<std::array<int, 3>>& cards = m_unconfirmed;
    auto read = [this](const SRcvConnectionRecord& r, uint8_t* got) {
        // When m_readEeprom is set, it takes the place of the link for every read, and
        // m_pReceiverOP may then be null.
        if (m_readEeprom)
            return m_readEeprom(SenderID(r.sender), r.port, r.position, kRecordFirstAddress,
                                kRecordSpan, got);
        // The link spaces the reads; the cards had their pause before the
        // first one.
        return m_pReceiverOP->ReadEepromFlashAtLinkPace(SenderID(r.sender), r.port, r.position,
                                                        kRecordFirstAddress, kRecordSpan, got);
    };
    // 0 holds, 1 other bytes, 2 no answer or the card's time is up.
    auto holds = [&](const SRcvConnectionRecord& r, const uint8_t* first) {
        const int64_t startMs = m_clock();
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The budget is tested only before the second try, so each card gets at least one
            // read. A slow first read with other bytes ends as 2 instead of 1, which the caller
            // treats alike.
            if (attempt > 0 && m_clock() - startMs >= kCardReadBackBudgetMs) return 2;
            uint8_t got[kRecordSpan] = {};
            const uint64_t rc = read(r, got);
            if (rc != RC_OK) return 2;
            // Both parts are compared within the one span read; the second part starts at the
            // distance between the two block addresses.
            if (std::memcmp(got, first, 42) == 0 &&
                std::memcmp(got + kRecordSecondAddress - kRecordFirstAddress, r.offsetsSecond,
                            32) == 0)
                return 0;
        }
        return 1;
    };
    auto confirm = [&](const SRcvConnectionRecord* records, int count) {
        for (int i = 0; records && i < count; ++i) {
            const SRcvConnectionRecord& r = records[i];
            // Records not marked held are neither read nor counted. ReadBackTime leaves out the
            // same ones, so the elapsed time added here adds up to its estimate.
            if (!r.held) continue;
            m_fElapsed += float(m_nRecordWeight);
            NotifyProgress(false);
            const std::array<int, 3> card = {r.sender, int(r.port), r.position};
            if (std::find(cards.begin(), cards.end(), card) != cards.end()) continue;
            uint8_t first[42];
            // These 42 bytes must be laid out just as WriteConnectionRecords lays out its first
            // block. A change to one without the other would make every card look as if it did not
            // hold its record.
            PutBE16(first, r.left);
            PutBE16(first + 2, r.top);
            PutBE16(first + 4, r.right);
            PutBE16(first + 6, r.bottom);
            PutBE16(first + 8, r.reserved);
            std::memcpy(first + 10, r.offsetsFirst, 32);
            if (holds(r, first) != 0) cards.push_back(card);
        }
    };
    if (!m_pReceiverOP && !m_readEeprom) return;
    // The pause an EEPROM read takes first, once for the run.
    m_sleep(20);
    confirm(m_pConnRecords, m_nConnCount);
    if (backups) confirm(m_pBackupConnRecords, m_nBackupConnCount);
}

// Counts one record weight for each held record, as the confirmation does, whether one or two
// reads are needed. StartSending calls it after the records are prepared; before that the count
// would be of older ones.
float CRcvLayoutSendAndWriter::ReadBackTime() const {
    // The program's own confirmation, beside the estimate of the writes.
    int held = 0;
    for (int i = 0; m_pConnRecords && i < m_nConnCount; ++i) held += m_pConnRecords[i].held;
    for (int i = 0; m_pBackupConnRecords && i < m_nBackupConnCount; ++i)
        held += m_pBackupConnRecords[i].held;
    return float(m_nRecordWeight) * float(held);
}

// Stores the layout image in the flash of all cards on every used port: first an erase for each
// port, then one common wait, then the blocks. Each packet is addressed to the whole port with
// 0xFFFF, so the number of packets depends on ports and blocks, not on cards.
uint32_t CRcvLayoutSendAndWriter::WriteBackUpConncetion() {
    CDeviceSetIO* io = m_pReceiverOP ? m_pReceiverOP->GetDeviceSetIO() : nullptr;
    if (!io) return RC_BAD_ARGUMENT;
    const int n = std::min(GetPortCount(), int(CRcvLayout::PORT_COUNT));
    const int blocks = (m_layoutImage.Size() + 255) / 256;
    if (blocks == 0) return RC_OK;
    // Every erase and block is checked: a card left with half an image
    // would read back a broken layout, so the first failure is returned.
    for (const SenderPortRcvCount& e : m_vecPortRcvCounts)
        for (int p = 0; p < n; ++p) {
            if (!e.rcvCount[p]) continue;
            // All ports are told to erase before the long wait starts, so the erases overlap and
            // the wait is paid once instead of once a port.
            const uint64_t rc = m_pReceiverOP->ClearFlashSector(SenderID(int(e.senderIndex)),
                                                                uint16_t(p), 0xFFFF, kLayoutSector);
            if (rc != RC_OK) return uint32_t(rc);
            m_sleep(unsigned(m_nPacketPauseMs));
            m_fElapsed += float(m_nPacketPauseMs);
        }
    // The wait is cut into 20 slices only to keep the progress moving; 2000 ms would become 20
    // pauses of 100 ms.
    for (int k = 0; k < 20; ++k) {
        m_sleep(unsigned(m_nFlashEraseWaitMs / 20));
        m_fElapsed += float(m_nFlashEraseWaitMs) / 20;
        NotifyProgress(false);
    }
    // A block goes to every port before the next block is sent, so while one port is served the
    // others have time to store theirs.
    for (int b = 0; b < blocks; ++b) {
        for (const SenderPortRcvCount& e : m_vecPortRcvCounts) {
            for (int p = 0; p < n; ++p) {
                if (!e.rcvCount[p]) continue;
                uint32_t len = 0;
                unsigned char* packet = nullptr;
                // The block number is passed as a single byte, so an image may take at most 256
                // blocks, or 65536 bytes. Block 2 is read from byte 512 of the image.
                uint32_t rc =
                    BuildRcvCardFlashOperation(&len, &packet, 0xFFFF, 133, kLayoutSector,
                                               uint8_t(b), 0, m_layoutImage.Data() + 256 * b, 256);
                if (rc != RC_OK) return rc;
                rc = io->SendData(SenderID(int(e.senderIndex)), kRcvPacketOp, 0, p, 2, packet, len);
                // The packet was allocated by the builder and belongs to this loop. It is freed
                // before the result is tested, so a failed send does not leak it.
                delete[] packet;
                if (rc != RC_OK) return rc;
                m_fElapsed += float(m_nPacketPauseMs + m_nPackWeight);
                NotifyProgress(false);
                m_sleep(unsigned(m_nPacketPauseMs));
            }
            // This pause follows each sender's ports, in addition to the shorter one after each
            // packet.
            m_sleep(unsigned(m_nBlockPauseMs));
            m_fElapsed += float(m_nBlockPauseMs);
        }
    }
    return RC_OK;
}
