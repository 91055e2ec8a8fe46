// Read side of the receiver layout by sender and port: counts, chains,
// bounds, finds, predicates, backup lookups and the sender table accessors.
#include <algorithm>
#include <cassert>
#include <climits>

#include "RcvLayout.h"

namespace {

// Both bits are compared in one step, so a record with FLAG_INITED and FLAG_NO_USE set together
// fails just as one with neither does.
bool InUseRec(const SRcvRegionData& r) {
    return (r.flags & (CRcvLayout::FLAG_INITED | CRcvLayout::FLAG_NO_USE)) ==
           CRcvLayout::FLAG_INITED;
}

bool OnPort(const SRcvRegionData& r, int sender, int port) {
    return r.senderIndex == sender && r.portIndex == port;
}

// The Take filters share one signature so that BoundOf can call them through a plain function
// pointer. Arguments a filter does not need stay unnamed.
bool TakeAll(const SRcvRegionData&, int, int) {
    return true;
}
bool TakeInUse(const SRcvRegionData& r, int, int) {
    return InUseRec(r);
}
bool TakeSender(const SRcvRegionData& r, int sender, int) {
    return InUseRec(r) && r.senderIndex == sender;
}
bool TakePort(const SRcvRegionData& r, int sender, int port) {
    return InUseRec(r) && OnPort(r, sender, port);
}

}  // namespace

// ---- counts ----

uint16_t CRcvLayout::GetValidRcvCount() const {
    // Counts every record that lacks FLAG_NO_USE, whether or not it has been initialised.
    uint16_t n = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (!(r.flags & FLAG_NO_USE)) ++n;
    return n;
}

uint16_t CRcvLayout::GetInitedCount() const {
    uint16_t n = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r)) ++n;
    return n;
}

// Tests InUse rather than FLAG_NO_USE alone, so the counts over all ports need not add up to the
// total of the overload without arguments.
uint16_t CRcvLayout::GetValidRcvCount(int sender, int port) const {
    uint16_t n = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && OnPort(r, sender, port)) ++n;
    return n;
}

uint16_t CRcvLayout::GetInitedCount(int sender, int port) const {
    return GetValidRcvCount(sender, port);
}

uint16_t CRcvLayout::GetCurPortRcvCount() const {
    return GetValidRcvCount(m_curSender, m_curPort);
}

uint16_t CRcvLayout::GetCurSenderRcvCount() const {
    return GetSenderRcvCount(m_curSender);
}

uint16_t CRcvLayout::GetSenderRcvCount(int sender) const {
    uint16_t n = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex == sender) ++n;
    return n;
}

// Builds the list of distinct senders just to take its length, so the cost grows with records
// times senders.
uint16_t CRcvLayout::GetInitedSenderCount() const {
    std::vector<int> list;
    GetInitedSenderList(list);
    return static_cast<uint16_t>(list.size());
}

uint16_t CRcvLayout::GetInitedPortCount(int sender) const {
    std::vector<int> list;
    GetInitedPortList(sender, list);
    return static_cast<uint16_t>(list.size());
}

// ---- lists ----

void CRcvLayout::GetInitedSenderList(std::vector<int>& list) const {
    // Senders are appended in the order in which the records first name them, not sorted: records
    // of senders 2, 0, 2 give 2, 0. The list is not cleared first, so entries the caller left in
    // it stay and suppress their duplicates.
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && std::find(list.begin(), list.end(), int{r.senderIndex}) == list.end())
            list.push_back(r.senderIndex);
}

// Follows the same rules as the sender list: first appearance sets the order, and existing entries
// are kept.
void CRcvLayout::GetInitedPortList(int sender, std::vector<int>& list) const {
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex == sender &&
            std::find(list.begin(), list.end(), int{r.portIndex}) == list.end())
            list.push_back(r.portIndex);
}

namespace {

// Puts record position `pos` at card index `card` of a chain; places no
// receiver reaches are marked, as 0 would name a real record.
void PlaceInChain(std::vector<int>& chain, int card, int pos) {
    // The chain only grows, so a low card placed after a high one cuts nothing off. Card 3 put
    // into an empty chain leaves marks at 0 to 2 and the position at 3. A negative card would
    // become a huge index in the cast, so callers must filter it out first.
    if (chain.size() < static_cast<size_t>(card) + 1)
        chain.resize(static_cast<size_t>(card) + 1, CRcvLayout::NO_RECEIVER);
    // When two records claim the same card, the later one wins.
    chain[static_cast<size_t>(card)] = pos;
}

}  // namespace

