/*
 * Builds the pixel remapping sheet: a header of segment sizes followed by a table of 16-bit
 * entries. GenerateDataRemapping derives the header from the configuration, loads the anti-pixel
 * packs and void-line data, and then either lets one of four readers fill a working list or uses
 * an identity list. The list gives a pixel number for each position. CalDataRemappingTable inverts
 * it, so that table entry p holds the position where pixel number p was found. The sheet, the
 * packs, the void-line buffer and blockCount are shared state, so the header steps and the loading
 * have to run before the readers.
 */
#include "DataRemappingManager.h"

#include <algorithm>
#include <cstring>

#include "HWParamRcvGeneral.h"

namespace {
// Marks a position that carries no pixel. Masked to 14 bits on its way into the table, it is
// stored as 0x3FFF, which no position of a 2048-entry table can equal.
constexpr uint16_t kNoPixel = 0xFFFF;
}

CDataRemappingManager::CDataRemappingManager()
    : remapSheet(new SDataRemappingSheet()),
      antiPixelPacks(new SAntiPixelSequencePack[kPackCount]) {
    std::memset(remapSheet, 0, sizeof(*remapSheet));
    for (int i = 0; i < kPackCount; ++i) {
        std::memset(antiPixelPacks[i].data, 0, sizeof(antiPixelPacks[i].data));
        antiPixelPacks[i].data[0] = 0x83;
    }
}

CDataRemappingManager::~CDataRemappingManager() {
    delete remapSheet;
    delete[] antiPixelPacks;
}

// ---------------------------------------------------------------------------
// Configuration services

int CDataRemappingManager::FetchAntiPixelPacks(SAntiPixelSequencePack* packs, int capacity) {
    if (!m_pParam || !packs || capacity <= 0) return 0;
    // The configuration fills up to 64 prepared packs without being told the
    // room; a smaller buffer is served through a full-size one.
    std::vector<SAntiPixelSequencePack> full;
    SAntiPixelSequencePack* target = packs;
    if (capacity < kPackCount) {
        full.resize(kPackCount);
        for (SAntiPixelSequencePack& pk : full) {
            std::memset(pk.data, 0, sizeof(pk.data));
            pk.data[0] = 0x83;
        }
        target = full.data();
    }
    int n = 0;
    // A nonzero result from the configuration counts as failure and is reported as zero packs, as
    // is a negative count.
    if (m_pParam->GetAntiPixelSequence(target, &n) != 0 || n < 0) return 0;
    if (target != packs) std::copy(full.begin(), full.begin() + std::min(n, capacity), packs);
    return n;  // more than the capacity: the caller refuses the packs
}

void CDataRemappingManager::FetchOneLineAntiPixelSequence(uint16_t* entries, int count) {
    if (!m_pParam || !entries || count <= 0) return;
    m_pParam->GetOneLineAntiPixelSequence(entries, count);
}

bool CDataRemappingManager::FetchVoidLines(uint8_t* info, int length) {
    if (!m_pParam || !info || length < 4096) return false;
    m_pParam->GetAntiVoidLineInfo(info, length);
    return true;
}

const SDataRemappingSheet* CDataRemappingManager::CustomSheet() {
    if (!m_pParam) return nullptr;
    // The configuration keeps the sheet as a 4106-byte block: the gathering
    // byte, a pad byte, the four sizes in host order, then the table.
    const uint8_t* b = m_pParam->m_pChipBlock;
    // The result points at a member that the next call overwrites, so a caller that wants to keep
    // the sheet has to copy it.
    m_customSheet.gatheringWay = b[0];
    uint16_t sizes[4];
    std::memcpy(sizes, b + 2, sizeof(sizes));
    m_customSheet.maxSegSize = sizes[0];
    m_customSheet.lastSegSize = sizes[1];
    m_customSheet.pxNumBeforeMap = sizes[2];
    m_customSheet.pxNumAfterMap = sizes[3];
    std::memcpy(m_customSheet.remappingTable, b + 10, sizeof(m_customSheet.remappingTable));
    return &m_customSheet;
}

// ---------------------------------------------------------------------------
// Anti-pixel slots

int CDataRemappingManager::Row(int k) const {
    // Each pack has an 8-byte head followed by 256 slots of 3 bytes, and the third byte is the
    // row. Slot 300 is entry 44 of pack 1, with its row at byte 8 + 132 + 2 = 142. The -1 for a
    // bad index cannot match a real row, which is 0 to 255.
    if (k < 0 || k >= kPackCount * 256) return -1;
    return antiPixelPacks[k / 256].data[8 + 3 * (k % 256) + 2];
}

