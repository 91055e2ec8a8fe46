// OE calculation of the 9929, 9926, 9961 and 9930 chips: the mode's OE table,
// its test-data correction and dumps, the OE words of the image in one of ten
// layouts, the default-mode words, the 16t16 data, the flag bits and the scan
// text file.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "NeighbourServices.h"
#include "Oe9929Family.h"
#include "OeArray.h"
#include "OeRoutines.h"
#include "SafeTextFile.h"
#include "ScanTextDump.h"
#include "configDLL6619.h"

namespace {

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

bool ThreeColour() {
    return InModes({2, 10, 11});
}

// For chip 6 only version 5 belongs here. Layout tests this group before anything else, and
// FixLowBits leaves it alone.
bool Version5Group() {
    const int id = nchipID, v = m_nVersionID;
    return (id == 6 && v == 5) || (id == 4 && v == 8) || id == 13 || (id == 10 && v == 8);
}

// Wider than Version5Group in one point: chip 6 counts in every version. It selects how ShiftCount
// counts and which closing values ScanText prints.
bool Group5Shift() {
    const int id = nchipID, v = m_nVersionID;
    return id == 6 || (id == 4 && v == 8) || id == 13 || (id == 10 && v == 8);
}

// Converting a double outside the int range is undefined in C++, so NaN, infinities and values at
// or beyond either limit give 0.
int Trunc(double v) {
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return 0;
    return static_cast<int>(v);
}

// Image words outside the image are not written.
void Put(long long w, long long v) {
    if (w >= 0 && w < kImageWords) usMain[w] = static_cast<uint16_t>(v & 0xFFFF);
}
// Meant for one field of an image word, from bit lo to bit hi, where Put replaces the whole word.
// The range check comes first, because w is narrowed to int for the call.
void Bits(long long w, int lo, int hi, long long v) {
    if (w >= 0 && w < kImageWords)
        SetBit16(static_cast<int>(w), lo, hi, static_cast<uint16_t>(v & 0xFFFF), false, false);
}
// Callers add this to a value times 8, so that a rewritten word keeps its low three bits while
// bits 3 to 15 change.
int Own(long long w) {
    return w >= 0 && w < kImageWords ? (usMain[w] & 7) : 0;
}

// Bundles what the layouts need: t slots per row, r rows per colour, g repeats, the pulse p, and
// per colour the low-pulse and first-slot values.
struct SCalc {
    int t, r, g, p, y;
    // The table holds colour after colour, each with r rows of t slots. With t = 4 and r = 3,
    // colour 1, row 2, slot 3 is entry (3 + 2) * 4 + 3 = 23.
    long long Oe(int c, int row, int k) const { return m_par.uOeTable[(c * r + row) * t + k]; }
    // The last slot of a row goes to the flexible block with the pulse added: pulse 10 and table
    // value 100 give 109. The other slots go to the fixed block as value minus 1.
    long long Last(int c, int row) const { return p + Oe(c, row, t - 1) - 1; }
    int low[3];
    int set[3];
};

// Slot positions of layouts 7 and 8 by colour order: fix-OE block, last-slot block.
constexpr int kAlpha[6][3] = {{2, 1, 0}, {0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}};
// Each entry is 2 minus its partner in kAlpha, so the two blocks run through the colours in
// opposite directions. A change to one table has to be mirrored in the other.
constexpr int kBeta[6][3] = {{0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0}};

// The order of the tests decides the layout. Chip 4 version 8 in mode 10 gets layout 1 and doesn't
// reach the later mode test for 7, and version 4 gets layout 9 only if none of the listed modes
// applies.
int Layout() {
    const int id = nchipID, v = m_nVersionID;
    if (Version5Group()) return ThreeColour() ? 1 : 2;
    if (id == 6 || (id == 4 && v == 3)) return 3;
    if (id == 5) return v == 6 ? 4 : 5;
    if (InModes({8, 6, 7})) return 6;
    if (InModes({10, 11})) return 7;
    if (m_n9739Mode == 2) return 8;
    if (v == 4) return 9;
    return 10;
}

void Triple(uint16_t a, uint16_t b, uint16_t c, int out[3]) {
    // The outputs start as the inputs, so they hold defined values whatever GetExchangeSeq writes.
    uint16_t x = a, y = b, z = c;
    GetExchangeSeq(a, b, c, &x, &y, &z);
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// Every layout stores the first T - 1 slots in the fixed block and the last slot in the flexible
// block. A stored value sits in bits 3 to 15 above a three-bit field: 109 with field 2 is written
// as 109 * 8 + 2 = 874.
void OeWords(const SCalc& s) {
    const int F = FIXOEADDR, X = FLEXOEADDR, T = s.t, R = s.r, G = s.g, P = s.p;
    const bool y2 = s.y == 1;
    switch (Layout()) {
        case 1: {
            int q[3];
            Triple(0, 1, 2, q);
            const int v = InModes({10, 11}) ? 6 : 2;
            for (int c = 0; c < 3; ++c) {
                // Each row takes six words: three last slots in the exchanged colour order, then
                // the three low-pulse words in the same order.
                for (int g = 0; g < R; ++g) {
                    Put(X + 6LL * g + q[c], s.Last(c, g) * 8 + v);
                    Put(X + 6LL * g + 3 + q[c], (P + s.low[c]) * 8LL + v);
                }
                // Colour blocks lie 16 words apart, which is enough because T is at most 16 and
                // only T - 1 slots go here. With the second variant, slot 0 takes the set value
                // instead of the table value.
                for (int k = 0; k + 1 < T; ++k)
                    Bits(F + 12 + 16LL * q[c] + k, 3, 15,
                         k == 0 && y2 ? s.set[c] : s.Oe(c, 0, k) - 1);
            }
            break;
        }
        case 2: {
            int q[3];
            Triple(static_cast<uint16_t>(s.low[0]), static_cast<uint16_t>(s.low[1]),
                   static_cast<uint16_t>(s.low[2]), q);
            const int v = InModes({8, 6, 7}) && !y2 ? 6 : 2;
            // Four words per row: the last slot of the first colour, then the three low-pulse
            // values in exchanged order.
            for (int g = 0; g < R; ++g) {
                for (int i = 0; i < 4; ++i) Bits(X + 4LL * g + i, 0, 2, v);
                Bits(X + 4LL * g, 3, 15, s.Last(0, g));
                for (int i = 0; i < 3; ++i) Bits(X + 4LL * g + 1 + i, 3, 15, P + q[i]);
            }
            for (int k = 0; k + 1 < T; ++k)
                Bits(F + 12 + k, 3, 15, k == 0 && y2 ? s.set[2] : s.Oe(0, 0, k) - 1);
            break;
        }
        case 3:
            for (int g = 0; g < R; ++g) {
                Bits(X + g, 0, 2, 2);
                Bits(X + g, 3, 15, s.Last(0, g));
            }
            for (int k = 0; k + 1 < T; ++k)
                Bits(F + 12 + k, 3, 15, k == 0 && y2 ? s.set[2] : s.Oe(0, 0, k) - 1);
            break;
        case 4:
        case 5: {
            int q[3];
            Triple(static_cast<uint16_t>(s.low[0]), static_cast<uint16_t>(s.low[1]),
                   static_cast<uint16_t>(s.low[2]), q);
            // Layout 4 writes the low-pulse words in the reverse of layout 2's order, hence q[2 -
            // i]. Layout 5 has one word per row and no low-pulse words.
            const bool four = Layout() == 4;
            for (int g = 0; g < R; ++g) {
                if (four) {
                    Put(X + 4LL * g, s.Last(0, g) * 8 + 2);
                    for (int i = 0; i < 3; ++i) Put(X + 4LL * g + 1 + i, (P + q[2 - i]) * 8LL + 2);
                } else {
                    Put(X + g, s.Last(0, g) * 8 + 2);
                }
            }
            for (int k = 0; k + 1 < T; ++k)
                Put(F + 12 + k, (s.Oe(0, 0, k) - 1) * 8 + Own(F + 12 + k));
            break;
        }
        case 6:
            for (int g = 0; g < R; ++g) Put(X + g, s.Last(0, g) * 8 + 6);
            // The same slots are written twice, 16 words apart, and each copy keeps its own low
            // three bits.
            for (int k = 0; k + 1 < T; ++k) {
                Put(F + 28 + k, (s.Oe(0, 0, k) - 1) * 8 + Own(F + 28 + k));
                Put(F + 12 + k, (s.Oe(0, 0, k) - 1) * 8 + Own(F + 12 + k));
            }
            break;
        case 7:
        case 8: {
            // An order outside 0..5 has no slot positions: nothing is written.
            if (m_rgbSeq < 0 || m_rgbSeq > 5) break;
            const int* a = kAlpha[m_rgbSeq];
            const int* b = kBeta[m_rgbSeq];
            const bool seven = Layout() == 7;
            for (int c = 0; c < 3; ++c) {
                if (seven) {
                    // The flexible block holds R words per colour, placed by b, while the fixed
                    // blocks lie 29 words apart, placed by a.
                    for (int g = 0; g < R; ++g) Put(X + g + 1LL * R * b[c], s.Last(c, g) * 8 + 6);
                    for (int k = 0; k + 1 < T; ++k)
                        Put(F + 12 + 29LL * a[c] + k,
                            (k == 0 && y2 ? s.set[c] : s.Oe(c, 0, k) - 1) * 8 + 6);
                } else {
                    for (int h = 0; h < G; ++h)
                        for (int g = 0; g < R; ++g) {
                            // Rows are repeated G times per colour, and the whole three-colour set
                            // is written again 3 * R * G words further on. With R = 2 and G = 3
                            // the second set starts 18 words later.
                            const long long at = X + g + 1LL * R * h + 1LL * R * G * b[c];
                            Put(at, s.Last(c, g) * 8 + 2);
                            Put(at + 3LL * R * G, s.Last(c, g) * 8 + 2);
                        }
                    for (int k = 0; k + 1 < T; ++k) {
                        const long long w = F + 12 + 21LL * a[c] + k;
                        Put(w, (k == 0 && y2 ? s.set[c] : s.Oe(c, 0, k) - 1) * 8 + Own(w));
                    }
                }
            }
            break;
        }
        case 9:
            for (int g = 0; g < R; ++g) Put(X + g, s.Last(0, g) * 8 + 2);
            for (int k = 0; k + 1 < T; ++k) Bits(F + 12 + k, 3, 15, s.Oe(0, 0, k) - 1);
            break;
        default:
            // The rows are repeated G times and that block is then written a second time, R * G
            // words further on.
            for (int h = 0; h < G; ++h)
                for (int g = 0; g < R; ++g) {
                    Put(X + g + 1LL * R * h, s.Last(0, g) * 8 + 2);
                    Put(X + 1LL * R * G + g + 1LL * R * h, s.Last(0, g) * 8 + 2);
                }
            for (int k = 0; k + 1 < T; ++k) {
                Bits(F + 28 + k, 3, 15, s.Oe(0, 0, k) - 1);
                Bits(F + 12 + k, 3, 15, s.Oe(0, 0, k) - 1);
            }
            break;
    }
}

// Copies the chosen row into m_DefaultPara and writes its image words. ShiftCount and ScanText
// read m_DefaultPara later, so this has to run before them.
void DefaultWords(const ScanModeResult& row) {
    const ntmodext& m = row.mode;
    DefaultPara& d = m_DefaultPara;
    d.nGrayMax = row.nGrayMax;
    d.nBrightUtilization = row.nUtilization;
    d.nRepeatNum = row.nFrameMultiple;
    d.nRefreshRate = row.nRefreshRate;
    d.nStartRefreshRate = row.nFrameRate;
    d.nLineClocks = row.nSlotClocks;
    d.nHighBitsNum = m.nT;
    d.nSubFrameNum = m.nSub;
    d.nRealHighBitsNum = m.nT2;
    d.nBitsVariant = m.nY2;
    Bits(1006, 0, 7, row.nFrameMultiple - 1);
    Put(1001, m_nGammaStart);
    Put(1002, m_nGammaMax);
    Put(1004, row.nFrameRate);
    Put(1021, m.nHighBits);
    Put(1022, m.nMidBits);
    const long long p1 = m.nLowSlots, p2 = m.nGroups, g = m.nRepeat;
    const long long t = m.nT, y = m.nY2;
    // The high byte of word 1005 holds the refresh count, and the low part packs slot count and
    // variant. A refresh count of 2 with t = 9 and y = 1 gives 512 + 19 = 531 in the decimal
    // packing.
    const long long head = static_cast<long long>(m.nRefreshSub) << 8;
    const int id = nchipID, v = m_nVersionID;
    if ((id == 4 && v == 8) || id == 13 || (id == 10 && v == 8)) {
        Put(1023, p1 * p2 * g);
        Put(1005, head | (t + 10 * y));
    } else if (id == 6) {
        Put(1023, p1 * p2 * g);
        // Chip 6 packs with 16 instead of 10 and adds half the factor to the variant. A whole
        // factor is halved rounding up: 3 gives 2, so t = 9 and y = 1 make a low part of 9 + 16 *
        // 3 = 57.
        Put(1005,
            head |
                (t + 16 * (y + static_cast<long long>(std::floor(m_n9930cFactor / 2.0 + 0.99)))));
    } else if (id == 4 || id == 10) {
        // The two special refresh rates count the groups as well; otherwise word 1023 holds the
        // low slots alone.
        const bool special =
            m_nSpecial != 0 && (row.nRefreshRate == 3000 || row.nRefreshRate == 3960);
        Put(1023, special ? p1 * p2 : p1);
        Put(1005, head | (t + 10 * y));
    } else if (id == 5) {
        Put(1023, p1);
        Put(1005, head | (t + 10 * y));
    }
}

void FixLowBits(const SCalc& s) {
    if (Version5Group()) return;
    const int F = FIXOEADDR;
    const bool y2 = s.y == 1;
    if (nchipID == 6 || (nchipID == 4 && m_nVersionID == 3)) {
        if (InModes({8, 6, 7})) return;
        Bits(F + 11, 0, 2, y2 ? 2 : 6);
        Bits(F + 13, 0, 2, y2 ? 6 : 2);
        return;
    }
    if ((nchipID == 4 || nchipID == 10) && m_n9739Mode == 2) {
        // These offsets follow layout 8, whose fixed blocks start at 12, 33 and 54: one word
        // before each block, and in the next loop each block's second slot. The two variants swap
        // the values 2 and 6 between them.
        for (int o : {11, 32, 53})
            if (F + o < kImageWords) SetBit16Direct(F + o, 0, 2, y2 ? 2 : 6);
        for (int o : {13, 34, 55})
            if (F + o < kImageWords) SetBit16Direct(F + o, 0, 2, y2 ? 6 : 2);
        Put(LS9929ADDR + 52LL, y2 ? 0x2F85 : 0x2FA5);
        Put(LS9929ADDR + 56LL, y2 ? 0x1080 : 0x10A4);
    }
}

// For the shift group, 4 high bits, 2 mid bits and 3 * 2 * 4 low entries give 30. The result is
// held to 0 to 256 because ScanText uses it as its loop limit over new_shift_tbl.
int ShiftCount(const ntmodext& m) {
    long long s;
    if (Group5Shift())
        s = m.nHighBits + m.nMidBits + 1LL * m.nLowSlots * m.nGroups * m.nRepeat;
    else if (m_nSpecial != 0 && m_DefaultPara.nRefreshRate == 3000)
        s = 18;
    else if (m_nSpecial != 0 && m_DefaultPara.nRefreshRate == 3960)
        s = 21;
    else
        s = m_DefaultPara.nSubFrameNum;
    return s < 0 ? 0 : (s > 256 ? 256 : static_cast<int>(s));
}

void Line(FILE* f, long long v) {
    // At least four hexadecimal digits are printed, and larger values keep all of theirs: 1224
    // becomes 04C8.
    std::fprintf(f, "%04X,\n", static_cast<unsigned>(v));
}

// Written to the checked path that was set, through a file put in place when
// complete: the engine reads it back as the card's scan table.
void ScanText(const ntmodext& m, int s) {
    std::string path;
    if (!ScanTextWanted(path)) return;
    CSafeTextFile out(path.c_str());
    FILE* f = out.File();
    if (f == nullptr) return;
    if (m_nControlCardId == 2) {
        std::fprintf(f, "Field\n");
        for (int i = 0; i < s; ++i) std::fprintf(f, "%d,1224\n", new_shift_tbl[i]);
        std::fprintf(f, "\nSwitch\n%d\n", s);
        // The first pair covers the whole range of shifts, and the other s - 1 lines are filled
        // with zero pairs.
        std::fprintf(f, "%d,%d\n", 0, s - 1);
        for (int i = 1; i < s; ++i) std::fprintf(f, "%d,%d\n", 0, 0);
        std::fprintf(f, "\nScan\n");
        for (int i = 0; i < m_nScan; ++i) std::fprintf(f, "%d\n", i);
    } else {
        for (int i = 0; i < s; ++i) {
            Line(f, new_shift_tbl[i]);
            for (int z = 0; z < 3; ++z) Line(f, 0);
        }
        // Each shift takes four lines, and zero lines pad the table to 128 entries, which makes
        // 512 lines for counts up to 128.
        for (int i = 0; i < (128 - s) * 4; ++i) Line(f, 0);
        Line(f, nchipID == 5 ? 1LL * m_nICNum * m_nUnitNum : m_nShiftLen / 16);
        Line(f, 1);
        Line(f, m_nScan);
        Line(f, s);
        if (Group5Shift()) {
            Line(f, 1);
            Line(f, s);
            Line(f, m_DefaultPara.nLineClocks);
            Line(f, m.nHighBits + m.nMidBits);
            Line(f, 1LL * m.nLowSlots * m.nGroups * m.nRepeat);
        } else {
            Line(f, m_DefaultPara.nRepeatNum);
            Line(f, 1LL * m_DefaultPara.nRepeatNum * s);
            Line(f, m_DefaultPara.nLineClocks);
            Line(f, m.nHighBits + m.nMidBits);
            Line(f, m.nLowSlots);
        }
        // Both branches above print five values after the four common ones, so 503 zeros bring
        // this second part to 512 lines as well. Adding a value there means shortening this
        // padding.
        for (int i = 0; i < 503; ++i) Line(f, 0);
    }
    // The commit comes last, after all lines are written.
    out.Commit();
}

}  // namespace

void oe_16t16_calc_for_9929_9926_9961_9930(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*,
                                           unsigned char*) {
    // A row it cannot use, or an OE routine that refuses, leaves the image as
    // it was; the dispatch reports it rather than send an earlier mode's words.
    if (m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) {
        m_nOeTablesRefused = 1;
        return;
    }
    ScanModeResult& row = m_ResultTable[m_nDefaultIndex];
    ntmodext& m = row.mode;
    // A row the refresh-rate calculation did not fill, or one larger than the
    // OE and fix tables, is left alone.
    if (m.nT < 1 || m.nT > 16 || m.nSub < 1 || 3LL * m.nT * m.nSub > kOeFixEntries) {
        m_nOeTablesRefused = 1;
        return;
    }
    const bool y2 = (ThreeColour() || nchipID == 6) && m.nY2 == 1;

    // Frame length as the OE step limits it.
    const double dk = std::trunc(m_dDeltaK * 10000) / 10000.0;
    const double product = dk * row.dSlotClocks;
    int frame = product > 0 && product < 2147483647.0 ? static_cast<int>(product) : 0;
    if (frame > 16382) {
        // The cap depends on how many slots nT exceeds nT2 by: 16382 for none, twice that for one,
        // four times for four. A frame of 40000 becomes 32764 with a difference of 1 and stays
        // 40000 with 4.
        const int k = m.nT - m.nT2;
        if (k == 1 && frame > 32764) frame = 32764;
        if (k == 4 && frame > 65528) frame = 65528;
        if (k == 0) frame = 16382;
    }

    if (y2) {
        double e[3][4] = {};
        for (int c = 0; c < 3; ++c) GetError(c, &e[c][0], &e[c][1], &e[c][2], &e[c][3]);
        preoeR = Trunc(e[0][0]);
        preoeG = Trunc(e[1][0]);
        preoeB = Trunc(e[2][0]);
    }
    // A view of the shared table, not a copy, so changes made through oe below are what SCalc::Oe
    // reads later.
    int32_t* oe = reinterpret_cast<int32_t*>(m_par.uOeTable);
    if (sc9929calcoe(&m, row.dSlotClocks, oe, 4096) == kOeRefused) {
        m_nOeTablesRefused = 1;
        return;
    }
    get_shift_table(&m, nullptr);
    if (y2)
        test_data_deal_for_9929yin();
    else
        test_data_deal_for_9929();

    const int T = m.nT, R = m.nSub, n = 3 * T * R;
    // The outer table replaces the calculated and corrected one, and one set of R rows serves all
    // three colours: with R = 4, row 9 reads outer row 1. It must be in place before the backup,
    // the dump and the image words.
    if (ifUseOuterMode != 0) {
        for (int j = 0; j < 3 * R; ++j)
            for (int k = 0; k < T; ++k) oe[j * T + k] = OuterOe[(j % R) * T + k];
        for (int i = 0; i < R && i < 256; ++i) new_shift_tbl[i] = OuterShift[i];
    }
    bak_oetbl(oe, T, R, 3);
    output_9929_oetable_file(frame);
    for (int i = 0; i < n; ++i) oefixarrayOld[i] = oefixarrayCur[i];

    SCalc s{T, R, m.nRepeat, m_nPulse, m.nY2, {0, 0, 0}, {0, 0, 0}};
    const int setValue[3] = {m_n9930SetValue0, m_n9930SetValue1, m_n9930SetValue2};
    for (int c = 0; c < 3; ++c) {
        double e[4] = {};
        GetError(c, &e[0], &e[1], &e[2], &e[3]);
        // A fourth error value of exactly 63 selects the general low pulse; other values are cut
        // to whole numbers, so 12.7 gives 12.
        s.low[c] = e[3] == 63.0 ? m_nLowPulse : Trunc(e[3]);
        // A set value of 0 means none was given, and pulse plus low pulse takes its place.
        s.set[c] = setValue[c] != 0 ? setValue[c] : m_nPulse + m_nLowPulse;
    }
    OeWords(s);
    // With index -1 the default words and m_DefaultPara stay as they were, so the scan text then
    // uses the parameters stored earlier.
    if (modeIndex != -1) DefaultWords(row);
    calc_16t16_for_9929_9926_9961_9930();
    Bits(IP_ADDR + 6LL, 9, 9, ThreeColour() ? 1 : 0);
    Bits(IP_ADDR + 10LL, 7, 7, 0);
    FixLowBits(s);
    ScanText(m, ShiftCount(m));
}