// In the list the index is the card and the value is the record position: records 4 and 7 with
// cards 0 and 2 give 4, NO_RECEIVER, 7. The list is not cleared here, so pass an empty one to get
// this port's chain alone.
void CRcvLayout::GetInitedSenderPortRcvList(int sender, int port, std::vector<int>& list) const {
    const int total = static_cast<int>(m_pRcvRegion.size());
    for (int i = 0; i < total; ++i) {
        const SRcvRegionData& r = m_pRcvRegion[static_cast<size_t>(i)];
        if (!InUse(r) || !OnPort(r, sender, port)) continue;
        // Bounding the card by the record count stops one stray value from growing the chain
        // without limit. Such a record is left out of the chain.
        if (r.cardIndex < 0 || r.cardIndex >= total) continue;
        PlaceInChain(list, r.cardIndex, i);
    }
}

// Takes ownership of the pointers passed in and deletes them, so they must come from new and must
// not be used elsewhere afterwards. The new objects belong to the caller, who has to delete them
// or pass them in again.
void CRcvLayout::GetInitedSenderPortRcvList(std::vector<SenderPortRcvList*>& lists) const {
    for (SenderPortRcvList* l : lists) delete l;
    lists.clear();
    // One entry is made for each sender, with or without receivers, so that position k holds
    // sender k. The indexing by senderIndex below depends on that.
    const int n = std::min<int>(m_totalSenderInfoCount, MAX_SENDERS);
    for (int k = 0; k < n; ++k) {
        SenderPortRcvList* l = new SenderPortRcvList;
        l->senderIndex = static_cast<uint32_t>(k);
        lists.push_back(l);
    }
    const int total = static_cast<int>(m_pRcvRegion.size());
    for (int i = 0; i < total; ++i) {
        const SRcvRegionData& r = m_pRcvRegion[static_cast<size_t>(i)];
        // These tests guard both subscripts below. A record may carry a sender index beyond the
        // table, as ResetRealForradinLayout can leave behind, and is skipped here.
        if (!InUse(r) || r.senderIndex >= n || r.portIndex >= PORT_COUNT) continue;
        if (r.cardIndex < 0 || r.cardIndex >= total) continue;
        PlaceInChain(lists[r.senderIndex]->rcvList[r.portIndex], r.cardIndex, i);
    }
    // A backup sender's chains are as long as its source's; its own cards are
    // the source's cards, so the places stay empty.
    for (int s = n - 1; s >= 0; --s) {
        // Senders are visited from the last down, so a source with a lower index is read before it
        // could be lengthened itself.
        const int b = GetBackupSrcSender(s);
        if (b < 0 || b >= n) continue;
        for (int p = 0; p < PORT_COUNT; ++p) {
            std::vector<int>& mine = lists[static_cast<size_t>(s)]->rcvList[p];
            const std::vector<int>& src = lists[static_cast<size_t>(b)]->rcvList[p];
            // Only lengthens: receivers a backup sender holds itself keep their places. A source
            // chain of 3 and an empty own chain give three NO_RECEIVER marks.
            if (src.size() > mine.size()) mine.resize(src.size(), NO_RECEIVER);
        }
    }
    // Judges by chain length, not content, so a backup sender whose chains hold nothing but
    // NO_RECEIVER marks is not empty and survives the trimming.
    auto empty = [](const SenderPortRcvList* l) {
        for (const std::vector<int>& v : l->rcvList)
            if (!v.empty()) return false;
        return true;
    };
    // Finds the last sender with a chain; m stays 0 if there is none, which keeps the first entry.
    // With five senders and chains at 0 and 2, m is 2: entries 3 and 4 go, while the empty entry 1
    // stays so that positions still match sender indices.
    int m = 0;
    for (int k = 0; k < n; ++k)
        if (!empty(lists[static_cast<size_t>(k)])) m = k;
    // The vector holds plain pointers, so the object must be deleted before its entry is popped.
    while (static_cast<int>(lists.size()) > m + 1 && empty(lists.back())) {
        delete lists.back();
        lists.pop_back();
    }
}

namespace {

// The 64-bit sum keeps large 32-bit counts from wrapping to 0 and passing for an empty sender.
uint64_t Sum(const SenderPortRcvCount& c) {
    uint64_t s = 0;
    for (uint32_t v : c.rcvCount) s += v;
    return s;
}

}  // namespace