int CDataRemappingManager::Column(int k) const {
    if (k < 0 || k >= kPackCount * 256) return 0;
    const uint8_t* e = antiPixelPacks[k / 256].data + 8 + 3 * (k % 256);
    // The column is 8 bits split over two bytes: the low three bits of the first and the high five
    // of the second. Bytes 0x02 and 0x18 give 2 * 32 + 3 = 67.
    return (e[0] & 7) * 32 + (e[1] >> 3);
}

bool CDataRemappingManager::IsVoidSlot(int k) const {
    if (k < 0 || k >= kPackCount * 256) return true;
    // A slot is void when both top bits of its first byte are set. Those bits lie outside the
    // three that Column reads. An index out of range also counts as void.
    return antiPixelPacks[k / 256].data[8 + 3 * (k % 256)] >= 0xC0;
}

bool CDataRemappingManager::IsVoidLine(int j) const {
    if (j < 0 || 2 * j >= static_cast<int>(m_voidLines.size())) return false;
    // Each line takes two bytes and only the top bit of the first is tested, so the 4096-byte
    // buffer covers 2048 lines. Lines beyond it count as not void.
    return (m_voidLines[2 * static_cast<size_t>(j)] & 0x80) != 0;
}

void CDataRemappingManager::InitAntiPixelSeqInfo() {
    for (int i = 0; i < kPackCount; ++i) {
        std::memset(antiPixelPacks[i].data, 0, sizeof(antiPixelPacks[i].data));
        antiPixelPacks[i].data[0] = 0x83;
    }
    // More packs than the buffer holds are refused, not written past its end.
    const int n = FetchAntiPixelPacks(antiPixelPacks, kPackCount);
    antiPixelPackCount = n > kPackCount || n < 0 ? 0 : n;
    if (antiPixelPackCount != n)  // refused: nothing of them is read
        for (int i = 0; i < kPackCount; ++i) {
            std::memset(antiPixelPacks[i].data, 0, sizeof(antiPixelPacks[i].data));
            antiPixelPacks[i].data[0] = 0x83;
        }
    m_voidLines.assign(4096, 0);
    if (!FetchVoidLines(m_voidLines.data(), 4096)) m_voidLines.assign(4096, 0);
}

// ---------------------------------------------------------------------------
// Header values

void CDataRemappingManager::InitGatheringWay() {
    // Only the low two bits are replaced. The value 2, set from eight split segments upward, later
    // selects the enforced vertical order in GenerateDataRemappingTable and
    // GetIndexSeqForVertical.
    remapSheet->gatheringWay = static_cast<uint8_t>((remapSheet->gatheringWay & 0xFC) |
                                                    (m_pParam->GetSplitSegment() > 7 ? 2 : 0));
}

void CDataRemappingManager::InitPXNumBeforeMap() {
    remapSheet->pxNumBeforeMap = m_pParam->GetMaxWidth();
}

void CDataRemappingManager::InitPXNumAfterMap() {
    const int w = m_pParam->GetMaxWidthByVoidCol(m_pParam->GetMaxWidth());
    const int W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    const int S = m_pParam->FromChipGetScanMode();
    const uint32_t D = m_pParam->GetMoudleLineDir();
    // Directions 2 and 3 use the full width. Directions 0 and 1 do so unless the module height
    // equals the scan count; then the length is whole modules times scan length, so width 128,
    // module 64 and scan length 80 give 2 * 80 = 160. Any other direction leaves 0.
    int n = 0;
    if (D == 2 || D == 3)
        n = w;
    else if (D == 0 || D == 1)
        n = H == S ? (W > 0 ? (w / W) * m_pParam->GetOneScanLenExtra() : 0) : w;
    remapSheet->pxNumAfterMap = static_cast<uint16_t>(n);
}

void CDataRemappingManager::InitMaxSegSize() {
    const int after = remapSheet->pxNumAfterMap;
    const int q = m_pParam->GetMoudleWidth() + m_pParam->GetVoidPointCount();
    // A segment holds whole modules including their void points. If remappingSize were 256 and q
    // 48, the result would be 240, the largest multiple that fits.
    const int rounded = q > 0 ? remappingSize / q * q : 0;
    const int candidate = (q == 0 || rounded <= 0) ? after : rounded;
    int m = std::min(after, candidate);
    // Zero is raised to 1 because InitLastSegSize and InitBlockCount divide by this value.
    remapSheet->maxSegSize = static_cast<uint16_t>(m == 0 ? 1 : m);
}

