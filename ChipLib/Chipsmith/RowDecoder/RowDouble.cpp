// 973x row-decoder values in the driver-chip register region: start-scan
// codes or row-charge sequences in six consecutive blocks, and the doubled
// copies of the 9929's block words.
#include "RowDecoder.h"
#include "configDLL6619.h"

namespace {

enum class Place {
    None,
    PlainSingle,
    PlainTriple,
    DoubledSingle,
    DoubledTriple,
    Switchable,
    SixWord
};

struct Values {
    int r[6];
};

// Start-scan code; false when a field would not fit its two bits.
bool StartScanCode(bool complemented, Values& v) {
    const int scans[4] = {m_nStartScan0, m_nStartScan1, m_nStartScan2, m_nStartScan3};
    int f[16];
    for (int n = 0; n < 4; ++n) {
        const int digits[4] = {scans[n] / 10, scans[n] / 10, scans[n] % 10, scans[n] % 10};
        for (int j = 0; j < 4; ++j) {
            const int d = complemented ? 5 - digits[j] : digits[j];
            if (d < 0 || d > 3) return false;
            f[4 * n + j] = d;
        }
    }
    for (int k = 0; k < 5; ++k) v.r[k] = f[3 * k] | (f[3 * k + 1] << 2) | (f[3 * k + 2] << 4);
    v.r[5] = f[15];
    return true;
}

Values ChargeSet(bool first) {
    const bool yang = m_nStartScan3 == 1 || m_n9737cyang == 1;
    if (m_nRowChargeMode == 0 && yang)
        return first ? Values{{27, 44, 1, 57, 36, 3}} : Values{{36, 19, 62, 6, 27, 0}};
    if (m_nRowChargeMode == 0)
        return first ? Values{{36, 19, 14, 57, 36, 3}} : Values{{27, 44, 49, 6, 27, 0}};
    if (m_nRowChargeMode == 1)
        return first ? Values{{58, 43, 47, 62, 58, 3}} : Values{{47, 62, 58, 43, 47, 0}};
    return Values{{63, 63, 63, 63, 63, 3}};
}

struct ChipGroup {
    int b;
    bool direct;
    Place m8, m6, m7, m11, m10;
    bool doublingPass;
};

bool FindGroup(ChipGroup& g) {
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int b9or18 = m_n9736CFlag == 1 ? 18 : 9;
    using P = Place;
    if (id == 12 || id == 17)
        g = {18,
             true,
             P::PlainSingle,
             P::Switchable,
             P::PlainSingle,
             P::PlainTriple,
             P::PlainTriple,
             false};
    else if (id == 8 && (ver == 9 || ver == 10))
        g = {m_n9736CFlag == 1 ? 18 : 10,
             true,
             P::PlainSingle,
             P::Switchable,
             P::PlainSingle,
             P::PlainTriple,
             P::PlainTriple,
             false};
    else if (id == 8)
        g = {9, true, P::PlainSingle, P::Switchable, P::PlainSingle, P::None, P::None, false};
    else if (id == 9)
        g = {9, true, P::PlainSingle, P::Switchable, P::Switchable, P::None, P::None, false};
    else if (id == 7 || id == 11)
        g = {9, true, P::DoubledSingle, P::Switchable, P::DoubledSingle, P::None, P::None, false};
    else if (id == 13)
        g = {18,
             false,
             P::DoubledSingle,
             P::DoubledSingle,
             P::DoubledSingle,
             P::DoubledTriple,
             P::DoubledTriple,
             false};
    else if ((id == 6 && ver == 5) || (id == 4 && ver == 8) || (id == 10 && ver == 8) || id == 20)
        g = {b9or18,           false,
             P::DoubledSingle, P::DoubledSingle,
             P::DoubledSingle, P::DoubledTriple,
             P::DoubledTriple, false};
    else if (id == 6)
        g = {9,       false, P::DoubledSingle, P::DoubledSingle, P::DoubledSingle, P::None,
             P::None, false};
    else if (id == 4 || id == 10)
        g = {20,  false, P::SixWord, P::SixWord, P::SixWord, P::DoubledTriple, P::DoubledTriple,
             true};
    else
        return false;
    return true;
}

void Write(Place place, int block, int value, int lastBit) {
    const int l = LS9929ADDR;
    const uint16_t v = static_cast<uint16_t>(value);
    switch (place) {
        case Place::None:
            break;
        case Place::PlainSingle:
            SetBit16(l + 4 * block + 3, 0, lastBit, v, false, false);
            break;
        case Place::PlainTriple:
            for (int j = 1; j <= 3; ++j) SetBit16(l + 4 * block + j, 0, lastBit, v, false, false);
            break;
        case Place::DoubledSingle:
            SetBit16(l + 8 * block + 7, 0, lastBit, v, false, true);
            break;
        case Place::DoubledTriple:
            for (int j = 5; j <= 7; ++j) SetBit16(l + 8 * block + j, 0, lastBit, v, false, true);
            break;
        case Place::Switchable:
            SetBit16(l + (nSclk_mode + 1) * (4 * block + 4) - 1, 0, lastBit, v, false,
                     nSclk_mode != 0);
            break;
        case Place::SixWord:
            for (int j : {0, 1, 2, 4, 5, 6})
                SetBit16(l + 8 * block + j, 0, lastBit, v, false, false);
            break;
    }
}

// Words + 3 and + 7 of each block carry the block's first word doubled,
// high byte and low byte.
void DoublingPass(int mode) {
    const int l = LS9929ADDR;
    const int n = FIXOEADDR > l ? (FIXOEADDR - l) / 8 : 0;
    for (int i = 0; i < n && l + 8 * i + 7 < kImageWords; ++i) {
        if (l + 8 * i < 0) continue;
        uint16_t w = usMain[l + 8 * i];
        if (w == 0xFFFF) continue;
        if (mode == 8 && i == 1)
            w = static_cast<uint16_t>((w & ~0x3Fu) | ((m_nScan < 8 ? m_nScan - 1 : 7) & 0x3F));
        usMain[l + 8 * i + 3] = GetDoubleValue(static_cast<uint16_t>(w >> 8));
        usMain[l + 8 * i + 7] = GetDoubleValue(static_cast<uint16_t>(w & 0xFF));
    }
}

}  // namespace

