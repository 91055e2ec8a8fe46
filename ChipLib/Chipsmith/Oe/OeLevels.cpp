// OE levels and the words that sit at their floor. A raise lifts every level
// word below the new floor and flags it; a lowering takes back only flagged
// words, so explicitly written widths stay where they are.
#include "OeLevels.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "Accessors990X.h"
#include "NeighbourServices.h"
#include "configDLL6619.h"

namespace {

bool Is990X() {
    return nchipID >= 14 && nchipID <= 16;
}

bool InList(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (v == x) return true;
    return false;
}

bool InModes(std::initializer_list<int> modes) {
    return InList(m_n9739Mode, modes);
}

bool Is9935() {
    return InList(nchipID, {8, 12, 17});
}

// A raise flag: bit of an image word, read directly, written plainly.
struct Flag {
    int word;
    int bit;
};

// Packs 16 flags into each word: index 3 is bit 3 of the first flag word, index 17 is bit 1 of the
// next one.
Flag FlagOf(int index) {
    return Flag{978 - gMaxLineOffset + index / 16, index % 16};
}

// An address outside the image reads as not flagged, so a lowering leaves the level word alone.
bool ReadFlag(const Flag& f) {
    if (f.word < 0 || f.word >= kImageWords) return false;
    return ((usMain[f.word] >> f.bit) & 1) != 0;
}

void WriteFlag(const Flag& f, bool on) {
    SetBit16(f.word, f.bit, f.bit, on ? 1 : 0, false, false);
}

// A word whose pulse width sits above its three low bits. The factor, 1 or 2, says how often the
// level sum counts in the floor of that width.
struct LevelWord {
    int addr;
    int factor;
    Flag flag;
    bool mirrored;  // 9935 words 11..19 copied into 20.. and 29..
};

bool InImage(int addr) {
    return addr >= 0 && addr < kImageWords;
}

// The fixed-OE words 0 .. n - 1 with their own flags.
void FixedRun(std::vector<LevelWord>& words, int n) {
    // The flag index is the word's own position, so the list can be rebuilt on each call and still
    // find the flags an earlier raise left.
    for (int i = 0; i < n; ++i)
        words.push_back(LevelWord{FIXOEADDR + i, 1 + IsDoubleSet(i), FlagOf(i), false});
}

// Lists the words a level change moves for the current chip, version and mode. An empty list means
// no word moves, and in SetOELoLevel also that the minimum pulse stays. The high argument matters
// only for chips 8, 12 and 17.
std::vector<LevelWord> LevelWords(bool high) {
    std::vector<LevelWord> words;
    const bool v2 = m_nVersionID > 1;
    const int toRows = LS9737ADDR - FIXOEADDR;
    const int toFlex = FLEXOEADDR - FIXOEADDR;
    switch (nchipID) {
        case 5:
            if (v2) FixedRun(words, toRows);
            break;
        case 7:
        case 9:
        case 11:
            if (v2) FixedRun(words, InModes({6, 7, 8}) ? toRows : toFlex);
            break;
        case 4:
        case 6:
        case 10:
            if (v2) FixedRun(words, InModes({6, 7, 8, 10, 11}) ? toRows : toFlex);
            break;
        case 8:
        case 12:
        case 17:
            if (high || v2) {
                const bool mirrored = InModes({2, 10, 11});
                for (int i = 0; i < 9; ++i)
                    words.push_back(LevelWord{FIXOEADDR + 11 + i, 1, FlagOf(i), mirrored});
            }
            // These four words follow the high level alone. They take flags 9 to 12, which keeps
            // clear of bit 15 of the same flag word, where MinPulseFlag sits for these chips.
            if (high) {
                const int absolute[4] = {446, 471, 472, 479};
                for (int i = 0; i < 4; ++i)
                    words.push_back(LevelWord{absolute[i], 1, FlagOf(9 + i), false});
            }
            break;
        case 20:
            for (int i = 0; i < 9; ++i) words.push_back(LevelWord{507 + i, 1, FlagOf(i), false});
            // The first three words of each group share the flags 14, 13, 12
            // of word 977: the last group's outcome is what stays.
            for (int g = 0; g < 64; ++g)
                for (int k = 0; k < 3; ++k)
                    words.push_back(LevelWord{1024 + 8 * g + k, 1, Flag{977, 14 - k}, false});
            break;
        default:
            break;
    }
    return words;
}

// Replaces the width and keeps the three low bits: width 13 over a word ending in 5 gives 13 * 8 +
// 5 = 109. A mirrored word is copied whole, low bits included, so all three copies stay equal.
void WritePulse(const LevelWord& w, int v) {
    const uint16_t word =
        static_cast<uint16_t>((static_cast<unsigned>(v) << 3) | (usMain[w.addr] & 7u));
    usMain[w.addr] = word;
    if (!w.mirrored) return;
    const int i = w.addr - FIXOEADDR - 11;
    for (int base : {20, 29})
        if (InImage(FIXOEADDR + base + i)) usMain[FIXOEADDR + base + i] = word;
}

// Moves the level words for a level going from oldLevel to newLevel; sum is
// the new level sum.
void LevelRule(bool high, int oldLevel, int newLevel, int sum) {
    for (const LevelWord& w : LevelWords(high)) {
        if (!InImage(w.addr)) continue;
        const int v = usMain[w.addr] >> 3;
        const int m = w.factor * sum;
        if (newLevel > oldLevel) {
            if (v < m) {
                const int raised = v + w.factor * (newLevel - oldLevel);
                WritePulse(w, raised < m ? raised : m);
                WriteFlag(w.flag, true);
            } else {
                WriteFlag(w.flag, false);
            }
        } else if (ReadFlag(w.flag)) {
            const int lowered = v - w.factor * (oldLevel - newLevel);
            WritePulse(w, lowered > m ? lowered : m);
        }
    }
}

void WriteMinPulseWord(int p) {
    usMain[1000] =
        static_cast<uint16_t>((usMain[1000] & 0xFF00u) | (static_cast<unsigned>(p) & 0xFFu));
}

// Both places are bits that LevelWords hands to no level word of the same chip, so the pulse and
// the widths are tracked apart.
Flag MinPulseFlag() {
    return Is9935() ? Flag{978 - gMaxLineOffset, 15} : Flag{977, 15};
}

bool Image16() {
    return InList(nchipID, {22, 4, 10, 5, 6, 7, 11, 9, 8, 12, 17, 20});
}

}  // namespace

