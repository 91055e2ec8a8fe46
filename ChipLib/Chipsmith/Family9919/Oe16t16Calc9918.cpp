// OE and gray-code tables of the 9918: the weighted segments of the row in
// force, the slot widths and codes, the gray-code tables of the three colours
// (from measured weights in test mode 2) and the default-parameter words.
#include "Oe16t16Calc9918.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "OeArray.h"
#include "ParaArray.h"
#include "SafeTextFile.h"
#include "ScanModes.h"
#include "ScanTextDump.h"
#include "configDLL6619.h"

namespace {

// Fills the 9918's part of uData for the result row that m_nDefaultIndex selects.
// oe_16t16_calc_for_9918 checks the row, has m_par filled with its slots, and turns these into
// width and code words through Sc9918SlotWords. It then works out bit weights colour by colour and
// packs their gray-code tables, and ends with the optional scan text file and the
// default-parameter words. The steps share m_par, m_nDeltaN and m_DefaultPara, so the slots must
// be in place before anything else is derived from them. Slots lie sub-frame after sub-frame, t to
// each.
const OeSlot& Seg(const Para& par, int t, int r, int k) {
    return par.slots[r * t + k];
}

// A width of 0 stays 0 instead of wrapping to 0xFFFFFFFF.
uint32_t Less1(int w) {
    return w == 0 ? 0u : static_cast<uint32_t>(w - 1);
}

// Widths of the first slot showing position pos, per sub-frame.
void PositionWidths(const Para& par, int t, int s, int pos, int first, int second) {
    int k = 0;
    while (k < t && Seg(par, t, 0, k).nPosA != pos && Seg(par, t, 0, k).nPosB != pos) ++k;
    if (k == t) return;
    for (int r = 0; r < s; ++r) {
        const OeSlot& g = Seg(par, t, r, k);
        uData[second + r] = Less1(g.nWidthA);
        // Kind 0 counts as a single pulse, so both words get width A.
        uData[first + r] = g.nKind == 0 ? uData[second + r] : Less1(g.nWidthB);
    }
}

// Codes count from the end of the row: c = 0 is the last slot. With t = 7 and c = 5 the slot is 1;
// if it is of kind 2 and shows position 6, e and sel are both 3 and the code is 0x7000 + 0x500 +
// 0xF0 + 6 = 0x75F6.
uint32_t SlotCode(const Para& par, int t, int c) {
    if (c >= t) return 0;
    const OeSlot& g = Seg(par, t, 0, t - 1 - c);
    int e = 0;
    if (g.nPosA == t - 1 || g.nPosB == t - 1)
        e = 3;
    else if (g.nPosA == t - 2 || g.nPosB == t - 2)
        e = 1;
    const int sel = g.nKind == 0 ? 1 : (g.nKind == 2 ? 3 : 2);
    return static_cast<uint32_t>(0x7000 + c * 256 + (4 * e + sel) * 16 + (t - 1));
}

void Field(uint32_t& word, int first, int last, uint32_t value) {
    SetBit(word, first, last, 0);
    // A shift by 32 is undefined, so a field of the full word gets its mask directly.
    const uint32_t mask = last - first >= 31 ? 0xFFFFFFFFu : ((1u << (last - first + 1)) - 1u);
    word |= (value & mask) << first;
}

// Keeps groups + m_nDeltaN at 1 or more by changing the global itself: 3 groups with a delta of -5
// raise it to -2. The repeat field written later holds that sum less one and so cannot go
// negative.
void RaiseDeltaN(int groups) {
    while (static_cast<long long>(groups) + m_nDeltaN < 1) ++m_nDeltaN;
}

// If the path or the file fails, the weights ComputeWeight left in m_par stay in force.
void ApplyTestWeights(int colour) {
    static const char* const kNames[3] = {"test_r.txt", "test_g.txt", "test_b.txt"};
    std::string path;
    if (!ModuleFilePath(kNames[colour], path)) return;
    ReadTestWeights9918(path.c_str(), m_par.dWeight);
}

void Zeros(FILE* f, int n) {
    for (int i = 0; i < n; ++i) std::fprintf(f, "%04X,\n", 0u);
}

void WriteScanFile(int t, int s) {
    std::string path;
    if (!ScanTextWanted(path)) return;
    CSafeTextFile file(path.c_str());
    FILE* f = file.File();
    if (f == nullptr) return;
    // Both formats list the sub-frames from last to first and put the last slot's load bit ahead
    // of slots 0 to t - 2. In the 9918 slot layouts that last slot loads the bit at position 0.
    const auto v = [&](int r, int k) { return Seg(m_par, t, r, k).nLoadBit; };
    if (m_nControlCardId == 2) {
        std::fprintf(f, "Field\n");
        for (int c = 0; c < s; ++c) {
            const int r = s - 1 - c;
            std::fprintf(f, "%d,1224\n", v(r, t - 1));
            for (int k = 0; k < t - 1; ++k) std::fprintf(f, "%d,1224\n", v(r, k));
        }
        std::fprintf(f, "\nSwitch\n%d\n", s);
        for (int c = 0; c < s; ++c) std::fprintf(f, "%d,%d\n", c * t, (c + 1) * t - 1);
        std::fprintf(f, "\nScan\n");
        for (int i = 0; i < m_nScan; ++i) std::fprintf(f, "%d\n", i);
    } else {
        for (int c = 0; c < s; ++c) {
            const int r = s - 1 - c;
            unsigned row[16] = {};
            row[0] = static_cast<unsigned>(v(r, t - 1)) & 0xFFFF;
            for (int k = 0; k < t - 1 && k < 15; ++k)
                row[k + 1] = static_cast<unsigned>(v(r, k)) & 0xFFFF;
            for (int q = 0; q < 4; ++q) {
                const unsigned* a = row + 4 * q;
                // Four bit numbers share a word, the first in the lowest nibble: 1, 2, 3, 4 print
                // as 4321.
                std::fprintf(f, "%04X,\n", (a[0] | a[1] << 4 | a[2] << 8 | a[3] << 12) & 0xFFFF);
            }
        }
        // Pads to 32 sub-frames of four lines. These 128, the 7 parameters and the 889 zeros below
        // make a file of 1024 lines.
        Zeros(f, (32 - s) * 4);
        RaiseDeltaN(m_DefaultPara.nRepeatNum);
        const long long sum = static_cast<long long>(m_DefaultPara.nRepeatNum) + m_nDeltaN;
        const long long p[7] = {m_nShiftLen / 16,         t, m_nScan, s, sum, sum * s,
                                m_DefaultPara.nLineClocks};
        for (long long x : p) std::fprintf(f, "%04X,\n", static_cast<unsigned>(x & 0xFFFFFFFF));
        Zeros(f, 6 + 883);
    }
    file.Commit();
}

void WriteDefaults(const ScanModeResult& row, int s) {
    DefaultPara& p = m_DefaultPara;
    p.nGrayMax = row.nGrayMax;
    p.nBrightUtilization = row.nUtilization;
    p.nRepeatNum = row.nFrameMultiple;
    p.nRefreshRate = row.nRefreshRate;
    p.nStartRefreshRate = row.nFrameRate;
    p.nHighBitsNum = row.nTCount;
    p.nSubFrameNum = row.nSubframes;
    p.nLineClocks = row.nSlotClocks;
    // Stored less one, so 1 to 32 sub-frames fit the five bits.
    Field(uData[71], 0, 4, static_cast<uint32_t>(s - 1));
    RaiseDeltaN(row.nFrameMultiple);
    Field(uData[70], 0, 5, static_cast<uint32_t>(row.nFrameMultiple + m_nDeltaN - 1));
    const auto pair = [](int lo, int hi) {
        // The low half is masked because a negative value would otherwise set the bits of the high
        // half.
        return (static_cast<uint32_t>(lo) & 0xFFFF) | (static_cast<uint32_t>(hi) << 16);
    };
    uData[101] = pair(m_nGammaStart, m_nGammaMax);
    uData[102] = pair(p.nRefreshRate, p.nStartRefreshRate);
    uData[103] = pair(p.nHighBitsNum, p.nSubFrameNum);
    uData[104] = pair(p.nRepeatNum, p.nBrightUtilization);
    Field(uData[105], 0, 15, static_cast<uint32_t>(p.nGrayMax));
    // The delta is stored with its sign turned: -2 is written as 2.
    Field(uData[107], 2, 9, static_cast<uint32_t>(-m_nDeltaN) & 0xFF);
    Field(uData[107], 10, 25, static_cast<uint32_t>(p.nLineClocks));
}

}  // namespace