void deal973x9929double() {
    if (nchipID == 22 || m_nVersionID == 3) return;
    ChipGroup g{};
    if (!FindGroup(g)) return;
    const int mode = m_n9739Mode;
    Place place = Place::None;
    switch (mode) {
        case 6:
            place = g.m6;
            break;
        case 7:
            place = g.m7;
            break;
        case 8:
            place = g.m8;
            break;
        case 10:
            place = g.m10;
            break;
        case 11:
            place = g.m11;
            break;
        default:
            return;
    }
    if (place == Place::None) return;
    const bool bit0 = (m_nStartColor3 & 1) != 0;
    const bool yang = m_nStartScan3 == 1 || m_n9737cyang == 1;
    const bool selector = mode == 7 ? (bit0 || yang) : bit0;
    const bool pickFirst = g.direct ? selector : !selector;
    Values v{};
    bool ok = true;
    if (mode == 8) {
        v = m_nScan < 8 ? Values{{58, 43, 47, 62, 58, 3}} : Values{{47, 62, 58, 43, 47, 2}};
    } else if (mode == 6 || mode == 11) {
        if (nchipID == 6 && m_nVersionID != 5 && mode == 6 && !bit0)
            v = Values{{58, 43, 63, 43, 47, 2}};
        else if (nchipID == 6 && m_nVersionID != 5 && mode == 6)
            ok = StartScanCode(true, v);
        else
            ok = StartScanCode(!pickFirst, v);
    } else {
        v = ChargeSet(pickFirst);
    }
    if (ok)
        for (int k = 0; k < 6; ++k) Write(place, g.b + k, v.r[k], k < 5 ? 5 : 1);
    if (g.doublingPass && (mode == 6 || mode == 7 || mode == 8)) DoublingPass(mode);
}
