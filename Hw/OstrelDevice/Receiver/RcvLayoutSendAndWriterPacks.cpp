// The packs the receiving cards take live: card areas and output offsets,
// and the cascade counts a layout leaves to the detected receivers.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "DeviceInfo.h"
#include "PackBytes.h"
#include "RcvLayoutSendAndWriter.h"
#include "ResultCode.h"
#include "SendControl.h"

using rcvpack::PutBE16;

namespace {

// A pack's data starts with a 4-byte head, then 128 entries of 10 bytes, so FillAreaPacks writes
// up to offset 4 + 1280 = 1284.
constexpr unsigned kEntries = 128;
constexpr unsigned kEntrySize = 10;
// Eight packs cover 8 * 128 = 1024 chain places of one port. GetCardAreaParamPacks offers this
// capacity, so places beyond it are not sent.
constexpr unsigned kMaxPacks = 8;

// Writes the four edges big-endian and keeps the low 16 bits of each, so a negative edge wraps: -1
// becomes 0xFFFF. The last two bytes of the entry are zeroed.
void PutEntry(uint8_t* e, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    PutBE16(e, uint32_t(left) & 0xFFFF);
    PutBE16(e + 2, uint32_t(top) & 0xFFFF);
    PutBE16(e + 4, uint32_t(right) & 0xFFFF);
    PutBE16(e + 6, uint32_t(bottom) & 0xFFFF);
    e[8] = e[9] = 0;
}

}  // namespace

// Builds one entry per place of the port's chain, in chain order, so that entry j belongs to place
// j. The buffer is zeroed first, and a skipped place therefore stays in the list and later cards
// keep their index.
void CRcvLayoutSendAndWriter::AreaEntries(CRcvLayout* layout, int sender, int port, int yOffset,
                                          bool relative, std::vector<uint8_t>& entries) {
    std::vector<int> chain;
    layout->GetInitedSenderPortRcvList(sender, port, chain);
    int64_t ox = 0, oy = 0;
    // Absolute areas keep the origin at 0,0. For relative ones the origin is subtracted below, so
    // with ox = 256 a receiver at x = 384 gets left = 128.
    if (relative) PortOrigin(layout, sender, port, !layout->GetAutoCalPortArea(), ox, oy);
    entries.assign(chain.size() * kEntrySize, 0);
    for (size_t j = 0; j < chain.size(); ++j) {
        SRcvRegionData d;
        // A place of the chain that no receiver holds keeps a zero entry.
        if (chain[j] < 0 || !layout->GetRcvRegion(uint16_t(chain[j]), d)) continue;
        // The edges are computed in 64 bits; only PutEntry cuts them down to 16.
        const int64_t left = int64_t(d.x) - ox;
        const int64_t top = int64_t(d.y) + yOffset - oy;
        PutEntry(&entries[j * kEntrySize], left, top, left + d.width, top + d.height);
    }
}

// Splits the entries into packs of 128, rounding up, and returns how many were filled. With 130
// entries pack 0 takes 128 and pack 1 the last 2, repeated in turn to its end. Entries past the
// capacity are dropped, and no entries give 0 packs. Only byte 3, the pack's number, and the bytes
// from 4 on are written; the head bytes before them are the caller's.
unsigned CRcvLayoutSendAndWriter::FillAreaPacks(const std::vector<uint8_t>& entries,
                                                SCardAreaPack* packs, unsigned capacity) {
    const size_t k = entries.size() / kEntrySize;
    const unsigned made = unsigned(std::min<size_t>((k + kEntries - 1) / kEntries, capacity));
    for (unsigned n = 0; n < made; ++n) {
        uint8_t* d = packs[n].data;
        d[3] = uint8_t(n);
        const size_t first = size_t(n) * kEntries;
        // Rounding up leaves at least one entry for each pack made, so the modulo in the tail loop
        // never divides by zero.
        const unsigned used = unsigned(std::min<size_t>(kEntries, k - first));
        std::memcpy(d + 4, &entries[first * kEntrySize], used * kEntrySize);
        // The unused tail repeats the pack's own entries from its first one.
        for (unsigned j = used; j < kEntries; ++j)
            std::memcpy(d + 4 + j * kEntrySize, d + 4 + (j % used) * kEntrySize, kEntrySize);
    }
    return made;
}