// Yields 0 or 1, which FixedRun adds to 1 to get the factor. The order of the tests counts:
// versions 4 and 8 of chips 4 and 10 are settled before the scan mode is looked at, and the
// control card is asked only when no mode list applies.
int IsDoubleSet(int n) {
    const bool c9929 = nchipID == 4 || nchipID == 10;
    if (c9929 && m_nVersionID == 4) return InList(n, {5, 7, 9, 28, 32});
    if ((c9929 && m_nVersionID == 8) || (nchipID == 6 && m_nVersionID == 5))
        return InList(n, {13, 15, 17, 68, 72});
    if (!c9929) return 0;
    if (InModes({6, 7, 8})) return InList(n, {5, 7, 9, 21, 23, 25, 36, 40, 41, 45});
    if (InModes({2})) return InList(n, {5, 7, 9, 20, 24, 26, 28, 30, 41, 45, 47, 49, 51, 62, 66});
    if (InModes({10, 11}))
        return InList(n, {5, 7, 9, 28, 32, 34, 36, 38, 57, 61, 63, 65, 68, 86, 90});
    if (m_nControlCardId == 3) return InList(n, {11, 13, 15, 27, 29, 31, 42, 46, 47, 51});
    return InList(n, {5, 7, 9, 21, 23, 25, 36, 40, 41, 45});
}

