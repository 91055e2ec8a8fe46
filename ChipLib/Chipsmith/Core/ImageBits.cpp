// Bit fields of the 16-bit image: the chip-dependent placement of a logical
// field, the doubled-bit form, the colour orders and the shift table of the
// operating point.
#include "configDLL6619.h"

namespace {

// An inclusive bit range in one image word. Place fills it with the logical range and then
// rewrites it in steps, so the same record holds the logical place at first and the real one at
// the end.
struct SField {
    int addr;
    int start;
    int end;
    bool doubled;
};

// Shift K and displacement D of a chip, with the end of its displaced region.
struct SPlacement {
    // Place passes k to ApplyShift as a bit rotation and d to ApplyDisplacement as a count of
    // words.
    int k;
    int d;
    int regionEnd;
};

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

// Tests for a chip with a version stand before the test for the chip alone, so their order
// matters: chip 6 version 5 must be caught before plain chip 6. Chips 4 and 10 in other versions
// return false and get their own rule in Place, while chip 8 outside modes 6, 7 and 8 then has no
// field at all.
bool ShiftsAndDisplaces(int id, int ver, SPlacement& p) {
    const bool modes678 = InModes({6, 7, 8});
    if (id == 7 || id == 11 || id == 9) {
        p = {10, 10, LS9737ADDR};
    } else if (id == 20) {
        p = {9, 9, LS9737ADDR};
    } else if (id == 17 || (id == 8 && (ver == 7 || ver == 9 || ver == 10)) || id == 12) {
        p = {7, 7, LS9737ADDR};
    } else if (id == 8) {
        if (!modes678) return false;
        p = {7, 7, LS9737ADDR};
    } else if ((id == 6 && ver == 5) || (id == 4 && ver == 8) || id == 13 ||
               (id == 10 && ver == 8)) {
        // The mode moves only the end of the displaced region here; shift and displacement stay 8.
        p = {8, 8, InModes({2, 6, 7, 8, 10, 11}) ? LS9737ADDR : FLEXOEADDR};
    } else if (id == 6 || (id == 4 && ver == 3)) {
        if (modes678)
            p = {8, 8, LS9737ADDR};
        else
            p = {7, 7, FLEXOEADDR};
    } else {
        return false;
    }
    return true;
}

// Fields starting in bits 0 to 3 stay put; others rotate by k and keep their width. The carry is
// tested on the rotated start: with k 6, bits 4..7 become 10..13 of the next word, while a field
// starting at 10 starts at 0 of the same word. The end may pass 15, and Mask then cuts it.
void ApplyShift(SField& f, int k, bool shift) {
    if (!shift || f.start <= 3) return;
    const int s = (f.start + k) % 16;
    f.end = s + f.end - f.start;
    f.start = s;
    if (s + k >= 16) ++f.addr;
}

// Works on the address ApplyShift left, so a carry into the next word can bring a field into the
// region. The region end itself is excluded.
void ApplyDisplacement(SField& f, int d, int regionEnd) {
    if (f.addr >= FIXOEADDR + 4 && f.addr < regionEnd) f.addr += d;
}

// Real place of a logical field; false where the chip has no such field.
bool Place(int addr, int start, int end, bool shift, bool doubled, bool writing, SField& f) {
    // f is filled before the chip is known to have the field, so its contents mean nothing when
    // the result is false.
    f = {addr, start, end, doubled};
    const int id = nchipID;
    SPlacement p{};
    if (id == 22) {
        f.doubled = false;
    } else if (id == 5) {
        f.doubled = false;
        // Chip 5 holds the fields of this region four bits higher: logical bits 0..4 are bits
        // 4..8.
        if (addr >= LS9929ADDR && addr < FIXOEADDR) {
            f.start += 4;
            f.end += 4;
        }
    } else if (ShiftsAndDisplaces(id, m_nVersionID, p)) {
        ApplyShift(f, p.k, shift);
        ApplyDisplacement(f, p.d, p.regionEnd);
    } else if (id == 4 || id == 10) {
        // Direction matters for these chips: a write leaves the place unchanged in modes 10 and 11
        // and for doubled fields, while a read applies the shift and the card 3 displacement
        // regardless.
        const bool card3 = m_nControlCardId == 3;
        if (!writing) {
            ApplyShift(f, 6, shift);
            if (card3) ApplyDisplacement(f, 6, FLEXOEADDR);
        } else if (!InModes({10, 11}) && !doubled) {
            ApplyShift(f, 6, shift);
            if (card3) ApplyDisplacement(f, 6, FLEXOEADDR);
        }
    } else {
        return false;
    }
    // Doubling comes after the shift and displacement and gives two real bits per logical one:
    // bits 2..4 become 4..9.
    if (f.doubled) {
        f.start *= 2;
        f.end = 2 * f.end + 1;
    }
    // A field moved off the image is not there.
    return f.addr >= 0 && f.addr < kImageWords;
}

// Bits outside 0..15 drop out, and a range with end below start gives an empty mask.
uint16_t Mask(int start, int end) {
    uint32_t m = 0;
    for (int b = start < 0 ? 0 : start; b <= end && b < 16; ++b) m |= 1u << b;
    return static_cast<uint16_t>(m);
}

uint16_t ReadPlain(int addr, int start, int end) {
    const uint16_t m = Mask(start, end);
    const int s = start < 0 ? 0 : start;
    return s > 15 ? 0 : static_cast<uint16_t>((usMain[addr] & m) >> s);
}

// The mask clears the old field but does not cut the value, so the value must fit: 5 written to
// bits 0..1 would also set bit 2. The address is used unchecked; callers test it first.
void WritePlain(int addr, int start, int end, uint16_t value) {
    const uint16_t m = Mask(start, end);
    const int s = start < 0 ? 0 : start;
    const uint16_t v = s > 15 ? 0 : static_cast<uint16_t>(static_cast<uint32_t>(value) << s);
    usMain[addr] = static_cast<uint16_t>((usMain[addr] & ~m) | v);
}

}  // namespace

