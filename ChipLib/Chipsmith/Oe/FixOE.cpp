// Fixed-OE helpers: the pulse limit, the flag bits of the fixed-OE words and
// the corrections from measured brightness weights.
#include "FixOE.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "configDLL6619.h"

int32_t weightoenum[16];
// Laid out as column + columns * (slot + slots * colour). A run overwrites the entries it covers
// and leaves the ones after them from earlier runs.
double testoetbl[6144];

namespace {

constexpr int kPulseMax = 8191;    // the 13-bit pulse field
constexpr int kFixEntries = 2304;  // the fix arrays: 3 x 8 x 96
constexpr int kWeights = 256;

// Pattern A serves mode 9 and B the others. They agree at places 0, 2 and 6 and are opposite at
// the other six, so a change of mode must rewrite the run. Chip 20 uses the first seven places.
constexpr uint16_t kPatternA[9] = {1, 1, 1, 0, 0, 1, 0, 0, 1};
constexpr uint16_t kPatternB[9] = {1, 0, 1, 1, 1, 0, 0, 1, 0};

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

void Flag(int addr, uint16_t on) {
    SetBit16Direct(addr, 2, 2, on);
}

// Bit 2 of count words from first; remapped writes follow the chip's layout.
void FlagRun(int first, int count, const uint16_t* pattern, bool direct) {
    for (int i = 0; i < count; ++i) {
        if (direct)
            Flag(first + i, pattern[i]);
        else
            SetBit16(first + i, 2, 2, pattern[i], false, false);
    }
}

// Words of [from, to) whose pulse is below the pulse sum get the sum, their
// flags kept.
void PulseRaise(int from, int to) {
    // The pulse sits in bits 3 to 15, so the sum must stay within 13 bits before it is shifted.
    // With a sum of 10, a word of 0x25 (pulse 4, flags 5) becomes 0x55. The range is cut to the
    // image before any word is touched.
    int low = m_nPulse + m_nLowPulse;
    if (low > kPulseMax) low = kPulseMax;
    if (from < 0) from = 0;
    if (to > kImageWords) to = kImageWords;
    for (int w = from; w < to; ++w)
        if ((usMain[w] >> 3) < low) usMain[w] = static_cast<uint16_t>((low << 3) | (usMain[w] & 7));
}

// Drops the fraction towards zero. The caller adds 0.5 first, so 2.6 comes out as 3. Infinity and
// NaN give 0, and values beyond an int stop at its limits.
int RoundDown(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

int OELIMIT(int width) {
    const int low = m_nPulse + m_nLowPulse;
    // The upper limit is applied last and wins: if the pulse sum itself is above 8191, the result
    // is 8191.
    if (width < low) width = low;
    if (width > kPulseMax) width = kPulseMax;
    return width;
}

void CheckFixOE() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    const bool mode9 = m_n9739Mode == 9;
    const bool groupModes = InModes({2, 6, 7, 8, 10, 11});
    // The tests below depend on their order: each chip group returns before the general rules at
    // the end, and these chips get no change at all.
    if (id == 5 || id == 7 || id == 9 || id == 11 || (id == 4 && ver == 3)) return;
    if ((id == 8 && (ver == 9 || ver == 10)) || id == 12 || id == 17) {
        if (groupModes) return;
        const uint16_t on = mode9 ? 1 : 0;
        // The three pairs of neighbouring words, nine apart, carry opposite flags: mode 9 sets the
        // first of each pair, the other modes the second.
        for (int w : {420, 429, 438}) Flag(w, on);
        for (int w : {421, 430, 439}) Flag(w, static_cast<uint16_t>(1 - on));
        return;
    }
    if (id == 8) return;
    if (id == 20) {
        if (groupModes) return;
        FlagRun(FIXOEADDR + 13, 7, mode9 ? kPatternA : kPatternB, true);
        // 64 groups of eight words; the first three of each are flagged 0, 0, 1 in mode 9 and 1,
        // 0, 0 otherwise.
        for (int w = 1024; w <= 1528; w += 8) {
            Flag(w, mode9 ? 0 : 1);
            Flag(w + 1, 0);
            Flag(w + 2, mode9 ? 1 : 0);
        }
        return;
    }
    if (((id == 4 || id == 10) && (ver == 4 || ver == 8)) || id == 6) {
        if (groupModes) return;
        FlagRun(FIXOEADDR + 4, 9, mode9 ? kPatternA : kPatternB, false);
        return;
    }
    // Mode 9 returns here, before any pulse is raised, whatever the version.
    if (mode9) {
        FlagRun(FIXOEADDR + 4, 9, kPatternA, false);
        FlagRun(FIXOEADDR + 20, 9, kPatternA, false);
        return;
    }
    const bool raise = ver == 0 || ver == 1;
    if (InModes({6, 7, 8})) {
        // These modes flag every word up to LS9737ADDR, where the others flag two runs of nine.
        // The raise keeps the low three bits, so the flags survive it.
        for (int w = FIXOEADDR; w < LS9737ADDR; ++w) Flag(w, 1);
        if (raise) PulseRaise(FIXOEADDR, LS9737ADDR);
        return;
    }
    if (InModes({2, 10, 11})) {
        if (raise) PulseRaise(FIXOEADDR, FLEXOEADDR);
        return;
    }
    FlagRun(FIXOEADDR + 4, 9, kPatternB, false);
    FlagRun(FIXOEADDR + 20, 9, kPatternB, false);
    if (raise) PulseRaise(FIXOEADDR, FLEXOEADDR);
}

int fix_oe_by_testdata(int columns, int slots, double* redWeights, double* greenWeights,
                       double* blueWeights, int* oeTable, int* codeTable, int* oldFix,
                       int* newFix) {
    // Cleared before the checks, so a refused call leaves no counts from an earlier one. Once the
    // code table passes, the counts are filled even if another table is missing and -1 is
    // returned.
    std::memset(weightoenum, 0, sizeof(weightoenum));
    // Three colours of columns x slots entries must fit the correction arrays.
    if (codeTable == nullptr || columns < 0 || slots < 0 ||
        static_cast<int64_t>(columns) * slots * 3 > kFixEntries)
        return -1;
    const int entries = columns * slots;
    for (int e = 0; e < entries; ++e)
        if (codeTable[e] >= 0 && codeTable[e] <= 15) ++weightoenum[codeTable[e]];
    if (redWeights == nullptr || greenWeights == nullptr || blueWeights == nullptr ||
        oeTable == nullptr || oldFix == nullptr || newFix == nullptr)
        return -1;
    double* const weights[3] = {redWeights, greenWeights, blueWeights};
    for (int c = 0; c < 3; ++c) {
        double oe13 = 0.0, oe14 = 0.0, w13 = 0.0, w14 = 0.0;
        for (int j = 0; j < slots; ++j) {
            for (int k = 0; k < columns; ++k) {
                // The code table has one plane shared by the three colours, while the OE, fix and
                // weight entries have a plane per colour.
                const int i = k + columns * (j + slots * c);
                const int code = codeTable[k + columns * j];
                // A weight is shared among the entries with the same code: 12 over four entries
                // gives 3 each. Codes outside 0 to 15 borrow the count of code 0, and the minimum
                // of 1 prevents a division by zero.
                int h = weightoenum[(code >= 0 && code <= 15) ? code : 0];
                if (h < 1) h = 1;
                // Codes past the weight table weigh nothing.
                const int at = code + 4;
                const double w = (at >= 0 && at < kWeights) ? weights[c][at] : 0.0;
                testoetbl[i] = w / h;
                // Codes 13 and 14 are the reference points for the scale. If one occurs several
                // times, the last entry visited counts.
                if (code == 13) {
                    oe13 = oeTable[i];
                    w13 = testoetbl[i];
                } else if (code == 14) {
                    oe14 = oeTable[i];
                    w14 = testoetbl[i];
                }
            }
        }
        double scale = 1.0;
        // Weight per OE step: with OE 100 and 140 and weights 50 and 70 it is 20 / 40 = 0.5. If
        // either difference is not positive, the scale stays 1, which also covers a missing code.
        // It needs the whole colour, hence the second pass.
        if (oe14 - oe13 > 0.0 && w14 - w13 > 0.0) scale = (w14 - w13) / (oe14 - oe13);
        for (int j = 0; j < slots; ++j) {
            for (int k = 0; k < columns; ++k) {
                const int i = k + columns * (j + slots * c);
                if (k == 0) {
                    newFix[i] = 0;
                    continue;
                }
                // The new fix is the OE plus the old fix, less the OE the weight calls for. OE
                // 100, old fix 3 and weight 50 at scale 0.5 give 103 - 100 = 3. The sum is formed
                // in 64 bits and then cut to an int.
                const int64_t v = static_cast<int64_t>(oeTable[i]) + oldFix[i] -
                                  RoundDown(testoetbl[i] / scale + 0.5);
                newFix[i] = ClampToInt(v);
            }
        }
    }
    return 0;
}
