// The OE-table dump of the 9929 family ("oeTable.txt"), its outer-mode
// template ("setmode_.dat.txt") and the gamma start and step taken from the
// OE table's code weights.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FixOE.h"
#include "NeighbourServices.h"
#include "Oe9929Family.h"
#include "SafeTextFile.h"
#include "TimingSettings.h"
#include "configDLL6619.h"

// Sums the OE values of the selected result row by code, turns those weights into a gamma start
// and step, and writes two text files: a readable dump and a setmode template.
// output_9929_oetable_file checks the row, gathers its sizes and tables in an SView and hands that
// view to the other functions. The weights must be summed before Gamma runs, since Gamma reads
// them, and Gamma must run before Dump, which prints both.
int32_t weightsv[64];
// Weak, so a strong definition elsewhere in the program replaces this one at link time.
__attribute__((weak)) int32_t gGammaStart;
__attribute__((weak)) int32_t gGammaStep;

namespace {

// Gives 0 for NaN, infinities and values outside int, because converting those to int is
// undefined.
int Trunc(double v) {
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return 0;
    return static_cast<int>(v);
}

// Borrows its pointers and owns nothing. The OE table holds three colours one after another: with
// t=4 and r=2, Oe(1, 0, 3) reads entry 11. Q folds g by r because the colours share one code
// table, and gives 0 without a table.
struct SView {
    const ntmodext* m = nullptr;
    int t = 0, r = 0, s = 0;
    const int32_t* q = nullptr;  // dump code table
    bool y2 = false;
    int Q(int g, int k) const { return q != nullptr ? q[(g % r) * t + k] : 0; }
    int Oe(int c, int g, int k) const {
        return static_cast<int>(m_par.uOeTable[(c * r + g) * t + k]);
    }
};

bool ThreeColour() {
    return m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
}

bool Group5Shift() {
    const int id = nchipID, v = m_nVersionID;
    return id == 6 || (id == 4 && v == 8) || id == 13 || (id == 10 && v == 8);
}

int LowPulse(double e3) {
    return e3 == 63.0 ? m_nLowPulse : Trunc(e3);
}

void Block(FILE* f, const SView& v, const int32_t* values) {
    for (int m = 0; m < 3 * v.r; ++m) {
        std::fprintf(f, "%3d:  ", m % v.r);
        for (int k = 0; k < v.t; ++k)
            std::fprintf(f, " %4d(%2d) ", values[m * v.t + k], v.Q(m % v.r, k));
        std::fprintf(f, "\n");
    }
}

// Picks the first of codes 0 to 15 whose weight is positive and below r * m_nLowPulse. If none
// fits, u stays 16, and u + 1 is still inside weightsv.
void Gamma(const SView& v) {
    double e[3][4] = {};
    for (int c = 0; c < 3; ++c) GetError(c, &e[c][0], &e[c][1], &e[c][2], &e[c][3]);
    long long w = 0;
    for (int i = 0; i < 24; ++i) w += weightsv[i];
    if (w == 0) w = 1024;
    int u = 16;
    for (int i = 0; i < 16; ++i)
        if (weightsv[i] > 0 && static_cast<long long>(weightsv[i]) < 1LL * v.r * m_nLowPulse) {
            u = i;
            break;
        }
    // The weight's share of the total in 1/65536 parts, plus 1: weight 10, error 0 and total 1024
    // give 641.
    long long start = ((weightsv[u] + static_cast<long long>(Trunc(e[1][0]))) * 65536) / w + 1;
    if (start <= 2) start = 2;
    // A next weight of 20 gives a step of 641 too; an equal one would give 1 and is raised to half
    // the start, 320.
    long long step = ((static_cast<long long>(weightsv[u + 1]) - weightsv[u]) * 65536) / w + 1;
    if (step < start / 2) step = start / 2;
    gGammaStart = static_cast<int32_t>(start);
    gGammaStep = static_cast<int32_t>(step);
}

// Finds the lowest used code of 0 to 15 and prints how far each colour's fix value there lies
// above the smallest of the three. Fix values 5, 3 and 8 add 2, 0 and 5 to the low pulse, and
// comp0 is -3 for all three.
void Errors(FILE* f, const SView& v) {
    double e[3][4] = {};
    for (int c = 0; c < 3; ++c) GetError(c, &e[c][0], &e[c][1], &e[c][2], &e[c][3]);
    std::memset(weightoenum, 0, sizeof(weightoenum));
    const int32_t* own = v.m->pBitTbl;
    if (own != nullptr)
        for (int i = 0; i < v.r * v.t; ++i)
            if (own[i] >= 0 && own[i] <= 15) ++weightoenum[own[i]];
    int b = 16;
    for (int i = 0; i < 16; ++i)
        if (weightoenum[i] > 0) {
            b = i;
            break;
        }
    // Several cells can hold code b; the last one in each colour decides.
    long long x[3] = {0, 0, 0};
    if (own != nullptr)
        for (int m = 0; m < 3 * v.r; ++m)
            for (int k = 0; k < v.t; ++k)
                if (own[(m % v.r) * v.t + k] == b) x[m / v.r] = oefixarrayCur2[m * v.t + k];
    long long n = 999999;
    for (long long a : x)
        if (a < n) n = a;
    const char* names[3] = {"R", "G", "B"};
    for (int c = 0; c < 3; ++c)
        std::fprintf(f, "%serr=%d,  %scomp0=%d\n", names[c],
                     Trunc(static_cast<double>(x[c] - n) + LowPulse(e[c][3])), names[c],
                     static_cast<int>(-n));
}

void Dump(FILE* f, const SView& v, int frameLength) {
    const ScanModeResult& row = m_ResultTable[m_nDefaultIndex];
    const double d = std::trunc(m_dDeltaK * 10000) / 10000.0;
    std::fprintf(f, "-----------------------------bit table-----------------------------\n");
    std::fprintf(f, "nFrameLen=%d nsuboe = %lf m_deltak=%lf\n", frameLength, row.dSlotClocks, d);
    for (int i = 0; i < v.s; ++i) std::fprintf(f, "%d\n", new_shift_tbl[i]);
    std::fprintf(f, "-----------------------------weight value-----------------------------\n");
    for (int i = 0; i < 24; ++i) std::fprintf(f, "weight%02d:  %d\n", i, weightsv[i]);
    std::fprintf(f, "=============================oe and bits==============================\n");
    // Printed as signed words, so a value that a negative fix took below zero shows as negative
    // instead of as a huge number.
    Block(f, v, reinterpret_cast<const int32_t*>(m_par.uOeTable));
    std::fprintf(f, "---------------------------------oe tbl--------------------------------\n");
    for (int g = 0; g < v.r; ++g) {
        std::fprintf(f, "%3d:", g);
        for (int k = 0; k < v.t; ++k) std::fprintf(f, "\t%4d", v.Oe(0, g, k));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "---------------------------------bit tbl-------------------------------\n");
    for (int g = 0; g < v.r; ++g) {
        std::fprintf(f, "%3d:", g);
        for (int k = 0; k < v.t; ++k) std::fprintf(f, "\t%4d", v.Q(g, k));
        std::fprintf(f, "\n");
    }
    if (v.y2) {
        static int32_t delta[kOeFixEntries];
        for (int i = 0; i < 3 * v.r * v.t; ++i) delta[i] = oefixarrayOld[i] - oefixarrayCur[i];
        std::fprintf(f, "\n\n====================old oe fix======================\n");
        Block(f, v, oefixarrayOld);
        std::fprintf(f, "\n\n====================cur oe fix======================\n");
        Block(f, v, oefixarrayCur);
        std::fprintf(f, "\n\n====================delta fix======================\n");
        Block(f, v, delta);
    } else {
        std::fprintf(f, "\n\n====================cur oe fix======================\n");
        Block(f, v, oefixarrayCur2);
    }
    std::fprintf(f, "\ntestfile=%s\n", m_strTestFile);
    std::fprintf(f, "==============set fix array==============\n");
    std::fprintf(f, "setfix\n");
    // One number per line after the word, the form the Y2 setfix command reads back; entries it
    // finds no number for become 0.
    if (v.y2)
        for (int i = 0; i < 3 * v.r * v.t; ++i) std::fprintf(f, "%d\n", oefixarrayCur[i]);
    std::fprintf(f, "==============gamma start step===============\n");
    std::fprintf(f, "gammastart=%d   gammastep=%d\n\n", gGammaStart, gGammaStep);
    if (v.m->nY2 == 0) {
        std::fprintf(f, "==============error and compensation===============\n");
        Errors(f, v);
    }
}

// The headers and section words keep the order in which OuterMode of the test-data correction
// expects them, since a word that does not match ends its reading there. A codeline of 0 goes with
// the empty usecodes list.
void Template(FILE* f, const SView& v) {
    std::fprintf(f, "setmode\n");
    std::fprintf(f, "mode=%d\n", v.t);
    std::fprintf(f, "subfrm=%d\n", v.r);
    std::fprintf(f, "shiftbits=%d\n", v.s);
    std::fprintf(f, "codeline=0\n");
    std::fprintf(f, "oe:\n");
    for (int g = 0; g < v.r; ++g) {
        for (int k = 0; k < v.t; ++k) std::fprintf(f, "%d\t", v.Oe(0, g, k));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "ptable:\n");
    for (int g = 0; g < v.r; ++g) {
        for (int k = 0; k < v.t; ++k) std::fprintf(f, "%d\t", v.Q(g, k));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "shift:\n");
    for (int i = 0; i < v.s; ++i) std::fprintf(f, "%d\n", new_shift_tbl[i]);
    std::fprintf(f, "usecodes:\n");
}

// Commit comes after the whole body has been written. The body is a plain function pointer, so a
// lambda passed here cannot capture.
void Write(const std::string& path, const SView& v, void (*body)(FILE*, const SView&, int),
           int frameLength) {
    CSafeTextFile out(path.c_str());
    if (out.File() == nullptr) return;
    body(out.File(), v, frameLength);
    out.Commit();
}

}  // namespace

