/*
 * Splits the gray fields of a scan line into lit pieces, spreads them over up to 32 segments, and
 * turns the result into timing figures and scan table bytes. InitFieldTableSegment lays out a
 * field table, FrameTimeOfFieldTable then fills in its OE times, and FieldTableToScanTable packs
 * it last. The searches for the longest line and widest OE repeat the first two steps on a scratch
 * table for trial values. A second group of methods works from fixed weights for 32, 48 and 64
 * segments, and the other table writers put given field orders straight into the scan table.
 */
#include "ScanCalculator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <climits>
#include <cstring>
#include <vector>

#include "ScanSearch.h"

namespace {

using Mask = uint32_t;

// j must stay within 0 to 31, since shifting a 32-bit value by 32 or more is undefined.
constexpr Mask S1(int j) {
    return Mask(1) << j;
}
constexpr Mask S2(int a, int b) {
    return S1(a) | S1(b);
}
// Slots below n with remainder a modulo b.
constexpr Mask Mod(int a, int b, int n) {
    Mask m = 0;
    // Mod(1, 4, 16) sets slots 1, 5, 9 and 13. The bound n must not exceed 32.
    for (int j = a; j < n; j += b) m |= S1(j);
    return m;
}
constexpr Mask All(int n) {
    // Shifting by 32 would be undefined, so the full mask is written out. All(4) is 0xF.
    return n >= 32 ? 0xFFFFFFFFu : (S1(n) - 1);
}

SGraySegTable* Table(void* p) {
    return static_cast<SGraySegTable*>(p);
}

// Overwrites the field's 32 flags and counts them on the way, so segCount equals the number of
// flagged slots afterwards. The field index must be 0 to 15 and is not checked.
void Lay(SGraySegTable* t, int field, Mask m) {
    SGraySegment& g = t->graySegment[field];
    g.segCount = 0;
    for (int j = 0; j < 32; ++j) {
        g.bHasCurGray[j] = (m >> j) & 1;
        g.segCount += g.bHasCurGray[j];
    }
}

// Puts row entry i at field from + i. Fields outside the row keep what they had, so callers clear
// the table or lay those fields themselves.
void LayRow(SGraySegTable* t, const std::vector<Mask>& row, int from = 0) {
    for (size_t i = 0; i < row.size(); ++i) Lay(t, from + static_cast<int>(i), row[i]);
}

// Removes the layout but leaves the OE times, which FrameTimeOfFieldTable resets on its own.
void ClearPieces(SGraySegTable* t) {
    for (auto& g : t->graySegment) {
        g.segCount = 0;
        std::memset(g.bHasCurGray, 0, sizeof(g.bHasCurGray));
    }
}

// Last check of the layouts: a field without a piece would never light, and its gray weight would
// be lost. Zero fields pass.
bool EveryFieldHasAPiece(const SGraySegTable* t, int n) {
    for (int i = 0; i < n; ++i)
        if (t->graySegment[i].segCount < 1) return false;
    return true;
}

// First field whose OE time exceeds K times the shift time; 16 when none.
int ThresholdCount(int n, float tranTime, float minOE, float K) {
    // OE time doubles with each field: with minOE 4, a shift time of 100 and K = 1, field 5 is the
    // first above it at 128. The result 16 lies beyond the last field, so callers that take a
    // minimum fall back on their own limit.
    float oe = minOE;
    for (int i = 0; i < n; ++i) {
        if (oe > K * tranTime) return i;
        oe *= 2;
    }
    return 16;
}

// Indexed by style: the offset from the field count that bounds the split-up part, and the factors
// on the shift time. A style above 2 would read past these arrays, so the layouts that use them
// test it first.
const int kStyleD[3] = {-1, -3, -6};
const float kStyleK[3] = {1.1f, 1.0f, 1.0f};
const float kStyleK2[3] = {1.2f, 1.0f, 1.0f};

// Pieces are kept in steps of 8. A half step goes away from zero, so 12 becomes 16.
float RoundTo8(float a) {
    return 8.0f * std::round(a / 8.0f);
}

}  // namespace

// Entry point for field tables. It checks the sizes before touching the table, records them in it,
// and then chooses the layout; flag 0x20 wins over 0x10. After a false result from a layout the
// table may be partly filled and must not be used.
bool CScanCalculator::InitFieldTableSegment(unsigned int flags, int segment, int grayCount,
                                            float tranTime, float minOE, void* pGraySegTable) {
    SGraySegTable* t = Table(pGraySegTable);
    if (t == nullptr || grayCount > 16 || grayCount < 0) return false;
    if (segment != 1 && segment != 2 && segment != 4 && segment != 8 && segment != 16 &&
        segment != 32)
        return false;
    t->grayCount = grayCount;
    t->segment = segment;
    if (flags & 0x20) {
        InitFieldTableSegmentOldStyle(flags, segment, grayCount, tranTime, minOE, t);
        return true;
    }
    if (flags & 0x10) {
        // The bit has to go, because the layouts compare what remains with the styles 0 to 2 and
        // would refuse it. With 32 segments the normal layout follows, using the cleared value.
        flags &= ~0x10u;
        if (segment < 32)
            return InitFieldTableSegmentMoreBright(flags, segment, grayCount, tranTime, minOE, t);
    }
    // The layouts write just the fields they use, so flags left from an earlier call have to go
    // first.
    ClearPieces(t);
    switch (segment) {
        case 1:
            return InitFieldTable1Segment(flags, grayCount, tranTime, minOE, t);
        case 2:
            return InitFieldTable2Segment(flags, grayCount, tranTime, minOE, t);
        case 4:
            return InitFieldTable4Segment(flags, grayCount, tranTime, minOE, t);
        case 8:
            return InitFieldTable8Segment(flags, grayCount, tranTime, minOE, t);
        case 16:
            return InitFieldTable16Segment(flags, grayCount, tranTime, minOE, t);
        default:
            return InitFieldTable32Segment(flags, grayCount, tranTime, minOE, t);
    }
}

// Fixed layouts that ignore shift time and OE width. For up to 16 segments the lowest fields get a
// few chosen slots and the fields above them get every slot. OE times are cleared together with
// the flags.
bool CScanCalculator::InitFieldTableSegmentOldStyle(unsigned int, int segment, int grayCount, float,
                                                    float, void* pGraySegTable) {
    SGraySegTable* t = Table(pGraySegTable);
    if (t == nullptr) return false;
    std::memset(t->graySegment, 0, sizeof(t->graySegment));
    // The clamp keeps a direct call from writing past field 15.
    const int n = std::min(std::max(grayCount, 0), 16);
    auto upFrom = [&](int from, Mask m) {
        for (int i = from; i < n; ++i) Lay(t, i, m);
    };
    switch (segment) {
        case 1:
            upFrom(0, S1(0));
            break;
        case 2:
            LayRow(t, {S1(0), S1(1)});
            upFrom(2, All(2));
            break;
        case 4:
            LayRow(t, {S1(0), S1(1), S1(2), S1(3)});
            upFrom(4, All(4));
            break;
        case 8:
            LayRow(t, {S1(0), S1(2), S1(4), S1(6), S1(1) | S1(3) | S1(5) | S1(6)});
            upFrom(5, All(8));
            break;
        case 16:
            // The first five fields take 1, 1, 2, 4 and 8 slots, which together use each of the 16
            // slots once.
            LayRow(t, {S1(0), S1(8), S2(4, 12), Mod(2, 4, 16), Mod(1, 2, 16)});
            upFrom(5, All(16));
            break;
        default:
            break;
    }
    return true;
}

bool CScanCalculator::InitFieldTable1Segment(unsigned int, int grayCount, float, float,
                                             void* pGraySegTable) {
    SGraySegTable* t = Table(pGraySegTable);
    // One segment leaves nothing to spread: slot 0 carries each field, whatever the times are.
    for (int i = 0; i < grayCount; ++i) Lay(t, i, S1(0));
    return EveryFieldHasAPiece(t, grayCount);
}

