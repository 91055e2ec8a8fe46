// Low power and pre-pull. The low-power bit is bit 5 of a group of chip
// register words that depends on the chip and the row-decoder mode; the
// pre-pull values are whole words 1007, 1010 and 1018, from which the 9935
// family takes 2-bit codes and the 9919 family its fixed-OE pre-pull entry.
#include "LowPowerAndPrePull.h"
#include "ChipFamilies.h"

#include <algorithm>
#include <vector>

#include "NeighbourServices.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

int32_t m_nLowPower = 0;

namespace {

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

bool HasLowPower(int id) {
    return id == 6 || id == 8 || id == 5 || id == 12 || id == 17 || id == 20;
}

// Offsets from LS9929ADDR of the low-power words; the first is read back.
std::vector<int> LowPowerWords() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    const bool single = InModes({2, 10, 11});
    if ((id == 8 && ver == 10) || id == 12 || id == 17)
        return single ? std::vector<int>{100} : std::vector<int>{100, 101, 102};
    if (id == 8 && ver == 9)
        return single ? std::vector<int>{108} : std::vector<int>{108, 109, 110};
    if (id == 8) return m_n9739Mode == 2 ? std::vector<int>{104} : std::vector<int>{104, 105, 106};
    if (id == 5) return {76, 77, 78};
    if (single) return {32, 36};
    if (InModes({6, 7, 8})) return {32, 33, 34, 36, 37, 38};
    return {16, 17, 18};
}

void StoreValueWords(int red, int green, int blue) {
    usMain[1007] = static_cast<uint16_t>(red);
    usMain[1010] = static_cast<uint16_t>(green);
    usMain[1018] = static_cast<uint16_t>(blue);
}

int One(int v) {
    return v > 0 ? 1 : 0;
}

int Raised(int v) {
    const int floor = m_nPulse + m_nLowPulse;
    return (v > 0 && v < floor) ? floor : v;
}

int SetValue9935(int red, int green, int blue) {
    auto in = [](int v) { return v >= 0 && v <= 3; };
    if (!in(red) || !in(green) || !in(blue)) return 6;
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int base = (id == 12 || id == 17) ? 120 : (ver == 10 ? 104 : 136);
    auto code = [](int v) { return std::min(2 * v, 3); };
    const int l = LS9929ADDR;
    auto writeColour = [&](int c, int value) {
        for (int addr : {l + base + c, l + base + 4 + c, l + c, l + 4 + c, 900 + c, 920 + c})
            Write(addr, 0, 1, value);
    };
    if (InModes({2, 10, 11})) {
        writeColour(0, code(red));
    } else {
        uint16_t x = 0, y = 0, z = 0;
        GetExchangeSeq(static_cast<uint16_t>(code(red)), static_cast<uint16_t>(code(green)),
                       static_cast<uint16_t>(code(blue)), &x, &y, &z);
        writeColour(0, x);
        writeColour(1, y);
        writeColour(2, z);
    }
    m_n9930SetValue0 = red;
    m_n9930SetValue1 = green;
    m_n9930SetValue2 = blue;
    StoreValueWords(red, green, blue);
    if (id == 12 || id == 17 || ver == 10) calcBlack();
    return 0;
}

}  // namespace

int GetLowPower(int* on) {
    const int id = nchipID;
    if (Is990X(id)) return GetLowPower990X(on);
    if (bLoad != 1) return 5;
    if (id == 22) {
        if (on != nullptr) *on = EN_PWOFF;
        return 0;
    }
    if (!HasLowPower(id)) return 1;
    int v = 0;
    if (id == 20) {
        m_nLowPower = (usMain[961] >> 15) & 1;
        v = m_nLowPower;
    } else {
        // Read where the setter writes: the 9961 keeps these fields 4 bits
        // up. Where the chip's access drops the field, the word's own bit.
        const int addr = LS9929ADDR + LowPowerWords().front();
        uint16_t bit = (usMain[addr] >> 5) & 1;
        GetBit16(addr, 5, 5, &bit, false, false);
        v = bit;
    }
    if (on != nullptr) *on = v;
    return 0;
}

