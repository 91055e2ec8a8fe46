// The 9919's flattened OE and bit tables, the light model of test codes and
// the float 16-to-16 method: the light of every 16-bit code from the bit
// widths, and for every level the code whose light lies nearest above it.
#include <cmath>
#include <cstring>

#include "NumberFormats.h"
#include "ScanModes.h"
#include "Sc9919.h"

// These tables are shared state: a segmentation routine writes the slot records and the widths per
// bit, the flattening turns the records into parallel tables of widths and bits, and both light
// calculations read those. Each run overwrites the results of the one before, so two rows cannot
// be worked on at the same time.
Deconstrct9919 Toe9919[kToe9919Records];
int32_t tmpoetbl[kOe9919Entries];
int32_t OeTtbl[kOe9919Entries];
int32_t BitTtbl[kOe9919Entries];
int32_t GrayOeTbl[kOe9919Entries];
int32_t gGammaStart;
int32_t gGammaStep;

namespace {

// The 9919's own light of every code (the 9929 keeps a table of its own).
double g_grayData9919[65536];

struct SPattern {
    int32_t nT;
    int32_t nSub;
    const int32_t* pBitTbl;
    OeSeg9919Fn pOeSeg;
};

// The key is the pair of slots and sub-frames, since neither is enough alone: 28 sub-frames occur
// with two and with three slots. No pair occurs twice, so the order of the rows does not matter.
const SPattern kPatterns[] = {
    {2, 36, T2_36_TABLE_9919, OeSegmentation2T9919},
    {2, 33, T2_33_TABLE_9919, OeSegmentation2T9919},
    {2, 30, T2_30_TABLE_9919, OeSegmentation2T9919},
    {3, 28, T3_28_TABLE_9919, OeSegmentation3T9919},
    {2, 28, T2_28_TABLE_9919, OeSegmentation2T9919},
    {5, 24, T5_24_TABLE_9919, OeSegmentation5T9919},
    {6, 24, T6_24_TABLE_9919, OeSegmentation6T9919},
    {3, 21, T3_21_TABLE_9919, OeSegmentation3T9919},
    {2, 21, T2_21_TABLE_9919, OeSegmentation2T9919},
    {4, 18, T4_18_TABLE_9919, OeSegmentation4T9919},
    {3, 18, T3_18_TABLE_9919, OeSegmentation3T9919},
    {7, 18, T7_18_TABLE_9919, OeSegmentation7T9919},
    {3, 14, T3_14_TABLE_9919, OeSegmentation3T9919},
    {10, 12, T10_12_TABLE_9919, OeSegmentation10T9919},
    {8, 8, T8_8_TABLE_9919, OeSegmentation8T9919},
    {13, 8, T13_8_TABLE_9919, OeSegmentation13T9919},
    {2, 7, T2_7_TABLE_9919, OeSegmentation2T9919},
};

// Segments the row into Toe9919 and flattens it; the number of entries, 0
// for a row that cannot be run.
int SegmentAndFlatten(const ntmode9919ext* row, int segLen, int minPulse, double ratio) {
    // A bit table has 512 entries, so a larger product would read past its end. The check comes
    // before any table is touched; a rejected row leaves the previous results standing.
    if (row == nullptr || row->pOeSeg == nullptr || row->pBitTbl == nullptr || row->nT <= 0 ||
        row->nSub <= 0 || row->nT * row->nSub > 512 || row->nPieces <= 0)
        return 0;
    row->pOeSeg(Toe9919, tmpoetbl, segLen, row->nT, row->nSub, row->pBitTbl, 0, minPulse, ratio);
    GetOeTblBitTbl(Toe9919, row->nT, row->nSub, OeTtbl, BitTtbl);
    // The count comes from the row and not from the flattening, so nPieces has to match what the
    // routine gives one sub-frame. Two slots, for example, make 4: one piece in slot 0 and three
    // in slot 1.
    const int n = row->nSub * row->nPieces;
    return n > kOe9919Entries ? kOe9919Entries : n;
}

}  // namespace

