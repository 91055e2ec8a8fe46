// DM words of the 9935-family 16-to-16 tables, the checks that decode every
// 16-bit level with them, and the gamma look-up of the older layout.
#include <algorithm>

#include "Sc9935bCore.h"
#include "sc9935.h"

namespace {

// Pairs spends two words on each of 512 segment codes; Quads spends four on each of 256 and folds
// the segment's scale in with the code. Either way 1024 words of dm_seg_code are filled.
enum class SegWords { Pairs, Quads };

// Packs the record's tables into its DM words for the three format routines, which check the
// record for null first. The arguments select what differs between layouts: the segment packing,
// how many scale words are written and how often, and how line_order is read past entry 63.
void Format(sc9935_16t16* r, SegWords seg, int scaleWords, int scaleCopies, bool lineModulo) {
    if (seg == SegWords::Pairs) {
        for (int e = 0; e < 512; ++e) {
            r->dm_seg_code[2 * e] = r->seg_code[e] & 0xFFFF;
            r->dm_seg_code[2 * e + 1] = (r->seg_code[e] >> 16) & 3;
        }
    } else {
        for (int e = 0; e < 256; ++e) {
            // The low two code bits ride above the 16-bit scale, and the rest of the code goes to
            // y. Code 0x12345 with scale 0x200 gives x = 0x10200 and y = 0x48D1, stored as 0x0200,
            // 1, 0x48D1, 0.
            const int x = r->seg_scale[e] + ((r->seg_code[e] & 3) << 16);
            const int y = r->seg_code[e] >> 2;
            r->dm_seg_code[4 * e] = x & 0xFFFF;
            r->dm_seg_code[4 * e + 1] = (x >> 16) & 3;
            r->dm_seg_code[4 * e + 2] = y & 0xFFFF;
            r->dm_seg_code[4 * e + 3] = (y >> 16) & 3;
        }
    }
    for (int c = 0; c < scaleCopies; ++c)
        for (int k = 0; k < scaleWords; ++k) r->dm_seg_scale[c * scaleWords + k] = r->seg_scale[k];
    for (int e = 0; e < 512; ++e) {
        const int a = r->time_code[e];
        const int b = r->time_code[e + 512];
        // line_order is read only up to entry 63 while 512 words need a line byte, so the order
        // either repeats every 64 entries or holds its last entry.
        const int line = r->line_order[lineModulo ? e % 64 : std::min(e, 63)];
        // Two 12-bit time codes, 512 entries apart, share 24 bits, and the line number takes the
        // top byte. Codes 0x123 and 0x456 give 0x6123, then 0x45 in the low byte of the second
        // word.
        r->dm_time_code[2 * e] = (a & 0xFFF) | ((b & 0xF) << 12);
        r->dm_time_code[2 * e + 1] = ((b >> 4) & 0xFF) | (line << 8);
    }
    for (int e = 0; e < 512; ++e) {
        r->dm_idx_code[2 * e] = r->idx_code[e];
        r->dm_idx_code[2 * e + 1] = r->idx_code[e + 512];
    }
    for (int e = 0; e < 1024; ++e) {
        r->dm_idx_code_2[e] = r->idx_code[1024 + e];
        r->dm_idx_code_3[e] = r->idx_code[2048 + e];
    }
}

// Scales a count by a packed word: bits 0-9 divide, bits 10-13 shift, and bit 14 makes the shift
// go right instead of left. The shift comes before the division. For a count of 100, word 0x4805
// gives (100 >> 2) / 5 = 5, and 0x0805 gives (100 << 2) / 5 = 80.
long long StepDivide(long long c, int word) {
    int m = word & 0x3FF;
    if (m == 0) m = 1;
    const int e = (word >> 10) & 15;
    return (word & 0x4000) != 0 ? (c >> e) / m : (c << e) / m;
}

// OE time of a code in the older layouts; lineTerm maps the code's line part.
bool OlderTime(const sc9935_16t16* r, int code, bool byPosition, int* time) {
    const int h = code >> 6;
    const int l = code & 63;
    const int term = byPosition ? r->line_pos[l] : l;
    const int n = r->sub_num;
    // Bounds line_num * sub_num to the 64 * 64 entries that the row and column indexing below
    // relies on.
    if (n < 1 || r->line_num < 1 || r->line_num * n > 64 * 64) return false;
    if (h <= 3) {
        if (l == 0) {
            *time = 0;
            return true;
        }
        if (n >= 64 * 64) return false;
        *time = (term - 1) * r->oe_tbl[n] + (h + 1) * r->oe_tbl[0];
        return true;
    }
    // A code past the last column reads on into the next row, as the chip data does;
    // only the table's end bounds it.
    if (h - 3 >= 64 * 64) return false;
    // Columns before the code's own count in full over every line, then its own column counts once
    // per line term at the first row's width. Code 5 * 64 + l sums columns 0 and 1 of all rows and
    // adds term * oe_tbl[2].
    long long t = 0;
    for (int row = 0; row < r->line_num; ++row)
        for (int k = 0; k < h - 3; ++k) {
            if (row * n + k >= 64 * 64) return false;
            t += r->oe_tbl[row * n + k];
        }
    t += static_cast<long long>(term) * r->oe_tbl[h - 3];
    *time = Sc9935ToInt(static_cast<double>(t));
    return true;
}

// The older layouts: a segment per 64 levels, widths in the first line.
enum class Older { Plain, V2 };

// Decodes all 65536 levels through the segment and width tables into check_code and check_time. A
// refusal stops at the failing level, so the entries before it are already overwritten.
int CheckOlder(Older kind, sc9935_16t16* r) {
    if (r == nullptr) return kSc9935NullRecord;
    const int shift = r->rshift;
    if (shift < 0 || shift > 15 || r->line_num < 1 || r->line_num > 64) return kSc9935Refused;
    for (int i = 0; i < 65536; ++i) {
        const int b = r->seg_code[i >> 6];
        int s = b >> 12;
        long long c = static_cast<long long>((i & 63) + (b & 0xFFF)) << shift;
        int code;
        if (s <= 3) {
            if (r->minpuls <= 0) return kSc9935Refused;
            code = r->time_code[std::min<long long>(c / r->minpuls, 255)];
        } else {
            // The bound uses s - 2, not s - 3, because the carry below may step to the next column
            // and read its width.
            if (s - 2 >= 64 * 64 || s < 0) return kSc9935Refused;
            const int w = r->oe_tbl[s - 3];
            const long long span =
                (kind == Older::V2 ? r->line_num : 64) * static_cast<long long>(w);
            long long p;
            if (w <= 0) return kSc9935Refused;
            // A count past the column's span moves on one column, and at most one. With V2, 32
            // lines and width 10 the span is 320, so a count of 345 leaves 25, and a next width of
            // 5 gives position 5.
            if (c >= span) {
                c -= span;
                ++s;
                if (r->oe_tbl[s - 3] <= 0) return kSc9935Refused;
                p = c / r->oe_tbl[s - 3];
            } else {
                p = c / w;
            }
            const int low =
                kind == Older::V2 ? r->line_order[p % r->line_num] : static_cast<int>(p & 63);
            code = s * 64 + low;
        }
        int time = 0;
        if (!OlderTime(r, code, kind == Older::V2, &time)) return kSc9935Refused;
        r->check_code[i] = code;
        r->check_time[i] = time;
    }
    return kSc9935Ok;
}

}  // namespace

