/*
 * Turns the receiver layout into byte packs of card areas and output offsets, written into buffers
 * the caller supplies. The named calls only choose the switches for two builders. The area builder
 * takes a port's chain from the layout, reverses it for a backup, and writes one rectangle per
 * card. The offset builder walks the receiver records and uses the chain only to mirror card
 * numbers. In both, the count goes in as the room in the buffer and comes out as the number of
 * entries written.
 */
#include "SendAndSaveRcvLayout.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

#include "PackBytes.h"
#include "ResultCode.h"

using namespace rcvpack;

namespace {

constexpr unsigned kSlots = 128;
constexpr unsigned kSlotSize = 10;

// The slots start after four leading bytes, so slot 2 begins at byte 24.
uint8_t* Slot(SCardAreaPack& pack, unsigned j) {
    return pack.data + 4 + kSlotSize * j;
}

// Only the low 16 bits of each edge are stored, so a difference that wrapped below zero is kept in
// two's complement form: -2 becomes 0xFFFE.
void PutArea(uint8_t* slot, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
    PutBE16(slot, left & 0xFFFF);
    PutBE16(slot + 2, top & 0xFFFF);
    PutBE16(slot + 4, right & 0xFFFF);
    PutBE16(slot + 6, bottom & 0xFFFF);
    slot[8] = slot[9] = 0;
}

}  // namespace

CSendAndSaveRcvLayout::CSendAndSaveRcvLayout(CRcvLayout* layout) : m_pLayout(layout) {}

CSendAndSaveRcvLayout::~CSendAndSaveRcvLayout() = default;

uint32_t CSendAndSaveRcvLayout::BuildAreas(SCardAreaPack* packs, unsigned* count, int offset,
                                           int sender, int port, bool relative, bool reverse,
                                           bool multi) {
    if (packs == nullptr || count == nullptr || m_pLayout == nullptr) return RC_NULL_OUTPUT;
    CRcvLayout& l = *m_pLayout;
    std::vector<int> chain;
    l.GetInitedSenderPortRcvList(sender, port, chain);
    // A backup feeds the chain from its far end, so 4, 7, 9 becomes 9, 7, 4. Empty places move
    // along with the rest.
    if (reverse) std::reverse(chain.begin(), chain.end());
    const SSenderPortInfo* info = l.GetSenderInfo(sender, port);
    const unsigned shows = info ? info->multiCntShow : 1;
    if (!multi && info && shows > 1) multi = true;  // delegated: the chain repeats per screen

    const SRect bound = l.GetInitedPortBound(sender, port);
    int32_t ox = bound.left, oy = bound.top;
    // The port's stored origin is used only if no receiver lies left of it or above it, as
    // relative coordinates would otherwise drop below zero. In the other cases the corner of the
    // receivers' bound serves. The origin matters only when relative is set.
    if (!reverse && !l.GetAutoCalPortArea() && !l.IsSimpleStyle() && info &&
        l.GetValidRcvMinX(sender, port) >= info->x && l.GetValidRcvMinY(sender, port) >= info->y) {
        ox = info->x;
        oy = info->y;
    }

    const size_t n = chain.size();
    const size_t total = multi ? n * shows : n;
    const unsigned capacity = *count;
    // Rounds up to whole packs and then cuts to the caller's room. A chain of 50 shown 3 times
    // makes 150 slots, hence (150 + 127) / 128 = 2 packs. Cards that do not fit are dropped, and
    // the result is still RC_OK.
    const unsigned made =
        static_cast<unsigned>(std::min<size_t>((total + kSlots - 1) / kSlots, capacity));
    *count = made;
    for (unsigned k = 0; k < made; ++k) {
        SCardAreaPack& pack = packs[k];
        // Of the four leading bytes only this one is written; the caller prepares the others.
        pack.data[3] = static_cast<uint8_t>(k);
        const size_t first = static_cast<size_t>(k) * kSlots;
        const unsigned r = static_cast<unsigned>(std::min<size_t>(kSlots, total - first));
        for (unsigned j = 0; j < r; ++j) {
            // The modulo repeats the chain: with n = 50, slot 10 of pack 1 is place 138 and takes
            // card 38. A pack is made only if total is above 0, so n cannot be 0 here.
            const int pos = chain[(first + j) % n];
            uint8_t* slot = Slot(pack, j);
            if (pos < 0) {
                // A place no receiver holds: left as prepared, or zero in
                // the repeated form.
                if (multi) std::memset(slot, 0, kSlotSize);
                continue;
            }
            SRcvRegionData rec;
            if (!l.GetRcvRegion(static_cast<unsigned short>(pos), rec)) continue;
            uint32_t left = rec.x;
            // The unsigned sum also works for a negative offset, since it wraps and PutArea keeps
            // the low 16 bits.
            uint32_t top = static_cast<uint32_t>(rec.y) + static_cast<uint32_t>(offset);
            if (relative) {
                left -= static_cast<uint32_t>(ox);
                top -= static_cast<uint32_t>(oy);
            }
            PutArea(slot, left, top, left + rec.width, top + rec.height);
        }
        // Fills the rest of the last pack by repeating its used slots: with r = 22, slot 22 copies
        // slot 0 and slot 44 copies slot 0 again. The r > 0 test also protects the modulo.
        for (unsigned j = r; j < kSlots && r > 0; ++j)
            std::memcpy(Slot(pack, j), Slot(pack, j % r), kSlotSize);
    }
    // A forward, absolute request that made no pack still yields one, with each slot set to 0, 0,
    // 128, 128. Relative and backup requests report a count of 0 instead. The capacity test is
    // needed because made is also 0 when the caller has no room.
    if (made == 0 && !relative && !reverse && capacity > 0) {
        packs[0].data[3] = 0;
        for (unsigned j = 0; j < kSlots; ++j) PutArea(Slot(packs[0], j), 0, 0, 128, 128);
        *count = 1;
    }
    return RC_OK;
}

