// The backup paths of the layout writer: which ports the senders treat as
// backups, and the connection records seen from the far end of each chain.
#include <algorithm>
#include <cstring>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "PackBytes.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ProcessorZOP.h"
#include "RcvLayoutSendAndWriter.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SendControl.h"

namespace {

// IsSaveVerrandelProLayout tests the same four values, so both lists have to change together. In
// ZPortBackupMask and BackupTarget these types pair port p with port p + 20 instead of asking the
// layout.
bool IsMirroredZType(uint32_t type) {
    return type == 35 || type == 44 || type == 59 || type == 68;
}

}  // namespace

// Bit p of the result stands for port p and is set when that port serves as a backup. On a
// mirrored type with 22 ports only ports 20 and 21 qualify, which gives 0x300000. A port count of
// zero or less gives 0.
uint64_t CRcvLayoutSendAndWriter::ZPortBackupMask(int sender, int portCount) {
    // The mask has 64 bits; ports beyond it cannot be flagged.
    const int n = std::min(portCount, 64);
    const bool mirrored = IsMirroredZType(GetScType());
    uint64_t mask = 0;
    for (int p = 0; p < n; ++p) {
        int ss = -1, sp = -1;
        const bool backup =
            mirrored ? p >= 20 : m_pRcvLayout->GetBackupSrcSendAndPort(sender, p, &ss, &sp);
        // The one is widened to 64 bits before the shift, since an int could not carry the higher
        // port numbers.
        if (backup) mask |= uint64_t(1) << p;
    }
    return mask;
}

// Sends each listed sender the flags of its backup ports and returns the first refusal, still
// trying the remaining senders. Processor V takes its own path; classes other than S and Z send
// nothing and return RC_OK. The member flag is reset before the first return, so a result from an
// earlier layout cannot linger.
uint32_t CRcvLayoutSendAndWriter::SavePortBackup() {
    m_bHasPortBackup = false;
    if (!m_pRcvLayout) return RC_BAD_ARGUMENT;
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    if (c == enProcessorV) return SavePortBackupProcessor();
    uint32_t result = RC_OK;
    bool sent = false;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        unsigned ids[] = {SenderID(s)};
        uint32_t rc = RC_OK;
        if (c == enSenderS) {
            if (!m_pSenderSOP || !m_pSenderSInfo) continue;
            const SSenderCardInfo* si = m_pSenderSInfo->GetSenderSInfoByID(ids[0]);
            // Bit 2 of detect-reply byte 0xBE: the sender takes backup flags.
            if (!si || !(si->rBA[4] & 4)) continue;
            SSPortBackupFlags flags;
            for (int k = 0; k < 6; ++k) {
                int ss = -1, sp = -1;
                // Only the answer matters here; the source sender and port it reports are not
                // used. Sources for ports 0 and 3 set bits 0 and 3, together 9.
                if (!m_pRcvLayout->GetBackupSrcSendAndPort(s, k, &ss, &sp)) continue;
                flags.flags = uint8_t(flags.flags | (1u << k));
                m_bHasPortBackup = true;
            }
            rc = m_pSenderSOP->SetPortBackupFlags(ids, 1, flags);
            sent = true;
        } else if (c == enSenderZ) {
            if (!m_pSenderZOP || !m_pProcessorInfo) continue;
            const int n = m_bStarNetLink ? m_pProcessorInfo->GetPortCountByID(ids[0])
                                         : m_pProcessorInfo->GetPortCountByIndex(s, false);
            SZPortBackupFlags flags;
            flags.flags = ZPortBackupMask(s, n);
            if (flags.flags) m_bHasPortBackup = true;
            // The mask goes out even when it is 0, so a sender whose ports back nothing up is told
            // so as well.
            rc = m_pSenderZOP->SetPortBackupFlags(ids, 1, flags);
            sent = true;
        } else {
            continue;
        }
        // A later success must not hide a sender that refused its flags.
        if (result == RC_OK) result = rc;
    }
    // One pause covers all senders together, and a run that sent no flags does not wait.
    if (sent) m_sleep(300);
    return result;
}