void CDataRemappingManager::InitLastSegSize() {
    // The last segment takes the remainder, or a full segment when the division is exact: 600
    // slots in segments of 240 leave 120.
    const int r = remapSheet->pxNumAfterMap % remapSheet->maxSegSize;
    remapSheet->lastSegSize = static_cast<uint16_t>(r == 0 ? remapSheet->maxSegSize : r);
}

void CDataRemappingManager::InitBlockCount() {
    // A shorter last segment adds one block: 600 / 240 is 2, plus 1 gives 3. An empty line has
    // both sizes at 1 and therefore no blocks.
    blockCount = remapSheet->pxNumAfterMap / remapSheet->maxSegSize +
                 (remapSheet->maxSegSize != remapSheet->lastSegSize ? 1 : 0);
}

// The order matters: the segment size needs the mapped length, the last segment needs both, and
// the block count needs all three.
void CDataRemappingManager::InitDtaRemappingTableInfo() {
    InitGatheringWay();
    InitPXNumBeforeMap();
    InitPXNumAfterMap();
    InitMaxSegSize();
    InitLastSegSize();
    InitBlockCount();
}

int CDataRemappingManager::SegmentLength(int b) const {
    return b == blockCount - 1 ? remapSheet->lastSegSize : remapSheet->maxSegSize;
}

// ---------------------------------------------------------------------------
// Generation

void CDataRemappingManager::GenerateCustomDataRemappingTable() {
    if (const SDataRemappingSheet* s = CustomSheet()) *remapSheet = *s;
}

bool CDataRemappingManager::GenerateDataRemapping() {
    InitDtaRemappingTableInfo();
    if (remapSheet->pxNumAfterMap > kTableEntries) {
        // The sheet holds 2048 slots: a longer line is refused, not written
        // past the table.
        remapSheet->pxNumAfterMap = 0;
        // With a length of 0 these calls set both segment sizes to 1 and blockCount to 0, so the
        // header agrees with the cleared table.
        InitMaxSegSize();
        InitLastSegSize();
        InitBlockCount();
        std::memset(remapSheet->remappingTable, 0, sizeof(remapSheet->remappingTable));
        return false;
    }
    InitAntiPixelSeqInfo();
    if (IsDataSupportDataRemapping())
        GenerateDataRemappingTable();
    else
        CalDefaultDataRemappingTable();
    return true;
}

bool CDataRemappingManager::IsSupportDataRemapping() {
    InitAntiPixelSeqInfo();
    const int L = m_pParam->GetOneScanLenExtra();
    // Below 32 slots there is at most one full group of 16, so there is nothing to compare.
    if (L <= 31) return true;
    const int groups = std::max(L / 16, 1);
    for (int i = 0; i < 16; ++i)
        for (int t = 1; t < groups; ++t)
            if (Row(i + 16 * t) != Row(i)) return false;
    return true;
}

bool CDataRemappingManager::IsDataSupportDataRemapping() {
    // The order of these tests decides the result: vertical directions and a module as high as its
    // scan count are accepted even with void points. Only the remaining layouts are rejected for
    // void points or put to the row test. A false result leads to the identity table.
    if (m_pParam->GetMoudleLineDir() >= 2) return true;
    if (m_pParam->GetMoudleHeight() == m_pParam->FromChipGetScanMode()) return true;
    if (m_pParam->GetVoidPointCount() > 0) return false;
    return IsSupportDataRemapping();
}

void CDataRemappingManager::GenerateDataRemappingTable() {
    const int count = remapSheet->pxNumAfterMap;
    // Positions that a reader does not reach stay without a pixel.
    std::vector<uint16_t> list(static_cast<size_t>(count), kNoPixel);
    const uint32_t D = m_pParam->GetMoudleLineDir();
    if (D == 2 || D == 3)
        CalReadAntiPixelTableForVertical(list);
    else if (D == 0 || D == 1) {
        if ((remapSheet->gatheringWay & 3) == 2)
            CalReadAntiPixelTableEnforceVertical(list);
        else if (m_pParam->IsPWMChip())
            CalReadAntiPixelTableForMBI(list, count);
        else
            CalReadAntiPixelTableForMY(list, count);
    }
    // Void lines have to be taken out before the inversion, which looks up consecutive pixel
    // numbers and would otherwise search for numbers that belong to removed lines.
    CalReadVoidLineTable(list, count);
    CalDataRemappingTable(list);
}