// Low fields alternate between the two slots, and from a cut-over field on both slots are used.
// The cut-over follows the style limit or the first field longer than the scaled shift time,
// whichever is lower.
bool CScanCalculator::InitFieldTable2Segment(unsigned int style, int grayCount, float tranTime,
                                             float minOE, void* pGraySegTable) {
    if (style > 2) return false;
    SGraySegTable* t = Table(pGraySegTable);
    const int n = grayCount;
    const int c = ThresholdCount(n, tranTime, minOE, kStyleK[style]);
    for (int i = 0; i < n; ++i) Lay(t, i, S1(i % 2));
    int r = std::min(n + kStyleD[style], c);
    // An even count gives both slots the same number of single pieces. Style 0 with 8 fields and
    // no long field: min(7, 16) = 7 becomes 6, so fields 0 to 5 alternate while 6 and 7 use both
    // slots.
    if (r > 0 && r % 2 == 1) --r;
    // At least three fields stay single. A lone field is the exception: r is 0 or less there, so
    // it gets both slots.
    const int e = (r >= 3 || n == 1) ? r : 3;
    for (int i = std::max(e, 0); i < n; ++i) Lay(t, i, All(2));
    return EveryFieldHasAPiece(t, n);
}

bool CScanCalculator::InitFieldTable4Segment(unsigned int style, int grayCount, float tranTime,
                                             float minOE, void* pGraySegTable) {
    if (style > 2) return false;
    SGraySegTable* t = Table(pGraySegTable);
    const int n = grayCount;
    // The factor is twice that of the two-segment layout: fields below the cut-over may have two
    // pieces, each lasting half the field's time.
    const int c = ThresholdCount(n, tranTime, minOE, 2 * kStyleK[style]);
    int r = std::min(n + kStyleD[style], c);
    if (r > 0 && r % 2 == 1) --r;
    // The first six fields have a fixed pattern, so the cut-over is at least 6. It is even and at
    // most 14, hence the cases 8 to 14 are complete and 6 needs no addition.
    const int tt = std::max(r, 6);
    LayRow(t, {S1(0), S1(1), S1(2), S1(3), S2(0, 2), S2(1, 3)});
    switch (tt) {
        case 8:
            LayRow(t, {S2(0, 1), S2(2, 3)}, 6);
            break;
        case 10:
            LayRow(t, {S1(2), S1(3), S1(0), S1(1)}, 6);
            break;
        case 12:
            LayRow(t, {S1(2), S1(3), S1(0), S1(1), S2(0, 1), S2(2, 3)}, 6);
            break;
        case 14:
            LayRow(t, {S1(2), S1(3), S1(0), S1(1), S2(0, 1), S2(2, 3), S2(0, 1), S2(2, 3)}, 6);
            break;
        default:
            break;
    }
    for (int i = tt; i < n; ++i) Lay(t, i, All(4));
    return EveryFieldHasAPiece(t, n);
}