bool ReadTestWeights9918(const char* path, double* weights) {
    if (path == nullptr || weights == nullptr) return false;
    FILE* f = std::fopen(path, "r");
    if (f == nullptr) return false;
    double v[17];
    int n = 0;
    while (n < 17 && std::fscanf(f, "%lf\n", &v[n]) == 1) ++n;
    std::fclose(f);
    if (n < 17) return false;
    double w[16];
    for (int p = 0; p < 16; ++p) {
        w[p] = v[p + 1] - v[0];
        if (!std::isfinite(v[p + 1]) || !std::isfinite(v[0]) || !std::isfinite(w[p])) return false;
    }
    // Copied only after all sixteen differences have passed, so a bad number late in the file
    // cannot leave a mixed set. With a base of 2 and a first level of 3, weights[15] becomes 1.
    for (int p = 0; p < 16; ++p) weights[15 - p] = w[p];
    return true;
}

void Sc9918SlotWords(const Para& par, int t, int s) {
    // The limits keep the per-sub-frame areas, 32 words each from 0, 32, 128 and 160, from running
    // into one another.
    if (t < 1 || t > 16 || s < 1 || s > 32 || t * s > 512) return;
    PositionWidths(par, t, s, t - 2, 0, 128);
    PositionWidths(par, t, s, t - 1, 32, 160);
    for (int k = t - 1; k >= 0; --k) {
        const OeSlot& g = Seg(par, t, 0, k);
        const int n = t - 1 - k;
        // The word is the width less one, taken modulo 2^32 (a width of the
        // lowest int must not overflow on the way).
        uData[112 + n] = static_cast<uint32_t>(g.nKind != 0 ? g.nWidthB : g.nWidthA) - 1u;
        uData[240 + n] = static_cast<uint32_t>(g.nWidthA) - 1u;
    }
    for (int c = 0; c < 16; ++c) {
        const uint32_t a = SlotCode(par, t, c);
        uint32_t b = 0;
        // Each word pairs a slot's code with that of the entry before it, and entry 0 wraps round
        // to t - 1. Entries from t on are 0.
        if (c < t) b = c == 0 ? SlotCode(par, t, t - 1) : SlotCode(par, t, c - 1);
        uData[80 + c] = a << 16 | (b & 0xFFFF);
    }
}

