// OE and 16-to-16 tables of the 9919 and 9917 for the row in force: the
// pulses of the segmented slots as OE words, the light of the test codes, the
// 16-to-16 areas, the default parameters and the scan text file.
#include <cstdio>
#include <string>

#include "FixOE.h"
#include "OeArray.h"
#include "SafeTextFile.h"
#include "ScanTextDump.h"
#include "Sc9919.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

// Builds the 9919 and 9917 image words in usMain for the result row that m_nDefaultIndex selects.
// oe_16t16_calc_for_9919 checks the row, cuts it into pulses (Toe9919) and flattens them into
// OeTtbl, from which WriteOeWords writes the OE words. Light is then computed per colour and feeds
// the 16-to-16 areas, which a float calculation may overwrite. Defaults and the scan text file
// come last. These steps hand data on through globals, so their order matters. An unusable row or
// a failed 16-to-16 table sets m_nOeTablesRefused.
int SpecialCode() {
    switch (m_n9739Mode) {
        case 0:
        case 1:
        case 3:
        case 4:
        case 5:
        case 9:
            return 2;
        default:
            // Reached by modes without a case above: 12 to 19 give 2, while others such as 2, 6 or
            // 10 give 6.
            return m_n9739Mode >= 12 && m_n9739Mode <= 19 ? 2 : 6;
    }
}

// An index outside the image is dropped silently, and the value is cut to its low 16 bits.
void Store(int index, int value) {
    if (index >= 0 && index < kImageWords) usMain[index] = static_cast<uint16_t>(value);
}

// Writes the flexible OE words one after another through a running cursor, reading OeTtbl as rows
// of w pieces per sub-frame.
class COeWords {
public:
    COeWords(int w) : m_w(w) {}
    int E(int r, int e) const {
        const int i = r * m_w + e;
        // An entry outside the table counts as 0, so the word then carries the pulse offset alone.
        return OELIMIT((i >= 0 && i < kOe9919Entries ? OeTtbl[i] : 0) + m_nPulse);
    }
    // The width sits above a three-bit code: 100 with code 2 is stored as 802.
    void Flex(int r, int e, int code) { Store(FLEXOEADDR + m_f++, E(r, e) * 8 + code); }
    // Leaves the word as it was but keeps its place, so each sub-frame still takes four words when
    // t is 2.
    void Skip() { ++m_f; }

private:
    int m_w;
    int m_f = 0;
};

// Needs OeTtbl filled for the same t, w and s. Flexible words are written for each sub-frame,
// whereas the fixed ones take their widths from sub-frame 0 alone.
void WriteOeWords(int t, int w, int s) {
    const int special = SpecialCode();
    COeWords ow(w);
    if (t == 2) {
        for (int r = 0; r < s; ++r) {
            ow.Skip();
            ow.Flex(r, 0, special);
            ow.Flex(r, 1, 2);
            ow.Flex(r, 2, 2);
            // Bit 7 of usMain[931] chooses the code, so that word must be set before this runs.
            if (r == 0) Store(FIXOEADDR + 32, ow.E(0, 3) * 8 + ((usMain[931] >> 7) & 1 ? 6 : 2));
        }
        return;
    }
    // Also keeps the OenumOfT[t - 1] lookups below within sixteen rows.
    if (t < 3 || t > 16) return;
    for (int r = 0; r < s; ++r) {
        if (r == 0) {
            SetBit16(FIXOEADDR + 15, 3, 15, static_cast<uint16_t>(ow.E(0, 0)), false, false);
            if (t == 3) Store(FIXOEADDR + 32, ow.E(0, 5) * 8 + 2);
        }
        ow.Flex(r, 1, 2);
        ow.Flex(r, 2, special);
        ow.Flex(r, 3, 2);
        ow.Flex(r, 4, 2);
    }
    if (t == 3) return;
    const int header = (m_nPulse + m_nLowPulse) * 8;
    int g = 0;
    for (int j = 3; j < t; ++j) {
        int first = 0;
        // Finds where slot j's pieces start: if slots 0 to 2 held 1, 2 and 2 pieces, slot 3 would
        // start at entry 5.
        for (int k = 0; k < j; ++k) first += OenumOfT[t - 1][k];
        // Each slot from 3 on opens with three header words of equal width and codes 2, 1 and 0,
        // followed by its own pieces.
        Store(FIXOEADDR + 32 + g++, header + 2);
        Store(FIXOEADDR + 32 + g++, header + 1);
        Store(FIXOEADDR + 32 + g++, header);
        for (int k = 0; k < OenumOfT[t - 1][j]; ++k)
            Store(FIXOEADDR + 32 + g++, ow.E(0, first + k) * 8 + 2);
    }
}

int V(int r, int k, int t) {
    return Toe9919[r * t + k].nNextBit;
}