bool CScanCalculator::InitFieldTable8Segment(unsigned int style, int grayCount, float tranTime,
                                             float minOE, void* pGraySegTable) {
    if (style > 2) return false;
    SGraySegTable* t = Table(pGraySegTable);
    const int n = grayCount;
    const int c = ThresholdCount(n, tranTime, minOE, kStyleK[style]);
    // Fields from m up get a full round, so up to two fields longer than the shift time stay below
    // one. Style 0 with 12 fields and c = 8 gives min(11, 10) = 10: fields 10 and 11 use eight
    // slots.
    const int m = std::min(n + kStyleD[style], c + 2);
    for (int i = std::max(m, 0); i < n; ++i) Lay(t, i, All(8));
    const Mask odd = Mod(1, 2, 8), even = Mod(0, 2, 8);
    const std::vector<Mask> ones = {S1(0), S1(1), S1(2), S1(3), S1(4), S1(5), S1(6), S1(7)};
    // Rows of ten and more fields start with one piece in each of the eight slots; this appends
    // the rest.
    auto plus = [&](std::vector<Mask> tail) {
        std::vector<Mask> v = ones;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    // Each row has exactly m entries, so it meets the full-round fields without a gap or an
    // overlap. m is at most 15, and at zero or less the full rounds already cover everything.
    switch (m) {
        case 1:
            LayRow(t, {S1(0)});
            break;
        case 2:
            LayRow(t, {S1(1), S1(5)});
            break;
        case 3:
            LayRow(t, {S1(1), S1(3), S1(7)});
            break;
        case 4:
            LayRow(t, {S1(3), S1(7), S2(1, 5), even});
            break;
        case 5:
            LayRow(t, {S1(1), S1(3), S1(5), S1(7), even});
            break;
        case 6:
            LayRow(t, {S1(1), S1(3), S1(5), S1(7), S2(2, 6), S2(0, 4)});
            break;
        case 7:
            LayRow(t, {S1(1), S1(2), S1(3), S1(5), S1(6), S1(7), S2(0, 4)});
            break;
        case 8:
            // c is at least 6 here. From 8 on, fields 0 to 7 do not exceed the threshold and one
            // piece each is enough; with 6 or 7 the upper ones are divided further.
            if (c >= 8)
                LayRow(t, ones);
            else
                LayRow(t, {S1(1), S1(3), S1(5), S1(7), S2(2, 6), S2(0, 4), odd, even});
            break;
        case 9:
            LayRow(t, {S1(1), S1(2), S1(3), S1(5), S1(6), S1(7), S2(0, 4), odd, even});
            break;
        case 10:
            LayRow(t, plus({odd, even}));
            break;
        case 11:
            LayRow(t, plus({S2(1, 5), S2(3, 7), even}));
            break;
        case 12:
            LayRow(t, plus({odd, even, odd, even}));
            break;
        case 13:
            LayRow(t, plus({S2(3, 7), S2(1, 5), even, odd, even}));
            break;
        case 14:
            LayRow(t, plus({S2(1, 5), S2(3, 7), S2(2, 6), S2(0, 4), odd, even}));
            break;
        case 15:
            LayRow(t, plus({S1(5), S1(1), S2(3, 7), S2(2, 6), S2(0, 4), odd, even}));
            break;
        default:
            break;
    }
    return EveryFieldHasAPiece(t, n);
}

// Same plan as for eight segments, except that three fields beyond the threshold may stay below a
// full round.
bool CScanCalculator::InitFieldTable16Segment(unsigned int style, int grayCount, float tranTime,
                                              float minOE, void* pGraySegTable) {
    if (style > 2) return false;
    SGraySegTable* t = Table(pGraySegTable);
    const int n = grayCount;
    const int d = kStyleD[style];
    const int c = ThresholdCount(n, tranTime, minOE, kStyleK2[style]);
    int m;
    if (c + 3 <= n + d)
        m = c + 3;
    else
        m = n == 1 ? n + d : std::max(n + d, 1);
    // A single field ends here with m at 0 or less, so it cannot be spread over 16 segments. 15 is
    // the longest row below.
    if (m < 1 || m > 15) return false;
    for (int i = m; i < n; ++i) Lay(t, i, All(16));
    const Mask odd = Mod(1, 2, 16), even = Mod(0, 2, 16);
    const Mask m0 = Mod(0, 4, 16), m1 = Mod(1, 4, 16), m2 = Mod(2, 4, 16);
    if (m <= 6) {
        // Slots 0, 3, 6, 9, 12 and 15: one piece per field, no two in the same slot.
        for (int i = 0; i < m; ++i) Lay(t, i, S1(3 * i));
    } else {
        // True when the field count and not the shift time set m, because otherwise c is exactly m
        // - 3. Fewer of the row's fields are then longer than the shift time, and the rows use
        // more single pieces.
        const bool alt = c >= m - 2;
        switch (m) {
            case 7:
                if (alt)
                    LayRow(t, {S1(1), S1(5), S1(9), S1(13), S2(7, 15), S2(3, 11), even});
                else
                    LayRow(t, {S1(3), S1(7), S1(9), S1(11), S1(15), S1(1) | S1(5) | S1(13), even});
                break;
            case 8:
                if (alt)
                    LayRow(t, {S1(1), S1(5), S1(9), S1(13), S2(7, 15), S2(3, 11), m2, m0});
                else
                    LayRow(t, {S1(7), S1(15), S2(3, 11), m1, m2, m0, odd, even});
                break;
            case 9:
                if (alt)
                    LayRow(t, {S1(1), S1(6), S1(7), S1(9), S1(13), S1(15), S2(3, 11), m2, m0});
                else
                    LayRow(t, {S1(7), S1(15), S2(5, 13), S2(3, 11), S2(1, 9), m2, m0, odd, even});
                break;
            case 10:
                if (alt)
                    LayRow(t, {S1(1), S1(3), S1(5), S1(7), S1(9), S1(11), S1(13), S1(15), m2, m0});
                else
                    LayRow(t, {S1(1), S1(5), S1(7), S1(9), S1(13), S1(15), S2(3, 11), even, odd,
                               even});
                break;
            case 11:
                LayRow(t,
                       {S1(3), S1(5), S1(7), S1(11), S1(13), S1(15), S2(1, 9), m2, m0, odd, even});
                break;
            case 12:
                LayRow(t, {S1(1), S1(3), S1(5), S1(7), S1(9), S1(11), S1(13), S1(15), m2, m0, odd,
                           even});
                break;
            case 13:
                LayRow(t, {S1(1), S1(2), S1(6), S1(7), S1(9), S1(10), S1(14), S1(15), S2(5, 13),
                           S2(3, 11), m0, even, odd});
                break;
            case 14:
                LayRow(t, {S1(1), S1(2), S1(5), S1(6), S1(7), S1(9), S1(10), S1(13), S1(14), S1(15),
                           S2(3, 11), m0, odd, even});
                break;
            default:
                LayRow(t, {S1(1), S1(2), S1(3), S1(5), S1(6), S1(7), S1(9), S1(10), S1(11), S1(13),
                           S1(14), S1(15), m0, odd, even});
                break;
        }
    }
    return EveryFieldHasAPiece(t, n);
}

// The field count alone selects the layout. From nine fields on no field gets a full round, and
// none has more than 16 slots, the odd or the even ones.
bool CScanCalculator::InitFieldTable32Segment(unsigned int style, int grayCount, float tranTime,
                                              float minOE, void* pGraySegTable) {
    if (style > 2) return false;
    SGraySegTable* t = Table(pGraySegTable);
    const int n = grayCount;
    ThresholdCount(n, tranTime, minOE, kStyleK2[style]);  // computed, layout ignores it
    if (n <= 1 || n > 16) return false;
    const Mask odd = Mod(1, 2, 32), even = Mod(0, 2, 32);
    const Mask r38 = Mod(3, 8, 32), r18 = Mod(1, 8, 32), r24 = Mod(2, 4, 32), r04 = Mod(0, 4, 32);
    // The nine fields use each of the 32 slots exactly once: two singles, three pairs, two sets of
    // four and two sets of eight.
    const std::vector<Mask> low9 = {S1(15), S1(31), S2(13, 29), S2(7, 23), S2(5, 21),
                                    r38,    r18,    r24,        r04};
    // One field more from the same slots: the pair 13 and 29 becomes two single pieces.
    const std::vector<Mask> low10 = {S1(13),    S1(15), S1(29), S1(31), S2(7, 23),
                                     S2(5, 21), r38,    r18,    r24,    r04};
    auto with = [](std::vector<Mask> v, std::vector<Mask> tail) {
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    switch (n) {
        case 9:
            LayRow(t, low9);
            break;
        case 10:
            LayRow(t, low10);
            break;
        case 11:
            LayRow(t, with(low9, {odd, even}));
            break;
        case 12:
            LayRow(t, with(low10, {odd, even}));
            break;
        case 13:
            LayRow(t, {S1(7), S1(13), S1(15), S1(23), S1(29), S1(31), S2(5, 21), r38, r18, r24, r04,
                       odd, even});
            break;
        case 14:
            LayRow(t, {S1(11), S1(13), S1(15), S1(27), S1(29), S1(31), S2(7, 23), S2(5, 21),
                       S2(3, 19), r18, r24, r04, odd, even});
            break;
        case 15:
            LayRow(t, {S1(7), S1(11), S1(13), S1(15), S1(23), S1(27), S1(29), S1(31), S2(5, 21),
                       S2(3, 19), r18, r24, r04, odd, even});
            break;
        case 16:
            LayRow(t, {S1(5), S1(7), S1(11), S1(13), S1(15), S1(21), S1(23), S1(27), S1(29), S1(31),
                       S2(3, 19), r18, r24, r04, odd, even});
            break;
        default:
            // Two to eight fields: one piece every fourth slot, and the top
            // field one full round so that every field is shown.
            for (int i = 0; i < n - 1; ++i) Lay(t, i, S1(4 * i));
            Lay(t, n - 1, All(32));
            break;
    }
    return EveryFieldHasAPiece(t, n);
}

// Regroups the table from fields to segments. Walking down from field 15 puts the highest field
// first within each segment. Slots of the second range fold back through j % S, so with 8 segments
// slot 11 joins segment 3.
bool CScanCalculator::FieldTableToScanTable(SScanTable* out, void* pGraySegTable) {
    SGraySegTable* t = Table(pGraySegTable);
    if (out == nullptr || t == nullptr || t->segment > 32 || t->segment < 1) return false;
    const int S = t->segment;
    struct SEntry {
        uint8_t field;
        uint32_t time;
    };
    std::vector<std::vector<SEntry>> lists(static_cast<size_t>(S));
    size_t total = 0;
    for (int f = 15; f >= 0; --f) {
        const SGraySegment& g = t->graySegment[f];
        for (int j = 0; j < 32; ++j) {
            if (!g.bHasCurGray[j]) continue;
            // The scan table counts time in units of 8, the step to which FrameTimeOfFieldTable
            // rounds.
            lists[j % S].push_back(
                {static_cast<uint8_t>(f), static_cast<uint32_t>(g.oeTime[j] / 8)});
            ++total;
        }
    }
    // Tested before the first write, so a table with too many pieces leaves the output as it was.
    if (total > static_cast<size_t>(kMaxEntries)) return false;
    uint8_t* p = out->data;
    p[927] = static_cast<uint8_t>(S);
    int k = 0;
    for (int s = 0; s < S; ++s) {
        const int first = k;
        for (const SEntry& e : lists[s]) {
            // An entry is the field number followed by a 24-bit time, high byte first.
            p[4 * k] = e.field;
            p[4 * k + 1] = static_cast<uint8_t>(e.time >> 16);
            p[4 * k + 2] = static_cast<uint8_t>(e.time >> 8);
            p[4 * k + 3] = static_cast<uint8_t>(e.time);
            ++k;
        }
        // First and last entry of the segment, one byte each. They count entries and not bytes:
        // entry 10 starts at byte 40.
        p[960 + 2 * s] = static_cast<uint8_t>(first);
        p[961 + 2 * s] = static_cast<uint8_t>(k - 1);
    }
    return true;
}

// Time to shift one line, in nanoseconds: a length of 256 at a clock of 10 takes 256 * 10 * 8 =
// 20480.
float CScanCalculator::CalTranTime(int len, int sclk) {
    // A long line on a slow clock passes an int: count in 64 bits.
    return static_cast<float>(static_cast<long long>(len) * sclk * 8);
}

// Nanoseconds of one refresh period that are left for showing. Rates above 60 lose a fixed part,
// rates below lose a share that grows with the line length, and 60 itself loses both. The result
// can be negative, which means that nothing fits.
float CScanCalculator::CalOneBaseFreshCanUseTime(int refresh, int len, int, int, bool,
                                                 int segment) {
    // Without a rate the result is the period at 60 Hz less 88.
    if (refresh <= 0) return 16666579.0f;
    const float P = static_cast<float>(1e9 / refresh);
    if (refresh >= 61) {
        // Integer division on purpose of whole multiples of 60: the loss is 22528 for rates from
        // 61 to 119 and 11264 from 120 to 179.
        const float w = static_cast<float>(22528 / (refresh / 60));
        return (P - 88.0f) * 0.99f - w;
    }
    const float k = segment == 32 ? 0.0001f : 0.0008f;
    // With the factor 0.0008 a length of 256 leaves about 79.5 percent of the period, and lengths
    // beyond about 1250 leave none. The maximum stops the share at zero before the 88 is taken
    // off.
    float U = std::max(0.0f, 1.0f - len * k) * P - 88.0f;
    if (refresh == 60) U = U * 0.99f - 22528.0f;
    return U;
}

// Lower bound for one pass through the fields: each costs the shift time or the OE width,
// whichever is longer. closeTime and scan are checked but do not enter the sum. Bad input gives
// 1e10, ten seconds, so that it fails against a refresh period.
float CScanCalculator::CalOneBaseFreshNeedTimeMin(int grayLevel, float minOE, float closeTime,
                                                  int scan, int len, int sclk) {
    if (grayLevel < 1 || minOE < 0 || closeTime < 0 || scan <= 0 || sclk <= 0) return 1e10f;
    const float e = std::max(static_cast<float>(static_cast<int>(minOE)), CalTranTime(len, sclk));
    float sum = 0;
    for (int i = 0; i < grayLevel; ++i) sum += e;
    return sum;
}

int CScanCalculator::GetMaxBaseFrame(int grayLevel, float minOE, float closeTime, int scan, int len,
                                     int sclk) {
    const float need = CalOneBaseFreshNeedTimeMin(grayLevel, minOE, closeTime, scan, len, sclk);
    if (!(need > 0)) return 0;
    // Passes per second. Bad input arrives as 1e10 and comes out as floor(0.1) = 0.
    return static_cast<int>(std::floor(1e9 / need));
}

int CScanCalculator::CalOneFreshMaxField(int refresh, int len, int sclk, int q, int, bool,
                                         int segment) {
    const float tran = sclk > 0 ? CalTranTime(len, sclk) : 0.0f;
    // Both values are divisors below.
    if (!(tran > 0) || q == 0) return 0;
    return static_cast<int>(CalOneBaseFreshCanUseTime(refresh, len, 0, 0, false, segment) / tran /
                            q);
}

// Pieces needed so that none of the top field lasts longer than the shift time. With 14 levels,
// minOE 4 and a shift time of 20480 it is 32768 / 20480 = 1.6, rounded up to 2.
int CScanCalculator::GetMaxSplitSegment(int grayLevel, float minOE, int len, int sclk) {
    const float tran = sclk > 0 ? CalTranTime(len, sclk) : 0.0f;
    if (!(tran > 0) || grayLevel < 1) return 0;
    return static_cast<int>(std::ceil(std::pow(2.0, grayLevel - 1) * minOE / tran));
}

namespace {

// A time of the table as its int field holds it: settings derived from a
// file's values may give times past its range.
int32_t OeTime(float t) {
    // Converting a float outside the int range is undefined, so the ends are clamped first;
    // 2147483520 is the largest float below 2^31. The negated comparison also sends NaN to the
    // lower end.
    if (!(t > -2147483520.0f)) return INT32_MIN;
    if (!(t < 2147483520.0f)) return INT32_MAX;
    return static_cast<int32_t>(t);
}

}  // namespace

// Lays out a field table for one set of parameters and returns the frame time it needs. With a
// null table pointer the work happens on a local table and just the time comes back. 1e10 stands
// for no usable table and is longer than the periods it is compared with.
float CScanCalculator::FromSegmentToFrameTime(int segment, int grayLevel, float minOE, int len,
                                              int sclk, float closeTime, int scan, int flags,
                                              void* pGraySegTable) {
    constexpr float kNoFit = 1e10f;
    if (sclk <= 0) return kNoFit;
    SGraySegTable local;
    std::memset(&local, 0, sizeof(local));
    SGraySegTable* t = pGraySegTable ? Table(pGraySegTable) : &local;
    const float tran = CalTranTime(len, sclk);
    if (!InitFieldTableSegment(static_cast<unsigned>(flags), segment, grayLevel, tran, minOE, t))
        return kNoFit;
    return FrameTimeOfFieldTable(segment, grayLevel, minOE, tran, sclk, closeTime, scan, t);
}

// Fills in the OE times of a finished layout and adds up the frame. Slots below segment hold
// remainders, and slots from segment to 2 * segment - 1 hold full rounds; with 32 segments a full
// round uses all 32 slots. It also changes flags, so it belongs between the layout and
// FieldTableToScanTable.
float CScanCalculator::FrameTimeOfFieldTable(int segment, int grayLevel, float minOE, float tran,
                                             int sclk, float closeTime, int scan,
                                             void* pGraySegTable) {
    constexpr float kNoFit = 1e10f;
    SGraySegTable* t = Table(pGraySegTable);
    if (t == nullptr || grayLevel > 16) return kNoFit;
    for (auto& g : t->graySegment) {
        std::memset(g.oeTime, 0, sizeof(g.oeTime));
        // A field with exactly one piece per segment has its flags moved to the full-round range,
        // where the first loop below writes its times.
        if (g.segCount != segment) continue;
        for (int j = 0; j < 32; ++j)
            g.bHasCurGray[j] = segment == 32 ? 1 : (j >= segment && j < 2 * segment);
    }
    const int lo = segment == 32 ? 0 : segment;
    const int hi = segment == 32 ? 32 : 2 * segment;
    float G = 0;
    int f = 0;
    for (int i = grayLevel - 1; i >= 0; --i) {
        SGraySegment& g = t->graySegment[i];
        if (g.segCount < 1) continue;
        // Length of one piece: the field's weight, 2^i times minOE, shared equally.
        const float p = static_cast<float>(std::pow(2.0, i) * minOE) / g.segCount;
        int r = g.segCount;
        if (g.segCount >= segment) {
            // Several full rounds merge into one longer piece per segment: 20 pieces over 8
            // segments give u = 2 and r = 4.
            const int u = g.segCount / segment;
            r = g.segCount - u * segment;
            float a = 0;
            for (int j = lo; j < hi; ++j) {
                // a carries the rounding error into the next piece, so the total stays right. Four
                // pieces of 10 become 8, 16, 8 and 8, which add up to 40.
                a += u * p;
                const float B = RoundTo8(a);
                g.oeTime[j] = OeTime(B);
                a -= B;
                // A piece shorter than the shift time is charged at the shift time.
                G += std::max(tran, B);
            }
            f += hi - lo;
        }
        if (r > 0) {
            // The remainder starts with a fresh error carry and follows the flags of the first
            // range.
            float a = 0;
            int visited = 0;
            for (int j = 0; j < segment; ++j) {
                if (!g.bHasCurGray[j]) continue;
                a += p;
                const float B = RoundTo8(a);
                g.oeTime[j] = OeTime(B);
                a -= B;
                G += std::max(tran, B);
                ++f;
                ++visited;
            }
            // A field whose flagged slots are not its remainder would show
            // another time than its own: such a table gives no frame.
            if (visited != r) return kNoFit;
        }
    }
    // Fixed costs per segment, per piece and per frame come on top of G. One segment, one scan,
    // one piece, no close time, a clock of 10 and G = 20480 give 32 + 72 + 48 + 120 + 20480 + 2080
    // = 22832.
    return static_cast<float>(segment) * (closeTime + 32.0f) * static_cast<float>(scan) +
           (static_cast<float>(72 * scan * segment) +
            static_cast<float>(scan) *
                (static_cast<float>(48 * f) + (static_cast<float>((8 * sclk + 40) * f) + G))) +
           2080.0f;
}

int CScanCalculator::GetMaxLengthFromSegmentAndRefresh(int refresh, int segment, int flags,
                                                       int grayLevel, int sclk, float closeTime,
                                                       int scan, bool) {
    // A length passes while the available time exceeds the needed time, with the OE width held at
    // 4. A length for which no table can be laid out needs 1e10 and fails the test.
    return HalveToLongestLength([&](int x) {
        const float U = CalOneBaseFreshCanUseTime(refresh, x, 0, 0, false, segment);
        const float T = FromSegmentToFrameTime(segment, grayLevel, 4.0f, x, sclk, closeTime, scan,
                                               flags, nullptr);
        return U > T;
    });
}

float CScanCalculator::GetMaxMinOEFromSegmentAndRefresh(int refresh, int segment, int flags,
                                                        int grayLevel, int len, int sclk,
                                                        float closeTime, int scan, bool) {
    const float U = CalOneBaseFreshCanUseTime(refresh, len, 0, 0, false, segment);
    // Upper end of the search: at this width the fields together about fill a period at 60 Hz.
    // With 14 levels it is 16666667 / 16384, about 1017.
    const float top = static_cast<float>(16666667.0 / std::pow(2.0, grayLevel));
    return HalveToOEWidth(top, U, [&](float mid) {
        // Each trial width gets its own layout, since the width also influences how many pieces a
        // field has.
        return FromSegmentToFrameTime(segment, grayLevel, mid, len, sclk, closeTime, scan, flags,
                                      nullptr);
    });
}

namespace {

// Relative OE lengths of fields 0 to 13 for 32, 48 and 64 segments.
const int g_grayShowTime[3][16] = {
    {7, 11, 15, 24, 43, 80, 155, 304, 152, 150, 197, 59, 114, 229, 0, 0},
    {10, 20, 27, 45, 41, 76, 143, 268, 182, 180, 235, 66, 136, 269, 0, 0},
    {9, 18, 12, 20, 36, 67, 126, 118, 120, 119, 155, 44, 90, 178, 0, 0},
};

// The two low fields of each group of eight segments.
const unsigned char kLowPairs32[4][2] = {{7, 0}, {5, 3}, {6, 2}, {4, 1}};
// Fields 4 to 7 appear twice and 0 to 3 once, so the six groups cover all eight low fields.
const unsigned char kLowPairs48[6][2] = {{7, 4}, {6, 3}, {5, 1}, {7, 4}, {6, 2}, {5, 0}};
// Field 7 appears four times, fields 2 to 6 twice, and 0 and 1 once.
const unsigned char kLowPairs64[8][2] = {{7, 1}, {6, 4}, {7, 3}, {5, 2},
                                         {7, 0}, {6, 4}, {7, 3}, {5, 2}};

// Segment counts without weights give null, which callers have to test before they index the row.
// The last two entries of a row are zero, so usable weights end at field 13.
const int* Weights(int segment) {
    switch (segment) {
        case 32:
            return g_grayShowTime[0];
        case 48:
            return g_grayShowTime[1];
        case 64:
            return g_grayShowTime[2];
        default:
            return nullptr;
    }
}

// Writes the same four-byte entry as FieldTableToScanTable. Time bits above the 24th are dropped.
void PutEntry(uint8_t* p, int index, int field, uint32_t time) {
    p[4 * index] = static_cast<uint8_t>(field);
    p[4 * index + 1] = static_cast<uint8_t>(time >> 16);
    p[4 * index + 2] = static_cast<uint8_t>(time >> 8);
    p[4 * index + 3] = static_cast<uint8_t>(time);
}

}  // namespace

// The outputs are written on success alone, so callers preset them or make sure that the group
// exists.
bool CScanCalculator::GetLowGrayIndex(int segment, int group, unsigned char& first,
                                      unsigned char& second) {
    const unsigned char(*pairs)[2] = nullptr;
    int count = 0;
    switch (segment) {
        case 32:
            pairs = kLowPairs32, count = 4;
            break;
        case 48:
            pairs = kLowPairs48, count = 6;
            break;
        case 64:
            pairs = kLowPairs64, count = 8;
            break;
        default:
            return false;
    }
    if (group < 0 || group >= count) return false;
    first = pairs[group][0];
    second = pairs[group][1];
    return true;
}

// Adds the weights over all groups of eight segments, with field 9 counted twice, field 10 three
// times and fields 11 to 13 eight times per group. For 32 segments this is 4 * 4259 + 639 = 17675.
int CScanCalculator::GetTotalOECount(int segment) {
    const int* w = Weights(segment);
    if (w == nullptr) return 0;
    const int groups = segment / 8;
    int total = groups * (w[8] + 2 * w[9] + 3 * w[10] + 8 * (w[11] + w[12] + w[13]));
    for (int g = 0; g < groups; ++g) {
        unsigned char a = 0, b = 0;
        GetLowGrayIndex(segment, g, a, b);
        total += w[a] + w[b];
    }
    return total;
}

// Returns the time of weight 1 in units of 8 ns. With flag set, what is left of the whole refresh
// is divided by the weights of all scans. Without it, the time of one segment has to hold the
// longest of fields 0 to 10 plus fields 11, 12 and 13.
double CScanCalculator::GetOneOETime(int refresh, int segment, int scan, int len, bool flag,
                                     float sclk, float closeTime, float ratio) {
    const int* w = Weights(segment);
    // Other segment counts have no weights to divide by.
    if (w == nullptr || refresh <= 0 || scan <= 0) return 0;
    const float P = static_cast<float>(1e9 / refresh);
    // A ratio of practically zero or below means no scaling.
    const float r = ratio < 1e-6f ? 1.0f : ratio;
    double A;
    double divisor;
    if (flag) {
        const float B = (len + 208) * sclk * 8 + (scan * segment) * (closeTime + 2000) + 3450 + 175;
        A = static_cast<double>(P) - B - 250000;
        divisor = static_cast<double>(GetTotalOECount(segment)) * scan;
    } else {
        // For 60 Hz, 32 segments, 16 scans, a clock of 10 and a close time up to 440 this is 32259
        // - 1928 = 30331. Divided by 706 and by 8 it gives a unit of about 5.37.
        A = (P - 150000.0) / (segment * scan) -
            ((sclk + 6 + 170) * 8.0 + std::max(static_cast<int>(closeTime), 440));
        divisor = *std::max_element(w, w + 11) + w[11] + w[12] + w[13];
    }
    // When the overheads exceed the period the difference is negative, and the result is then 0.
    return std::max(0.0, r * (A / divisor * 0.125));
}

// Scales the weights by the common unit. values needs room for 14 numbers and stays untouched on
// false.
bool CScanCalculator::GetEachGrayOETime(int* values, int refresh, int segment, int scan, int len,
                                        bool flag, float sclk, float closeTime, float ratio) {
    const int* w = Weights(segment);
    if (w == nullptr || values == nullptr) return false;
    const double unit = GetOneOETime(refresh, segment, scan, len, flag, sclk, closeTime, ratio);
    for (int i = 0; i < 14; ++i) {
        const int t = static_cast<int>(std::round(w[i] * unit));
        // Whatever falls below 5 becomes 4, so a unit of 0 still fills the list. With a unit of
        // 5.37, field 0 gets 7 * 5.37 = 38 and field 13 gets 1230.
        values[i] = t < 5 ? 4 : t;
    }
    return true;
}

// Total show time in nanoseconds. With flag set it is the time GetOneOETime starts from, before
// its division and without its lower bound of 0. Otherwise it is rebuilt from the unit by
// multiplying with the weights, the scans and 8.
double CScanCalculator::GetShowTime(int refresh, int segment, int scan, int len, bool flag,
                                    float sclk, float closeTime, float ratio) {
    if (flag) {
        if (refresh <= 0) return 0;
        const float P = static_cast<float>(1e9 / refresh);
        // Has to match the expression in GetOneOETime, or the two methods disagree about the time
        // available.
        const float B = (len + 208) * sclk * 8 + (scan * segment) * (closeTime + 2000) + 3450 + 175;
        return static_cast<double>(P) - B - 250000;
    }
    return static_cast<double>(GetTotalOECount(segment)) * scan *
           GetOneOETime(refresh, segment, scan, len, false, sclk, closeTime, ratio) * 8;
}

double CScanCalculator::GetTlatTime(int refresh, int segment, int scan, int len, bool flag,
                                    float sclk, float closeTime, float ratio) {
    if (!flag) {
        if (refresh <= 0 || scan * segment == 0) return 0;
        const float P = static_cast<float>(1e9 / refresh);
        // For 60 Hz, 16 scans and 32 segments this is 32259 - 248, about 32011.
        return (P - 150000.0) / (scan * segment) - 248;
    }
    int t[14];
    if (!GetEachGrayOETime(t, refresh, segment, scan, len, true, sclk, closeTime, ratio))
        return 1440;
    const float r = ratio < 1e-6f ? 1.0f : ratio;
    // The times already contain the ratio, so it is divided out again. Fields 11 to 13 count in
    // full and of fields 0 to 10 just the shortest, with 1440 added as the fixed part.
    return (t[11] + t[12] + t[13] + *std::min_element(t, t + 11)) * 8 / r + 1440;
}

bool CScanCalculator::CalFM6128ScanTable(SScanTable* out, int refresh, int segment, int scan,
                                         int len, bool flag, float sclk, float closeTime,
                                         float ratio) {
    // Two more than the 14 that get filled, so the 16-entry list below writes zeros for fields 14
    // and 15.
    int t[16] = {};
    if (out == nullptr ||
        !GetEachGrayOETime(t, refresh, segment, scan, len, flag, sclk, closeTime, ratio))
        return false;
    uint8_t* p = out->data;
    // This list is in field order, unlike the show order that starts at byte 0.
    for (int j = 0; j < 16; ++j) PutEntry(p + 1088, j, j, static_cast<uint32_t>(t[j]));
    p[1152] = 0x0F;
    p[1153] = 0x00;
    p[1154] = 0x02;
    p[1155] = 0x06;
    // Order of fields 8 to 13 within a group of eight entries. Two low fields that change from
    // group to group fill the last two places.
    const int order[6] = {13, 11, 12, 10, 9, 8};
    for (int g = 0; g < segment / 8; ++g) {
        unsigned char a = 0, b = 0;
        // Cannot fail here: the weights exist just for 32, 48 and 64 segments, and g stays below
        // segment / 8.
        GetLowGrayIndex(segment, g, a, b);
        for (int k = 0; k < 6; ++k)
            PutEntry(p, 8 * g + k, order[k], static_cast<uint32_t>(t[order[k]]));
        PutEntry(p, 8 * g + 6, a, static_cast<uint32_t>(t[a]));
        PutEntry(p, 8 * g + 7, b, static_cast<uint32_t>(t[b]));
    }
    p[924] = 8;
    p[927] = 1;
    // One range covers the whole list. segment / 8 groups of 8 entries make segment entries, so
    // the last index is segment - 1.
    p[960] = 0;
    p[961] = static_cast<uint8_t>(segment - 1);
    return true;
}

namespace {

// The first segment holds fields 8 to 15, then each tail value forms a segment with a single
// entry. Times are written as 0. The limit of 1 to 3 keeps field numbers that callers get by
// subtraction, such as 3 - l, from being negative when they are written.
bool DP3263Table(SScanTable* out, int lowGrayLevel, std::vector<int> tail) {
    if (out == nullptr || lowGrayLevel < 1 || lowGrayLevel > 3) return false;
    uint8_t* p = out->data;
    for (int i = 0; i < 8; ++i) PutEntry(p, i, 8 + i, 0);
    p[960] = 0;
    p[961] = 7;
    for (size_t k = 0; k < tail.size(); ++k) {
        // Segment and entry numbers run at a fixed distance: segment 1 is entry 8 and segment 2 is
        // entry 9.
        const int s = static_cast<int>(k) + 1;
        PutEntry(p, s + 7, tail[k], 0);
        p[960 + 2 * s] = static_cast<uint8_t>(s + 7);
        p[961 + 2 * s] = static_cast<uint8_t>(s + 7);
    }
    p[927] = static_cast<uint8_t>(tail.size() + 1);
    return true;
}

}  // namespace

bool CScanCalculator::CalDP3263ScanTable(SScanTable* out, int segment, int lowGrayLevel) {
    switch (segment) {
        case 32:
            return CalDP3263ScanTable32Segment(out, segment, lowGrayLevel);
        case 50:
            return CalDP3263ScanTable50Segment(out, segment, lowGrayLevel);
        case 64:
            return CalDP3263ScanTable64Segment(out, segment, lowGrayLevel);
        default:
            return false;
    }
}

bool CScanCalculator::CalDP3263ScanTable32Segment(SScanTable* out, int segment, int l) {
    if (segment != 32) return false;
    // These 18 values and the first segment make 19 segments. The level moves three late places: 1
    // puts fields 3, 4 and 5 there, and 3 puts fields 1, 2 and 3.
    return DP3263Table(out, l, {7, 6, 7, 5, 7, 6, 7, 4, 7, 6, 7, 5, 4 - l, 7, 5 - l, 6, 6 - l, 7});
}

bool CScanCalculator::CalDP3263ScanTable50Segment(SScanTable* out, int segment, int l) {
    if (segment != 50) return false;
    // The movable places start at 3 - l here, so level 1 gives fields 2, 3 and 4, and level 3
    // gives 0, 1 and 2. The 28 values make 29 segments.
    return DP3263Table(out, l, {5, 7, 6, 7, 4, 7, 6, 7, 5,     7, 6,     7, 3,     7,
                                6, 7, 5, 7, 6, 7, 4, 7, 3 - l, 6, 4 - l, 7, 5 - l, 5});
}

bool CScanCalculator::CalDP3263ScanTable64Segment(SScanTable* out, int segment, int l) {
    if (segment != 64) return false;
    // Same movable fields as in the list for 50, within 34 values that make 35 segments.
    return DP3263Table(out, l, {7, 6, 7, 5, 7, 6, 7, 4, 7, 6, 7, 5,     7, 6,     7, 3,     7,
                                6, 7, 5, 7, 6, 7, 4, 7, 6, 7, 5, 3 - l, 7, 4 - l, 6, 5 - l, 7});
}

bool CScanCalculator::CalD8027ScanTable(SScanTable* out, bool flag, int grayLevel) {
    if (out == nullptr) return false;
    uint8_t* p = out->data;
    if (flag) {
        p[927] = 1;
        // One segment shows all 16 fields, the highest first; grayLevel is not used in this
        // branch.
        for (int i = 0; i < 16; ++i) PutEntry(p, i, 15 - i, 0);
        p[960] = 0;
        p[961] = 15;
        return true;
    }
    const int g = std::min(std::max(grayLevel, 0), 16);
    p[927] = 2;
    // The fields run down from g - 1 and are divided after eight entries: with g = 14 the first
    // segment shows 13 to 6 and the second 5 to 0. The second range holds an entry from nine
    // levels on.
    for (int i = 0; i < g; ++i) PutEntry(p, i, g - 1 - i, 0);
    p[960] = 0;
    p[961] = 7;
    p[962] = 8;
    p[963] = static_cast<uint8_t>(g - 1);
    return true;
}

bool CScanCalculator::CalAXS6018ScanTable(SScanTable* out, int segments, int count, int* first,
                                          int* second) {
    if (out == nullptr || first == nullptr || second == nullptr) return false;
    uint8_t* p = out->data;
    p[927] = static_cast<uint8_t>(segments);
    // second is read at the table index i and not from its start: with two segments and count = 8,
    // its elements 8 to 15 are used. The bound on kMaxEntries keeps the entries inside the table.
    for (int i = 0; i < segments * count && i < kMaxEntries; ++i)
        PutEntry(p, i, (i < count ? first[i] : second[i]) & 0xFF, 0);
    // Index ranges are written for one or two segments. Other counts get their entries but leave
    // the range bytes alone.
    if (segments == 1 || segments == 2) {
        p[960] = 0;
        p[961] = static_cast<uint8_t>(count - 1);
    }
    if (segments == 2) {
        p[962] = static_cast<uint8_t>(count);
        p[963] = static_cast<uint8_t>(2 * count - 1);
    }
    return true;
}

// ---------------------------------------------------------------------------
// More-bright layouts

namespace {

// One layout for the low fields. cut is the number of pieces the top fields would have to give up
// so that one piece per low field can be used instead; 0 means that the row offers no such choice.
struct SLowRow {
    int segment, n, cut;
    std::vector<int> counts;  // fields 0 to n - 6
};

// Low-field piece counts per (segment, fields, a), a running from 0.
const std::vector<SLowRow>& LowRows() {
    static const std::vector<SLowRow> s_rows = {
        // 8 segments, 12 fields: a = 0 to 7
        {8, 12, 0, {1, 1, 1, 1, 1, 1, 2}},
        {8, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {8, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {8, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {8, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {8, 12, 0, {1, 1, 1, 1, 1, 2, 4}},
        {8, 12, 0, {1, 1, 1, 1, 1, 1, 4}},
        {8, 12, 0, {1, 1, 1, 1, 1, 2, 2}},
        // 8 segments, 13 fields: a = 0 to 7
        {8, 13, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {8, 13, 1, {1, 1, 1, 1, 1, 1, 1, 8}},
        {8, 13, 2, {1, 1, 1, 1, 1, 1, 4, 4}},
        {8, 13, 3, {1, 1, 1, 1, 1, 2, 2, 4}},
        {8, 13, 4, {1, 1, 1, 1, 1, 1, 2, 4}},
        {8, 13, 0, {1, 1, 1, 1, 1, 1, 1, 4}},
        {8, 13, 0, {1, 1, 1, 1, 1, 1, 2, 2}},
        {8, 13, 0, {1, 1, 1, 1, 1, 1, 1, 2}},
        // 8 segments, 14 fields: a = 0 to 7
        {8, 14, 1, {1, 1, 1, 1, 1, 1, 2, 4, 4}},
        {8, 14, 2, {1, 1, 1, 1, 1, 1, 1, 4, 4}},
        {8, 14, 3, {1, 1, 1, 1, 1, 1, 2, 2, 4}},
        {8, 14, 4, {1, 1, 1, 1, 1, 1, 1, 2, 4}},
        {8, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 4}},
        {8, 14, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2}},
        {8, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {8, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // 8 segments, 15 fields: a = 0 to 7
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 4, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
        {8, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2}},
        // 8 segments, 16 fields: a = 0 to 7
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 8}},
        {8, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 8}},
        // 16 segments, 12 fields: a = 0 to 15
        {16, 12, 0, {1, 1, 1, 1, 2, 2, 8}},
        {16, 12, 0, {1, 1, 1, 1, 1, 2, 8}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 8}},
        {16, 12, 0, {1, 1, 1, 1, 1, 4, 4}},
        {16, 12, 0, {1, 1, 1, 1, 2, 2, 4}},
        {16, 12, 0, {1, 1, 1, 1, 1, 2, 4}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 4}},
        {16, 12, 0, {1, 1, 1, 1, 1, 2, 2}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 2}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        {16, 12, 0, {1, 1, 1, 1, 1, 1, 1}},
        // 16 segments, 13 fields: a = 0 to 15
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 2, 8}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 1, 8}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 4, 4}},
        {16, 13, 0, {1, 1, 1, 1, 1, 2, 2, 4}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 2, 4}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 1, 4}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 2, 2}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 1, 2}},
        {16, 13, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {16, 13, 1, {1, 1, 1, 1, 1, 2, 8, 8}},
        {16, 13, 2, {1, 1, 1, 1, 1, 1, 8, 8}},
        {16, 13, 3, {1, 1, 1, 1, 1, 4, 4, 8}},
        {16, 13, 4, {1, 1, 1, 1, 2, 2, 4, 8}},
        {16, 13, 5, {1, 1, 1, 1, 1, 2, 4, 8}},
        {16, 13, 6, {1, 1, 1, 1, 1, 1, 4, 8}},
        {16, 13, 7, {1, 1, 1, 1, 1, 2, 2, 8}},
        // 16 segments, 14 fields: a = 0 to 15
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 8}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 4, 4}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 2, 2, 4}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 2, 4}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 4}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {16, 14, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {16, 14, 1, {1, 1, 1, 1, 1, 1, 2, 8, 8}},
        {16, 14, 2, {1, 1, 1, 1, 1, 1, 1, 8, 8}},
        {16, 14, 3, {1, 1, 1, 1, 1, 1, 4, 4, 8}},
        {16, 14, 4, {1, 1, 1, 1, 1, 2, 2, 4, 8}},
        {16, 14, 5, {1, 1, 1, 1, 1, 1, 2, 4, 8}},
        {16, 14, 6, {1, 1, 1, 1, 1, 1, 1, 4, 8}},
        {16, 14, 7, {1, 1, 1, 1, 1, 1, 2, 2, 8}},
        {16, 14, 8, {1, 1, 1, 1, 1, 1, 1, 2, 8}},
        // 16 segments, 15 fields: a = 0 to 15
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 4, 4}},
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4}},
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4}},
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2}},
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {16, 15, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {16, 15, 1, {1, 1, 1, 1, 1, 1, 1, 2, 8, 8}},
        {16, 15, 2, {1, 1, 1, 1, 1, 1, 1, 1, 8, 8}},
        {16, 15, 3, {1, 1, 1, 1, 1, 1, 1, 4, 4, 8}},
        {16, 15, 4, {1, 1, 1, 1, 1, 1, 2, 2, 4, 8}},
        {16, 15, 5, {1, 1, 1, 1, 1, 1, 1, 2, 4, 8}},
        {16, 15, 6, {1, 1, 1, 1, 1, 1, 1, 1, 4, 8}},
        {16, 15, 7, {1, 1, 1, 1, 1, 1, 1, 2, 2, 8}},
        {16, 15, 8, {1, 1, 1, 1, 1, 1, 1, 1, 2, 8}},
        {16, 15, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 8}},
        // 16 segments, 16 fields: a = 0 to 15
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 4}},
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4}},
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2}},
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {16, 16, 1, {1, 1, 1, 1, 1, 1, 2, 2, 4, 4, 8}},
        {16, 16, 2, {1, 1, 1, 1, 1, 1, 1, 2, 4, 4, 8}},
        {16, 16, 3, {1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 8}},
        {16, 16, 4, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 8}},
        {16, 16, 5, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 8}},
        {16, 16, 6, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 8}},
        {16, 16, 7, {1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4}},
        {16, 16, 8, {1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 4}},
        {16, 16, 8, {1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 4}},
        {16, 16, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4}},
    };
    // Built on first use and shared afterwards. Rows are found by position, so their order is part
    // of the data.
    return s_rows;
}