// Appends m * k records, k being the chain length: the whole chain once per copy shown. The caller
// picks sender and port as the place the records are addressed to, while chain and origin may
// belong to the source being backed up.
void CRcvLayoutSendAndWriter::AppendBackupRecords(std::vector<SRcvConnectionRecord>& out,
                                                  int sender, int port, int64_t ox, int64_t oy,
                                                  int m, const std::vector<int>& chain) {
    const int k = int(chain.size());
    for (int c = 0; c < m; ++c) {
        for (int j = 0; j < k; ++j) {
            SRcvConnectionRecord r;
            r.sender = sender;
            r.port = uint8_t(port);
            // Within a copy the order is reversed, because the backup end reaches the last card
            // first. With k = 3 and m = 2 the first copy gets positions 2, 1, 0 and the second 5,
            // 4, 3.
            r.position = (c + 1) * k - 1 - j;
            SRcvRegionData d;
            // An empty place, or a receiver the layout cannot deliver, still gets a record with a
            // zero area and held cleared. Leaving it out would lose its position in the chain.
            if (chain[size_t(j)] < 0 ||
                !m_pRcvLayout->GetRcvRegion(uint16_t(chain[size_t(j)]), d)) {
                r.left = r.top = r.right = r.bottom = 0;
                r.held = false;
            } else {
                // Positions are stored relative to the given origin and narrowed to 16 bits, so a
                // region left of or above the origin wraps: x = 0 with an origin of 128 becomes
                // 65408.
                r.left = uint16_t(d.x - ox);
                r.top = uint16_t(d.y - oy);
                r.right = uint16_t(r.left + d.width);
                r.bottom = uint16_t(r.top + d.height);
                std::memcpy(r.offsetsFirst, d.outOffset, 32);
                std::memcpy(r.offsetsSecond, d.outOffset + 32, 32);
            }
            out.push_back(r);
        }
    }
}

// Rebuilds m_pBackupConnRecords, which this object owns, from the receiver lists. A sender that
// backs up a whole other sender gets that sender's chains on the same port numbers; otherwise its
// ports are checked one by one for a source port on the same sender. The DoWriteConnection methods
// for backup read the result, so this has to run before them.
uint32_t CRcvLayoutSendAndWriter::PrepareDataForBackup() {
    delete[] m_pBackupConnRecords;
    m_pBackupConnRecords = nullptr;
    m_nBackupConnCount = 0;
    if (!m_pRcvLayout) return RC_OK;
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    // Z senders and processor V use their real port count, the other classes 6. The cap keeps the
    // indexes into rcvList in range.
    const int n = std::min(c == enSenderZ || c == enProcessorV ? GetPortCount() : 6,
                           int(CRcvLayout::PORT_COUNT));
    // Collected first and sized by what they hold: several ports may back
    // up the same source, so the main record count is no bound.
    std::vector<SRcvConnectionRecord> records;
    auto listOf = [this](int s) -> const SenderPortRcvList* {
        for (const SenderPortRcvList* l : m_vecPortRcvLists)
            if (int(l->senderIndex) == s) return l;
        return nullptr;
    };
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        const int g = m_pRcvLayout->GetBackupSrcSender(s);
        int m = 1;
        if (g == -1) {
            for (int h = 0; h < n; ++h) {
                // Only a port of the same sender; another sender's port is
                // reached through that sender's own records.
                int srcSender = -1, src = -1;
                if (!m_pRcvLayout->GetBackupSrcSendAndPort(s, h, &srcSender, &src)) continue;
                if (srcSender != s || src < 0 || src >= int(CRcvLayout::PORT_COUNT)) continue;
                const std::vector<int>& chain = l->rcvList[src];
                if (chain.empty()) continue;
                if (const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(s, src))
                    m = info->multiCntShow == 0 ? 1 : info->multiCntShow;
                int64_t ox = 0, oy = 0;
                PortOrigin(m_pRcvLayout, s, src, false, ox, oy);
                // Chain and origin come from the source port, but the records carry the backup
                // port: if port 3 backs up port 1, the cards in rcvList[1] are recorded under port
                // 3.
                AppendBackupRecords(records, s, h, ox, oy, m, chain);
            }
            continue;
        }
        const SenderPortRcvList* gl = listOf(g);
        // A source sender without a receiver list has no cards to back up.
        if (!gl) continue;
        for (int p = 0; p < n; ++p) {
            const std::vector<int>& chain = gl->rcvList[p];
            if (chain.empty()) continue;
            if (const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(g, p))
                m = info->multiCntShow == 0 ? 1 : info->multiCntShow;
            const SRect bound = m_pRcvLayout->GetInitedPortBound(g, p);
            int64_t ox = bound.left, oy = bound.top;
            if (m_bManualPortArea && !m_pRcvLayout->IsSimpleStyle()) {
                if (const SSenderPortInfo* own = m_pRcvLayout->GetSenderInfo(s, p)) {
                    // The manual origin is taken only if neither coordinate lies beyond the
                    // smallest valid receiver position, since otherwise a relative coordinate
                    // would turn negative. With a smallest x of 128, an own x of 100 passes this
                    // test and 200 does not. One failing axis keeps the port bound for both.
                    if (!(own->x > m_pRcvLayout->GetValidRcvMinX(s, p) ||
                          own->y > m_pRcvLayout->GetValidRcvMinY(s, p))) {
                        ox = own->x;
                        oy = own->y;
                    }
                }
            }
            AppendBackupRecords(records, s, p, ox, oy, m, chain);
        }
    }
    m_nBackupConnCount = int(records.size());
    // The extra element means the pointer is set even when there are no records. The writers can
    // then tell an empty result from records that were not prepared.
    m_pBackupConnRecords = new SRcvConnectionRecord[records.size() + 1];
    std::copy(records.begin(), records.end(), m_pBackupConnRecords);
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToEepromForBackup() {
    // Nothing written means no card to reload.
    if (m_nBackupConnCount == 0 || !m_pBackupConnRecords) return RC_OK;
    return WriteConnectionRecords(m_pBackupConnRecords, m_nBackupConnCount, true);
}

