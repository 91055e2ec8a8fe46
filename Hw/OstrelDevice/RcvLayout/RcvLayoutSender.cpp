// The sender port table of the receiver layout: port and sender backups,
// port records, port counts, sender addresses, show counts, and the reset
// for senders that drive one receiver each.
#include <algorithm>
#include <cassert>

#include "RcvLayout.h"

namespace {

// 0xFF in both bytes means no backup. Position, size and show count of the port stay as they are.
void Cancel(SSenderPortInfo& p) {
    p.backupSrcSender = 0xFF;
    p.backupSrcPort = 0xFF;
}

bool SourceIs(const SSenderPortInfo& p, int sender, int port) {
    return p.backupSrcSender == sender && p.backupSrcPort == port;
}

// Ignores the port byte, so it matches port backups and whole-sender backups alike. The unnamed
// parameter only fits the signature that CancelWhere expects.
bool SourceSenderIs(const SSenderPortInfo& p, int sender, int) {
    return p.backupSrcSender == sender;
}

bool Always(const SSenderPortInfo&, int, int) {
    return true;
}

}  // namespace

// A relation is stored in the backup's record, which may belong to another sender than the source,
// so all ports of all senders are searched.
void CRcvLayout::CancelWhere(bool (*match)(const SSenderPortInfo&, int, int), int a, int b) {
    for (SSenderInfoV2& s : m_pSenderInfo)
        for (SSenderPortInfo& p : s.port)
            if (match(p, a, b)) Cancel(p);
}

bool CRcvLayout::HasSource(int sender, int port) const {
    for (const SSenderInfoV2& s : m_pSenderInfo)
        for (const SSenderPortInfo& p : s.port)
            if (SourceIs(p, sender, port)) return true;
    return false;
}

void CRcvLayout::CancelBackupBySrc(int sender, int port) {
    CancelWhere(SourceIs, sender, port);
}

// The relation lives only in the backup's own record, so clearing that one record ends it. Values
// outside the table are ignored.
void CRcvLayout::CancelBackupByDest(int sender, int port) {
    if (IsSender(sender) && IsPort(port))
        Cancel(m_pSenderInfo[static_cast<size_t>(sender)].port[port]);
}

void CRcvLayout::CancelBackupBySrcSender(int sender) {
    CancelWhere(SourceSenderIs, sender, 0);
}

void CRcvLayout::CancelBackupByDestSender(int sender) {
    if (!IsSender(sender)) return;
    for (SSenderPortInfo& p : m_pSenderInfo[static_cast<size_t>(sender)].port) Cancel(p);
}

void CRcvLayout::CancleAllBackupInfo() {
    CancelWhere(Always, 0, 0);
}

// Keeps port backups one level deep and gives each source one backup. If port 2 backs up port 1
// and port 5 is set for port 1, port 2 is released first. The new backup port also loses its
// former source and any ports that were backing it up.
bool CRcvLayout::SetBackupPort(int sender, int srcPort, int backupPort) {
    const SSenderPortInfo* src = PortRecord(sender, srcPort);
    if (src && IsPortValue(src->backupSrcPort)) return false;  // a backup port backs up nothing
    if (HasSource(sender, srcPort)) CancelBackupBySrc(sender, srcPort);
    const SSenderPortInfo* dst = PortRecord(sender, backupPort);
    if (dst && IsPortValue(dst->backupSrcPort)) CancelBackupByDest(sender, backupPort);
    if (HasSource(sender, backupPort)) CancelBackupBySrc(sender, backupPort);
    if (!IsSender(sender) || srcPort > 159 || backupPort > 159 || srcPort < 0 || backupPort < 0)
        return true;
    SSenderInfoV2& s = m_pSenderInfo[static_cast<size_t>(sender)];
    SSenderPortInfo& q = s.port[backupPort];
    const SSenderPortInfo& p = s.port[srcPort];
    // The backup takes over the source's position and size as they are now; later changes to the
    // source are not carried over. Unlike SetBackupSender, this does not copy the show count.
    q.backupSrcSender = static_cast<uint8_t>(sender);
    q.backupSrcPort = static_cast<uint8_t>(srcPort);
    q.x = p.x;
    q.y = p.y;
    q.width = p.width;
    q.height = p.height;
    return true;
}

// Applies the one-level rule to whole senders: a source that is itself a backup is refused before
// anything changes, then the older relations of both senders are dropped.
bool CRcvLayout::SetBackupSender(int srcSender, int backupSender) {
    const int a = srcSender, b = backupSender;
    if (GetBackupSrcSender(a) >= 0) return false;  // a backup sender backs up nothing
    if (GetBackupDestSender(a) >= 0) CancelBackupBySrcSender(a);
    if (GetBackupSrcSender(b) >= 0) CancelBackupByDestSender(b);
    if (GetBackupDestSender(b) >= 0) CancelBackupBySrcSender(b);
    // Single-port backups must go as well, in both directions. Otherwise a port elsewhere could
    // still name a port of sender b as its source after b has become a backup itself.
    for (int i = 0; i < PORT_COUNT; ++i) {
        if (HasSource(a, i)) CancelBackupBySrc(a, i);
        if (IsSender(a) && IsPortValue(m_pSenderInfo[static_cast<size_t>(a)].port[i].backupSrcPort))
            Cancel(m_pSenderInfo[static_cast<size_t>(a)].port[i]);
        if (HasSource(b, i)) CancelBackupBySrc(b, i);
        if (IsSender(b) && IsPortValue(m_pSenderInfo[static_cast<size_t>(b)].port[i].backupSrcPort))
            Cancel(m_pSenderInfo[static_cast<size_t>(b)].port[i]);
    }
    if (IsSender(a) && IsSender(b)) {
        const SSenderInfoV2& from = m_pSenderInfo[static_cast<size_t>(a)];
        SSenderInfoV2& to = m_pSenderInfo[static_cast<size_t>(b)];
        for (int i = 0; i < PORT_COUNT; ++i) {
            to.port[i].backupSrcSender = static_cast<uint8_t>(a);
            // The source sender together with port byte 0xFF marks a whole-sender backup. Every
            // port gets the mark, so GetBackupSrcSender finds it at the first port.
            to.port[i].backupSrcPort = 0xFF;
            to.port[i].x = from.port[i].x;
            to.port[i].y = from.port[i].y;
            to.port[i].width = from.port[i].width;
            to.port[i].height = from.port[i].height;
            to.port[i].multiCntShow = from.port[i].multiCntShow;
        }
    }
    return true;
}