// Starts with one entry per sender so that records can be counted by direct index, then removes
// the senders that have no receivers.
void CRcvLayout::GetInitedSenderPortRcvCount(std::vector<SenderPortRcvCount>& counts) const {
    const int n = std::min<int>(m_totalSenderInfoCount, MAX_SENDERS);
    counts.assign(static_cast<size_t>(n), SenderPortRcvCount{});
    for (int k = 0; k < n; ++k)
        counts[static_cast<size_t>(k)].senderIndex = static_cast<uint32_t>(k);
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex < n && r.portIndex < PORT_COUNT)
            ++counts[r.senderIndex].rcvCount[r.portIndex];
    // From here on the position no longer equals the sender: with receivers on 0 and 2 only, the
    // second entry has senderIndex 2. Readers must go by senderIndex.
    counts.erase(std::remove_if(counts.begin(), counts.end(),
                                [](const SenderPortRcvCount& c) { return Sum(c) == 0; }),
                 counts.end());
}

// Differs from the plain form in two ways: a backup sender reports its source's counts, and empty
// senders between used ones are kept, so position and sender index stay equal.
void CRcvLayout::GetInitedSenderPortRcvCountEx(std::vector<SenderPortRcvCount>& counts) const {
    const int n = std::min<int>(m_totalSenderInfoCount, MAX_SENDERS);
    counts.assign(static_cast<size_t>(n), SenderPortRcvCount{});
    for (int k = 0; k < n; ++k)
        counts[static_cast<size_t>(k)].senderIndex = static_cast<uint32_t>(k);
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex < n && r.portIndex < PORT_COUNT)
            ++counts[r.senderIndex].rcvCount[r.portIndex];
    for (int s = n - 1; s >= 0; --s) {
        const int b = GetBackupSrcSender(s);
        if (b < 0 || b >= n) continue;
        // The source's counts replace the backup sender's own and are not added to them. As the
        // loop runs downward, a source with a lower index is read before it could be overwritten
        // in turn.
        std::copy(std::begin(counts[static_cast<size_t>(b)].rcvCount),
                  std::end(counts[static_cast<size_t>(b)].rcvCount),
                  std::begin(counts[static_cast<size_t>(s)].rcvCount));
    }
    // Cuts only the tail after the last sender with a count. If no sender has one, entry 0
    // remains, and an empty table stays empty.
    int m = 0;
    for (int k = 0; k < n; ++k)
        if (Sum(counts[static_cast<size_t>(k)]) > 0) m = k;
    if (static_cast<int>(counts.size()) > m + 1) counts.resize(static_cast<size_t>(m) + 1);
}

// Lists the positions from a to b inclusive, in ascending order, if both lie in one row or column
// of the row-major grid. With 4 columns, 9 and 11 share row 2 and give 9, 10, 11; 2 and 10 share
// column 2 and give 2, 6, 10. A pair that shares neither gives an empty list and 0.
int CRcvLayout::GetSameColOrRowRcvList(int a, int b, std::vector<int>& list) const {
    list.clear();
    // Without this test a column count of 0 would reach the divisions below.
    if (!m_bSimpleStyle || m_colCount == 0) return 0;
    const int k = m_colCount, rows = m_rowCount;
    const int ra = a / k, rb = b / k, ca = a % k, cb = b % k;
    // The row is tested first, so a equal to b lands here and gives a list of one.
    if (ra == rb) {
        const int from = std::max(std::min(ca, cb), 0), to = std::min(std::max(ca, cb), k - 1);
        for (int c = from; c <= to; ++c) list.push_back(ra * k + c);
    } else if (ca == cb) {
        const int from = std::max(std::min(ra, rb), 0), to = std::min(std::max(ra, rb), rows - 1);
        for (int r = from; r <= to; ++r) list.push_back(r * k + ca);
    }
    return static_cast<int>(list.size());
}

// Only the column count enters the test; the positions are not checked against the number of rows.
bool CRcvLayout::IsInSameColOrRow(int a, int b) const {
    if (!m_bSimpleStyle || m_colCount == 0) return false;
    const int k = m_colCount;
    return a / k == b / k || a % k == b % k;
}

// ---- bounds ----