// Finds where the data of a port has to be repeated. A backup sender takes precedence and keeps
// the port number; without one the data goes to another port of the same sender. On false the two
// outputs are left untouched.
bool CRcvLayoutSendAndWriter::BackupTarget(int sender, int port, int& outSender, int& outPort) {
    const int e = m_pRcvLayout->GetBackupDestSender(sender);
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    // Mirrored Z types and the large processor use fixed distances, so port 3 maps to 23 or 83,
    // and only the remaining cases depend on the layout. A fixed distance does not yield -1 for a
    // real port, so such a port has a target even if the layout names none.
    const int d = c == enSenderZ && IsMirroredZType(GetScType()) ? port + 20
                  : c == enProcessorV && m_bLargeProcessor
                      ? port + 80
                      : m_pRcvLayout->GetBackupDestPort(sender, port);
    if (e != -1) {
        outSender = e;
        outPort = port;
        return true;
    }
    if (d != -1) {
        outSender = sender;
        outPort = d;
        return true;
    }
    return false;
}

// Writes the layout image to the backup ends of the ports that have receivers: collect the
// targets, erase them all, wait, then send the blocks. Any failure stops the run at once and its
// code is returned.
uint32_t CRcvLayoutSendAndWriter::WriteBackUpConncetionForBackup() {
    CDeviceSetIO* io = m_pReceiverOP ? m_pReceiverOP->GetDeviceSetIO() : nullptr;
    if (!io) return RC_BAD_ARGUMENT;
    const int n = std::min(GetPortCount(), int(CRcvLayout::PORT_COUNT));
    // Rounds up to whole blocks of 256 bytes: 600 bytes make 3 blocks, and an empty image makes
    // none and ends here.
    const int blocks = (m_layoutImage.Size() + 255) / 256;
    if (blocks == 0) return RC_OK;
    struct Target {
        int sender, port;
    };
    std::vector<std::vector<Target>> targets;  // per sender entry
    bool any = false;
    for (const SenderPortRcvCount& e : m_vecPortRcvCounts) {
        targets.emplace_back();
        for (int p = 0; p < n; ++p) {
            if (!e.rcvCount[p]) continue;
            Target t{};
            if (!BackupTarget(int(e.senderIndex), p, t.sender, t.port)) continue;
            targets.back().push_back(t);
            any = true;
        }
    }
    // Without a target the method leaves before the erase and its wait.
    if (!any) return RC_OK;
    // As on the main paths, a failed erase or block is returned: a card
    // left with half an image would read back a broken layout.
    for (const std::vector<Target>& ts : targets)
        for (const Target& t : ts) {
            // All targets are erased before the first block goes out, so the long wait below is
            // spent once and not per target.
            const uint64_t rc =
                m_pReceiverOP->ClearFlashSector(SenderID(t.sender), uint16_t(t.port), 0xFFFF, 29);
            if (rc != RC_OK) return uint32_t(rc);
            m_sleep(unsigned(m_nPacketPauseMs));
            m_fElapsed += float(m_nPacketPauseMs);
        }
    // The wait is cut into 20 slices so that progress keeps moving. A wait of 3000 becomes 20
    // sleeps of 150.
    for (int k = 0; k < 20; ++k) {
        m_sleep(unsigned(m_nFlashEraseWaitMs / 20));
        m_fElapsed += float(m_nFlashEraseWaitMs) / 20;
        NotifyProgress(false);
    }
    // A block goes to all targets before the next one starts, with a short pause after each packet
    // and a longer one after each sender's targets.
    for (int b = 0; b < blocks; ++b) {
        for (const std::vector<Target>& ts : targets) {
            for (const Target& t : ts) {
                uint32_t len = 0;
                unsigned char* packet = nullptr;
                uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, 0xFFFF, 133, 29, uint8_t(b),
                                                         0, m_layoutImage.Data() + 256 * b, 256);
                if (rc != RC_OK) return rc;
                rc = io->SendData(SenderID(t.sender), 0x807F, 0, t.port, 0, packet, len);
                // The packet is released before the result is looked at, so a failed send does not
                // leak it.
                delete[] packet;
                if (rc != RC_OK) return rc;
                m_fElapsed += float(m_nPacketPauseMs + m_nPackWeight);
                NotifyProgress(false);
                m_sleep(unsigned(m_nPacketPauseMs));
            }
            m_sleep(unsigned(m_nBlockPauseMs));
            m_fElapsed += float(m_nBlockPauseMs);
        }
    }
    return RC_OK;
}