// A row does not store a: it is the row's position among those with the same segment and n.
// Adding, removing or moving a row therefore changes the meaning of the rows after it in the
// group. Groups start at 12 fields, and fewer fields give null.
const SLowRow* FindLowRow(int segment, int n, int a) {
    int k = 0;
    for (const SLowRow& r : LowRows()) {
        if (r.segment != segment || r.n != n) continue;
        if (k++ == a) return &r;
    }
    return nullptr;
}

// Counting up with reversed bits jumps across the range: with 3 bits, 0, 1, 2 and 3 become 0, 4, 2
// and 6.
int ReverseLowBits(int v, int bits) {
    int r = 0;
    for (int i = 0; i < bits; ++i)
        if (v & (1 << i)) r |= 1 << (bits - 1 - i);
    return r;
}

// Low fields from the table row of a; a row with a cut takes all ones when
// the top fields can give up the pieces.
void ApplyLowRow(CScanCalculator& calc, int* P, int S, int n) {
    int a = 0;
    for (int f = n - 1; f >= n - 5 && f >= 0; --f) a += P[f];
    // Pieces of the top five fields that are left over after full rounds of S.
    a %= S;
    const SLowRow* row = FindLowRow(S, n, a);
    // Ones are the starting point, and they stay when no row exists or when the cut succeeds.
    for (int f = 0; f <= n - 6; ++f) P[f] = 1;
    if (row == nullptr) return;
    // With 16 segments, 15 fields and a = 7, a cut of 1 leaves 6 pieces over, and the ten single
    // low pieces complete a round of 16.
    if (row->cut > 0 && calc.DoCut(P, S, n, row->cut)) return;
    for (size_t f = 0; f < row->counts.size(); ++f) P[f] = row->counts[f];
}

}  // namespace