SRect CRcvLayout::BoundOf(bool (*take)(const SRcvRegionData&, int, int), int sender,
                          int port) const {
    // The rectangle starts inside out, so the first record taken sets all four edges through min
    // and max.
    SRect b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool any = false;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        const SRcvRegionData& r = m_pRcvRegion[i];
        if (!take(r, sender, port)) continue;
        any = true;
        uint16_t x, y;
        ShowPosition(i, x, y);
        b.left = std::min<int32_t>(b.left, x);
        b.top = std::min<int32_t>(b.top, y);
        b.right = std::max<int32_t>(b.right, static_cast<uint16_t>(x + r.width));
        b.bottom = std::max<int32_t>(b.bottom, static_cast<uint16_t>(y + r.height));
    }
    // If nothing was taken, the inverted start values must not get out. Callers see zeros instead,
    // so a bound without receivers has no width or height.
    if (!any) b = SRect{0, 0, 0, 0};
    return b;
}

// TakeAll also admits records that are uninitialised or marked unused; GetInitedBound is the one
// that leaves them out.
SRect CRcvLayout::GetBound() const {
    return BoundOf(TakeAll, 0, 0);
}

SRect CRcvLayout::GetBoundEx() const {
    return GetBound();
}

SRect CRcvLayout::GetInitedBound() const {
    return BoundOf(TakeInUse, 0, 0);
}

SRect CRcvLayout::GetInitedSenderBound(int sender) const {
    return BoundOf(TakeSender, sender, 0);
}

SRect CRcvLayout::GetInitedPortBound(int sender, int port) const {
    return BoundOf(TakePort, sender, port);
}

// ---- finds ----

int CRcvLayout::FindByCardIndexInCurPort(int card) const {
    return FindByCardIndex(m_curSender, m_curPort, card);
}

// Returns a record position, not a card, and the first match wins. Records not yet initialised are
// found as well, since only FLAG_NO_USE rules one out.
int CRcvLayout::FindByCardIndex(int sender, int port, int card) const {
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        const SRcvRegionData& r = m_pRcvRegion[i];
        if (!(r.flags & FLAG_NO_USE) && OnPort(r, sender, port) && r.cardIndex == card)
            return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into m_pRcvRegion itself: writes through it change the layout, and it must not
// be kept across anything that resizes the records.
SRcvRegionData* CRcvLayout::GetRcvRgnData(int sender, int port, int card) {
    for (SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && OnPort(r, sender, port) && r.cardIndex == card) return &r;
    return nullptr;
}

int CRcvLayout::GetCurPortLastOne() const {
    // The test compares before it decrements, so i runs from size - 1 down to 0 and ends without
    // wrapping below zero. With no records the body is skipped.
    for (size_t i = m_pRcvRegion.size(); i-- > 0;)
        if (InUse(m_pRcvRegion[i]) && OnPort(m_pRcvRegion[i], m_curSender, m_curPort))
            return static_cast<int>(i);
    return -1;
}

int CRcvLayout::GetCurPortMaxInitedIndex() const {
    return GetMaxInitedIndex(m_curSender, m_curPort);
}

// Gives the highest card index, not a position or a count: cards 0, 1 and 5 give 5. The result is
// -1 if the port has no receiver.
int CRcvLayout::GetMaxInitedIndex(int sender, int port) const {
    int best = -1;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && OnPort(r, sender, port)) best = std::max<int>(best, r.cardIndex);
    return best;
}

int CRcvLayout::GetMaxscIndex() const {
    int best = -1;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r)) best = std::max<int>(best, r.senderIndex);
    return best;
}

// Here n counts from 0 over the records without FLAG_NO_USE and is not a record position. If
// records 0 and 2 are marked unused, n = 1 yields record 3. On false, out is left untouched.
bool CRcvLayout::GetValidRcvRegion(unsigned short n, SRcvRegionData& out) const {
    unsigned k = 0;
    for (const SRcvRegionData& r : m_pRcvRegion) {
        if (r.flags & FLAG_NO_USE) continue;
        if (k++ == n) {
            out = r;
            return true;
        }
    }
    return false;
}

bool CRcvLayout::GetValidRcvRegion(int sender, int port, unsigned short n,
                                   SRcvRegionData& out) const {
    unsigned k = 0;
    for (const SRcvRegionData& r : m_pRcvRegion) {
        // Numbers the records by InUse within one port, while the overload without sender and port
        // skips only FLAG_NO_USE.
        if (!InUse(r) || !OnPort(r, sender, port)) continue;
        if (k++ == n) {
            out = r;
            return true;
        }
    }
    return false;
}