// The three early checks differ in meaning: no main connections is an error, a null pointer means
// PrepareDataForBackup has not delivered, and a count of 0 means there is simply nothing to back
// up.
uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToSenderForBackup(int sender) {
    if (m_nConnCount == 0) return 0xE083121Fu;
    if (!m_pBackupConnRecords) return RC_BAD_ARGUMENT;
    if (m_nBackupConnCount == 0) return RC_OK;
    if (!m_pSenderSOP) return RC_NO_OBJECT;
    return SendConnectionRecords(sender, m_pBackupConnRecords, m_nBackupConnCount, true);
}

// Fills one 10-byte entry per card of the chain, in backup order. With relative set, coordinates
// count from the port's bounding area, otherwise from the layout's origin.
void CRcvLayoutSendAndWriter::BackupAreaEntries(CRcvLayout* layout, int sender, int port,
                                                int yOffset, bool relative,
                                                std::vector<uint8_t>& entries) {
    std::vector<int> chain;
    layout->GetInitedSenderPortRcvList(sender, port, chain);
    std::reverse(chain.begin(), chain.end());
    int64_t ox = 0, oy = 0;
    if (relative) {
        const SRect bound = layout->GetInitedPortBound(sender, port);
        ox = bound.left;
        oy = bound.top;
    }
    // Entries start as zeros. A place without a region keeps its zeros, so the cards after it stay
    // at their index; bytes 8 and 9 are not written at all.
    entries.assign(chain.size() * 10, 0);
    for (size_t j = 0; j < chain.size(); ++j) {
        SRcvRegionData d;
        if (chain[j] < 0 || !layout->GetRcvRegion(uint16_t(chain[j]), d)) continue;
        const int64_t left = int64_t(d.x) - ox;
        const int64_t top = int64_t(d.y) + yOffset - oy;
        uint8_t* e = &entries[j * 10];
        // Each value is cut to 16 bits and stored high byte first. A card at x = 256 in a port
        // starting at 128 with width 64 gives left 00 80 and right 00 C0.
        rcvpack::PutBE16(e, uint32_t(left) & 0xFFFF);
        rcvpack::PutBE16(e + 2, uint32_t(top) & 0xFFFF);
        rcvpack::PutBE16(e + 4, uint32_t(left + d.width) & 0xFFFF);
        rcvpack::PutBE16(e + 6, uint32_t(top + d.height) & 0xFFFF);
    }
}