int SetLowPower(int on) {
    const int id = nchipID;
    if (Is990X(id)) return SetLowPower990X(on);
    if (bLoad != 1) return 5;
    if (id == 22) {
        EN_PWOFF = on;
        return 0;
    }
    if (m_nVersionID == 8 || id == 13 || !HasLowPower(id)) return 1;
    int current = 0;
    GetLowPower(&current);
    if (current == on) return 0;
    m_n16to16DirectMode = 0;
    // One bit: any other value switches it on.
    const int bit = on != 0 ? 1 : 0;
    if (id == 20) {
        m_nLowPower = bit;
        Write(961, 15, 15, bit);
        return 0;
    }
    for (int offset : LowPowerWords()) Write(LS9929ADDR + offset, 5, 5, bit);
    return 0;
}

int Set9930SetValue(int red, int green, int blue) {
    const int id = nchipID;
    if (Is990X(id)) return SetPrePullValue990X(red, green, blue);
    if (bLoad != 1) return 5;
    if (id == 22) {
        M_CDN_R = std::min(red, 1);
        M_CDN_G = std::min(green, 1);
        M_CDN_B = std::min(blue, 1);
        return 0;
    }
    static const int kChips[] = {8, 12, 6, 4, 10, 7, 11, 9, 20, 17};
    if (std::find(std::begin(kChips), std::end(kChips), id) == std::end(kChips)) return 1;
    int cur[3] = {0, 0, 0};
    Get9930SetValue(&cur[0], &cur[1], &cur[2]);
    if (cur[0] == red && cur[1] == green && cur[2] == blue) return 0;
    m_n16to16DirectMode = 0;
    if (id == 8 || id == 12 || id == 17) return SetValue9935(red, green, blue);
    if (id == 7 || id == 11 || id == 9) {
        red = Raised(red);
        SetPrePullMode(red);
        m_n9930SetValue0 = red;
        m_n9930SetValue1 = green;
        m_n9930SetValue2 = blue;
        StoreValueWords(red, green, blue);
        return 0;
    }
    if (m_DefaultPara.nBitsVariant == 1) {
        red = Raised(red);
        green = Raised(green);
        blue = Raised(blue);
        Write(12, 8, 8, 1);
        m_n9930SetValue0 = red;
        m_n9930SetValue1 = green;
        m_n9930SetValue2 = blue;
        Write(12, 5, 7, One(red) * 4 + One(green) * 2 + One(blue));
    } else {
        Write(12, 8, 8, 0);
    }
    StoreValueWords(red, green, blue);
    return 0;
}

void SetPrePullMode(int mode) {
    const int id = nchipID;
    const int fix = FIXOEADDR;
    const int l = LS9929ADDR;
    if (id == 7 || id == 11 || id == 9) {
        for (int word : {931, 933, 935}) Write(word, 7, 7, mode != 0 ? 1 : 0);
        static const int kOff[5] = {4, 0, 7, 2, 2};
        static const int kOn[5] = {7, 0, 2, 6, 2};
        for (int k = 0; k < 5; ++k) Write(fix + 12 + k, 0, 2, mode == 0 ? kOff[k] : kOn[k]);
        Write(fix + 14, 3, 15, mode == 0 ? m_nPulse + m_nLowPulse : mode);
        return;
    }
    if (id == 8 || id == 12 || id == 17 || id == 20) return;
    // The other chips take a switch of one bit.
    const int m = mode != 0 ? 1 : 0;
    if (m == 1) SetLowPower(0);
    const bool family =
        (id == 6 && m_nVersionID == 5) || ((id == 4 || id == 10) && m_nVersionID == 8) || id == 13;
    auto bit2 = [&](int from, int to, int value) {
        for (int k = from; k <= to; ++k) Write(fix + k, 2, 2, value);
    };
    if (InModes({6, 7, 8})) {
        for (int i = 0; i <= 6; ++i)
            if (i != 3) Write(l + 40 + i, 1, 1, m);
        if (!family) {
            bit2(11, 12, 1 - m);
            bit2(13, 14, m);
        } else if (m == 1) {
            bit2(11, 12, 0);
            bit2(13, 14, 1);
            bit2(15, 27, 0);
            bit2(61, 63, 0);
        } else {
            bit2(11, 27, 1);
            bit2(61, 63, 1);
        }
        return;
    }
    if (family && InModes({10, 11})) {
        Write(l + 40, 1, 1, m);
        Write(l + 44, 1, 1, m);
        for (int k : {11, 12, 28, 44}) Write(fix + k, 2, 2, 1 - m);
        return;
    }
    for (int k = 20; k <= 22; ++k) Write(l + k, 1, 1, m);
}