int SetOEHiLevel(int level) {
    if (bLoad != 1) return 5;
    if (level < 3 || level > 31) return 6;
    // An unchanged level leaves before the direct mode is dropped, so repeating a call has no side
    // effect.
    if (level == m_nPulse) return 0;
    m_n16to16DirectMode = 0;
    if (nchipID == 22) return 0;
    // Needs m_nPulse to still hold the old level; storing the new one first would make the step
    // zero.
    LevelRule(true, m_nPulse, level, level + m_nLowPulse);
    m_nPulse = level;
    // The level is stored twice, split in different ways. Level 21, binary 10101, puts 5 in word
    // 984 and 1 in bit 15 of word 986, then 5, 0 and 1 in the three fields below. All five writes
    // must change together.
    SetBit16Direct(984, 0, 3, static_cast<uint16_t>(level & 15));
    SetBit16Direct(986, 15, 15, static_cast<uint16_t>((level >> 4) & 1));
    SetBit16(IP_ADDR, 11, 13, static_cast<uint16_t>(level & 7), false, false);
    SetBit16(IP_ADDR + 13, 6, 6, static_cast<uint16_t>((level >> 3) & 1), false, false);
    SetBit16(47, 3, 3, static_cast<uint16_t>((level >> 4) & 1), false, false);
    calcBlack();
    return 0;
}

int GetOEHiLevel(int* level) {
    if (level != nullptr) *level = m_nPulse;
    return 0;
}

int SetOELoLevel(int level) {
    if (bLoad != 1) return 5;
    if (level < 3 || level > 31) return 6;
    if (nchipID == 22 || level == m_nLowPulse) return 0;
    m_n16to16DirectMode = 0;
    const int old = m_nLowPulse;
    const std::vector<LevelWord> treated = LevelWords(false);
    LevelRule(false, old, level, level + m_nPulse);
    // The minimum pulse follows the low level where the level words moved.
    if (!treated.empty() && nchipID != 12 && nchipID != 17) {
        const Flag flag = MinPulseFlag();
        // Raising 4 to 7 lifts a minimum pulse of 5 to 7 and flags it. Lowering 7 to 4 then shifts
        // a flagged pulse by the same step, so 7 becomes 4 and 10 becomes 7.
        if (level > old && m_nMinPulse < level) {
            m_nMinPulse = level;
            WriteMinPulseWord(level);
            WriteFlag(flag, true);
        } else if (level < old && level < m_nMinPulse && ReadFlag(flag)) {
            m_nMinPulse = level + m_nMinPulse - old;
            WriteMinPulseWord(m_nMinPulse);
        }
    }
    m_nLowPulse = level;
    SetBit16(983, 0, 3, static_cast<uint16_t>(level & 15), false, false);
    SetBit16(986, 14, 14, static_cast<uint16_t>((level >> 4) & 1), false, false);
    calcBlack();
    return 0;
}

int GetOELoLevel(int* level) {
    if (level != nullptr) *level = m_nLowPulse;
    return 0;
}

int SetMinPulse(int pulse) {
    if (Is990X()) return SetMinPulse990X(pulse);
    if (bLoad != 1) return 5;
    if (nchipID == 22) return 0;
    if (Is9935()) {
        // Chip 8 may not go below the low level; chips 12 and 17 have a fixed lower limit of 4,
        // and SetOELoLevel does not move their pulse.
        const int lowest = nchipID == 8 ? m_nLowPulse : 4;
        if (pulse < lowest || pulse > 63) return 6;
        if (pulse == m_nMinPulse) return 0;
        m_n16to16DirectMode = 0;
        WriteFlag(MinPulseFlag(), true);
        m_nMinPulse = pulse;
        calcBlack();
        WriteMinPulseWord(pulse);
        return 0;
    }
    if (InList(nchipID, {20, 4, 10, 5, 6, 7, 11, 9})) {
        // Word 1000 keeps the pulse in bits 0-7 and the system clock above.
        if (pulse < m_nLowPulse || pulse > 255) return 6;
        if (pulse == m_nMinPulse) return 0;
        m_n16to16DirectMode = 0;
        // The flag set here lets a later SetOELoLevel take the pulse down along with the low
        // level.
        if (m_nVersionID > 1) WriteFlag(MinPulseFlag(), true);
        m_nMinPulse = pulse;
        WriteMinPulseWord(pulse);
        calcBlack();
        return 0;
    }
    if (pulse < 1 || pulse > 32) return 6;
    m_nMinPulse = pulse;
    // The remaining chips keep the pulse in the low half of a 32-bit word; the upper half must
    // survive.
    uData[100] = (uData[100] & 0xFFFF0000u) | static_cast<uint32_t>(pulse);
    return 0;
}

