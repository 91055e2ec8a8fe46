/*
 * Converts the output current of LED driver chips between a raw number, a fraction of nominal
 * current and the bits packed into the chip custom blocks. The chip type picks either a row of the
 * current table, for raw values, or a pair of law and field, for percentages; Decode and Encode
 * then move the number in and out of the bits, and ToPercent and ToValue apply the law. Setters
 * take a copy of a block, change it and store the whole copy back. The raw and percentage paths
 * have separate chip lists, so supporting a chip means visiting several of them.
 */
#include "ChipCurrentCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "ChipCalcMath.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"

using namespace chipcalc;

namespace {

// ---------------------------------------------------------------------------
// Current-field layouts

enum EnLayout {
    // The names give the location: W is the 16-bit word at byte 2 + 2c of the custom block, an X
    // prefix means the word at byte 8 + 2c, and a P prefix the custom plus block. Digits are the
    // first and last bit, so enW4_9 is bits 4 to 9 of W.
    enNone,
    enLow6,
    enLow7,
    enLow5,
    enLow4,
    enFull8,
    enW4_9,
    enW4_8,
    enW2_9,
    enW2_8,
    enB1_5,
    enXLow6,
    enXLow5,
    enXLow5Inv,
    enXB1_5,
    enXW2_9,
    enScl,
    enCns,
    enFm6126,
    enFm6127,
    enPByte,
    enPLow7a,
    enPLow7b,
    enPW2_8,
    enFm6128,
    enHx,
    enDp5525,
    enHi6,
    enW7_10,
    // Fields of the percentage laws only.
    enXRaw5,    // V_c bits 0..4 without the inversion of x-low5-inv
    enWhole,    // W_c = 0x8400 | min(v, 63) * 16
    enSM16227,  // CC[3+2c] bits 3..7 = low five bits of ~v
};

// Decides what SetCurrent does with a value before storing it. enSetError means the chip has no
// setter at all, even if its layout can be read; enSetWholeWord replaces the complete word through
// enWhole instead of only the field.
enum EnSet { enSetField, enSetLimit63, enSetLimit31, enSetWholeWord, enSetError };

// Copying a row would copy only the view of its chip list and not the numbers behind it, which is
// why rows are handed around by reference to the static table.
struct SCurrentRow {
    std::initializer_list<unsigned> chips;
    EnLayout layout;
    uint8_t max;
    uint8_t def;
    EnSet set;
    double drop;       // 0: left unchanged
    bool dropLimit63;  // the scaled value is limited to 63
    bool scaleOnly;    // the layout is known to the scaling alone
};

// The first row that lists a chip wins, so a number entered twice would use the earlier row. A max
// above what the layout can hold is possible and is dealt with in SetCurrent through
// NarrowFieldTop.
const SCurrentRow kRows[] = {
    {{11, 177}, enLow6, 63, 31, enSetField, 0.8, false, false},
    {{12}, enLow6, 63, 43, enSetLimit63, 0, false, false},
    {{17, 18, 27, 28, 42, 47, 52, 83, 86, 196, 198, 200, 218, 221, 222, 228},
     enLow6,
     63,
     43,
     enSetField,
     0.88,
     false,
     false},
    {{24, 25, 57}, enLow6, 63, 31, enSetField, 0.88, false, false},
    {{30, 130}, enLow6, 63, 43, enSetLimit63, 0.8, true, false},
    {{43, 45, 55, 129, 132, 176, 203, 242}, enLow6, 63, 43, enSetField, 0.8, false, false},
    {{65, 119, 135, 136, 137, 164, 165, 224, 256, 261},
     enLow6,
     63,
     43,
     enSetField,
     0,
     false,
     false},
    {{259}, enLow6, 63, 43, enSetField, 0.8, false, false},
    {{31}, enLow7, 127, 43, enSetField, 0.8, false, false},
    {{142}, enLow7, 127, 43, enSetField, 0, false, false},
    {{209, 274}, enLow7, 63, 43, enSetField, 0, false, false},
    {{213}, enLow7, 63, 43, enSetError, 0, false, false},
    {{85}, enLow5, 31, 43, enSetLimit31, 0, false, false},
    {{163}, enLow5, 63, 31, enSetField, 0.8, false, false},
    {{183}, enLow5, 63, 43, enSetField, 0.8, false, false},
    {{211}, enLow4, 63, 43, enSetField, 0, false, false},
    {{20, 21, 23, 59}, enFull8, 255, 127, enSetField, 0.8, false, false},
    {{8}, enW4_9, 63, 43, enSetWholeWord, 0, false, false},
    {{16}, enW4_9, 63, 43, enSetWholeWord, 0.88, false, false},
    {{19}, enW4_9, 63, 43, enSetLimit63, 0, false, false},
    {{22}, enW4_9, 63, 31, enSetField, 0.8, false, false},
    {{46, 82}, enW4_9, 63, 43, enSetField, 0.88, false, false},
    {{80}, enW4_8, 31, 31, enSetLimit31, 0, false, false},
    {{44}, enW2_9, 255, 127, enSetField, 0, false, false},
    {{131, 197}, enW2_8, 127, 43, enSetField, 0.88, false, false},
    {{122}, enB1_5, 63, 43, enSetField, 0, false, false},
    {{54, 64}, enXLow6, 63, 31, enSetField, 0, false, false},
    {{178}, enXLow5, 63, 31, enSetField, 0.8, false, false},
    {{171, 172}, enXLow5Inv, 63, 31, enSetField, 0.8, false, false},
    {{139}, enXB1_5, 63, 31, enSetField, 0, false, false},
    {{133, 207, 226}, enXW2_9, 255, 43, enSetField, 0.88, false, false},
    {{26, 53, 58}, enScl, 255, 127, enSetField, 0, false, false},
    {{206}, enCns, 255, 43, enSetField, 0.88, false, false},
    {{179}, enFm6126, 63, 43, enSetError, 0.88, false, false},
    {{184}, enFm6127, 63, 43, enSetError, 0.88, false, false},
    {{193, 194}, enPByte, 255, 43, enSetError, 0, false, false},
    {{205}, enPLow7a, 63, 43, enSetField, 0, false, false},
    {{223}, enPLow7b, 63, 43, enSetField, 0, false, false},
    {{199}, enPW2_8, 127, 43, enSetField, 0, false, false},
    {{210}, enPW2_8, 63, 43, enSetField, 0, false, false},
    {{120}, enFm6128, 63, 43, enSetField, 0, false, false},
    {{71}, enHx, 63, 43, enSetField, 0, false, false},
    {{229}, enDp5525, 63, 43, enSetError, 0, false, false},
    {{10}, enHi6, 63, 43, enSetError, 0.8, false, true},
    {{162, 168}, enW7_10, 63, 43, enSetError, 0.8, false, true},
    {{217}, enCns, 63, 43, enSetError, 0.88, false, true},
    {{79}, enNone, 127, 43, enSetError, 0, false, false},
    {{134}, enNone, 15, 8, enSetError, 0, false, false},
    {{143}, enNone, 15, 11, enSetError, 0, false, false},
};

// A chip outside the table: no layout, maximum 63, default 43.
const SCurrentRow kNoRow = {{}, enNone, 63, 43, enSetError, 0, false, false};

// Falls back to kNoRow, so callers need no null check. For such a chip GetCurrent answers 43,
// SetCurrent returns RC_NO_FIELD and DropCurrent changes nothing.
const SCurrentRow& RowOf(unsigned chip) {
    for (const SCurrentRow& r : kRows)
        if (std::find(r.chips.begin(), r.chips.end(), chip) != r.chips.end()) return r;
    return kNoRow;
}

bool OneOf(unsigned v, std::initializer_list<unsigned> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The high byte comes first: red uses bytes 2 and 3, green 4 and 5, blue 6 and 7. This is the
// opposite byte order to the Le32 helper.
unsigned WordW(const SChipCustom& cc, int c) {
    return cc[2 + 2 * c] * 256u + cc[3 + 2 * c];
}
// Overwrites both bytes, so the caller must already have merged in the bits it wants to keep.
void SetWordW(SChipCustom& cc, int c, unsigned w) {
    cc[2 + 2 * c] = static_cast<uint8_t>((w >> 8) & 0xFF);
    cc[3 + 2 * c] = static_cast<uint8_t>(w & 0xFF);
}
// Same byte order as WordW, six bytes further on: bytes 8 to 13.
unsigned WordV(const SChipCustom& cc, int c) {
    return cc[8 + 2 * c] * 256u + cc[9 + 2 * c];
}
// Replace the bits 'mask' of a byte with those of v.
void Put(uint8_t& byte, unsigned mask, unsigned v) {
    // v must already be shifted into place, and whatever lies outside the mask is dropped. Byte
    // 0xC5 with mask 0x3F and v 0x12 becomes 0xD2.
    byte = static_cast<uint8_t>((byte & ~mask) | (v & mask));
}

// Value of colour c by a layout; no range check.
int Decode(EnLayout layout, int c, const SChipCustom& cc, const SChipCustomPlus& p) {
    // The colour must be 0, 1 or 2 for red, green and blue. These bytes are read for each layout,
    // needed or not, so the block must reach at least byte 13.
    const uint8_t lo = cc[3 + 2 * c];
    const uint8_t hi = cc[2 + 2 * c];
    const uint8_t xlo = cc[9 + 2 * c];
    switch (layout) {
        case enLow6:
            return lo & 0x3F;
        case enLow7:
            return lo & 0x7F;
        case enLow5:
            return lo & 0x1F;
        case enLow4:
            return lo & 0x0F;
        case enFull8:
            return lo;
        case enW4_9:
            // W = 0x82B0 shifted by 4 is 0x82B, whose low six bits are 0x2B, that is 43.
            return (WordW(cc, c) >> 4) & 0x3F;
        case enW4_8:
            return (WordW(cc, c) >> 4) & 0x1F;
        case enW2_9:
            return (WordW(cc, c) >> 2) & 0xFF;
        case enW2_8:
            return (WordW(cc, c) >> 2) & 0x7F;
        case enB1_5:
            return (hi >> 1) & 0x1F;
        case enXLow6:
            return xlo & 0x3F;
        case enXLow5:
        case enXRaw5:
            return xlo & 0x1F;
        case enXLow5Inv:
            // Flips the upper two of the five bits: stored 7 reads as 31 and stored 0x18 reads as
            // 0. Encode applies the same flip, so the two cancel out.
            return (xlo & 0x1F) ^ 0x18;
        case enXB1_5:
            return (xlo >> 1) & 0x1F;
        case enXW2_9:
            return (WordV(cc, c) >> 2) & 0xFF;
        case enScl:
            // The three colours do not follow a common pattern here. Red spans bytes 3 and 4,
            // green the low six bits of byte 8 and the top two of byte 9, and blue uses its
            // regular X word.
            if (c == 0) return ((cc[3] & 3) << 6) | (cc[4] >> 2);
            if (c == 1) return ((cc[8] & 0x3F) << 2) | (cc[9] >> 6);
            return (WordV(cc, c) >> 2) & 0xFF;
        case enCns: {
            const uint8_t a = cc[8 + 2 * c];
            const uint8_t b = cc[9 + 2 * c];
            // Bit 1 selects the upper range, which starts at 193, and the 8-bit number e carries
            // an offset of 63. A stored e of 106 in the lower range is 43; e = 70 in the upper
            // range is 193 + 7 = 200. An e of 62 or less counts as the start of its range.
            const int base = Bit(a, 1) ? 193 : 0;
            const int e = Bit(a, 0) * 128 + (b >> 1);
            return e <= 62 ? base : (base + e - 63) % 256;
        }
        case enFm6126:
        case enFm6127: {
            // Gathers six scattered bits: hi 5 and lo 0x84 give 40 + 4 + 1 = 45. For enFm6126 the
            // lowest two bits are stored inverted, so the same bytes read as 46.
            const int v = Bits(hi, 0, 2) * 8 + Bit(lo, 7) * 4 + Bits(lo, 2, 3);
            return layout == enFm6126 ? v ^ 3 : v;
        }
        case enPByte:
            return p[105 + c];
        case enPLow7a:
            return p[18 + 12 * c] & 0x7F;
        case enPLow7b:
            return p[25 + 6 * c] & 0x7F;
        case enPW2_8:
            return ((p[24 + 12 * c] * 256 + p[25 + 12 * c]) >> 2) & 0x7F;
        case enFm6128:
            // The low bit is kept apart from the upper six. Encode stores several copies of both
            // parts, and only the first copy is read here.
            return (p[79 + 2 * c] & 0x3F) * 2 + Bit(p[73 + 2 * c], 0);
        case enHx: {
            const uint8_t d = p[13 + c];
            // Bit 7 switches from steps of 0.52 to steps of 1.56 and adds one to the count. 0xAA
            // is count 42 in the coarse range, so 43 * 1.56 = 67.08 reads as 67.
            const float range = Bit(d, 7) ? 1.56f : 0.52f;
            return RoundInt(static_cast<float>((d & 0x7F) + Bit(d, 7)) * range);
        }
        case enDp5525:
            // The colour plays no part in this layout; GetCurrent lets only red reach it.
            return (p[25] + (Bit(p[29], 7) ? 11 : 0)) % 256;
        case enHi6:
            return (lo >> 2) & 0x3F;
        case enW7_10:
            return (WordW(cc, c) >> 7) & 0x0F;
        case enWhole:
            return (WordW(cc, c) >> 4) & 0x3F;
        default:
            return 0;
    }
}

// Store v for colour c by a layout (the field's bits of v).
void Encode(EnLayout layout, int c, int value, SChipCustom& cc, SChipCustomPlus& p) {
    // Each case masks the value to its own field, so an oversized number loses its upper bits
    // here. Limiting it to the field's top is the caller's job.
    const unsigned v = static_cast<unsigned>(value);
    uint8_t& lo = cc[3 + 2 * c];
    uint8_t& hi = cc[2 + 2 * c];
    uint8_t& xlo = cc[9 + 2 * c];
    uint8_t& xhi = cc[8 + 2 * c];
    switch (layout) {
        case enLow6:
            Put(lo, 0x3F, v);
            break;
        case enLow7:
            Put(lo, 0x7F, v);
            break;
        case enLow5:
            Put(lo, 0x1F, v);
            break;
        case enLow4:
            Put(lo, 0x0F, v);
            break;
        case enFull8:
            lo = static_cast<uint8_t>(v);
            break;
        case enW4_9:
            // Clears bits 4 to 9 and keeps the rest: value 43 becomes 0x2B0, so a word of 0x8400
            // turns into 0x86B0.
            SetWordW(cc, c, (WordW(cc, c) & ~0x3F0u) | ((v & 0x3F) << 4));
            break;
        case enW4_8:
            SetWordW(cc, c, (WordW(cc, c) & ~0x1F0u) | ((v & 0x1F) << 4));
            break;
        case enW2_9:
            // The product is at most 0x3FC, which exactly fills the cleared bits 2 to 9 without a
            // carry into the kept ones.
            SetWordW(cc, c, ((WordW(cc, c) & 0xFC03u) + (v & 0xFF) * 4) & 0xFFFF);
            break;
        case enW2_8:
            // The seventh bit goes to bit 0 of the high byte. Value 100 stores 0x90 in the low
            // byte and sets that bit, which reads back as 64 + 36.
            Put(lo, 0xFC, v << 2);
            Put(hi, 0x01, (v & 0xFF) >= 64 ? 1 : 0);
            break;
        case enB1_5:
            Put(hi, 0x3E, v << 1);
            break;
        case enXLow6:
            Put(xlo, 0x3F, v);
            break;
        case enXLow5:
        case enXRaw5:
            Put(xlo, 0x1F, v);
            break;
        case enXLow5Inv:
            Put(xlo, 0x1F, (v & 0x1F) ^ 0x18);
            break;
        case enXB1_5:
            Put(xlo, 0x3E, v << 1);
            break;
        case enXW2_9:
            Put(xhi, 0x03, v >> 6);
            Put(xlo, 0xFC, v << 2);
            break;
        case enScl:
            if (c == 0) {
                Put(cc[3], 0x03, v >> 6);
                Put(cc[4], 0xFC, v << 2);
            } else if (c == 1) {
                Put(cc[8], 0x3F, v >> 2);
                Put(cc[9], 0xC0, v << 6);
            } else {
                Put(xhi, 0x03, v >> 6);
                Put(xlo, 0xFC, v << 2);
            }
            break;
        case enCns: {
            const unsigned vv = v & 0xFF;
            // Inverse of the enCns case in Decode. Up to 192 the offset is 63, so 192 gives e =
            // 255, the end of the lower range; 193 gives e = 63 with the range bit set and so
            // continues without a gap.
            const unsigned e = vv <= 192 ? vv + 63 : vv - 130;
            const unsigned r = vv <= 192 ? 0 : 1;
            Put(xhi, 0x01, e >> 7);
            Put(xhi, 0x02, r << 1);
            Put(xlo, 0xFE, e << 1);
            break;
        }
        case enPLow7a:
            Put(p[18 + 12 * c], 0x7F, v);
            break;
        case enPLow7b:
            Put(p[25 + 6 * c], 0x7F, v);
            break;
        case enPW2_8:
            Put(p[25 + 12 * c], 0xFC, v << 2);
            Put(p[24 + 12 * c], 0x01, v >> 6);
            break;
        case enFm6128:
            // The upper six bits go into three places and the low bit is repeated three times, so
            // all copies have to change together. Value 43 stores 21 in each place and sets the
            // three low bits.
            for (int k : {79, 85, 91}) Put(p[k + 2 * c], 0x3F, v >> 1);
            Put(p[73 + 2 * c], 0x07, (v & 1) ? 7 : 0);
            break;
        case enHx: {
            // Below 67 the fine step is used: 66 / 0.52 rounds to 127, the last count that fits in
            // 7 bits. From 67 on the coarse step applies: 67 / 1.56 - 1 rounds to 42, stored as
            // 0xAA, which Decode reads as 67 again.
            const float fv = static_cast<float>(v & 0xFF);
            unsigned d;
            if ((v & 0xFF) < 67)
                d = static_cast<unsigned>(RoundInt(fv / 0.52f)) & 0x7F;
            else
                d = 0x80 | (static_cast<unsigned>(RoundInt(fv / 1.56f - 1.0f)) & 0x7F);
            p[13 + c] = static_cast<uint8_t>(d);
            break;
        }
        case enHi6:
            Put(lo, 0xFC, v << 2);
            break;
        case enW7_10:
            SetWordW(cc, c, (WordW(cc, c) & ~0x780u) | ((v & 0x0F) << 7));
            break;
        case enWhole:
            // Nothing of the old word survives: 43 gives 0x8400 + 0x2B0 = 0x86B0. The value sits
            // in the same bits as enW4_9, so either layout reads it back.
            SetWordW(cc, c, 0x8400u | (std::min(v, 63u) * 16));
            break;
        case enSM16227:
            // The field holds the complement, so value 3 is stored as 28 in bits 3 to 7, that is
            // 0xE0. Decode has no case for this layout, which makes it usable for writing only.
            Put(lo, 0xF8, (~v & 0x1F) << 3);
            break;
        default:
            break;
    }
}

// Largest value of the narrow value fields whose chips report a maximum of 63.
unsigned NarrowFieldTop(EnLayout layout) {
    // Consulted by SetCurrent alone. Chip 183 accepts 43 but has a 5-bit field, so 31 is stored;
    // plain masking would leave 11. enW4_8 can do without an entry because its row already limits
    // the value to 31.
    switch (layout) {
        case enLow5:
        case enB1_5:
        case enXLow5:
        case enXLow5Inv:
        case enXB1_5:
            return 31;
        case enLow4:
            return 15;
        default:
            return 255;
    }
}

// Names the layouts whose Encode case writes to the plus block. A new one has to be added here, or
// SetCurrent would change its local copy and then discard it.
bool TouchesPlus(EnLayout layout) {
    return layout == enPLow7a || layout == enPLow7b || layout == enPW2_8 || layout == enFm6128 ||
           layout == enHx;
}

}  // namespace

// ---------------------------------------------------------------------------
// Values

CChipCurrentCalculator::CChipCurrentCalculator(CHWParamRcvGeneral* pParamRcvGeneral)
    : m_pParamRcvGeneral(pParamRcvGeneral) {}

CChipCurrentCalculator::~CChipCurrentCalculator() = default;

uint8_t CChipCurrentCalculator::GetMaxCurrent() {
    // Depends on the chip type alone, not on what is configured; a chip without a row gets 63.
    return RowOf(m_pParamRcvGeneral->GetChipType()).max;
}

uint8_t CChipCurrentCalculator::GetMinCurrent() {
    return 0;
}

uint8_t CChipCurrentCalculator::GetDefaultCurrent() {
    return RowOf(m_pParamRcvGeneral->GetChipType()).def;
}

uint8_t CChipCurrentCalculator::GetCurrent(int colour) {
    const SCurrentRow& row = RowOf(m_pParamRcvGeneral->GetChipType());
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // A fixed 43 is returned when there is nothing to read, instead of the row's own default. Rows
    // marked scaleOnly also end here although they have a layout, which only DropCurrent uses.
    if (row.layout == enNone || row.scaleOnly) return 43;
    if (row.layout == enDp5525 && colour != 0) return 43;
    const int v = Decode(row.layout, colour, cc, p);
    // A stored number outside the allowed range is replaced by the default in the answer only; the
    // configuration keeps it.
    if (v < m_pParamRcvGeneral->GetMinCurrent() || v > m_pParamRcvGeneral->GetMaxCurrent())
        return m_pParamRcvGeneral->GetDefaultCurrent();
    return static_cast<uint8_t>(v);
}

uint8_t CChipCurrentCalculator::GetRedCurrent() {
    return GetCurrent(0);
}
uint8_t CChipCurrentCalculator::GetGreenCurrent() {
    return GetCurrent(1);
}
uint8_t CChipCurrentCalculator::GetBlueCurrent() {
    return GetCurrent(2);
}

uint32_t CChipCurrentCalculator::SetCurrent(int colour, uint8_t value) {
    const SCurrentRow& row = RowOf(m_pParamRcvGeneral->GetChipType());
    SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    SChipCustomPlus p = m_pParamRcvGeneral->GetChipCustomPlus();
    // Leaves before anything is stored, so a chip without a settable field keeps both blocks
    // unchanged.
    if (row.set == enSetError || row.layout == enNone) return RC_NO_FIELD;
    // Chips with a limit clip instead of wrapping: a request of 200 on chip 12 is stored as 63.
    unsigned v = value;
    if (row.set == enSetLimit63) v = std::min(v, 63u);
    if (row.set == enSetLimit31) v = std::min(v, 31u);
    // A value the chip accepts never wraps into a low current in a field
    // narrower than the chip's maximum: the field's top is stored instead.
    if (v <= row.max) v = std::min(v, NarrowFieldTop(row.layout));
    Encode(row.set == enSetWholeWord ? enWhole : row.layout, colour, static_cast<int>(v), cc, p);
    // Also runs for layouts that live in the plus block; the custom block is then written back as
    // it was read.
    m_pParamRcvGeneral->SetChipCustom(cc);
    if (TouchesPlus(row.layout)) m_pParamRcvGeneral->SetChipCustomPlus(p);
    return RC_OK;
}

uint32_t CChipCurrentCalculator::SetRedCurrent(uint8_t value) {
    return SetCurrent(0, value);
}
uint32_t CChipCurrentCalculator::SetGreenCurrent(uint8_t value) {
    return SetCurrent(1, value);
}
uint32_t CChipCurrentCalculator::SetBlueCurrent(uint8_t value) {
    return SetCurrent(2, value);
}

// Works on the block passed in, not on the stored configuration, and scales it anew on each call,
// so two calls reduce the current twice.
void CChipCurrentCalculator::DropCurrent(SChipCustom& custom) {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const SCurrentRow& row = RowOf(chip);
    if (row.drop == 0 || row.layout == enNone) return;
    // An empty plus block is enough, because the rows with a non-zero drop have their fields in
    // the custom block.
    SChipCustomPlus unused{};
    for (int c = 0; c < 3; ++c) {
        const int v = Decode(row.layout, c, custom, unused);
        // With a factor of 0.88, a value of 43 gives 37.84 and is stored as 38.
        int scaled = chip == 259 ? TruncInt(v * 0.8 + 0.5) : RoundInt(v * row.drop);
        if (row.dropLimit63) scaled = std::min(scaled, 63);
        Encode(row.set == enSetWholeWord ? enWhole : row.layout, c, scaled, custom, unused);
    }
}

// ---------------------------------------------------------------------------
// Percentage laws

namespace {

// A law is the formula between the raw number and the fraction of nominal current, where 1.0 means
// 100 percent. ToPercent and ToValue must handle the same law as a pair, or a percentage would not
// read back as it was set.
enum EnLaw {
    enLawNone,
    enQ64,
    enQ32,
    enQ128,
    enQ128W,
    enQ256,
    enMbi,
    enSum2019,  // SUM-A, SUM2019 variant
    enSum2030,  // SUM-A, SUM2030 variant
    enSum2032,  // SUM-A, SUM2032 variant
    enMy9266,
    enSum2031,
    enSum2033,
    enSum2028,
    enSum2017T,
    enSm16237,
    enIcn2053,
    enIcn2055,
    enMbi5030,
    enMbi5125,
    enSm16259,
    enFm6126Law,
};

// Joins the formula to the place where the number is stored. The get and set tables may name
// different fields for one chip, for example when writing replaces the whole word.
struct SLawField {
    EnLaw law;
    EnLayout field;
};

// Returns a fraction and not a number up to 100: enQ64 turns 43 into 44 / 64 = 0.6875.
// GetPercentByCurrent does the scaling by 100.
float ToPercent(EnLaw law, int value) {
    const int v = value;
    // Two-range laws keep a 5-bit step in n and use bit 5 as the switch to the high range.
    const int n = v & 0x1F;
    const bool h = (v & 0x20) != 0;
    switch (law) {
        case enQ64:
        case enFm6126Law:
            return static_cast<float>(v + 1) / 64.0f;
        case enQ32:
            return static_cast<float>(v + 1) / 32.0f;
        case enQ128:
        case enQ128W:
            return static_cast<float>(v + 1) / 128.0f;
        case enQ256:
            return static_cast<float>(v + 1) / 256.0f;
        case enMbi:
            // Value 11 is in the low range, 65 / 256 or about 0.254; value 43 has the same step in
            // the high range, 66 / 65 or about 1.015.
            return h ? (3.0f * n + 33.0f) / 65.0f : (3.0f * n + 32.0f) / 256.0f;
        case enSum2019:
        case enSum2030: {
            // Step 11 gives about 0.633 in the high range, and the low range is a quarter of that.
            const float x = static_cast<float>(n) * 0.0294f + 0.31f;
            return h ? x : x * 0.25f;
        }
        case enSum2032: {
            // Same formula as above but with the sum in double precision. Merging the cases could
            // change the last digits of the result.
            const double x = static_cast<double>(static_cast<float>(n) * 0.0294f) + 0.31;
            return static_cast<float>(h ? x : x * 0.25);
        }
        case enMy9266:
            return h ? (n + 11.0f) / 42.0f : (n + 11.0f) / 168.0f;
        case enSum2031:
            return ((v & 0x3F) + 21.0f) / 84.0f;
        case enSum2033:
            // Each bit weighs twice the one below it, starting at 0.5. Value 43 adds up to 21.5,
            // and with the offset 30 / 40 = 0.75; value 63 reaches 1.0.
            return (0.5f * Bit(static_cast<uint8_t>(v), 0) + Bit(static_cast<uint8_t>(v), 1) +
                    2.0f * Bit(static_cast<uint8_t>(v), 2) +
                    4.0f * Bit(static_cast<uint8_t>(v), 3) +
                    8.0f * Bit(static_cast<uint8_t>(v), 4) +
                    16.0f * Bit(static_cast<uint8_t>(v), 5) + 8.5f) /
                   40.0f;
        case enSum2028:
            return ((v & 0x1F) + 9.0f) / 40.0f;
        case enSum2017T:
            return static_cast<float>((v + 9.0) / 40.0);
        case enSm16237:
            return static_cast<float>(v) * 0.03f + 0.07f;
        case enIcn2053:
            // Bit 7 selects steps four times as large: 64 is 0.25, while 128 + 64 is 1.0.
            return v < 128 ? static_cast<float>(v) / 256.0f : static_cast<float>(v - 128) / 64.0f;
        case enIcn2055:
            return v <= 128 ? static_cast<float>(v) / 3.0f / 63.5f
                            : static_cast<float>(v - 128) / 63.5f;
        case enMbi5030:
            return v < 128 ? (3.0f * v + 128.0f) / 1024.0f : (3.0f * (v - 128) + 128.0f) / 256.0f;
        case enMbi5125:
            return (1.3888f * static_cast<float>(v & 0x3F) + 12.5f) / 100.0f;
        case enSm16259:
            // Four straight pieces of 16 steps each, with the step size doubling or nearly so from
            // piece to piece. The bounds 16, 32 and 48 still belong to the lower piece.
            if (v <= 16) return 0.125f + 0.0078f * v;
            if (v <= 32) return 0.25f + 0.0156f * (v - 16);
            if (v <= 48) return 0.5f + 0.0313f * (v - 32);
            return 1.0f + 0.0625f * (v - 48);
        default:
            // Marks a missing law, the same number the percentage getters report.
            return 255.0f;
    }
}

// Values beyond what a current field can hold would wrap into a low current:
// a percentage above a law's range gives the top, one below it the bottom.
int Fit8(long long v) {
    return static_cast<int>(std::min(255ll, std::max(0ll, v)));
}

// Inverts the two-range SUM laws. A small fraction is multiplied by 4 and solved as a low-range
// step; a larger one is solved directly and gets bit 5. For enSum2019, 0.2 gives 0.49 / 0.0294,
// rounded to 17, and 0.6334 gives step 11, so 43.
int SumAValue(EnLaw law, float p) {
    const double pd = p;
    const double kSingle0294 = static_cast<double>(0.0294f);
    if (law == enSum2019) {
        // 0.30535 is a quarter of 1.2214, the fraction of the highest step, so it is the most the
        // low range can deliver.
        if (pd <= 0.30535) {
            if (pd < 0.0775) return 0;
            return RoundInt((static_cast<double>(4.0f * p) - 0.31) / kSingle0294);
        }
        const double q = pd > 1.2214 ? static_cast<double>(1.2214f) : pd;
        // Fractions between the end of the low range and 0.31 take step 0. A negative step would
        // otherwise be combined with bit 5 and give a meaningless number. At the upper clamp the
        // step is 31, so bit 5 stays free.
        const int v = q < 0.31 ? 0 : RoundInt((q - 0.31) / kSingle0294);
        return v | 0x20;
    }
    if (pd <= 0.305) {
        if (law == enSum2030) return RoundInt((4.0 * std::max(0.077, pd) - 0.31) / kSingle0294);
        return RoundInt((4.0f * std::max(0.077f, p) - 0.31f) / 0.0294f);
    }
    const double q = pd > 1.22 ? static_cast<double>(1.22f) : pd;
    const int v = q < 0.31 ? 0 : RoundInt((q - 0.31) / 0.0294);
    return v | 0x20;
}

// Each case clamps the fraction as its law needs and then solves the formula for the number. Not
// all laws have an upper clamp: enQ64 turns 2.0 into 127, so whoever stores the result must still
// limit it to the field.
int ToValue(EnLaw law, float p) {
    const double pd = p;
    switch (law) {
        case enQ64:
            return Fit8(RoundInt(std::max(1.0f / 64, p) * 64 - 1));
        case enQ32:
            return Fit8(RoundInt(std::max(1.0f / 32, p) * 32 - 1));
        case enQ128:
            return Fit8(RoundInt(std::max(1.0f / 128, p) * 128 - 1));
        case enQ128W:
            // The upper clamp of 2.0 gives exactly 255, the top of the full byte this law is
            // stored in.
            return Fit8(RoundInt(std::min(2.0f, std::max(1.0f / 128, p)) * 128 - 1));
        case enQ256:
            return Fit8(RoundInt(std::min(1.0f, std::max(0.004f, p)) * 256 - 1));
        case enMbi: {
            // 0.488 is the low range's last step, (3 * 31 + 32) / 256. Above it the high range is
            // solved: 1.0 gives 32 / 3, rounded to 11, plus 32 is 43. Fractions in the gap up to
            // 0.508 take the first high step.
            if (pd <= static_cast<double>(0.488f))
                return Fit8(RoundInt((std::max(0.125f, p) * 256 - 32) / 3));
            const double q = pd > 1.938 ? static_cast<double>(1.938f) : pd;
            const int n = q < 0.508 ? 0 : RoundInt((q * 65 - 33) / 3);
            return Fit8(n + 32);
        }
        case enSum2019:
        case enSum2030:
        case enSum2032:
            return Fit8(SumAValue(law, p));
        case enMy9266:
            // The lower clamp is 11 / 168, step 0. At 0.25 the low range ends with step 31, and
            // 1.0 gives step 31 with bit 5 set, that is 63.
            if (p <= 0.25f) return Fit8(RoundInt(std::max(0.065476194f, p) * 168 - 11));
            return Fit8(RoundInt(std::max(0.262f, std::min(1.0f, p)) * 42 - 11) | 0x20);
        case enSum2031:
            return Fit8(RoundInt(std::max(0.25f, std::min(1.0f, p)) * 84 - 21));
        case enSum2033: {
            // Takes the bits off from the largest weight down, in units where bit 5 is 160 and bit
            // 0 is 5. For 0.75, n is 215: 160, 40, 10 and 5 fit, giving 32 + 8 + 2 + 1 = 43. A
            // remainder under 5 is dropped, so the result rounds down.
            int n = TruncInt(p * 400.0f - 85.0f);
            if (n < 0) return 0;
            if (n >= 315) return 63;
            int v = 0;
            for (int k = 0; k < 6; ++k) {
                const int w = 160 >> k;
                if (n >= w) {
                    v |= 1 << (5 - k);
                    n -= w;
                }
            }
            return v;
        }
        case enSum2028:
            return Fit8(RoundInt(std::max(0.225f, std::min(1.0f, p)) * 40 - 9));
        case enSum2017T:
            return Fit8(RoundInt(p * 40.0f - 9.0f));
        case enSm16237:
            return Fit8(RoundInt((std::min(1.0f, std::max(0.07f, p)) - 0.07f) / 0.03f));
        case enIcn2053: {
            if (p < 0.5f) {
                const int m = RoundInt(std::max(0.125f, p) * 512);
                // Just below one half the rounding reaches 256: keep the low range's top.
                return std::min(m, 255) / 2;
            }
            // In the high range 1.0 gives c = 128 and so 128 + 64 = 192, which ToPercent turns
            // back into 1.0. At 2.0 c would be 256 and the sum no longer fit a byte, hence the cut
            // to 255.
            const int c = RoundInt(std::min(2.0f, p) * 128);
            return c > 255 ? 255 : 128 + c / 2;
        }
        case enIcn2055:
            if (pd > 0.67) return Fit8(RoundInt(63.5 * pd + 128));
            return Fit8(RoundInt(3 * (63.5 * pd)));
        case enMbi5030: {
            if (pd <= static_cast<double>(0.497f))
                return Fit8(RoundInt((std::max(0.125, pd) * 1024 - 128) / 3));
            // Here the range bit is part of the formula: 128 + (256q - 128) / 3 equals (256q +
            // 256) / 3. For 1.0 that rounds to 171, step 43 of the high range.
            const double q = pd > 1.988 ? static_cast<double>(1.988f) : pd;
            return Fit8(RoundInt((std::max(0.5, q) * 256 + 256) / 3));
        }
        case enMbi5125: {
            const double q = std::min(1.0, std::max(0.125, pd));
            return std::min(63, RoundInt((q - 0.125) * 100 / 1.388));
        }
        case enSm16259:
            // Truncates rather than rounds, so a fraction between two steps gets the lower one.
            // The offsets 16, 32 and 48 are where the pieces begin in ToPercent.
            if (p <= 0.25f) return Fit8(TruncInt((p - 0.125f) / 0.0078f));
            if (p <= 0.5f) return Fit8(TruncInt((p - 0.25f) / 0.0156f + 16));
            if (p <= 1.0f) return Fit8(TruncInt((p - 0.5f) / 0.0313f + 32));
            return Fit8(TruncInt((p - 1.0f) * 16 + 48));
        case enFm6126Law:
            return Fit8(RoundInt(std::max(0.25f, p) * 64 - 1));
        default:
            return 255;
    }
}

// Largest value a field can hold (a setter never wraps a value into it).
int FieldTop(EnLayout field) {
    // Covers the fields used by the percentage tables, where WriteByLaw needs the limit. A wider
    // or narrower field added to those tables needs a case here, as the default assumes six bits.
    switch (field) {
        case enLow5:
        case enW4_8:
        case enXRaw5:
        case enXB1_5:
            return 31;
        case enLow7:
            return 127;
        case enFull8:
        case enXW2_9:
        case enCns:
            return 255;
        default:
            return 63;
    }
}

// Chips 7 and 12 take the last return, as would any other number passed in.
EnLaw SumALaw(unsigned chip) {
    if (chip == 30 || chip == 130) return enSum2030;
    if (chip == 43 || chip == 45 || chip == 242) return enSum2032;
    return enSum2019;
}

EnLaw Sum2033Law(unsigned ex) {
    // The extended chip type decides between two formulas for the same six bits, so the chip
    // number alone is not enough to read the current.
    return ex == 230 || ex == 265 ? enSum2033 : enSum2031;
}

// Percentage getters of one colour.
SLawField ColourGetLaw(unsigned chip, unsigned ex) {
    // The lists are tried in order and the first hit decides. Chips missing here make the
    // single-colour getters report 255, even if AllGetLaw knows them, as with chip 47.
    if (OneOf(chip, {11, 137, 176, 177, 259})) return {enQ64, enLow6};
    if (OneOf(chip, {54, 64})) return {enQ64, enXLow6};
    if (chip == 22) return {enQ64, enW4_9};
    if (chip == 139) return {enQ32, enXB1_5};
    if (chip == 163) return {enQ32, enLow5};
    if (chip == 142) return {enQ128, enLow7};
    if (chip == 21) return {enQ128, enFull8};
    if (chip == 20) return {enQ256, enFull8};
    if (OneOf(chip, {17, 18, 27, 28, 83})) return {enMbi, enLow6};
    if (chip == 16) return {enMbi, enW4_9};
    if (OneOf(chip, {7, 12, 30, 130, 43, 45, 242})) return {SumALaw(chip), enLow6};
    if (OneOf(chip, {24, 25})) return {enMy9266, enLow6};
    if (OneOf(chip, {55, 132})) return {enSum2031, enLow6};
    if (chip == 129) return {Sum2033Law(ex), enLow6};
    if (chip == 80) return {enSum2028, enW4_8};
    if (OneOf(chip, {171, 172, 178})) return {enSm16237, enXRaw5};
    return {enLawNone, enNone};
}

// Percentage setters of one colour.
SLawField ColourSetLaw(unsigned chip, unsigned ex) {
    if (OneOf(chip, {17, 18, 27, 28, 83})) return {enMbi, enLow6};
    // Reading takes only bits 4 to 9 for this chip, but writing replaces the word, which also sets
    // the fixed bits of enWhole.
    if (chip == 16) return {enMbi, enWhole};
    if (OneOf(chip, {7, 12, 30, 130, 43, 45, 242})) return {SumALaw(chip), enLow6};
    if (OneOf(chip, {24, 25})) return {enMy9266, enLow6};
    if (OneOf(chip, {54, 64})) return {enQ64, enXLow6};
    if (OneOf(chip, {137, 176, 177})) return {enQ64, enLow6};
    // Extended type 173 changes formula and place together: the number is stored inverted in the
    // upper five bits of the byte.
    if (chip == 11) return ex == 173 ? SLawField{enSm16237, enSM16227} : SLawField{enQ64, enLow6};
    if (chip == 22) return {enQ64, enW4_9};
    if (OneOf(chip, {171, 172, 178})) return {enSm16237, enXRaw5};
    if (chip == 139) return {enQ32, enXB1_5};
    if (chip == 163) return {enQ32, enLow5};
    if (chip == 142) return {enQ128, enLow7};
    if (chip == 20) return {enQ256, enFull8};
    // Written with a limit of 2.0 and read as enQ128; both share one formula, so the round trip
    // holds.
    if (chip == 21) return {enQ128W, enFull8};
    if (chip == 80) return {enSum2028, enW4_8};
    if (OneOf(chip, {55, 132})) return {enSum2031, enLow6};
    if (chip == 129) return {Sum2033Law(ex), enLow6};
    return {enLawNone, enNone};
}

// GetCurrentPercent.
SLawField AllGetLaw(unsigned chip, unsigned ex) {
    // Knows more chips than the single-colour table, among them the chips with 8-bit fields in the
    // X word.
    if (OneOf(chip, {17, 18, 27, 28, 47, 83, 86, 196, 221})) return {enMbi, enLow6};
    if (OneOf(chip, {8, 16, 46})) return {enMbi, enW4_9};
    if (OneOf(chip, {11, 137, 176, 177, 198, 259})) return {enQ64, enLow6};
    if (OneOf(chip, {54, 64})) return {enQ64, enXLow6};
    if (chip == 22) return {enQ64, enW4_9};
    if (OneOf(chip, {24, 25, 57})) return {enMy9266, enLow6};
    if (OneOf(chip, {7, 12, 30, 130, 43, 45, 242})) return {SumALaw(chip), enLow6};
    if (OneOf(chip, {133, 207, 226})) return {enIcn2053, enXW2_9};
    if (chip == 206) return {enIcn2053, enCns};
    if (OneOf(chip, {171, 172, 178})) return {enSm16237, enXRaw5};
    if (OneOf(chip, {164, 165})) return {enMbi5125, enLow6};
    if (OneOf(chip, {163, 183})) return {enQ32, enLow5};
    if (chip == 139) return {enQ32, enXB1_5};
    if (chip == 20) return {enQ256, enFull8};
    if (chip == 21) return {enQ128, enFull8};
    if (chip == 142) return {enQ128, enLow7};
    if (chip == 80) return {enSum2028, enW4_8};
    if (OneOf(chip, {55, 132})) return {enSum2031, enLow6};
    if (chip == 129) return {Sum2033Law(ex), enLow6};
    if (chip == 222) return {enSm16259, enLow6};
    return {enLawNone, enNone};
}

// SetCurrentByPercent.
SLawField AllSetLaw(unsigned chip, unsigned ex) {
    // Separate from ColourSetLaw, so a change to a chip's law has to be made in both tables to
    // keep the joint and the single-colour setters alike.
    if (OneOf(chip, {7, 12, 30, 130, 43, 45, 242})) return {SumALaw(chip), enLow6};
    if (OneOf(chip, {8, 16})) return {enMbi, enWhole};
    if (OneOf(chip, {17, 18, 27, 28, 47, 83, 86, 196, 221})) return {enMbi, enLow6};
    if (chip == 46) return {enMbi, enW4_9};
    if (chip == 11) return ex == 173 ? SLawField{enSm16237, enSM16227} : SLawField{enQ64, enLow6};
    if (OneOf(chip, {137, 176, 177, 259})) return {enQ64, enLow6};
    if (chip == 22) return {enQ64, enW4_9};
    if (chip == 54) return {enQ64, enXLow6};
    if (chip == 20) return {enQ256, enFull8};
    if (chip == 21) return {enQ128W, enFull8};
    if (OneOf(chip, {24, 25, 57})) return {enMy9266, enLow6};
    if (OneOf(chip, {55, 132})) return {enSum2031, enLow6};
    if (chip == 129) return {Sum2033Law(ex), enLow6};
    if (chip == 80) return {enSum2028, enW4_8};
    if (OneOf(chip, {133, 207, 226})) return {enIcn2053, enXW2_9};
    if (chip == 206) return {enIcn2053, enCns};
    if (chip == 139) return {enQ32, enXB1_5};
    if (OneOf(chip, {163, 183})) return {enQ32, enLow5};
    if (chip == 142) return {enQ128, enLow7};
    if (OneOf(chip, {164, 165})) return {enMbi5125, enLow6};
    if (OneOf(chip, {171, 172, 178})) return {enSm16237, enXRaw5};
    if (OneOf(chip, {198, 222})) return {enSm16259, enLow6};
    return {enLawNone, enNone};
}

// GetCurrentByPercent.
EnLaw ValueLaw(unsigned chip, unsigned ex) {
    // Only the formula is needed here, not a place in a block, so chips such as 19, 44 and 193 are
    // covered although the field tables leave them out.
    if (OneOf(chip, {8, 16, 17, 18, 19, 27, 28, 46, 52, 65, 82, 83, 86, 196, 221})) return enMbi;
    if (OneOf(chip, {42, 47})) return ex == 138 ? enQ64 : enMbi;
    if (OneOf(chip, {31, 131, 142, 197, 209, 274})) return enQ128;
    if (OneOf(chip, {133, 206, 207, 226})) return enIcn2053;
    if (OneOf(chip, {24, 25, 57})) return enMy9266;
    if (OneOf(chip, {7, 12, 30, 130, 43, 45, 242})) return SumALaw(chip);
    if (OneOf(chip, {171, 172, 178})) return enSm16237;
    if (OneOf(chip, {139, 163, 183})) return enQ32;
    if (OneOf(chip, {21, 23, 59})) return enQ128W;
    if (OneOf(chip, {55, 132, 136})) return enSum2031;
    if (OneOf(chip, {129, 135})) return Sum2033Law(ex);
    if (OneOf(chip, {164, 165})) return enMbi5125;
    if (OneOf(chip, {193, 194})) return enIcn2055;
    if (chip == 20) return enQ256;
    if (chip == 44) return enMbi5030;
    if (chip == 80) return enSum2028;
    if (chip == 85) return enSum2017T;
    if (chip == 179) return enFm6126Law;
    if (chip == 198) return enSm16259;
    if (OneOf(chip, {11, 22, 54, 64, 137, 176, 177, 200, 203, 259})) return enQ64;
    return enLawNone;
}

// GetPercentByCurrent.
EnLaw PercentLaw(unsigned chip, unsigned ex) {
    // The opposite direction to ValueLaw, kept as its own list; a chip may be known to one of them
    // and not to the other.
    if (OneOf(chip, {8, 16, 17, 18, 19, 27, 28, 42, 46, 52, 65, 82, 83, 196})) return enMbi;
    if (chip == 47) return ex == 138 ? enQ64 : enMbi;
    if (OneOf(chip, {21, 23, 31, 59, 131, 142, 197, 209, 274})) return enQ128;
    if (OneOf(chip, {133, 206, 207, 226})) return enIcn2053;
    if (OneOf(chip, {12, 30, 130, 43, 45, 242})) return SumALaw(chip);
    if (OneOf(chip, {24, 25, 57})) return enMy9266;
    if (OneOf(chip, {55, 132, 136})) return enSum2031;
    if (OneOf(chip, {129, 135})) return Sum2033Law(ex);
    if (OneOf(chip, {139, 163})) return enQ32;
    if (OneOf(chip, {164, 165})) return enMbi5125;
    if (OneOf(chip, {193, 194})) return enIcn2055;
    if (chip == 20) return enQ256;
    if (chip == 44) return enMbi5030;
    if (OneOf(chip, {11, 22, 54, 64, 137, 176, 177, 179, 198, 200, 203, 259})) return enQ64;
    if (chip == 80) return enSum2028;
    if (chip == 85) return enSum2017T;
    if (chip == 178) return enSm16237;
    return enLawNone;
}

}  // namespace

float CChipCurrentCalculator::GetCurrentByPercentOf(int colour) {
    const SLawField lf =
        ColourGetLaw(m_pParamRcvGeneral->GetChipType(), m_pParamRcvGeneral->GetChipTypeEx());
    // 255 stands for a chip without a percentage law; a caller has to test for it before treating
    // the result as a fraction.
    if (lf.law == enLawNone) return 255.0f;
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    // Zeros are enough, because none of the fields in the percentage tables lies in the plus
    // block.
    const SChipCustomPlus p{};
    return ToPercent(lf.law, Decode(lf.field, colour, cc, p));
}

float CChipCurrentCalculator::GetRedCurrentByPercent() {
    return GetCurrentByPercentOf(0);
}
float CChipCurrentCalculator::GetGreenCurrentByPercent() {
    return GetCurrentByPercentOf(1);
}
float CChipCurrentCalculator::GetBlueCurrentByPercent() {
    return GetCurrentByPercentOf(2);
}

namespace {
void WriteByLaw(const SLawField& lf, int colour, float percent, SChipCustom& cc) {
    if (lf.law == enLawNone) return;
    SChipCustomPlus unused{};
    int v = ToValue(lf.law, percent);
    if (lf.law == enSum2019 || lf.law == enSum2030) v = std::min(v, 63);
    // A 1.5 request on chip 163 computes 47, which its 5-bit field would cut to 15; the limit
    // stores 31 instead. The two excluded fields are handled in Encode, one by its own limit of 63
    // and one by masking.
    if (lf.field != enWhole && lf.field != enSM16227) v = std::min(v, FieldTop(lf.field));
    Encode(lf.field, colour, v, cc, unused);
}
}  // namespace

void CChipCurrentCalculator::SetCurrentByPercentOf(int colour, float percent) {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    WriteByLaw(ColourSetLaw(chip, m_pParamRcvGeneral->GetChipTypeEx()), colour, percent, cc);
    // Runs even for a chip without a law; the block then goes back with the contents it was read
    // with.
    m_pParamRcvGeneral->SetChipCustom(cc);
}

void CChipCurrentCalculator::SetRedCurrentByPercent(float percent) {
    SetCurrentByPercentOf(0, percent);
}
void CChipCurrentCalculator::SetGreenCurrentByPercent(float percent) {
    SetCurrentByPercentOf(1, percent);
}
void CChipCurrentCalculator::SetBlueCurrentByPercent(float percent) {
    SetCurrentByPercentOf(2, percent);
}

void CChipCurrentCalculator::GetCurrentPercent(float* red, float* green, float* blue) {
    float* out[3] = {red, green, blue};
    // The marker is written first so that an early return leaves defined results. Each pointer may
    // be null if that colour is not wanted.
    for (float* o : out)
        if (o) *o = 255.0f;
    const SLawField lf =
        AllGetLaw(m_pParamRcvGeneral->GetChipType(), m_pParamRcvGeneral->GetChipTypeEx());
    if (lf.law == enLawNone) return;
    const SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const SChipCustomPlus p{};
    for (int c = 0; c < 3; ++c)
        if (out[c]) *out[c] = ToPercent(lf.law, Decode(lf.field, c, cc, p));
}

void CChipCurrentCalculator::SetCurrentByPercent(float red, float green, float blue) {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const SLawField lf = AllSetLaw(chip, m_pParamRcvGeneral->GetChipTypeEx());
    SChipCustom cc = m_pParamRcvGeneral->GetChipCustom();
    const float in[3] = {red, green, blue};
    // All three colours are changed in one copy and stored once. The single-colour setters read
    // and store the block for each colour.
    for (int c = 0; c < 3; ++c) WriteByLaw(lf, c, in[c], cc);
    m_pParamRcvGeneral->SetChipCustom(cc);
}

// Expects a fraction, 1.0 for full nominal current, and does not touch the configuration. The
// result is not cut to the chip's field: with enQ64, 2.0 gives 127.
void CChipCurrentCalculator::GetCurrentByPercent(float percent, uint8_t* value) {
    if (!value) return;
    *value = 255;
    const EnLaw law =
        ValueLaw(m_pParamRcvGeneral->GetChipType(), m_pParamRcvGeneral->GetChipTypeEx());
    if (law == enLawNone) return;
    *value = static_cast<uint8_t>(ToValue(law, percent));
}

// Reports real percent, so with enQ64 a value of 43 gives 68.75, whereas GetCurrentPercent would
// give 0.6875.
void CChipCurrentCalculator::GetPercentByCurrent(float* percent, uint8_t value) {
    if (!percent) return;
    const EnLaw law =
        PercentLaw(m_pParamRcvGeneral->GetChipType(), m_pParamRcvGeneral->GetChipTypeEx());
    // Chips without a law report -100 rather than a scaled leftover of the caller's value.
    *percent = law == enLawNone ? -100.0f : ToPercent(law, value) * 100.0f;
}

// ---------------------------------------------------------------------------
// Current step table and register descriptors

namespace {

// For these chips the step table is a plain share of the raw current, without a percentage law.
bool IsLinearStepChip(unsigned chip) {
    return OneOf(chip, {19, 26, 31, 42, 44, 52, 53, 58, 59, 65, 82, 85, 131, 197});
}

// Lowest percentage of a percentage chip (step 0); negative: not such a chip.
float LowestPercent(unsigned chip) {
    // Zero is a valid answer, given for chip 20, so callers must test for a negative number to
    // detect an unlisted chip.
    if (OneOf(chip, {8,   16,  17,  18,  27,  28,  46,  47,  83,  86,  133, 164, 165,
                     196, 198, 200, 205, 206, 207, 210, 218, 221, 222, 223, 226, 228}))
        return 0.125f;
    if (OneOf(chip, {11, 54, 64, 137, 139, 163, 176, 177, 183, 203, 259})) return 0.0156f;
    if (OneOf(chip, {12, 30, 43, 45, 130, 242})) return 0.077f;
    if (OneOf(chip, {55, 129, 132, 135, 136})) return 0.25f;
    if (OneOf(chip, {21, 23, 142})) return 0.007f;
    if (OneOf(chip, {24, 25, 57})) return 0.065f;
    if (OneOf(chip, {171, 172, 178})) return 0.07f;
    if (chip == 22) return 0.031f;
    if (chip == 80) return 0.225f;
    if (chip == 20) return 0.0f;
    return -1.0f;
}

}  // namespace

uint32_t CChipCurrentCalculator::GetCurrentSegmentBuf(uint8_t* buffer, uint32_t length) {
    // Steps 0 to 125 with 4 bytes each, 504 bytes in all. Step 100 stands for the configured
    // current.
    constexpr uint32_t kTableBytes = 126 * 4;
    // A buffer that is too short gets the same code as a null one, and nothing is written to it.
    if (!buffer || length < kTableBytes) return RC_NULL_OUTPUT;
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    const int top = GetMaxCurrent();
    const uint8_t rgb[3] = {GetRedCurrent(), GetGreenCurrent(), GetBlueCurrent()};
    float pct[3];
    GetCurrentPercent(&pct[0], &pct[1], &pct[2]);
    const float low = LowestPercent(chip);
    // All refusals happen before the first write, so with any error code the buffer still has its
    // old contents.
    if (chip < 8 || chip > 259 || (!IsLinearStepChip(chip) && low < 0.0f)) return RC_NO_FIELD;
    // A percentage chip without a law converts every percentage to 255; the
    // card reads that table as it stands, so steps up to 100 keep it.
    const bool linear = IsLinearStepChip(chip);
    // The configured value divided by 100 is the gain per step: with 50, step 50 gives 25 and step
    // 125 gives 62.5, rounded to 63.
    const float scale[3] = {rgb[0] / 100.0f, rgb[1] / 100.0f, rgb[2] / 100.0f};
    for (int i = 0; i < 126; ++i) {
        uint8_t* entry = buffer + 4 * i;
        // An entry is a zero byte followed by red, green and blue.
        entry[0] = 0;
        for (int c = 0; c < 3; ++c) {
            int v;
            if (linear) {
                v = RoundInt(scale[c] * static_cast<float>(i));
            } else {
                // A configured percentage below the chip's lowest one would make
                // the steps under 100 brighter than the configured current.
                const float from = std::min(low, pct[c]);
                // Interpolates from the lowest fraction at step 0 to the configured one at step
                // 100, and beyond it up to step 125. With 0.0156 and 0.6875, step 50 is about
                // 0.3516, which enQ64 turns into 21.
                const float s = static_cast<float>(i) / 100.0f;
                uint8_t value = 255;
                GetCurrentByPercent((pct[c] - from) * s + from, &value);
                v = value;
            }
            // Steps past 100 go beyond the configured current: never past the maximum.
            entry[1 + c] = static_cast<uint8_t>(i > 100 ? std::min(v, top) : v);
        }
    }
    return RC_OK;
}

void CChipCurrentCalculator::GetCurrentBorder(uint16_t& lower, uint16_t& upper) {
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    // Both limits stay at 0xFFFF for a chip in none of the lists, so a caller can recognise that
    // no range is known.
    lower = 0xFFFF;
    upper = 0xFFFF;
    if (OneOf(chip, {8,   11,  12,  16,  17,  18,  19,  22,  24,  25,  27,  28,  30,  42,
                     43,  45,  46,  47,  52,  54,  55,  57,  64,  65,  82,  83,  129, 130,
                     132, 135, 136, 137, 164, 165, 176, 177, 196, 198, 200, 203, 242, 259})) {
        lower = 0;
        upper = 63;
    } else if (OneOf(chip, {31, 131, 142, 197, 209, 274})) {
        lower = 0;
        upper = 127;
    } else if (OneOf(chip, {20, 21, 23, 44, 59})) {
        lower = 0;
        upper = 255;
    } else if (OneOf(chip, {80, 85, 139, 163, 178})) {
        lower = 0;
        upper = 31;
    } else if (OneOf(chip, {133, 206, 207, 226})) {
        // Not the 0 to 255 of these chips' stored value, so the limits cannot be compared directly
        // with GetCurrent. 64 is the lowest fraction 0.125 times 512, the scale ToValue uses for
        // them in the low range.
        lower = 64;
        upper = 511;
    } else if (chip == 179) {
        // 15 is what the chip's law gives at its lowest fraction: 0.25 * 64 - 1.
        lower = 15;
        upper = 63;
    } else if (OneOf(chip, {193, 194})) {
        lower = 38;
        upper = 255;
    }
}

// Reports a register number and the first and last bit of the current in it. On failure the three
// outputs are left untouched, so check the return code before using them.
uint32_t CChipCurrentCalculator::GetCurrentPosInReg(uint8_t& reg, uint8_t& lowBit,
                                                    uint8_t& highBit) {
    struct SPos {
        uint8_t reg, lo, hi;
        std::initializer_list<unsigned> chips;
    };
    static const SPos kPos[] = {
        {0, 0, 5, {11,  12,  17,  18,  24,  25,  27,  28,  30,  42,  43,  45,  47,
                   52,  55,  57,  65,  83,  86,  129, 130, 132, 135, 136, 164, 165,
                   176, 177, 196, 198, 200, 203, 218, 221, 222, 228, 242, 259}},
        {0, 4, 9, {8, 16, 19, 22, 46, 82}},
        {0, 0, 7, {20, 21, 23, 59}},
        {0, 2, 9, {26, 44, 53, 58}},
        {0, 2, 8, {131, 197}},
        {0, 0, 4, {85, 163, 183}},
        {0, 0, 6, {31}},
        {0, 4, 8, {80}},
        {1, 0, 5, {54, 64, 137, 139}},
        {1, 2, 9, {133, 206, 207, 226}},
        {1, 0, 4, {171, 172, 178}},
        {1, 0, 6, {142}},
        {3, 0, 7, {71}},
    };
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    // Numbers outside 8 to 259 are refused before the search, so a list entry beyond that range
    // would have no effect.
    if (chip < 8 || chip > 259) return RC_NO_FIELD;
    for (const SPos& pos : kPos) {
        if (OneOf(chip, pos.chips)) {
            reg = pos.reg;
            lowBit = pos.lo;
            highBit = pos.hi;
            return RC_OK;
        }
    }
    return RC_NO_FIELD;
}

// Fills 12 bytes, which the caller must provide: six pairs of an address and a mask, two pairs per
// colour from red to blue. For chip 22 the masks 0xFC and 0x0F are the bits outside its field,
// bits 4 to 9 of the word.
void CChipCurrentCalculator::GetCurrentAddressNew(uint8_t* pairs) {
    if (!pairs) return;
    struct SAddr {
        uint8_t first;  // address of the red first byte; 255: none
        uint8_t m0, m1;
        std::initializer_list<unsigned> chips;
    };
    static const SAddr kAddr[] = {
        {114, 0xFF, 0xC0, {11,  17,  18,  19,  24,  25,  27,  28,  30,  42,  43,  45,
                           47,  52,  54,  55,  57,  64,  65,  83,  129, 132, 135, 136,
                           137, 164, 165, 176, 177, 196, 198, 200, 203, 242, 259}},
        {114, 0xFF, 0x00, {20, 21, 23, 59}},
        {114, 0xFC, 0x0F, {22, 46, 82}},
        {114, 0x0F, 0xFC, {8, 16}},
        {114, 0xFC, 0x03, {44}},
        {114, 0xFE, 0x03, {131, 197}},
        {114, 0x0F, 0xFE, {80}},
        {114, 0xC0, 0xFF, {12}},
        {114, 0xE0, 0xFF, {85}},
        {114, 0xFF, 0x80, {142, 209, 274}},
        {114, 0xFF, 0xE0, {163, 178}},
        {114, 0xFF, 0xC1, {139}},
        {114, 0xF8, 0x73, {179}},
        {120, 0xFC, 0x01, {133, 206, 207, 226}},
    };
    const unsigned chip = m_pParamRcvGeneral->GetChipType();
    if (OneOf(chip, {193, 194})) {
        // One full byte per colour at 105 to 107, the same positions enPByte reads. The second
        // pair of each colour is a filler with address 255.
        const uint8_t out[12] = {105, 0x00, 255, 0xFF, 106, 0x00, 255, 0xFF, 107, 0x00, 255, 0xFF};
        std::memcpy(pairs, out, sizeof(out));
        return;
    }
    for (const SAddr& a : kAddr) {
        if (OneOf(chip, a.chips)) {
            for (int k = 0; k < 6; ++k) {
                // Addresses run on through the six bytes, and the masks alternate between the
                // first and second byte of each colour's word.
                pairs[2 * k] = static_cast<uint8_t>(a.first + k);
                pairs[2 * k + 1] = (k % 2 == 0) ? a.m0 : a.m1;
            }
            return;
        }
    }
    // An unlisted chip still gets a completely filled buffer, with 255 in place of each address,
    // so the caller does not read old contents.
    for (int k = 0; k < 6; ++k) {
        pairs[2 * k] = 255;
        pairs[2 * k + 1] = 0;
    }
}

uint8_t CChipCurrentCalculator::GetCurrentFrameNum() {
    // Does not tell which block holds the current: chips 199 and 205 also use the plus block, yet
    // they answer 0.
    return OneOf(m_pParamRcvGeneral->GetChipType(), {193, 194, 210}) ? 1 : 0;
}