void ScanFileCard2(FILE* f, int t, int s) {
    std::fprintf(f, "Field\n");
    for (int c = 0; c < s; ++c) {
        const int r = s - 1 - c;
        std::fprintf(f, "%d,1224\n", V(r, t - 1, t));
        for (int k = 0; k < t - 1; ++k) std::fprintf(f, "%d,1224\n", V(r, k, t));
    }
    std::fprintf(f, "\nSwitch\n%d\n", s);
    std::fprintf(f, "%d,%d\n", 0, s - 1);
    for (int c = 1; c < s; ++c) std::fprintf(f, "%d,%d\n", 0, 0);
    std::fprintf(f, "\nScan\n");
    std::fprintf(f, "%d\n", 0);
}

void Zeros(FILE* f, int n) {
    for (int i = 0; i < n; ++i) std::fprintf(f, "%04X,\n", 0u);
}

void ScanFileHex(FILE* f, const ntmode9919ext& m, int t, int s) {
    for (int c = 0; c < s; ++c) {
        const int r = s - 1 - c;
        unsigned row[16] = {};
        row[0] = static_cast<unsigned>(V(r, t - 1, t)) & 0xFFFF;
        for (int k = 0; k < t - 1 && k < 15; ++k)
            row[k + 1] = static_cast<unsigned>(V(r, k, t)) & 0xFFFF;
        for (int q = 0; q < 4; ++q) {
            const unsigned* v = row + 4 * q;
            std::fprintf(f, "%04X,\n", (v[0] | v[1] << 4 | v[2] << 8 | v[3] << 12) & 0xFFFF);
        }
    }
    // Pads to 128 sub-frames of four lines; with the 9 parameters and 503 zeros the file has 1024
    // lines.
    Zeros(f, (128 - s) * 4);
    const DefaultPara& d = m_DefaultPara;
    const long long p[9] = {m_nShiftLen / 16, t,
                            m_nScan,          s,
                            d.nRepeatNum,     static_cast<long long>(d.nRepeatNum) * s,
                            d.nLineClocks,    static_cast<long long>(m.nCtl1) + m.nCtl2,
                            m.nCtl3};
    for (long long v : p) std::fprintf(f, "%04X,\n", static_cast<unsigned>(v & 0xFFFFFFFF));
    Zeros(f, 503);
}

void WriteScanFile(const ntmode9919ext& m, int t, int s) {
    std::string path;
    if (!ScanTextWanted(path)) return;
    CSafeTextFile file(path.c_str());
    if (file.File() == nullptr) return;
    if (m_nControlCardId == 2)
        ScanFileCard2(file.File(), t, s);
    else
        ScanFileHex(file.File(), m, t, s);
    file.Commit();
}

void WriteDefaults(const ScanModeResult& row, int t, int s, int w) {
    DefaultPara& p = m_DefaultPara;
    p.nGrayMax = row.nGrayMax;
    p.nBrightUtilization = row.nUtilization;
    p.nRepeatNum = row.nFrameMultiple;
    p.nRefreshRate = row.nRefreshRate;
    p.nStartRefreshRate = row.nFrameRate;
    p.nLineClocks = row.nSlotClocks;
    p.nHighBitsNum = t;
    p.nSubFrameNum = s;
    p.nRealHighBitsNum = w;
    usMain[1001] = static_cast<uint16_t>(m_nGammaStart);
    usMain[1002] = static_cast<uint16_t>(m_nGammaMax);
    usMain[1004] = static_cast<uint16_t>(row.nFrameRate);
    // The slot count goes in the low byte and the sub-frame count in the high byte: t = 7 and s =
    // 32 give 0x2007.
    usMain[1005] = static_cast<uint16_t>(t | (s << 8));
    SetBit16(1006, 0, 7, static_cast<uint16_t>((p.nRepeatNum - 1) & 0xFF), false, false);
}

// Segment length: m_dDeltaK cut to four decimals times the sub-OE length.
int OeUnits(const ScanModeResult& row) {
    // Digits past the fourth decimal are dropped, not rounded: 1.23456 counts as 1.2345.
    const double k = static_cast<double>(static_cast<long long>(10000.0 * m_dDeltaK)) / 10000.0;
    const double u = k * row.dSlotClocks;
    // Written as a negated test so that NaN also ends up as 0.
    if (!(u > -2147483648.0 && u < 2147483648.0)) return 0;
    return static_cast<int>(u);
}

}  // namespace