bool CRcvLayout::GetValidRcvShowRect(unsigned short n, SRcvShowRect& rect) const {
    unsigned k = 0;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        if (m_pRcvRegion[i].flags & FLAG_NO_USE) continue;
        // The running number is turned into the record position, which is what GetRcvShowRect
        // takes. Its result is passed on, so false can also come from there.
        if (k++ == n) return GetRcvShowRect(static_cast<unsigned short>(i), rect);
    }
    return false;
}

bool CRcvLayout::GetValidRcvShowRect(int sender, int port, unsigned short n,
                                     SRcvShowRect& rect) const {
    unsigned k = 0;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        const SRcvRegionData& r = m_pRcvRegion[i];
        // Uninitialised records of the port are numbered too, so the same n may name a different
        // record here than in GetValidRcvRegion.
        if ((r.flags & FLAG_NO_USE) || !OnPort(r, sender, port)) continue;
        if (k++ == n) return GetRcvShowRect(static_cast<unsigned short>(i), rect);
    }
    return false;
}

// ---- predicates ----

bool CRcvLayout::IsAllSelected() const {
    // The loop alone would answer true for a layout without records.
    if (m_pRcvRegion.empty()) return false;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (!(r.flags & FLAG_SELECTED)) return false;
    return true;
}

// A layout without records counts as uninitialised, so this is true where IsAllSelected is false.
bool CRcvLayout::IsAllUninit() const {
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r)) return false;
    return true;
}

namespace {

// Every listed position names a record whose flags pass; false for an
// empty list or a position outside the records.
template <typename Pass>
bool AllListed(const std::vector<SRcvRegionData>& v, const std::vector<int>& list, Pass pass) {
    if (list.empty()) return false;
    // The range tests must come first, because pass reads the record. The negative test has to
    // precede the cast to size_t.
    for (int i : list)
        if (i < 0 || static_cast<size_t>(i) >= v.size() || !pass(v[static_cast<size_t>(i)].flags))
            return false;
    return true;
}

}  // namespace

// Either flag is enough, so a list that mixes initialised records with ones marked unused still
// passes.
bool CRcvLayout::IsAllInited(const std::vector<int>& list) const {
    return AllListed(m_pRcvRegion, list,
                     [](uint8_t f) { return (f & (FLAG_INITED | FLAG_NO_USE)) != 0; });
}

bool CRcvLayout::IsAllNoUse(const std::vector<int>& list) const {
    return AllListed(m_pRcvRegion, list, [](uint8_t f) { return (f & FLAG_NO_USE) != 0; });
}

// Not the opposite of IsAllNoUse: a mixed list and an empty list fail both. A record that is not
// yet initialised passes here.
bool CRcvLayout::IsAllInUse(const std::vector<int>& list) const {
    return AllListed(m_pRcvRegion, list, [](uint8_t f) { return (f & FLAG_NO_USE) == 0; });
}

// ---- backup lookups ----
// A backup byte of 0 to 159 names a port; 0xFF with a sender set is the
// whole sender. 160 is no port: ports run from 0 to 159.

int CRcvLayout::GetBackupSrcSender(int sender) const {
    // The first port marked as a whole-sender backup decides, as SetBackupSender writes the same
    // source to all ports. With at most 255 senders, a source byte of 0xFF fails the table size
    // test, so a port without a backup does not count.
    if (!IsSender(sender)) return -1;
    for (const SSenderPortInfo& p : m_pSenderInfo[static_cast<size_t>(sender)].port)
        if (p.backupSrcPort == 0xFF && p.backupSrcSender < m_totalSenderInfoCount)
            return p.backupSrcSender;
    return -1;
}

// Tells the source port but not its sender. A whole-sender backup gives -1 here;
// GetBackupSrcSendAndPort covers both kinds.
int CRcvLayout::GetBackupSrcPort(int sender, int port) const {
    const SSenderPortInfo* p = PortRecord(sender, port);
    return p && IsPortValue(p->backupSrcPort) ? p->backupSrcPort : -1;
}

int CRcvLayout::GetBackupDestSender(int sender) const {
    int found = -1;
    if (!IsSender(sender)) return found;  // 0xFF would match records without a backup
    for (size_t s = 0; s < m_pSenderInfo.size(); ++s)
        for (const SSenderPortInfo& p : m_pSenderInfo[s].port)
            if (p.backupSrcSender == sender && p.backupSrcPort == 0xFF) {
                // The break leaves only the port loop, so a later sender overwrites an earlier
                // one: if 1 and 3 both back up the given sender, the result is 3.
                found = static_cast<int>(s);
                break;
            }
    return found;
}