void CDataRemappingManager::CalDefaultDataRemappingTable() {
    std::vector<uint16_t> list(remapSheet->pxNumAfterMap);
    for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<uint16_t>(i);
    CalDataRemappingTable(list);
}

void CDataRemappingManager::CalDataRemappingTable(std::vector<uint16_t>& list) {
    std::memset(remapSheet->remappingTable, 0, sizeof(remapSheet->remappingTable));
    // The pixel number runs on across segments. If the first segment has 64 slots and 4 of them
    // void, it uses numbers 0 to 59 and the second starts at 60.
    int next = 0;
    for (int b = 0; b < blockCount; ++b) {
        const int first = b * remapSheet->maxSegSize;
        const int last = first + SegmentLength(b) - 1;
        CalDataRemappingTableForSeg(list, first, last, next);
    }
}

void CDataRemappingManager::CalDataRemappingTableForSeg(std::vector<uint16_t>& list, int first,
                                                        int last, int& next) {
    // The void count is taken only for layouts that support remapping; the identity table treats
    // each slot as used.
    const int f = IsDataSupportDataRemapping() ? GetVoidPointNum(first, last) : 0;
    const int c = next;
    const int after = remapSheet->pxNumAfterMap;
    for (int i = first; i <= last && i < kTableEntries; ++i) {
        uint16_t e = kNoPixel;
        // Used entries are packed at the front of the segment and void ones fill its end. With
        // first 0, last 63 and f 4, entries 0 to 59 are looked up and 60 to 63 become 0x3FFF.
        if (next - c <= last - first - f) {
            e = GetDataRemappingAddress(list, static_cast<uint16_t>(next));
            ++next;
        }
        // The last used entry of a segment carries bit 15, and also bit 14 when the segment ends
        // the whole line. The address keeps the lower 14 bits, so the flags must be added after
        // masking.
        if (i == last - f)
            e = static_cast<uint16_t>((e & 0x3FFF) | 0x8000 | (after == last + 1 ? 0x4000 : 0));
        else
            e &= 0x3FFF;
        SetRemappingTable(e, 2 * i);
    }
}

int CDataRemappingManager::GetVoidPointNum(int first, int last) {
    if (last < first) return 0;
    // The line is requested from position 0 even when the segment starts later, since the fetch
    // has no start argument. Entries it leaves untouched keep the marker and count as void.
    std::vector<uint16_t> line(static_cast<size_t>(last + 1), kNoPixel);
    FetchOneLineAntiPixelSequence(line.data(), last + 1);
    int n = 0;
    for (int p = first; p <= last; ++p)
        if (line[static_cast<size_t>(p)] == kNoPixel || IsVoidLine(p)) ++n;
    return n;
}

uint16_t CDataRemappingManager::GetDataRemappingAddress(const std::vector<uint16_t>& list,
                                                        uint16_t value) {
    const size_t n = std::min(list.size(), static_cast<size_t>(remapSheet->pxNumAfterMap));
    // The first match wins if a number occurs twice. A number that is absent yields the marker,
    // which the caller reduces to 0x3FFF.
    for (size_t j = 0; j < n; ++j)
        if (list[j] == value) return static_cast<uint16_t>(j);
    return kNoPixel;
}

void CDataRemappingManager::SetRemappingTable(uint16_t value, int bytePos) {
    if (bytePos < 0 || bytePos + 1 >= static_cast<int>(sizeof(remapSheet->remappingTable))) return;
    // Entries are stored high byte first whatever the host order: 0x803B for entry 59 puts 0x80 at
    // byte 118 and 0x3B at byte 119.
    remapSheet->remappingTable[bytePos] = static_cast<uint8_t>(value >> 8);
    remapSheet->remappingTable[bytePos + 1] = static_cast<uint8_t>(value);
}

void CDataRemappingManager::CalReadVoidLineTable(std::vector<uint16_t>& list, int count) {
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
        list[static_cast<size_t>(i)] = GetValueAfterVoidLine(list[static_cast<size_t>(i)]);
}