int GetMinPulse(int* pulse) {
    if (Is990X()) return GetMinPulse990X(pulse);
    if (pulse != nullptr) *pulse = m_nMinPulse;
    return 0;
}

int SetDeltaK(double k) {
    if (Is990X()) return SetDeltaK990X(k);
    const double whole = std::trunc(k);
    if (Image16()) {
        // Word 1013 holds 16 bits; a value beyond them would wrap.
        if (!(k >= 0.0 && whole <= 65535.0)) return 6;
        const auto word = static_cast<uint16_t>(whole);
        // Only a changed image word ends the direct mode; the fraction kept in m_dDeltaK does not
        // count.
        if (usMain[1013] != word) m_n16to16DirectMode = 0;
        m_dDeltaK = k / 10000;
        usMain[1013] = word;
        return 0;
    }
    if (!(k >= 0.0 && whole <= 4294967295.0)) return 6;
    m_dDeltaK = k / 10000;
    uData[96] = static_cast<uint32_t>(whole);
    return 0;
}

int GetDeltaK(double* k) {
    if (Is990X()) return GetDeltaK990X(k);
    // Adding a half before cutting undoes the small error of the division by 10000, which could
    // otherwise return a whole value one too low.
    if (k != nullptr) *k = std::trunc(10000 * m_dDeltaK + 0.5);
    return 0;
}

int SetDecodeMode(int mode) {
    if (mode < 0 || mode > 2) return 6;
    m_n595mode = mode;
    // Clears both mode bits before setting them, or going from 1 to 2 would leave 3. The range
    // check keeps the value inside these two bits.
    uData[66] = (uData[66] & ~(3u << 15)) | (static_cast<uint32_t>(mode) << 15);
    return 0;
}

int GetDecodeMode(int* mode) {
    if (mode != nullptr) *mode = m_n595mode;
    return 0;
}

int SetLevelEnable(int enable) {
    if (enable < 0 || enable > 1) return 6;
    m_nHighEnable = enable;
    uData[67] = (uData[67] & ~(1u << 16)) | (static_cast<uint32_t>(enable) << 16);
    return 0;
}

int GetLevelEnable(int* enable) {
    if (enable != nullptr) *enable = m_nHighEnable;
    return 0;
}

// Reads t[0] to t[10] and fills out[0] to out[15]. The low width x is first held between 1/2048
// and 1/64 of t[0]: with t[0] = 6400 that is 3.125 to 100.
int FixOeFor13_8(double* t, double* out, double x) {
    if (t == nullptr || out == nullptr) return 0;
    if (x < t[0] / 2048) x = t[0] / 2048;
    if (x > t[0] / 64) x = t[0] / 64;
    out[15] = x;
    out[14] = 1.5 * x;
    out[13] = out[12] = out[11] = x;
    // Runs downwards because each slot depends on the one above it. With x = 50, out[11] is 50: a
    // t[10] of 60 is taken as it is, while 40 is replaced by 50 + 6.25 + 1 = 57.25. For a positive
    // x each of these slots so ends up wider than the next.
    for (int i = 10; i >= 0; --i) out[i] = out[i + 1] >= t[i] ? out[i + 1] + x / 8 + 1 : t[i];
    return 0;
}
