// MPad setter: word 1003 bits 0-5, word 44 bit 15, the 16-to-16 variant when
// bit 0 of the second value changes, and the pattern words by chip and mode.
#include "MPad.h"

#include <algorithm>

#include "NeighbourServices.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

// Pair pattern (two words) and single pattern, by the first value.
constexpr uint16_t kPairFirst[4] = {0xC3F3, 0x33F3, 0xC3F3, 0xC3F3};
constexpr uint16_t kPairSecond[4] = {0xC03F, 0x03FF, 0x30FF, 0xF33F};
constexpr uint16_t kSingle[4] = {0x9D87, 0x5D1F, 0x9D4F, 0x5DD7};

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

// Writes a whole word straight into usMain. The addresses come from LS9929ADDR plus an offset, so
// an index outside the image is silently skipped rather than written.
void Store(int addr, uint16_t value) {
    if (addr >= 0 && addr < kImageWords) usMain[addr] = value;
}

// The first value indexes the four-entry pattern tables, so it must already be 0 to 3; SetMPad
// checks that before calling. The chip groups return early, so the words 41, 47 and 316 to 318 are
// touched in the last group alone.
void WritePatterns(int a, int c) {
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int l = LS9929ADDR;
    const bool doubleModes = InModes({6, 7, 8});
    const bool blockModes = InModes({10, 11});
    if (id == 7 || id == 11) {
        if (doubleModes) {
            Store(l + 131, kPairFirst[a]);
            Store(l + 135, kPairSecond[a]);
        }
        return;
    }
    if (id == 9) {
        if (doubleModes) Store(l + 67, kSingle[a]);
        return;
    }
    if (id == 4 && ver == 2) return;
    if (((id == 4 || id == 10) && ver == 8) || (id == 6 && ver == 5) || id == 13) {
        // Eight words per row here: with the flag clear the base is l + 128, so the double modes
        // write l + 131 and l + 135, the same words as chips 7 and 11.
        const int base = l + 8 * (m_n9736CFlag != 0 ? 25 : 16);
        if (doubleModes) {
            Store(base + 3, kPairFirst[a]);
            Store(base + 7, kPairSecond[a]);
        } else if (blockModes) {
            for (int k = 1; k <= 3; ++k) {
                Store(base + k, kPairFirst[a]);
                Store(base + 4 + k, kPairSecond[a]);
            }
        }
        return;
    }
    if ((id == 8 && (ver == 9 || ver == 10)) || id == 12 || id == 17) {
        const int base = l + 4 * (m_n9736CFlag != 0 ? 25 : 17);
        if (doubleModes)
            Store(base + 3, kSingle[a]);
        else if (blockModes)
            for (int k = 1; k <= 3; ++k) Store(base + k, kSingle[a]);
        // Upper bit of the third value: 2 and 3 give 1, 0 and 1 give 0. Bit 0 goes to word 44 in
        // SetMPad.
        const int x = (c >> 1) & 1;
        Write(41, 8, 8, x);
        Write(47, 6, 6, 1);
        Write(316, 3, 3, x);
        if (!InModes({2, 10, 11})) {
            Write(317, 3, 3, x);
            Write(318, 3, 3, x);
        }
    }
}

}  // namespace

// Returns 5 unless bLoad is 1 and 6 for a value outside 0 to 3. The 990X chips are handed over
// before either check.
int SetMPad(int a, int b, int c) {
    const int id = nchipID;
    if (id == 14 || id == 15 || id == 16) return SetMPad990X(a, b, c);
    if (bLoad != 1) return 5;
    auto inRange = [](int v) { return v >= 0 && v <= 3; };
    if (!inRange(a) || !inRange(b) || !inRange(c)) return 6;
    int ca = 0, cb = 0, cc = 0;
    // The current values must be fetched before word 1003 is rewritten, because the direct-mode
    // reset and the bit 0 test below compare against them.
    GetMPad(&ca, &cb, &cc);
    if (ca != a || cb != b || cc != c) m_n16to16DirectMode = 0;
    Write(44, 15, 15, 1 - (c & 1));
    if ((b & 1) != (cb & 1) && id != 4 && id != 10) {
        SetNew16to16(1 - m_nJianModeNuvalo);
        if (m_nJianModeNuvalo == 1) SetJianMode(1);
        if (id == 6) Write(11, 12, 12, 1 - m_nJianModeNuvalo);
        SetStartRefreshRateInternal(m_DefaultPara.nStartRefreshRate);
    }
    WritePatterns(a, c);
    // Two bits per value, first value lowest: 1, 2, 3 gives 1 + 8 + 48 = 57.
    Write(1003, 0, 5, a | b << 2 | c << 4);
    return 0;
}