bool CRcvLayout::SetSenderInfo(int sender, int port, const SSenderPortInfo& info) {
    if (sender < 0 || sender > 255 || port < 0 || port > 159) return false;
    // The table grows on demand: storing sender 4 in a table of 2 asks for 5 entries.
    if (sender >= m_totalSenderInfoCount &&
        !ChangeSenderInfoV2(static_cast<unsigned short>(sender + 1)))
        return false;
    // Only a port backup is a relation to set up; a record of a backup
    // sender (port byte 0xFF) is stored as it stands, as taking 0xFF for a
    // port would cancel the sender's other records.
    if (IsPortValue(info.backupSrcPort) &&
        !SetBackupPort(info.backupSrcSender, info.backupSrcPort, port))
        return false;
    // Stored last, so a refused backup leaves this record as it was, although the table may
    // already have grown. The whole record is replaced, including position, size and show count.
    m_pSenderInfo[static_cast<size_t>(sender)].port[port] = info;
    return true;
}

void CRcvLayout::ChangeSenderPort(unsigned short portCount) {
    // Only the count changes; the records of ports beyond it keep their contents.
    const uint16_t n = std::min<uint16_t>(portCount, PORT_COUNT);
    for (SSenderInfoV2& s : m_pSenderInfo) s.portCount = n;
}

void CRcvLayout::SetSenderIndexIPList(const std::vector<uint32_t>& list) {
    m_senderIPList = list;
}

// Drops senders from the end of the table until one has receivers. With four senders and receivers
// only on 0 and 1, senders 3 and 2 go. An unused sender in front of a used one stays, and so does
// sender 0.
void CRcvLayout::ClearInvalidSenderInfoV2() {
    const int current = m_curSender;
    while (m_totalSenderInfoCount >= 2) {
        const int last = m_totalSenderInfoCount - 1;
        const int src = GetBackupSrcSender(last);
        // A backup sender is judged by its source's receivers, since it normally has none of its
        // own and would otherwise be dropped.
        if (GetSenderRcvCount(src >= 0 ? src : last) > 0) break;
        ChangeSenderInfoV2(static_cast<unsigned short>(last));
    }
    // The selection is kept if its sender still exists and falls back to sender 0 if it was
    // dropped.
    m_curSender = current < m_totalSenderInfoCount ? current : 0;
}

void CRcvLayout::SetPortMultiCntShow(int sender, int port, int count) {
    assert(sender < m_totalSenderInfoCount && "senderIndex<m_totalSenderInfoCount");
    SSenderPortInfo* p = GetSenderInfo(sender, port);
    // The count is held in one byte, so callers must keep it within 0 to 255.
    if (p) p->multiCntShow = static_cast<uint8_t>(count);
}

// 1 means the chain is shown once; BuildAreas repeats a chain only for larger counts.
void CRcvLayout::ClearPortMultiCntShow() {
    for (SSenderInfoV2& s : m_pSenderInfo)
        for (SSenderPortInfo& p : s.port) p.multiCntShow = 1;
}

void CRcvLayout::ClearPortMultiCntShow(int sender, int port) {
    assert(sender < m_totalSenderInfoCount && "senderIndex<m_totalSenderInfoCount");
    SSenderPortInfo* p = GetSenderInfo(sender, port);
    if (p) p->multiCntShow = 1;
}

void CRcvLayout::ClearSendMuliCntShow(int sender) {
    assert(sender < m_totalSenderInfoCount && "senderIndex<m_totalSenderInfoCount");
    if (!IsSender(sender)) return;
    for (SSenderPortInfo& p : m_pSenderInfo[static_cast<size_t>(sender)].port) p.multiCntShow = 1;
}

void CRcvLayout::SetAutoCalPortArea(bool autoCal) {
    m_layoutHead[1] = autoCal ? 1 : 0;
}

void CRcvLayout::ResetRealForradinLayout() {
    size_t n = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex == 0) ++n;
    n = std::min(n, m_pRcvRegion.size());
    // The table holds at most 255 senders; receivers past it keep their
    // new sender index, which then names no table entry.
    SSenderInfoV2 one;
    one.portCount = 1;
    // Replaces the whole table, so earlier backups, port positions and show counts are gone, and
    // pointers obtained from GetSenderInfo are no longer valid.
    m_pSenderInfo.assign(std::min<size_t>(n, MAX_SENDERS), one);
    m_totalSenderInfoCount = static_cast<uint16_t>(m_pSenderInfo.size());
    m_curSender = 0;
    for (size_t i = 0; i < n; ++i) {
        SRcvRegionData& r = m_pRcvRegion[i];
        // The card must be read before it is cleared: a record with card 3 becomes card 0 of
        // sender 3.
        r.senderIndex = static_cast<uint16_t>(r.cardIndex);
        r.cardIndex = 0;
    }
}