// On entry count holds the room in packs, on return the number FillAreaPacks reports. Ports that
// show their content more than once go to the multi-screen variant, which repeats the chain.
uint32_t CRcvLayoutSendAndWriter::GetCardAreaPacksExForBackup(CRcvLayout* layout,
                                                              SCardAreaPack* packs, unsigned* count,
                                                              int yOffset, uint8_t sender,
                                                              uint8_t port, bool relativeToPort) {
    if (!layout || !packs || !count) return RC_NULL_OUTPUT;
    const SSenderPortInfo* info = layout->GetSenderInfo(sender, port);
    if (info && info->multiCntShow > 1)
        return GetCardAreaPacksBackupForMultScreen(layout, packs, count, yOffset, sender, port,
                                                   relativeToPort);
    std::vector<uint8_t> entries;
    BackupAreaEntries(layout, sender, port, yOffset, relativeToPort, entries);
    *count = FillAreaPacks(entries, packs, *count);
    return RC_OK;
}

// Reverses the chain once and then repeats it for each copy, which matches the positions
// AppendBackupRecords assigns. Missing port info counts as one copy.
uint32_t CRcvLayoutSendAndWriter::GetCardAreaPacksBackupForMultScreen(CRcvLayout* layout,
                                                                      SCardAreaPack* packs,
                                                                      unsigned* count, int yOffset,
                                                                      uint8_t sender, uint8_t port,
                                                                      bool relativeToPort) {
    if (!layout || !packs || !count) return RC_NULL_OUTPUT;
    const SSenderPortInfo* info = layout->GetSenderInfo(sender, port);
    const unsigned m = info && info->multiCntShow > 0 ? info->multiCntShow : 1;
    std::vector<uint8_t> one, entries;
    BackupAreaEntries(layout, sender, port, yOffset, relativeToPort, one);
    // 8 packs of 128 entries are all that is ever sent.
    for (unsigned c = 0; c < m && entries.size() < 8u * 128u * 10u; ++c)
        entries.insert(entries.end(), one.begin(), one.end());
    *count = FillAreaPacks(entries, packs, *count);
    return RC_OK;
}

// Lets GetOutputOffsetPack fill the packs for the normal direction, then rewrites only the
// position in each so that it counts from the far end.
uint32_t CRcvLayoutSendAndWriter::GetOutputOffsetPackForBackup(CRcvLayout* layout,
                                                               SOutputOffset* packs,
                                                               uint16_t* count, bool allValid,
                                                               int sender, int port) {
    if (!layout || !packs || !count) return RC_NULL_OUTPUT;
    std::vector<int> chain;
    layout->GetInitedSenderPortRcvList(sender, port, chain);
    const int k = int(chain.size());
    // The call below changes count, so the room the caller gave is kept to bound the loop.
    const uint16_t capacity = *count;
    const uint32_t rc = GetOutputOffsetPack(layout, packs, count, allValid, sender, port);
    if (rc != RC_OK) return rc;
    for (unsigned i = 0; i < *count && i < capacity; ++i) {
        uint8_t* p = packs[i].data;
        const int position = (p[3] << 8) | p[4];
        // Bytes 3 and 4 hold the position, high byte first. In a chain of 4 cards position 0
        // becomes 3 and 3 becomes 0.
        rcvpack::PutBE16(p + 3, uint32_t(uint16_t(k - 1 - position)));
    }
    return RC_OK;
}

// Builds packs from the chain of the source sender and port but addresses them to the backup
// sender and port. The packs are allocated here and pass to the owner of the vector.
void CRcvLayoutSendAndWriter::AppendBackupPacks(CRcvLayout* layout,
                                                std::vector<CSendControl*>& packs, int yOffset,
                                                bool withOutputOffsets, int sender, int port,
                                                int toSender, int toPort) {
    auto add = [&](const uint8_t* data, size_t len) {
        auto* pack = new CSendControl(data, unsigned(len));
        pack->m_nPort = uint8_t(toPort);
        pack->m_nSenderIndex = uint32_t(toSender);
        packs.push_back(pack);
    };
    SCardAreaPack areas[8];
    std::memset(areas, 0, sizeof areas);
    // The buffers are zeroed first and only then get their leading byte, as the offset packs below
    // do with theirs.
    for (SCardAreaPack& a : areas) a.data[0] = 2;
    unsigned n = 8;
    GetCardAreaPacksExForBackup(layout, areas, &n, yOffset, uint8_t(sender), uint8_t(port), true);
    for (unsigned i = 0; i < n; ++i) add(areas[i].data, sizeof areas[i].data);
    if (!withOutputOffsets) return;
    std::vector<int> chain;
    layout->GetInitedSenderPortRcvList(sender, port, chain);
    // The limit keeps the 16-bit count from wrapping; 65536 cards would otherwise turn into 0.
    std::vector<SOutputOffset> offsets(std::min<size_t>(chain.size(), 0xFFFF));
    for (SOutputOffset& o : offsets) {
        std::memset(o.data, 0, sizeof o.data);
        o.data[0] = 17;
        o.data[3] = o.data[4] = 0xFF;
    }
    uint16_t k = uint16_t(offsets.size());
    if (k) GetOutputOffsetPackForBackup(layout, offsets.data(), &k, true, sender, port);
    for (unsigned i = 0; i < k; ++i) add(offsets[i].data, sizeof offsets[i].data);
}