uint16_t CDataRemappingManager::GetValueAfterVoidLine(uint16_t v) {
    if (v == kNoPixel) return v;
    const int after = remapSheet->pxNumAfterMap;
    if (v < after && IsVoidLine(v)) return kNoPixel;
    int below = 0;
    for (int j = 0; j < v && j < after; ++j) below += IsVoidLine(j) ? 1 : 0;
    return static_cast<uint16_t>(v - below);
}

// ---------------------------------------------------------------------------
// Readers

void CDataRemappingManager::Append(std::vector<uint16_t>& list, size_t& at, uint32_t v) const {
    if (at < list.size()) list[at] = static_cast<uint16_t>(v & 0xFFFF);
    // The position advances even when the list is full, so surplus values are dropped without
    // overwriting earlier ones.
    ++at;
}

void CDataRemappingManager::GetYValueAndMaxPixelIndex(int& row, int& maxIndex) {
    row = Row(0);
    maxIndex = 0;
    const int L = m_pParam->GetOneScanLenExtra();
    // Finds the last slot sharing the row of slot 0, within both the scan length and the loaded
    // packs. Rows 4, 4, 5, 4, 5 give index 3; slots of other rows in between are left for the
    // readers to skip.
    for (int k = 0; k < L && k < antiPixelPackCount * 256; ++k)
        if (Row(k) == row) maxIndex = k;
}

int CDataRemappingManager::GetLineIndexForEnforceVertical(int r) {
    const int W = m_pParam->GetMoudleWidth();
    for (int i = 0; i < W; ++i) {
        const SPixelSequence* pi = m_pParam->GetPixelSequence(i);
        if (!pi) break;
        // The rank is the number of pixels whose position is not greater than this one's, which
        // gives the sorted order without a sort. Positions 5, 1, 3 answer r = 0 with index 1.
        // Equal positions share the higher rank, so a rank can be missing and the result is then
        // 0.
        int rank = 0;
        for (int j = 0; j < W; ++j) {
            const SPixelSequence* pj = m_pParam->GetPixelSequence(j);
            if (pj && pj->pos <= pi->pos) ++rank;
        }
        if (rank == r + 1) return i;
    }
    return 0;
}

int CDataRemappingManager::GetLineIndexForVertical(int r) {
    const int W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    const int S = m_pParam->FromChipGetScanMode();
    const int R = S > 0 ? W / S : 0;
    if (R == 0) return 0;  // needs a module at least as wide as its scan count
    const int l = r / R;
    const int m = (r + 1) % R == 0 ? R : (r + 1) % R;
    for (int i = 0; i < W; ++i) {
        // Only one entry in H is looked at, giving W candidates, and the ranking counts just those
        // on the wanted scan line.
        const SPixelSequence* xi = m_pParam->GetPixelSequence(i * H);
        if (!xi || xi->scanLine != l) continue;
        int rank = 0;
        for (int j = 0; j < W; ++j) {
            const SPixelSequence* xj = m_pParam->GetPixelSequence(j * H);
            if (xj && xj->scanLine == l && xj->pos <= xi->pos) ++rank;
        }
        if (rank == m) return i;
    }
    return 0;
}

void CDataRemappingManager::GetIndexSeqForVertical(std::vector<int>& indices) {
    const int W = m_pParam->GetMoudleWidth();
    indices.assign(static_cast<size_t>(std::max(W, 0)), 0);
    const bool enforce = (remapSheet->gatheringWay & 3) == 2;
    for (int r = 0; r < W; ++r)
        indices[static_cast<size_t>(r)] =
            enforce ? GetLineIndexForEnforceVertical(r) : GetLineIndexForVertical(r);
}

void CDataRemappingManager::CalReadAntiPixelTableForVertical(std::vector<uint16_t>& list) {
    const int W = m_pParam->GetMoudleWidth();
    if (W <= 0) return;
    std::vector<int> idx;
    GetIndexSeqForVertical(idx);
    size_t at = 0;
    for (int b = 0; b < blockCount; ++b) {
        const int s = SegmentLength(b);
        // A segment shorter than one module adds nothing and does not advance the list position.
        if (W > s) continue;
        // The same pixel of each module is listed before the next pixel. With width 4, a segment
        // of 8 and indices 0 to 3, the list reads 0, 4, 1, 5, 2, 6, 3, 7.
        for (int r = 0; r < W; ++r)
            for (int t = 0; t < s / W; ++t)
                Append(list, at,
                       static_cast<uint32_t>(idx[r] + b * remapSheet->maxSegSize + t * W));
    }
}