// Takes budget pieces from the top five fields, highest first, without pushing one below limit. It
// is all or nothing: spare pieces are counted first, and P is unchanged on false. With limit 8,
// counts 10 and 9 and budget 3, two come from the first and one from the second.
bool CScanCalculator::DoCut(int* P, int limit, int grayCount, int budget) {
    int total = 0;
    for (int f = grayCount - 1; f >= grayCount - 5 && f >= 0; --f)
        total += std::max(0, P[f] - limit);
    if (total < budget) return false;
    for (int f = grayCount - 1; f >= grayCount - 5 && f >= 0 && budget > 0; --f) {
        const int take = std::min(std::max(0, P[f] - limit), budget);
        P[f] -= take;
        budget -= take;
    }
    return true;
}

// Sets the piece counts of the low fields for four segments. P must already hold the counts of the
// top five fields, which are left alone.
bool CScanCalculator::InitFieldTable4SegmentMoreBright(int* P, unsigned int, int n, float tranTime,
                                                       float minOE, void*) {
    // With five fields or fewer there are no low fields to set, and the counts already in P stand.
    if (n < 6 || n > 16) return true;
    for (int f = 0; f <= n - 6; ++f) P[f] = 1;
    const double tran = tranTime, oe = minOE;
    if (n == 11) P[4] = P[5] = 2;
    if (n == 12) P[6] = 2;
    if (n >= 13) {
        // 128 * minOE is the whole time of field 7. When it is longer than the shift time, fields
        // 6 and 7 are divided; otherwise one piece each is enough. The tests with 512 and 1024 do
        // the same from the times of fields 9 and 10.
        const bool fast = tran < 128 * oe;
        P[6] = fast ? 2 : 1;
        P[7] = fast ? 4 : 1;
    }
    if (n == 14) P[8] = 4;
    if (n == 15) P[8] = P[9] = tran < 512 * oe ? 4 : 2;
    if (n == 16) {
        P[8] = P[9] = tran < 1024 * oe ? 4 : 1;
        P[10] = tran < 1024 * oe ? 4 : 2;
    }
    return true;
}