// When the chip has no such field, value keeps what it held, so callers that need a defined result
// preset it.
void GetBit16(int addr, int startBit, int endBit, uint16_t* value, bool shift, bool doubled) {
    SField f;
    if (value == nullptr || !Place(addr, startBit, endBit, shift, doubled, false, f)) return;
    const uint16_t v = ReadPlain(f.addr, f.start, f.end);
    *value = f.doubled ? GetDivideValue(v) : v;
}

// The logical bits are clamped before Place, since a rotation would otherwise carry an
// out-of-range start to an unrelated bit.
void SetBit16(int addr, int startBit, int endBit, uint16_t value, bool shift, bool doubled) {
    if (startBit < 0) startBit = 0;
    if (endBit < 0) endBit = 0;
    if (endBit > 15) endBit = 15;
    SField f;
    if (!Place(addr, startBit, endBit, shift, doubled, true, f)) return;
    WritePlain(f.addr, f.start, f.end, f.doubled ? GetDoubleValue(value) : value);
}

// Takes the address and bits as real places, without chip shift, displacement or doubling.
void SetBit16Direct(int addr, int startBit, int endBit, uint16_t value) {
    if (addr < 0 || addr >= kImageWords) return;
    auto clamp = [](int b) { return b < 0 ? 0 : (b > 15 ? 15 : b); };
    WritePlain(addr, clamp(startBit), clamp(endBit), value);
}

// Only a set of exactly 1 sets the range; other values clear it.
void SetBit(uint32_t& word, int startBit, int endBit, int set) {
    uint32_t m = 0;
    for (int b = startBit < 0 ? 0 : startBit; b <= endBit && b < 32; ++b) m |= 1u << b;
    word = set == 1 ? (word | m) : (word & ~m);
}

// Spreads the low eight bits into pairs, dropping the rest: 5 (binary 101) becomes 0x33 (binary
// 110011).
uint16_t GetDoubleValue(uint16_t value) {
    uint16_t r = 0;
    for (int k = 0; k < 8; ++k)
        if (value & (1u << k)) r = static_cast<uint16_t>(r | (3u << (2 * k)));
    return r;
}

// Undoes GetDoubleValue. One set bit of a pair is enough, so 0x33 and 0x11 both give 5.
uint16_t GetDivideValue(uint16_t value) {
    uint16_t r = 0;
    for (int k = 0; k < 8; ++k)
        if (value & (3u << (2 * k))) r = static_cast<uint16_t>(r | (1u << k));
    return r;
}

namespace {

// Image places of red, green and blue for each order.
constexpr int kPlaceOf[6][3] = {
    {0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0},
};

// The row is indexed by colour and gives the output slot: order 4 is {2, 0, 1}, so red goes third,
// green first and blue second. A negative order becomes a large unsigned number and is refused
// like 6 and above, leaving the outputs unchanged.
template <typename T>
void Exchange(uint32_t order, T red, T green, T blue, T* first, T* second, T* third) {
    if (order > 5 || first == nullptr || second == nullptr || third == nullptr) return;
    T* out[3] = {first, second, third};
    *out[kPlaceOf[order][0]] = red;
    *out[kPlaceOf[order][1]] = green;
    *out[kPlaceOf[order][2]] = blue;
}

}  // namespace

void GetExchangeSeq(uint16_t red, uint16_t green, uint16_t blue, uint16_t* first, uint16_t* second,
                    uint16_t* third) {
    Exchange(static_cast<uint32_t>(m_rgbSeq), red, green, blue, first, second, third);
}