// Appends packs for each port that has a backup and leaves those already in the vector alone. It
// relies on the layout's own backup settings; the fixed distance of 20 is handled by
// MirroredBackupPacks.
uint32_t CRcvLayoutSendAndWriter::GetCardAreaParamPacksForBackup(CRcvLayout* layout,
                                                                 std::vector<CSendControl*>& packs,
                                                                 int yOffset,
                                                                 bool withOutputOffsets) {
    if (!layout) return RC_NULL_OUTPUT;
    layout->ReCalSimpleTopLeft();
    std::vector<int> senders;
    layout->GetInitedSenderList(senders);
    for (int s : senders) {
        std::vector<int> ports;
        layout->GetInitedPortList(s, ports);
        for (int c : ports) {
            const int e = layout->GetBackupDestSender(s);
            const int f = layout->GetBackupDestPort(s, c);
            // As in BackupTarget, a backup sender wins over a backup port, and the port number
            // changes only in the second case.
            if (e == -1 && f == -1) continue;
            AppendBackupPacks(layout, packs, yOffset, withOutputOffsets, s, c, e != -1 ? e : s,
                              e != -1 ? c : f);
        }
    }
    return RC_OK;
}

uint32_t CRcvLayoutSendAndWriter::GetRealTimePacks() {
    return GetCardAreaParamPacks(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
}

uint32_t CRcvLayoutSendAndWriter::GetRealTimePacksForBackup() {
    return GetCardAreaParamPacksForBackup(m_pRcvLayout, m_vecRealTimePacks, 0, m_bSendOnly);
}

// Unlike the S sender variant, a backup count of 0 is passed on to WriteZBlocks and not answered
// here.
uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToNewSenderForBackup(int sender) {
    if (m_nConnCount == 0) return 0xE083121Fu;
    if (!m_pBackupConnRecords) return RC_BAD_ARGUMENT;
    return WriteZBlocks(sender, m_pBackupConnRecords, m_nBackupConnCount, true);
}

// Replaces the working layout by a private copy, made by saving and loading, so that the reset
// below does not alter the caller's layout. If any step fails, the members stay as they were and
// previous is not deleted.
void CRcvLayoutSendAndWriter::InitForradinRcvLayout(CRcvLayout* previous, CRcvLayout* layout) {
    if (!IsForradinSenderQuickLayout(layout)) return;
    const uint32_t length = layout->GetFileLength(true);
    if (length == 0) return;
    std::vector<uint8_t> image(length);
    int written = int(length);
    if (layout->SaveToBufferEx(image.data(), written, true) != RC_OK || written <= 0) return;
    CRcvLayout* copy = new CRcvLayout;
    if (copy->LoadFromBufferEx(image.data(), uint32_t(written)) != RC_OK) {
        // The request then runs on the layout as given.
        delete copy;
        return;
    }
    copy->ResetRealForradinLayout();
    // On success this method takes over previous and deletes it, so the caller must not use it
    // afterwards. The comparison prevents a double delete when previous is the copy already owned.
    // Both deletes come after the new copy is loaded, since the source may be one of them.
    if (previous && previous != m_pOwnedLayout) delete previous;
    delete m_pOwnedLayout;
    m_pOwnedLayout = copy;
    m_pRcvLayout = copy;
}

// Sender 0 must drive at least two receivers; a layout with a single card is left as it is.
bool CRcvLayoutSendAndWriter::IsForradinSenderQuickLayout(CRcvLayout* layout) {
    if (!layout || !m_pDeviceInfo) return false;
    const EnPrcClass c = m_pDeviceInfo->GetPrcClass();
    return (c == enSenderS || c == enSenderZ) && GetScType() == 52 &&
           layout->GetSenderRcvCount(0) > 1;
}