bool CScanCalculator::InitFieldTable8SegmentMoreBright(int* P, unsigned int, int n, float, float,
                                                       void*) {
    if (n < 6 || n > 16) return true;
    ApplyLowRow(*this, P, 8, n);
    return true;
}

bool CScanCalculator::InitFieldTable16SegmentMoreBright(int* P, unsigned int, int n, float, float,
                                                        void*) {
    if (n < 6 || n > 16) return true;
    // The table has no rows for 11 fields and fewer, so their special cases are written out. With
    // 11 fields and a = 8, the low counts 1, 1, 1, 1, 2 and 2 add 8 pieces and complete a round of
    // 16.
    if (n <= 11) {
        int a = 0;
        for (int f = n - 1; f >= n - 5; --f) a += P[f];
        a %= 16;
        for (int f = 0; f <= n - 6; ++f) P[f] = 1;
        if (n == 10 && a == 10) P[4] = 2;
        if (n == 11) {
            if (a == 5 || a == 9) P[5] = 2;
            if (a == 7) P[5] = 4;
            if (a == 8) P[4] = P[5] = 2;
            if (a == 3) P[6] = 1;
        }
        return true;
    }
    ApplyLowRow(*this, P, 16, n);
    return true;
}

// Checks the flags against the piece counts: the first range must hold segCount % S pieces, and a
// field below a full round must have no flag at the start of the second range. Flags are summed as
// numbers, so a slot holding 2 counts twice and the check also works while doubled slots remain.
bool CScanCalculator::AssertCount(void* pGraySegTable) {
    const SGraySegTable* t = Table(pGraySegTable);
    const int S = t->segment;
    for (const SGraySegment& g : t->graySegment) {
        int count = 0;
        for (int j = 0; j < S && j < 32; ++j) count += g.bHasCurGray[j];
        const bool ok =
            (S > 0 && g.segCount % S == count) && (g.segCount >= S || S >= 32 || !g.bHasCurGray[S]);
        // With NDEBUG defined the assertion disappears, and the return value is the one sign of a
        // mismatch.
        assert(ok && "pTable->graySegment[i].segCount%pTable->segment == count");
        if (!ok) return false;
    }
    return true;
}