uint32_t CSendAndSaveRcvLayout::GetCardAreaPacksEx(SCardAreaPack* packs, unsigned* count,
                                                   int offset, unsigned char sender,
                                                   unsigned char port, bool relative) {
    return BuildAreas(packs, count, offset, sender, port, relative, false, false);
}

uint32_t CSendAndSaveRcvLayout::GetCardAreaPacksForMultScreen(SCardAreaPack* packs, unsigned* count,
                                                              int offset, unsigned char sender,
                                                              unsigned char port, bool relative) {
    return BuildAreas(packs, count, offset, sender, port, relative, false, true);
}

uint32_t CSendAndSaveRcvLayout::GetCardAreaPacksExForBackup(SCardAreaPack* packs, unsigned* count,
                                                            int offset, unsigned char sender,
                                                            unsigned char port, bool relative) {
    return BuildAreas(packs, count, offset, sender, port, relative, true, false);
}

uint32_t CSendAndSaveRcvLayout::GetCardAreaPacksBackupForMultScreen(SCardAreaPack* packs,
                                                                    unsigned* count, int offset,
                                                                    unsigned char sender,
                                                                    unsigned char port,
                                                                    bool relative) {
    return BuildAreas(packs, count, offset, sender, port, relative, true, true);
}

uint32_t CSendAndSaveRcvLayout::BuildOffsets(SOutputOffset* records, unsigned short* count,
                                             bool all, int sender, int port, bool backup) {
    assert(records && count && "pOutputOffsetPack && pPackCount");
    if (records == nullptr || count == nullptr || m_pLayout == nullptr) return RC_NULL_OUTPUT;
    CRcvLayout& l = *m_pLayout;
    // The receiver count covers the whole layout, so it is only an upper limit for the port asked
    // for.
    const unsigned limit =
        std::min<unsigned>(*count, all ? l.GetValidRcvCount() : l.GetOutOffsetCount());
    // Only the chain's length is used, and only for a backup.
    std::vector<int> chain;
    if (backup) l.GetInitedSenderPortRcvList(sender, port, chain);
    const int n = static_cast<int>(chain.size());
    unsigned written = 0;
    for (unsigned short i = 0; i < l.GetTotalCount() && written < limit; ++i) {
        SRcvRegionData r;
        l.GetRcvRegion(i, r);
        if ((r.flags & CRcvLayout::FLAG_NO_USE) ||
            (!all && !(r.flags & CRcvLayout::FLAG_OUT_OFFSET)) || r.senderIndex != sender ||
            r.portIndex != port)
            continue;
        uint8_t* d = records[written].data;
        // Mirrors the card for the backup direction: in a chain of 5, card 1 becomes 5 - 1 - 1 =
        // 3. The length includes empty places, so the numbers agree with the reversed chain in
        // BuildAreas.
        const int card = backup ? n - 1 - r.cardIndex : r.cardIndex;
        PutBE16(d + 3, static_cast<uint32_t>(card) & 0xFFFF);
        // The first three bytes of the record are left as the caller set them; the card takes
        // bytes 3 and 4, and the 64 offset bytes follow from byte 5.
        std::memcpy(d + 5, r.outOffset, 64);
        ++written;
    }
    *count = static_cast<unsigned short>(written);
    return RC_OK;
}

uint32_t CSendAndSaveRcvLayout::GetOutputOffsetPack(SOutputOffset* records, unsigned short* count,
                                                    bool all, int sender, int port) {
    return BuildOffsets(records, count, all, sender, port, false);
}

uint32_t CSendAndSaveRcvLayout::GetOutputOffsetPackForBackup(SOutputOffset* records,
                                                             unsigned short* count, bool all,
                                                             int sender, int port) {
    // The records come in the same order as in the plain form; only the card numbers are mirrored.
    return BuildOffsets(records, count, all, sender, port, true);
}