void output_9929_oetable_file(int frameLength) {
    if (m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) return;
    const ScanModeResult& row = m_ResultTable[m_nDefaultIndex];
    SView v;
    v.m = &row.mode;
    v.t = row.mode.nT;
    v.r = row.mode.nSub;
    // Keeps the row inside the fix arrays and the static delta buffer: t=16 with r=48 fills all
    // 2304 entries, r=49 is refused.
    if (v.t < 1 || v.r < 1 || v.t > 16 || 3LL * v.t * v.r > kOeFixEntries) return;
    const ntmodext& m = row.mode;
    if (Group5Shift())
        v.s = m.nHighBits + m.nMidBits + m.nLowSlots * m.nGroups * m.nRepeat;
    else if (m_nSpecial != 0 && row.nRefreshRate == 3000)
        v.s = 18;
    else if (m_nSpecial != 0 && row.nRefreshRate == 3960)
        v.s = 21;
    else
        v.s = v.r;
    if (v.s < 0) v.s = 0;
    if (v.s > 256) v.s = 256;
    v.q = ifUseOuterMode != 0 ? OuterpTable : m.pBitTbl;
    v.y2 = (ThreeColour() || nchipID == 6) && m.nY2 == 1;

    // The weights and the gamma start and step do not depend on the dumps.
    long long sum[24] = {};
    // Sums the first colour alone. A single row with codes 0, 1, 1 and OE values 5, 7, 9 gives
    // weights 5 and 16; codes outside 0 to 23 are skipped.
    for (int g = 0; g < v.r; ++g)
        for (int k = 0; k < v.t; ++k) {
            const int q = v.Q(g, k);
            if (q >= 0 && q <= 23) sum[q] += v.Oe(0, g, k);
        }
    std::memset(weightsv, 0, sizeof(weightsv));
    for (int i = 0; i < 24; ++i)
        weightsv[i] = static_cast<int32_t>(
            sum[i] > 0x7FFFFFFF ? 0x7FFFFFFF : (sum[i] < -0x7FFFFFFF ? -0x7FFFFFFF : sum[i]));
    Gamma(v);

    // Both beside the program, each replacing the last calculation's.
    std::string path;
    if (ModuleFilePath("oeTable.txt", path)) Write(path, v, Dump, frameLength);
    if (ModuleFilePath("setmode_.dat.txt", path))
        Write(
            path, v, [](FILE* f, const SView& w, int) { Template(f, w); }, frameLength);
}