int format_dm_data_new_uni_v2(sc9935_16t16* record) {
    if (record == nullptr) return kSc9935NullRecord;
    Format(record, SegWords::Pairs, 64, 3, false);
    return kSc9935Ok;
}

int format_dm_data_new_uni_9936(sc9935_16t16* record) {
    if (record == nullptr) return kSc9935NullRecord;
    Format(record, SegWords::Pairs, 512, 1, false);
    return kSc9935Ok;
}

int format_dm_data_new_v1(sc9935_16t16* record) {
    if (record == nullptr) return kSc9935NullRecord;
    Format(record, SegWords::Quads, 256, 1, true);
    return kSc9935Ok;
}

// Here the position comes from seg_scale, indexed by the code's upper part s, and no OE width is
// read. check_time is therefore cleared, not computed.
int check9935_16t16_new_v2(sc9935_16t16* r) {
    if (r == nullptr) return kSc9935NullRecord;
    for (int i = 0; i < 65536; ++i) {
        const int b = r->seg_code[i >> 7];
        const int s = b >> 12;
        if (s < 0 || s >= 1024) return kSc9935Refused;
        // The segment start is a small float: nine bits of value and three of left shift. For
        // 0x5A03, s is 5 and the start is 3 << 5 = 96.
        const long long c = (i & 127) + (static_cast<long long>(b & 511) << ((b >> 9) & 7));
        long long p = StepDivide(c, r->seg_scale[s]);
        int code;
        if (s <= 3) {
            if (p > 1023) p -= 1024;
            // Past 2047 the position lies beyond the fine table.
            if (p < 0 || p > 1023) return kSc9935Refused;
            code = r->time_code[p];
        } else {
            // Positions past the last line all take line_order[63], so that entry must be set even
            // when fewer lines are in use.
            if (p > r->line_num - 1) p = 63;
            if (p < 0 || p > 63) return kSc9935Refused;
            code = s * 64 + r->line_order[p];
        }
        r->check_code[i] = code;
        r->check_time[i] = 0;
    }
    return kSc9935Ok;
}