void GetExchangeSeq(tagRGBSeq order, uint16_t red, uint16_t green, uint16_t blue, uint16_t* first,
                    uint16_t* second, uint16_t* third) {
    Exchange(static_cast<uint32_t>(order), red, green, blue, first, second, third);
}

void GetExchangeSeqDouble(double red, double green, double blue, double* first, double* second,
                          double* third) {
    Exchange(static_cast<uint32_t>(m_rgbSeq), red, green, blue, first, second, third);
}

// Inverse of GetExchangeSeq with the same table: for order 4 red is taken from third, green from
// first and blue from second.
void GetExchangeSeqGet(uint16_t first, uint16_t second, uint16_t third, uint16_t* red,
                       uint16_t* green, uint16_t* blue) {
    const uint32_t order = static_cast<uint32_t>(m_rgbSeq);
    if (order > 5 || red == nullptr || green == nullptr || blue == nullptr) return;
    const uint16_t in[3] = {first, second, third};
    *red = in[kPlaceOf[order][0]];
    *green = in[kPlaceOf[order][1]];
    *blue = in[kPlaceOf[order][2]];
}

namespace {

const int32_t T5_50_SHIFT2[18] = {15, 12, 13, 14, 11, 10, 9, 8, 7, 4, 6, 3, 5, 7, 4, 6, 2, 5};
const int32_t T6_66_SHIFT2[21] = {15, 11, 12, 13, 14, 10, 9, 8, 7, 6, 3,
                                  5,  2,  4,  1,  6,  3,  5, 2, 4, 0};
constexpr int kShiftEntries = 256;

int32_t ShiftAt(const ntmodext* mode, int i) {
    return (mode->pShiftTbl != nullptr && i >= 0 && i < kShiftEntries) ? mode->pShiftTbl[i] : 0;
}

void PutShift(int i, int32_t v) {
    if (i >= 0 && i < kShiftEntries) new_shift_tbl[i] = v;
}

}  // namespace

// The result is the shared new_shift_tbl, which the next call overwrites. Entries past those
// written keep earlier contents, and a null mode returns the table as it stands.
int32_t* get_shift_table(const ntmodext* mode, const int32_t* pick) {
    if (mode == nullptr) return new_shift_tbl;
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int row = (m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex : 0;
    const ScanModeResult& def = m_ResultTable[row];
    if (id == 6 || (id == 4 && ver == 8) || id == 13 || (id == 10 && ver == 8)) {
        const ntmodext& m = def.mode;
        const int a = m.nHighBits + m.nMidBits;
        const int body = m.nLowSlots * m.nGroups;
        const int n = a + body;
        const int skip = m_n9930cFactor == 2 ? 2 : (m_n9930cFactor == 3 ? 4 : 0);
        for (int i = 0; i < n && i < kShiftEntries; ++i) {
            int src = i;
            // Rotates the low slots by skip and leaves the first a entries alone. With a 4, n 12
            // and skip 2, entries 4..9 come from 6..11, and entries 10 and 11 from 4 and 5.
            if (skip != 0 && i >= a) src = i < n - skip ? i + skip : i + a + skip - n;
            PutShift(i, ShiftAt(mode, src));
        }
        // The first pass is already in place, so repeats start at 1 and append the rotated body
        // without the leading a entries.
        for (int r = 1; r < m.nRepeat; ++r)
            for (int j = 0; j < body; ++j) {
                const int dst = n + j + (r - 1) * body;
                if (dst >= kShiftEntries) break;
                PutShift(dst, new_shift_tbl[a + j < kShiftEntries ? a + j : 0]);
            }
        return new_shift_tbl;
    }
    if (m_nSpecial == 2 && def.nRefreshRate == 3000) {
        for (int i = 0; i < 18; ++i) new_shift_tbl[i] = T5_50_SHIFT2[i];
        return new_shift_tbl;
    }
    if (m_nSpecial == 1 && def.nRefreshRate == 3960) {
        for (int i = 0; i < 21; ++i) new_shift_tbl[i] = T6_66_SHIFT2[i];
        return new_shift_tbl;
    }
    for (int i = 0; i < mode->nSub && i < kShiftEntries; ++i) PutShift(i, ShiftAt(mode, i));
    if (pick != nullptr) {
        // Reorders the leading entries of each group. Sources are read from the mode's own table,
        // not from new_shift_tbl, so entries already replaced do not disturb later ones. pick
        // needs nHighBits entries.
        const int group = mode->nHighBits + mode->nMidBits + mode->nLowSlots;
        for (int g = 0; g < mode->nGroups; ++g)
            for (int j = 0; j < mode->nHighBits; ++j)
                PutShift(j + g * group, ShiftAt(mode, g * group + pick[j]));
    }
    return new_shift_tbl;
}