void oe_16t16_calc_for_9919(int index, OeSlot*, int*, uint32_t*, uint16_t*, uint8_t*) {
    // A row it cannot use leaves the image as it was, and the dispatch says so.
    if (m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) {
        m_nOeTablesRefused = 1;
        return;
    }
    const ScanModeResult& row = m_ResultTable[m_nDefaultIndex];
    ntmode9919ext m = Sc9919ExtRow(row.mode9919);
    const int t = m.nT, w = m.nPieces, s = m.nSub;
    // Checked before any table is touched: the slots must fit 512 entries and the pieces must fit
    // OeTtbl.
    if (m.pBitTbl == nullptr || t < 2 || t > 16 || s <= 0 || t * s > 512 || w <= 0 ||
        w * s > kOe9919Entries) {
        m_nOeTablesRefused = 1;
        return;
    }

    const int uncut = OeUnits(row);
    // Holds the average per slot to 8191, the most that 13 bits can carry; OE words have 13 bits
    // above their code. For t = 7 the limit is 57337. The light and 16-to-16 calculations below
    // get the uncut length.
    const int u = uncut > t * 8191 ? t * 8191 : uncut;
    const double factor = m_nJianModeNuvalo == 1 ? 1.2 : 2.0;
    m.pOeSeg(Toe9919, tmpoetbl, u, t, s, m.pBitTbl, 1, m_nMinPulse, factor);
    // Must follow the segmenting call, whose pulses in Toe9919 it reads, and precede WriteOeWords,
    // which takes its widths from OeTtbl.
    GetOeTblBitTbl(Toe9919, t, s, OeTtbl, BitTtbl);

    int32_t widths[16];
    // The widths are not used afterwards; the call is made for the gamma start and step, which the
    // next call then adjusts.
    OeStartStepCalc9919(widths, u, t, s, m.pBitTbl, 1, factor, m_nMinPulse,
                        static_cast<int>(m_dErrorSet0R), &gGammaStart, &gGammaStep);
    Sc9919GammaStartStep(&gGammaStart, &gGammaStep);

    WriteOeWords(t, w, s);

    int fix = 0;
    double r0 = 1.0;
    GetFixValue(&fix, &r0);

    const bool nuvalo = m_nJianModeNuvalo == 1;
    const int32_t* codes = nuvalo ? test_gamma_7T_9919 : test_gamma_9919;
    // The three calls differ only in the colour's error set and its m_dInput array. They come
    // before the file entries, which are given those same arrays.
    calc_light_by_model_v1_9919(&m, uncut, m_nMinPulse, fix, factor, m_dErrorSet0R, m_dErrorSet1R,
                                m_dErrorSet2R, codes, 256, m_dInputR);
    calc_light_by_model_v1_9919(&m, uncut, m_nMinPulse, fix, factor, m_dErrorSet0G, m_dErrorSet1G,
                                m_dErrorSet2G, codes, 256, m_dInputG);
    calc_light_by_model_v1_9919(&m, uncut, m_nMinPulse, fix, factor, m_dErrorSet0B, m_dErrorSet1B,
                                m_dErrorSet2B, codes, 256, m_dInputB);

    // The file entries answer -1 when their tables are written; a refusal
    // leaves the tables of an earlier mode, which the dispatch reports.
    const int filed =
        nuvalo ? calc_16t16_file_Nuvalo_9919_v1(&testdatainfo[1], w, m_dInputR, m_dInputG,
                                                m_dInputB, test_gamma_7T_9919, usMain + 1024,
                                                usMain + 2048, usMain + 3072, nullptr, 0)
               : calc_sc9919_16t16_3lv_file_v1(&testdatainfo[0], w, m_dInputR, m_dInputG, m_dInputB,
                                               usMain + 1024, usMain + 2048, usMain + 3072);
    if (filed != -1) m_nOeTablesRefused = 1;

    const int rc =
        calc_16T16_9919_float(&m, &new16t16tmpmem_2, uncut, m_nMinPulse, fix, r0, m_dErrorSet0R,
                              m_dErrorSet1R, m_dErrorSet2R, t_16t16, t_tbl_16t16_delta, 0);
    // Without light there are no float words to copy.
    if (m_n16to16Version == 3 && rc != k9919NoLight) {
        const new16t16tmp& d = new16t16tmpmem_2;
        for (int i = 0; i < 1024; ++i) {
            usMain[1024 + i] = static_cast<uint16_t>(d.nDmWordsA[i]);
            usMain[2048 + i] = static_cast<uint16_t>(d.nDmWordsB[i]);
            const uint32_t c = static_cast<uint32_t>(d.nDmWordsC[i]);
            // Entries of the third area take two words, low half first: 0x12345678 is stored as
            // 0x5678, 0x1234. The area therefore runs from 3072 to 5119.
            usMain[3072 + 2 * i] = static_cast<uint16_t>(c & 0xFFFF);
            usMain[3073 + 2 * i] = static_cast<uint16_t>(c >> 16);
        }
    }

    // With index -1 m_DefaultPara keeps its earlier values, and the hexadecimal scan file written
    // next prints those. Otherwise the defaults must be stored first so that the file shows this
    // row.
    if (index != -1) WriteDefaults(row, t, s, w);
    WriteScanFile(m, t, s);
}