int check9935_16t16_new_v1(sc9935_16t16* r) {
    if (r == nullptr) return kSc9935NullRecord;
    const int shift = r->rshift;
    if (shift < 0 || shift > 15 || r->line_num < 1 || r->line_num > 64) return kSc9935Refused;
    for (int i = 0; i < 65536; ++i) {
        const int b = r->seg_code[i >> 7];
        int s = b >> 12;
        long long c = (i & 127) + (b & 0x3FFF);
        int code;
        if (s <= 3) {
            const int low = r->seg_scale[0] & 0xFF;
            if (low == 0) return kSc9935Refused;
            code = r->time_code[std::min<long long>(c / low, 1023)];
        } else {
            // Only the coarse branch scales by rshift, and to the right, where the older layouts
            // shift left.
            c >>= shift;
            // One scale word per 128-level segment holds two widths: the low byte for the current
            // column, the high byte for the one after a carry. With 0x0604 and 32 lines, a count
            // of 140 passes the span of 128 and leaves 12, which is position 2 of the next column.
            // A zero high byte is refused only when a carry needs it.
            const int w = r->seg_scale[i >> 7];
            const int lo = w & 0xFF;
            const int hi = w >> 8;
            long long p;
            if (lo == 0) return kSc9935Refused;
            if (c >= static_cast<long long>(r->line_num) * lo) {
                c -= static_cast<long long>(r->line_num) * lo;
                ++s;
                if (hi <= 0) return kSc9935Refused;
                p = c / hi;
            } else {
                p = c / lo;
            }
            code = s * 64 + r->line_order[p % r->line_num];
        }
        int time = 0;
        if (!OlderTime(r, code, true, &time)) return kSc9935Refused;
        r->check_code[i] = code;
        r->check_time[i] = time;
    }
    return kSc9935Ok;
}

int check9935_16t16(sc9935_16t16* record) {
    return CheckOlder(Older::Plain, record);
}

int check9935_16t16_v2(sc9935_16t16* record) {
    return CheckOlder(Older::V2, record);
}

// Replaces 256 gray levels in place with their codes, after limiting each to gammamax. The walk is
// that of the V2 check, except that fine codes divide by the segment's own width byte instead of
// minpuls.
int FindGammaFrom16t16Code(uint16_t* levels, const sc9935_16t16* r) {
    if (levels == nullptr || r == nullptr) return kSc9935NullRecord;
    const int shift = r->rshift;
    if (shift < 0 || shift > 15 || r->line_num < 1 || r->line_num > 64) return kSc9935Refused;
    uint16_t codes[256];
    for (int j = 0; j < 256; ++j) {
        const int a = std::max(0, std::min<int>(levels[j], std::min(r->gammamax, 65535)));
        const int b = r->seg_code[a >> 6];
        int s = b >> 12;
        long long c = static_cast<long long>((a & 63) + (b & 0xFFF)) << shift;
        int code;
        if (s <= 3) {
            // The width byte divides: a width of 0 names no fine code.
            const int width = r->seg_scale[a >> 6] & 0xFF;
            if (width == 0) return kSc9935Refused;
            code = r->time_code[std::min<long long>(c / width, 255)];
        } else {
            if (s < 0 || s - 2 >= 64 * 64) return kSc9935Refused;
            const int w = r->oe_tbl[s - 3];
            if (w <= 0) return kSc9935Refused;
            long long p;
            if (c >= static_cast<long long>(r->line_num) * w) {
                c -= static_cast<long long>(r->line_num) * w;
                ++s;
                if (r->oe_tbl[s - 3] <= 0) return kSc9935Refused;
                p = c / r->oe_tbl[s - 3];
            } else {
                p = c / w;
            }
            code = s * 64 + r->line_order[p % r->line_num];
        }
        codes[j] = static_cast<uint16_t>(code);
    }
    // Codes are gathered in a local array and copied last, so a refusal leaves the caller's levels
    // unchanged.
    std::copy(codes, codes + 256, levels);
    return kSc9935Ok;
}

// Output only: the incoming contents of the array are ignored and gray_code is copied over them.
int FindGammaFrom16t16Code_new_v1(uint16_t* out, const sc9935_16t16* r) {
    if (out == nullptr || r == nullptr) return kSc9935NullRecord;
    for (int j = 0; j < 256; ++j) out[j] = static_cast<uint16_t>(r->gray_code[j]);
    return kSc9935Ok;
}

// Looks codes up in check_code, so one of the check routines must have filled that table for this
// record beforehand.
int FindGammaFrom16t16Code_old(uint16_t* levels, const sc9935_16t16* r) {
    if (levels == nullptr || r == nullptr) return kSc9935NullRecord;
    const int top = std::max(0, std::min(r->gammamax, 65535));
    for (int j = 0; j < 256; ++j)
        levels[j] = static_cast<uint16_t>(r->check_code[std::min<int>(levels[j], top)]);
    return kSc9935Ok;
}