ntmode9919ext Sc9919ExtRow(const ntmode9919rec& r) {
    // Zeroed first, so that the bit table and the routine stay null when no pattern matches;
    // SegmentAndFlatten takes that as a row it cannot run.
    ntmode9919ext e{};
    e.nMode = r.nModeId;
    e.nT = r.tNumber9919;
    e.nPieces = r.t16Count9919;
    e.nSub = r.subframeCount9919;
    e.nMul = r.refreshMultiple9919;
    e.nCtl1 = r.lineUnitsA9919;
    e.nCtl2 = r.lineUnitsB9919;
    e.nCtl3 = r.lineStep9919;
    e.nCtl4 = r.groupCount9919;
    for (const SPattern& p : kPatterns) {
        if (p.nT == e.nT && p.nSub == e.nSub) {
            e.pBitTbl = p.pBitTbl;
            e.pOeSeg = p.pOeSeg;
            break;
        }
    }
    return e;
}

// Records are ordered by sub-frame and then by slot, so the pieces of one sub-frame end up side by
// side. The light model relies on this when it cuts the tables into groups of nPieces.
void GetOeTblBitTbl(const Deconstrct9919* records, int nT, int nSub, int32_t* widths,
                    int32_t* bits) {
    if (records == nullptr || widths == nullptr || bits == nullptr || nT <= 0 || nSub <= 0) return;
    int pos = 0;
    const auto put = [&](int w, int b) {
        if (pos >= kOe9919Entries) return;
        widths[pos] = w;
        bits[pos] = b;
        ++pos;
    };
    const int n = nT * nSub > kToe9919Records ? kToe9919Records : nT * nSub;
    for (int i = 0; i < n; ++i) {
        const Deconstrct9919& r = records[i];
        // A record with any other piece count adds no entry, and the entries after it move up.
        if (r.nPieces < 1 || r.nPieces > 3) continue;
        put(r.nWidth1, r.nBit1);
        if (r.nPieces >= 2) put(r.nWidth2, r.nBit2);
        if (r.nPieces == 3) put(r.nWidth3, r.nBit3);
    }
}

// Lights each code's pieces in GrayOeTbl and adds up their widths plus three corrections: e0 for
// each sub-frame with light, e1 for each restart within a sub-frame, and e2 for each sub-frame
// when the code is high. A row that cannot be run leaves light unwritten.
int calc_light_by_model_v1_9919(ntmode9919ext* row, int segLen, int minPulse, int, double ratio,
                                double e0, double e1, double e2, const int32_t* codes, int count,
                                double* light) {
    const int n = SegmentAndFlatten(row, segLen, minPulse, ratio);
    if (n == 0 || codes == nullptr || light == nullptr) return 0;
    const int pieces = row->nPieces;
    // A shift past the code's width leaves no high bits.
    const int shift = 17 - pieces;
    for (int k = 0; k < count; ++k) {
        const int32_t code = codes[k];
        for (int i = 0; i < n; ++i) {
            const int b = BitTtbl[i];
            if (b < 0 || b > 15) continue;
            GrayOeTbl[i] = (code >> b) & 1 ? OeTtbl[i] : 0;
        }
        // With 4 pieces the shift is 13, so codes from 8192 on count as high. The range test comes
        // first because shifting by a negative or too large amount is undefined.
        const bool high = shift >= 0 && shift < 31 && (code >> shift) > 0;
        int lit = 0, starts = 0;
        double sum = 0.0;
        for (int r = 0; r * pieces < n; ++r) {
            long long own = 0;
            bool seen = false;
            for (int e = 0; e < pieces && r * pieces + e < n; ++e) {
                const int v = GrayOeTbl[r * pieces + e];
                // A restart is a lit piece right after a dark one, with light earlier in the same
                // sub-frame. Widths 5, 0, 7 give one restart; 0, 5, 7 give none.
                if (v > 0 && e > 0 && GrayOeTbl[r * pieces + e - 1] == 0 && seen) ++starts;
                if (v > 0) seen = true;
                own += v;
            }
            if (own > 0) ++lit;
            sum += static_cast<double>(own);
        }
        light[k] = ((lit * e0 + sum) + starts * e1) + (high ? row->nSub : 0) * e2;
    }
    return 0;
}

