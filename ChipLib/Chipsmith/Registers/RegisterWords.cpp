// The register-word dispatcher and the helpers its routines share.
#include "RegisterWords.h"

#include "ColourErrors.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace regwords {

const ScanModeResult& Chosen() {
    const int row = (m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex : 0;
    return m_ResultTable[row];
}

// Clamps instead of masking: 70 written to bits 0 to 5 becomes 63, and a negative value becomes 0.
// A caller that wants only the low bits of a number must mask it first, as SetSlot does.
void Put(int word, int low, int high, int value, bool doubled) {
    const int width = high - low + 1;
    const int top = width >= 16 ? 0xFFFF : (width <= 0 ? 0 : (1 << width) - 1);
    const int v = value < 0 ? 0 : (value > top ? top : value);
    SetBit16(word, low, high, static_cast<uint16_t>(v), false, doubled);
}

// Replaces all sixteen bits in usMain directly, so other fields of the word are lost; -1 is stored
// as 0xFFFF.
void Store(int word, int value) {
    if (word >= 0 && word < kImageWords) usMain[word] = static_cast<uint16_t>(value & 0xFFFF);
}

int Read(int word, int low, int high) {
    uint16_t v = 0;
    GetBit16(word, low, high, &v, false, false);
    return v;
}

int Pt4(int i) {
    return pt4[i < 0 ? 0 : (i > 15 ? 15 : i)];
}

int Pt5(int i) {
    return pt5[i < 0 ? 0 : (i > 31 ? 31 : i)];
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

bool Modes678() {
    return InModes({6, 7, 8});
}

bool Modes1011() {
    return InModes({10, 11});
}

tagRGBSeq Order() {
    return (m_rgbSeq >= 0 && m_rgbSeq <= 5) ? static_cast<tagRGBSeq>(m_rgbSeq) : RGB;
}

// With nHighBits 4, nMidBits 3 and nLowSlots 2, U is 6, F is 1 and L is 1, which sets bit 5 (32)
// above K in the code.
SModeCodes ModeCodes() {
    const ntmodext& m = Chosen().mode;
    SModeCodes c{};
    c.K = Pt5(m.nT + 3);
    // The line step owns one bit of the code field; keep it off the T code.
    c.L = m.nLowSlots - 1 < 0 ? 0 : (m.nLowSlots - 1 > 1 ? 1 : m.nLowSlots - 1);
    c.U = m.nHighBits + m.nMidBits - 1;
    c.P = Pt4(c.U);
    c.F = m.nMidBits == 3 ? 1 : 0;
    c.code = c.K | (c.L << 5);
    return c;
}

void PutMode2Codes(int b, const SModeCodes& c) {
    Put(b, 0, 5, c.code);
    Store(b + 1, 0);
    Store(b + 2, 0);
    Put(b + 8, 0, 3, c.U);
    Store(b + 9, 0);
    Store(b + 10, 0);
    Put(b + 12, 0, 3, c.P);
    Store(b + 13, 0);
    Store(b + 14, 0);
    Put(b + 16, 4, 4, c.F);
    Store(b + 17, 0);
    Store(b + 18, 0);
}

// The fourth error value: the colour pulse of the channel.
int ColourPulse(int colour) {
    double e0 = 0.0, e1 = 0.0, e2 = 0.0, pulse = m_nLowPulse;
    if (colour < 0 || colour > 2) return m_nLowPulse;
    GetError(colour, &e0, &e1, &e2, &pulse);
    return static_cast<int>(pulse);
}

// Word 979 keeps one three-bit value per colour while its registers are zeroed. With a pulse of
// 63, a register value of 5 is saved there and the registers get 0; on a later run with another
// pulse, 5 is read back and written again.
void HeldColourValue(int g, bool secondCopy) {
    const int base = LS9929ADDR;
    int e[3];
    for (int c = 0; c < 3; ++c) e[c] = ColourPulse(c);
    int h[3];
    for (int c = 0; c < 3; ++c) h[c] = Read(979, 3 * c, 3 * c + 2);
    int t[3];
    // 8 cannot occur in a three-bit field, so it marks a colour with nothing held, whose registers
    // are left alone.
    for (int c = 0; c < 3; ++c) t[c] = e[c] == 63 ? 0 : (h[c] != 0 ? h[c] : 8);
    for (int c = 0; c < 3; ++c) {
        if (t[c] >= 8) continue;
        // The old value must be read before the write below. A zero is not saved, since a second
        // run with the pulse still at 63 would then erase the held value.
        const int o = Read(base + 13 * g + c, 3, 5);
        if (o != 0) Put(979, 3 * c, 3 * c + 2, o);
        Put(base + 13 * g + c, 3, 5, t[c]);
        Put(base + 14 * g + c, 0, 2, t[c]);
        Put(base + 14 * g + c, 3, 5, t[c]);
        if (!secondCopy) continue;
        Put(base + 13 * g + 4 + c, 3, 5, t[c]);
        Put(base + 14 * g + 4 + c, 0, 2, t[c]);
        Put(base + 14 * g + 4 + c, 3, 5, t[c]);
    }
}

void FixedColourValue() {
    const int base = LS9929ADDR;
    const bool none = ColourPulse(0) == 63;
    Put(base + 104, 3, 5, none ? 0 : 4);
    Put(base + 108, 3, 5, none ? 0 : 4);
    // 36 is 4 in both three-bit halves of the field, 4 + 4 * 8.
    Put(base + 112, 0, 5, none ? 0 : 36);
    Put(base + 116, 0, 5, none ? 0 : 36);
}

void StartScanMode2() {
    if (m_nVersionID <= 0) return;
    // Caps only the first argument: a scan of 20 passes 16, 20, 20, 20.
    if (m_nScan > 16)
        SetStartScan(16, m_nScan, m_nScan, m_nScan);
    else
        SetStartScan(m_nScan, m_nScan, m_nScan, m_nScan);
}

}  // namespace regwords

// The version 5 and 8 tests stand before the plain ones for chips 6, 4 and 10, and split the chips
// as SetCurrent6619 does, so both use the same layout. A chip number not listed writes nothing.
int Gen9929Para() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 22) {
        Gen9929Para9832();
    } else if (id == 5) {
        Gen9929Para9961();
    } else if (id == 20) {
        Gen9929Para9931();
    } else if (id == 17) {
        Gen9929Para9936();
    } else if (id == 12) {
        Gen9929Para9935B();
    } else if (id == 8) {
        if (ver == 10)
            Gen9929Para9935_v10();
        else if (ver == 9)
            Gen9929Para9935_v9();
        else
            Gen9929Para9935();
    } else if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8)) {
        Gen9929Para9930_v5();
    } else if (id == 6) {
        Gen9929Para9930();
    } else if (id == 9) {
        Gen9929Para9917();
    } else if (id == 7 || id == 11) {
        if (ver == 12)
            Gen9929Para9919_v12();
        else
            Gen9929Para9919();
    } else if (id == 4 || id == 10) {
        if (ver == 3)
            Gen9929Para9929_v3();
        else
            Gen9929Para9929();
    }
    return 0;
}