// On entry count holds the capacity of packs, on return the number filled. A port that is shown
// more than once goes to GetCardAreaPacksForMultScreen, which follows the same contract.
uint32_t CRcvLayoutSendAndWriter::GetCardAreaPacksEx(CRcvLayout* layout, SCardAreaPack* packs,
                                                     unsigned* count, int yOffset, uint8_t sender,
                                                     uint8_t port, bool relativeToPort) {
    if (!layout || !packs || !count) return RC_NULL_OUTPUT;
    // A count of 255 is the mark that RecalScrnMulti replaces with a real one, so for such a port
    // it has to run before the packs are built.
    const SSenderPortInfo* info = layout->GetSenderInfo(sender, port);
    if (info && info->multiCntShow > 1)
        return GetCardAreaPacksForMultScreen(layout, packs, count, yOffset, sender, port,
                                             relativeToPort);
    std::vector<uint8_t> entries;
    AreaEntries(layout, sender, port, yOffset, relativeToPort, entries);
    // Kept aside because count is overwritten with the result, while the fallback below still
    // needs to know whether there is room for a pack.
    const unsigned capacity = *count;
    *count = FillAreaPacks(entries, packs, capacity);
    // An empty chain in absolute mode still yields one pack, with all 128 entries set to the area
    // 0,0 to 128,128. In relative mode it yields none, and GetCardAreaParamPacks then adds nothing
    // for that port.
    if (*count == 0 && !relativeToPort && capacity > 0) {
        packs[0].data[3] = 0;
        for (unsigned j = 0; j < kEntries; ++j)
            PutEntry(packs[0].data + 4 + j * kEntrySize, 0, 0, 128, 128);
        *count = 1;
    }
    return RC_OK;
}

// Lays the whole chain end to end, once per repeat, before packing. A chain of 100 shown 3 times
// gives 300 entries, so three packs with 128, 128 and 44 entries of their own.
uint32_t CRcvLayoutSendAndWriter::GetCardAreaPacksForMultScreen(CRcvLayout* layout,
                                                                SCardAreaPack* packs,
                                                                unsigned* count, int yOffset,
                                                                uint8_t sender, uint8_t port,
                                                                bool relativeToPort) {
    if (!layout || !packs || !count) return RC_NULL_OUTPUT;
    const SSenderPortInfo* info = layout->GetSenderInfo(sender, port);
    // No sender info or a count of 0 is treated as a single showing.
    const unsigned m = info && info->multiCntShow > 0 ? info->multiCntShow : 1;
    std::vector<uint8_t> one, entries;
    AreaEntries(layout, sender, port, yOffset, relativeToPort, one);
    // Only what 8 packs hold is needed; the copies beyond stay unbuilt.
    for (unsigned c = 0; c < m && entries.size() < kMaxPacks * kEntries * kEntrySize; ++c)
        entries.insert(entries.end(), one.begin(), one.end());
    const unsigned capacity = *count;
    *count = FillAreaPacks(entries, packs, capacity);
    if (*count == 0 && !relativeToPort && capacity > 0) {
        packs[0].data[3] = 0;
        for (unsigned j = 0; j < kEntries; ++j)
            PutEntry(packs[0].data + 4 + j * kEntrySize, 0, 0, 128, 128);
        *count = 1;
    }
    return RC_OK;
}

// Fills one pack per matching receiver of the port, walking the layout by receiver index and not
// in chain order. On entry count is the capacity, on return the number filled.
uint32_t CRcvLayoutSendAndWriter::GetOutputOffsetPack(CRcvLayout* layout, SOutputOffset* packs,
                                                      uint16_t* count, bool allValid, int sender,
                                                      int port) {
    if (!layout || !packs || !count) return RC_NULL_OUTPUT;
    // Stops at the layout's own total for the chosen kind, or earlier if the caller's array is
    // smaller.
    const unsigned limit = std::min<unsigned>(
        *count, allValid ? layout->GetValidRcvCount() : layout->GetOutOffsetCount());
    unsigned filled = 0;
    for (unsigned i = 0; i < layout->GetTotalCount() && filled < limit; ++i) {
        SRcvRegionData d;
        if (!layout->GetRcvRegion(uint16_t(i), d)) continue;
        if (d.senderIndex != sender || d.portIndex != port) continue;
        // A receiver must be initialised and in use. Without allValid it must also carry the
        // output offset flag.
        if (!(d.flags & CRcvLayout::FLAG_INITED) || (d.flags & CRcvLayout::FLAG_NO_USE)) continue;
        if (!allValid && !(d.flags & CRcvLayout::FLAG_OUT_OFFSET)) continue;
        uint8_t* p = packs[filled++].data;
        // The card index goes big-endian into bytes 3 and 4, and the 64 offset bytes follow from
        // byte 5. Bytes 0 to 2 stay as the caller set them.
        PutBE16(p + 3, uint32_t(uint16_t(d.cardIndex)));
        std::memcpy(p + 5, d.outOffset, 64);
    }
    *count = uint16_t(filled);
    return RC_OK;
}