// Both code and frac need 65536 entries, one per level. The method weighs the bits, computes and
// scales the light of all codes, picks a code per level, fills the gaps and then samples the
// result into the record's words.
int calc_16T16_9919_float(ntmode9919ext* row, new16t16tmp* rec, int segLen, int minPulse, int,
                          double ratio, double, double, double, int32_t* code, double* frac,
                          int limit) {
    if (rec == nullptr || code == nullptr || frac == nullptr) return k9919NoLight;
    const int n = SegmentAndFlatten(row, segLen, minPulse, ratio);
    for (double& w : rec->dBitWeight) w = 0.0;
    for (int i = 0; i < n; ++i)
        if (BitTtbl[i] >= 0 && BitTtbl[i] <= 15) rec->dBitWeight[BitTtbl[i]] += OeTtbl[i];
    double* gray = g_grayData9919;
    gray[0] = 0.0;
    for (int g = 1; g < 65536; ++g) {
        // The light of g is that of g without its lowest bit plus that bit.
        const int low = __builtin_ctz(static_cast<unsigned>(g));
        // The entry without the lowest bit has a smaller index and is therefore ready: code 12
        // takes gray[8] plus the weight of bit 2.
        gray[g] = gray[g & (g - 1)] + rec->dBitWeight[low];
    }
    // The negated comparison also catches NaN. This has to stay ahead of the loop that resets code
    // and frac; the bit weights in the record have already been replaced here.
    if (!(gray[65535] > 0.0) || !std::isfinite(gray[65535])) return k9919NoLight;
    const double s = 65535.0 / gray[65535];
    for (int g = 1; g < 65536; ++g) {
        gray[g] *= s;
        code[g] = -1;
        frac[g] = -1.0;
    }
    if (limit < 0) limit = 0;
    if (limit > 16) limit = 16;
    // Codes with more than one of the lowest limit bits set are passed over. A limit of 3 gives
    // mask 7: code 5 is skipped, code 4 is kept. Limits 0 and 1 exclude nothing.
    const unsigned mask = (1u << limit) - 1u;
    for (int g = 0; g < 65536; ++g) {
        if (__builtin_popcount(static_cast<unsigned>(g) & mask) > 1) continue;
        const double v = gray[g];
        // Keeps the level a valid index, as rounding could push a light out of range; NaN fails
        // the first test.
        if (!(v >= 0.0) || v >= 65536.0) continue;
        const int level = static_cast<int>(v);
        const double f = v - level;
        // The strict comparison leaves a tie with the smaller code, because codes are visited in
        // rising order.
        if (code[level] == -1 || f < frac[level]) {
            code[level] = g;
            frac[level] = f;
        }
    }
    // A level that no code reached repeats the code and fraction of the nearest reached level
    // below it.
    int32_t lastCode = 0;
    double lastFrac = 0.0;
    for (int v = 0; v < 65536; ++v) {
        if (code[v] == -1) {
            code[v] = lastCode;
            frac[v] = lastFrac;
        } else {
            lastCode = code[v];
            lastFrac = frac[v];
        }
    }
    for (int i = 0; i < 3072; ++i) {
        const int v = idx_to_int19(i);
        rec->nDmSample[i] = code[v > 65535 ? 65535 : v];
    }
    // The first 1024 samples are interleaved from two halves: words 0 to 3 are samples 0, 512, 1
    // and 513. The other two blocks are copied in order.
    for (int j = 0; j < 512; ++j) {
        rec->nDmWordsA[2 * j] = rec->nDmSample[j];
        rec->nDmWordsA[2 * j + 1] = rec->nDmSample[512 + j];
    }
    for (int i = 0; i < 1024; ++i) {
        rec->nDmWordsB[i] = rec->nDmSample[1024 + i];
        rec->nDmWordsC[i] = rec->nDmSample[2048 + i];
    }
    return -1;
}

// Runs each row up to the one with mode 95. The work tables are left with the last row that could
// be run.
void Test9919OeCalc() {
    for (int i = 0; i < 256 && ntMode9919[i].nModeId != 95; ++i) {
        ntmode9919ext row = Sc9919ExtRow(ntMode9919[i]);
        SegmentAndFlatten(&row, 8192, 8, 1.0);
    }
}