// Gives the top five fields the pieces that style and shift time ask for, fits the low fields to
// them, and then places the pieces. The order matters: the counts in P are final before the first
// slot is set, and the later steps just move pieces between slots, so each field keeps its total.
bool CScanCalculator::InitFieldTableSegmentMoreBright(unsigned int style, int S, int n,
                                                      float tranTime, float minOE,
                                                      void* pGraySegTable) {
    SGraySegTable* t = Table(pGraySegTable);
    if (t == nullptr || n < 0 || n > 16) return false;
    t->grayCount = n;
    t->segment = S;
    int P[16] = {};
    for (int k = 0; k < 5; ++k) {
        const int f = n - 1 - k;
        if (f < 0) break;
        // Pieces the field needs so that none lasts longer than the shift time.
        float x = static_cast<float>(static_cast<long long>(std::pow(2.0, f) * minOE)) / tranTime;
        // Without a shift time (or with a field time beyond reason) the
        // quotient is no piece count: no time to shift means no need to cut,
        // and a huge count is held where the integer still converts.
        if (!(tranTime > 0) || !(x >= 0)) x = 0;
        x = std::min(x, 1048576.0f);
        const int need = static_cast<int>(std::round(x));
        // Pieces the style grants, from the top field down. For S = 16, style 0 gives 16, 8, 4, 2,
        // 1, style 1 gives 16, 16, 8, 4, 2, and another style gives 16 four times and then 8.
        int cap;
        if (style == 0)
            cap = S >> k;
        else if (style == 1)
            cap = k == 0 ? S : S >> (k - 1);
        else
            cap = k == 4 ? S / 2 : S;
        // For small S the shift reaches 0, but a field needs at least one piece.
        cap = std::max(cap, 1);
        // The grant is used when it is enough. Otherwise the need is rounded up unless it is less
        // than 0.01 over: against a grant of 16, 17.3 gives 18 and 17.005 gives 17.
        P[f] = cap >= need ? cap : (x - need >= 0.01f ? need + 1 : need);
    }
    switch (S) {
        case 1:
            ClearPieces(t);
            for (int i = 0; i < n; ++i) Lay(t, i, S1(0));
            return true;
        case 2:
            ClearPieces(t);
            // P is not used for two segments: the normal layout finds its own cut-over and refuses
            // styles above 2.
            return InitFieldTable2Segment(style, n, tranTime, minOE, t);
        case 4:
            InitFieldTable4SegmentMoreBright(P, style, n, tranTime, minOE, t);
            break;
        case 8:
            InitFieldTable8SegmentMoreBright(P, style, n, tranTime, minOE, t);
            break;
        case 16:
            InitFieldTable16SegmentMoreBright(P, style, n, tranTime, minOE, t);
            break;
        default:
            return false;
    }

    // Balance neighbouring fields below a full round.
    for (int pass = 0; pass < 15; ++pass)
        for (int j = 15; j >= 1; --j)
            if (P[j] > 0 && P[j] < S)
                while (P[j - 1] >= 2 && P[j] < 2 * P[j - 1] && P[j] < S) {
                    // Moves one piece up while the lower field has at least two and the upper one
                    // has less than double that. With S = 16, counts of 4 and 4 become 5 and 3,
                    // then 6 and 2, and stop there. The sum stays the same.
                    ++P[j];
                    --P[j - 1];
                }

    int R[16] = {};
    for (int i = 0; i < 16; ++i) {
        t->graySegment[i].segCount = P[i];
        std::memset(t->graySegment[i].bHasCurGray, 0, sizeof(t->graySegment[i].bHasCurGray));
    }
    for (int i = n - 1; i >= 0; --i) {
        // Full rounds are flagged in the second range. One flag per slot stands for any number of
        // rounds, and segCount keeps how many.
        if (P[i] >= S)
            for (int j = S; j < 2 * S; ++j) t->graySegment[i].bHasCurGray[j] = 1;
        R[i] = P[i] % S;
    }

    // Remainders by power-of-two levels, spread in bit-reversed order.
    int counter = 0;
    // Sizes halve from S / 2 down to 1: with S = 8, a remainder of 6 is placed as four pieces and
    // then two. A field takes a size at most once, because after each level less than that size is
    // left.
    for (int L = 1; (1 << L) <= S; ++L) {
        const int size = S >> L, step = 1 << L;
        // Each start of the level before divides into two. With S = 8, one group on slots 0, 2, 4
        // and 6 leaves the counter at 1; doubled to 2 it reverses to start 1, so the next pair
        // takes slots 1 and 5, which are still free.
        if (L > 1) counter *= 2;
        for (int i = n - 1; i >= 0; --i) {
            if (R[i] < size) continue;
            R[i] -= size;
            const int start = ReverseLowBits(counter % step, L);
            // Adds to the slot instead of setting it to 1, since two groups of the same field can
            // meet there. The steps after this resolve such doubled slots.
            for (int k = 0; k < size; ++k) ++t->graySegment[i].bHasCurGray[start + k * step];
            ++counter;
        }
    }

    auto flag = [&](int f, int j) -> int32_t& { return t->graySegment[f].bHasCurGray[j]; };
    // Swap doubled slots between fields until nothing moves. Once i's slot
    // is single, the further fields are still scanned over their leading
    // doubled slots: i's last piece there may make room for one of theirs.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < S; ++j) {
                if (flag(i, j) < 2) continue;
                for (int k = 0; k < 16; ++k)
                    for (int l = 0; l < S; ++l) {
                        if (flag(i, j) < 2 && flag(k, l) < 2) break;
                        if (k == i || flag(i, j) < 1 || flag(k, l) < 2 || flag(i, l) != 0 ||
                            flag(k, j) != 0)
                            continue;
                        // Field i moves a piece from j to l while field k moves one from l to j,
                        // so field totals and slot totals both stay the same. Each swap takes one
                        // from a doubled slot and fills just empty ones, so the surplus falls
                        // every time and the loop must end.
                        --flag(i, j), ++flag(i, l), --flag(k, l), ++flag(k, j);
                        moved = true;
                    }
            }
    }
    AssertCount(t);
    // Exchange with a one-piece field.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < S; ++j) {
            if (flag(i, j) < 2) continue;
            bool done = false;
            for (int k = 0; k < 16 && !done; ++k) {
                // A field with one piece makes a simple partner: it has nothing in slot j, so its
                // piece can move there without creating a new doubled slot.
                if (t->graySegment[k].segCount != 1) continue;
                for (int l = 0; l < S && !done; ++l) {
                    if (flag(k, l) < 1 || flag(i, l) != 0) continue;
                    --flag(i, j), ++flag(i, l), --flag(k, l), ++flag(k, j);
                    done = true;
                }
            }
        }
    AssertCount(t);
    // Spread what is left to the first free slots.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < S; ++j)
            while (flag(i, j) >= 2) {
                // Here the piece moves within its own field without a partner, so slot totals may
                // change while the field total does not.
                int l = 0;
                while (l < S && flag(i, l) != 0) ++l;
                // A remainder is below S, so a doubled slot implies a free one. The test keeps the
                // move inside the first range if the counts should ever disagree.
                if (l == S) break;
                --flag(i, j), ++flag(i, l);
            }
    AssertCount(t);
    return true;
}