// Appends ready send controls for every initialised port: first its area packs, then, if asked
// for, its output offsets. The objects are made with new and handed over in packs; nothing here
// deletes them.
uint32_t CRcvLayoutSendAndWriter::GetCardAreaParamPacks(CRcvLayout* layout,
                                                        std::vector<CSendControl*>& packs,
                                                        int yOffset, bool withOutputOffsets) {
    if (!layout) return RC_NULL_OUTPUT;
    layout->ReCalSimpleTopLeft();
    std::vector<int> senders;
    layout->GetInitedSenderList(senders);
    for (int s : senders) {
        std::vector<int> ports;
        layout->GetInitedPortList(s, ports);
        for (int p : ports) {
            SCardAreaPack areas[kMaxPacks];
            std::memset(areas, 0, sizeof areas);
            // The first byte is set before the call, since the fill functions write from byte 3
            // on.
            for (SCardAreaPack& a : areas) a.data[0] = 2;
            // Reset for each port, because the call replaces the capacity with the number of packs
            // made.
            unsigned n = kMaxPacks;
            GetCardAreaPacksEx(layout, areas, &n, yOffset, uint8_t(s), uint8_t(p), true);
            for (unsigned i = 0; i < n; ++i) {
                auto* c = new CSendControl(areas[i].data, sizeof areas[i].data);
                c->m_nPort = uint8_t(p);
                c->m_nSenderIndex = uint32_t(s);
                packs.push_back(c);
            }
            if (!withOutputOffsets) continue;
            std::vector<int> chain;
            layout->GetInitedSenderPortRcvList(s, p, chain);
            // One pack per chain place is allocated, capped at 65535 because the count travels as
            // a uint16_t.
            std::vector<SOutputOffset> offsets(std::min<size_t>(chain.size(), 0xFFFF));
            for (SOutputOffset& o : offsets) {
                std::memset(o.data, 0, sizeof o.data);
                o.data[0] = 17;
                // A filled pack gets its card index over these two bytes.
                o.data[3] = o.data[4] = 0xFF;
            }
            uint16_t k = uint16_t(offsets.size());
            // With allValid set, receivers without the output offset flag are sent too. An empty
            // chain skips the call, since data() of an empty vector may be null.
            if (k) GetOutputOffsetPack(layout, offsets.data(), &k, true, s, p);
            for (unsigned i = 0; i < k; ++i) {
                auto* c = new CSendControl(offsets[i].data, sizeof offsets[i].data);
                c->m_nPort = uint8_t(p);
                c->m_nSenderIndex = uint32_t(s);
                packs.push_back(c);
            }
        }
    }
    return RC_OK;
}

// Stores how many times the detected receivers repeat the layout's chain, rounded up and at least
// 1. With 10 detected and 4 in the layout, 2.5 becomes 3; with 3 detected it stays 1. An empty
// layout chain also gives 1, which avoids the division by zero. The port is noted so that
// RecovScrnMulti can undo the change.
void CRcvLayoutSendAndWriter::ResetScrnMult(int sender, int port, int detected, int inLayout,
                                            std::vector<sScAndPortIndex>& ports) {
    int count = 1;
    if (inLayout > 0) {
        const float ratio = float(detected) / float(inLayout);
        if (ratio > 1) count = int(std::ceil(ratio));
    }
    // The cap of 254 keeps a computed count apart from 255, the mark for a count still to be
    // worked out.
    m_pRcvLayout->SetPortMultiCntShow(sender, port, std::min(count, 254));
    ports.push_back({sender, port});
}

// Replaces the 255 mark of each checked port with a count taken from the detected receivers, and
// appends those ports to the list. The caller hands the same list to RecovScrnMulti once the packs
// are built.
void CRcvLayoutSendAndWriter::RecalScrnMulti(std::vector<sScAndPortIndex>& ports) {
    const bool z = m_pDeviceInfo && m_pDeviceInfo->GetPrcClass() == enSenderZ;
    const int portsChecked = z ? 16 : 6;
    auto inLayout = [&](int s, int p) -> int {
        for (const SenderPortRcvList* l : m_vecPortRcvLists)
            if (int(l->senderIndex) == s) return int(l->rcvList[p].size());
        return 0;
    };
    // Without receiver info nothing counts as detected, and the result is a count of 1.
    auto detected = [&](int s, int p) -> int {
        return m_pReceiverInfo ? m_pReceiverInfo->GetRcvCountByIndex(uint32_t(s), p) : 0;
    };
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        for (int p = 0; p < portsChecked; ++p) {
            const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(s, p);
            if (!info || info->multiCntShow != 255) continue;
            const int L = inLayout(s, p);
            if (L > 0) {
                ResetScrnMult(s, p, detected(s, p), L, ports);
                continue;
            }
            // A port without receivers takes its count from the port it backs up. A backup source
            // sender comes first, read at the same port number; then a source port of the same
            // sender; with neither the count is 1.
            const int bs = m_pRcvLayout->GetBackupSrcSender(s);
            const int bp = m_pRcvLayout->GetBackupSrcPort(s, p);
            if (bs != -1)
                ResetScrnMult(s, p, detected(bs, p), inLayout(bs, p), ports);
            else if (bp != -1)
                ResetScrnMult(s, p, detected(s, bp), inLayout(s, bp), ports);
            else
                ResetScrnMult(s, p, detected(s, p), 0, ports);
        }
    }
}

// Puts the 255 mark back. Otherwise the layout would keep the computed count as a fixed one, and
// the next RecalScrnMulti would pass over the port.
void CRcvLayoutSendAndWriter::RecovScrnMulti(std::vector<sScAndPortIndex>& ports) {
    for (const sScAndPortIndex& i : ports) m_pRcvLayout->SetPortMultiCntShow(i.sender, i.port, 255);
}