int CRcvLayout::GetBackupDestPort(int sender, int port) const {
    int found = -1;
    if (!IsSender(sender) || !IsPort(port)) return found;
    for (const SSenderInfoV2& s : m_pSenderInfo)
        for (int i = 0; i < PORT_COUNT; ++i)
            if (s.port[i].backupSrcSender == sender && s.port[i].backupSrcPort == port) {
                // The first matching port of a sender is taken and the last matching sender wins.
                // Only the port is returned, not the sender it belongs to.
                found = i;
                break;
            }
    return found;
}

bool CRcvLayout::GetBackupSrcSendAndPort(int sender, int port, int* srcSender, int* srcPort) const {
    assert(srcSender && srcPort && "srcPortIndex && srcPortIndex");
    // Repeats the assert because builds with NDEBUG drop it.
    if (srcSender == nullptr || srcPort == nullptr) return false;
    const SSenderPortInfo* p = PortRecord(sender, port);
    if (p == nullptr || p->backupSrcSender == 0xFF) return false;
    if (IsPortValue(p->backupSrcPort)) {
        *srcSender = p->backupSrcSender;
        *srcPort = p->backupSrcPort;
        return true;
    }
    // A whole-sender backup keeps the port number: if sender 3 backs up sender 1, asking for port
    // 5 of sender 3 gives sender 1, port 5.
    if (p->backupSrcPort == 0xFF) {
        *srcSender = p->backupSrcSender;
        *srcPort = port;
        return true;
    }
    // Reached when the byte is neither a port nor 0xFF, such as 160. The outputs are then
    // unchanged.
    return false;
}

// ---- sender table and selection accessors ----

SSenderPortInfo* CRcvLayout::GetSenderInfo(int sender, int port) {
    // The cast only removes the const that PortRecord adds; this method is not const, so the table
    // may be written through the result.
    return const_cast<SSenderPortInfo*>(PortRecord(sender, port));
}

bool CRcvLayout::GetSenderInfo(int sender, int port, SSenderPortInfo& out) const {
    const SSenderPortInfo* p = PortRecord(sender, port);
    if (p == nullptr) return false;
    out = *p;
    return true;
}

// The pointer leads into the table and is lost when the table is rebuilt, as in
// ResetRealForradinLayout.
SSenderInfoV2* CRcvLayout::GetSenderInfoV2(unsigned short sender) {
    return sender < m_pSenderInfo.size() ? &m_pSenderInfo[sender] : nullptr;
}

int CRcvLayout::GetPortCount(int sender) const {
    assert(IsSender(sender) && "senderIndex<m_totalSenderInfoCount");
    return IsSender(sender) ? m_pSenderInfo[static_cast<size_t>(sender)].portCount : 0;
}

int CRcvLayout::GetPortMultiCntShow(int sender, int port) const {
    assert(IsSender(sender) && "senderIndex<m_totalSenderInfoCount");
    const SSenderPortInfo* p = PortRecord(sender, port);
    // A port without a record counts as shown once, so its chain is not repeated.
    return p ? p->multiCntShow : 1;
}

// An index without an address gives 0, which a stored 0 cannot be told from.
uint32_t CRcvLayout::GetSenderIDByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_senderIPList.size()) return 0;
    return m_senderIPList[static_cast<size_t>(index)];
}

void CRcvLayout::GetLastSelColRow(int& col, int& row) const {
    col = m_lastSelCol;
    row = m_lastSelRow;
}

void CRcvLayout::GetSelectedRectRegion(int& topRow, int& leftCol, int& bottomRow,
                                       int& rightCol) const {
    // All four stay -1 if no record is selected or the grid has no columns.
    topRow = leftCol = bottomRow = rightCol = -1;
    if (m_colCount == 0) return;
    const int k = m_colCount;
    bool first = true;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        if (!(m_pRcvRegion[i].flags & FLAG_SELECTED)) continue;
        // Positions are row-major: with 4 columns, position 9 is row 2, column 1.
        const int r = static_cast<int>(i) / k, c = static_cast<int>(i) % k;
        if (first) {
            // Records are visited in rising order, so the first selected one fixes the top row and
            // the row can only grow after it.
            topRow = bottomRow = r;
            leftCol = rightCol = c;
            first = false;
        } else if (c < leftCol) {
            rightCol = leftCol;
            leftCol = c;
            bottomRow = r;
        } else if (c > leftCol) {
            bottomRow = r;
            rightCol = c;
        } else {
            bottomRow = r;
        }
    }
}