void oe_16t16_calc_for_9918(int, OeSlot* work, int* count, uint32_t* high, uint16_t* middle,
                            uint8_t* low) {
    // A row it cannot use, or no code table, leaves the image as it was; the
    // dispatch reports it rather than send an earlier mode's words.
    const auto refuse = [] { m_nOeTablesRefused = 1; };
    if (count == nullptr || m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) return refuse();
    ScanModeResult& row = m_ResultTable[m_nDefaultIndex];
    if (row.nModeId < 0 || row.nModeId > 40) return refuse();
    const int t = ntMode9918[row.nModeId].nTCount;
    const int s = ntMode9918[row.nModeId].nSubframes;
    if (t < 1 || t > 16 || s < 1 || s > 32 || t * s > 512) return refuse();

    countNum(&m_par);
    if (GetOETable(&m_par) == -1) return refuse();  // no code table: no segments to write
    DealOE(&m_par);

    // Widths decoded from an image can be anything: the sums and the
    // utilisation are worked in wide arithmetic and the result kept in range.
    long long width = 0;
    for (int i = 0; i < s * t; ++i)
        width += static_cast<long long>(m_par.slots[i].nWidthA) + m_par.slots[i].nWidthB;
    // Must come before the utilisation, which uses the raised delta.
    RaiseDeltaN(row.nFrameMultiple);
    if (m_nFieldFrequence != 0 && m_nScan != 0) {
        const long long d = static_cast<long long>(Tsclk) * 10000 / m_nFieldFrequence / m_nScan;
        if (d != 0) {
            // A multiple of 4, a delta of -1, a width sum of 3000 and d = 100 give 3 * 3000 / 100
            // = 90. The limits below matter because converting a double outside int's range is
            // undefined.
            const double u = (static_cast<double>(row.nFrameMultiple) + m_nDeltaN) *
                             static_cast<double>(width) / static_cast<double>(d);
            row.nUtilization = u >= 2147483647.0    ? 2147483647
                               : u <= -2147483648.0 ? -2147483647 - 1
                                                    : static_cast<int>(u);
        }
    }

    if (work != nullptr)
        for (int i = 0; i < s * t; ++i) work[i] = m_par.slots[i];
    Sc9918SlotWords(m_par, t, s);
    *count = s * t;

    const int32_t adjust[3] = {g_parin.nErrorR, g_parin.nErrorG, g_parin.nErrorB};
    const bool tables = high != nullptr && middle != nullptr && low != nullptr;
    for (int k = 0; k < 3; ++k) {
        // Set before ComputeWeight, which gets m_par as a whole, so that each colour carries its
        // own correction.
        m_par.nOeCorr = adjust[k];
        ComputeWeight(&m_par, k);
        if (!tables) continue;
        // Measured weights must replace the computed ones before the gray-code table is built from
        // them.
        if (m_nTestMode == 2) ApplyTestWeights(k);
        calc_gray_code_tbl_v4_mem(m_par.dWeight, 0xffff, high, middle, low);
        for (int i = 0; i < 128; ++i) {
            // Bytes are packed lowest first: 1, 2, 3, 4 become 0x04030201. Each colour reads 512
            // entries of low, 256 of middle and 128 of high, so the caller's tables must be at
            // least that long.
            uData[512 + 128 * k + i] = static_cast<uint32_t>(low[4 * i]) |
                                       static_cast<uint32_t>(low[4 * i + 1]) << 8 |
                                       static_cast<uint32_t>(low[4 * i + 2]) << 16 |
                                       static_cast<uint32_t>(low[4 * i + 3]) << 24;
            uData[1024 + 128 * k + i] = static_cast<uint32_t>(middle[2 * i]) |
                                        static_cast<uint32_t>(middle[2 * i + 1]) << 16;
            uData[1536 + 128 * k + i] = high[i];
        }
    }

    WriteScanFile(t, s);
    // Reads the utilisation stored in the row above, so it has to come after that step.
    WriteDefaults(row, s);
}