void CDataRemappingManager::CalReadAntiPixelTableEnforceVertical(std::vector<uint16_t>& list) {
    const int W = m_pParam->GetMoudleWidth();
    const int n = W + m_pParam->GetVoidPointCount();
    if (n <= 0) return;
    std::vector<int> idx;
    GetIndexSeqForVertical(idx);
    // Modules per full segment. The base of block b uses this and not d, because the blocks before
    // a shorter last one are full.
    const int d0 = remapSheet->maxSegSize / n;
    size_t at = 0;
    for (int b = 0; b < blockCount; ++b) {
        const int d = SegmentLength(b) / n;
        int voids = 0;
        for (int k = 0; k < n; ++k) {
            const bool isVoid = IsVoidSlot(k);
            voids += isVoid ? 1 : 0;
            // Void slots do not use up a pixel, so the index is the slot less the voids so far. If
            // slot 2 is void, slot 3 reads idx[2].
            const int pos = k - voids;
            for (int l = 0; l < d; ++l) {
                if (isVoid || pos < 0 || pos >= W)
                    Append(list, at, kNoPixel);
                else
                    Append(list, at, static_cast<uint32_t>(idx[pos] + (b * d0 + l) * W));
            }
        }
    }
}

void CDataRemappingManager::CalReadAntiPixelTableForMBI(std::vector<uint16_t>& list, int count) {
    int row0 = 0, n = 0;
    GetYValueAndMaxPixelIndex(row0, n);
    const int W = m_pParam->GetMoudleWidth(), V = m_pParam->GetVoidPointCount();
    const int L = m_pParam->GetOneScanLenExtra();
    const int G = m_pParam->GetSplitSegment();
    if (W + V == 0 || L == 0 || G <= 0) return;
    const int h = remapSheet->pxNumAfterMap / G;
    if (h <= 0) return;
    // Whole modules per split segment, counting void points as part of the module width.
    const int pc = h / (W + V);
    std::vector<uint16_t> part(static_cast<size_t>(h), kNoPixel);
    if (pc > 0) {
        // E is the last slot offset across pc modules laid end to end, the final one stopping at
        // n.
        const int E = (pc - 1) * L + n, q = E / 16, rem = E % 16;
        size_t at = 0;
        int written = 0;
        for (int j = 0; j < 16; ++j) {
            // Counts the offsets up to E that leave remainder j when divided by 16. For E = 35, q
            // is 2 and rem is 3, so j from 0 to 3 take 3 and the others 2, which makes 36 in all.
            const int take = j <= rem ? q + 1 : q;
            for (int t = 0; t < take; ++t) {
                const int o = j + 16 * t;
                const int s = o % L;
                if (Row(s) != row0 || written >= count) continue;
                // The offset splits into module and slot: with L = 64, offset 70 is slot 6 of
                // module 1. A void slot still takes a place in the list, so the positions after it
                // stay correct.
                Append(part, at,
                       IsVoidSlot(s) ? kNoPixel : static_cast<uint32_t>((o / L) * W + Column(s)));
                ++written;
            }
        }
    }
    size_t at = 0;
    for (int b = 0; b < blockCount; ++b) {
        const int s = SegmentLength(b);
        for (int g = 0; g < s / h; ++g)
            for (uint16_t v : part)
                Append(list, at,
                       v == kNoPixel
                           ? kNoPixel
                           : static_cast<uint32_t>(v + g * W * pc + b * remapSheet->maxSegSize));
    }
}

void CDataRemappingManager::CalReadAntiPixelTableForMY(std::vector<uint16_t>& list, int count) {
    int row0 = 0, n = 0;
    GetYValueAndMaxPixelIndex(row0, n);
    const int W = m_pParam->GetMoudleWidth(), V = m_pParam->GetVoidPointCount();
    if (W + V == 0) return;
    const int modules = remapSheet->pxNumAfterMap / (W + V);
    size_t at = 0;
    int written = 0;
    for (int j = 0; j < modules; ++j)
        for (int k = 0; k <= n; ++k) {
            // Slots on another row than slot 0 are skipped without taking a place, whereas void
            // slots on the row do take one. Column 5 of module 2 at width 64 gives pixel 133.
            if (Row(k) != row0 || written >= count) continue;
            Append(list, at, IsVoidSlot(k) ? kNoPixel : static_cast<uint32_t>(j * W + Column(k)));
            ++written;
        }
}
