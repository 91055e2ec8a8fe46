// 16-to-16 calculators of the 9935: the older word layout, and versions 9
// and 10 with their table path and the new 16-to-16 mode.
#include <algorithm>

#include "Frame9935.h"
#include "OeArray.h"
#include "Sc9935Records.h"
#include "configDLL6619.h"
#include "sc9935.h"

namespace {

using namespace frame9935;

// First-frame and R0 weights by truncated R0 scale: 1, 2, and any other.
const int32_t baseOeS601stfrm_12T[4] = {4, 3, 2, 1};
const int32_t baseOeS601stfrm_12T_1[4] = {5, 4, 3, 2};
const int32_t baseOeS601stfrm_12T_2[4] = {7, 6, 5, 4};
const int32_t baseOeS6012TR0[64] = {
    1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
};
const int32_t baseOeS6012TR0_1[64] = {
    2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
};
const int32_t baseOeS6012TR0_2[64] = {
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
};

const int32_t* FirstTable(int r) {
    return r == 1 ? baseOeS601stfrm_12T_1 : (r == 2 ? baseOeS601stfrm_12T_2 : baseOeS601stfrm_12T);
}
const int32_t* R0Table(int r) {
    return r == 1 ? baseOeS6012TR0_1 : (r == 2 ? baseOeS6012TR0_2 : baseOeS6012TR0);
}

int Trunc(double v) {
    return static_cast<int>(v);
}

int CeilDiv(int a, int d) {
    return a / d + (a % d != 0 ? 1 : 0);
}

// The builders fill at most 64 sub-frames of 64 levels.
bool Fits(int n, int l) {
    return n >= 1 && n <= 64 && l >= 1 && l <= 64;
}

// A table the builders refuse (among them a gray index whose line falls past
// the 64 line slots) leaves the image as it was: the dispatch says so rather
// than send the words of an earlier mode.
void Refuse() {
    m_nOeTablesRefused = 1;
}

void Finish(int modeIndex, const ScanModeResult& row) {
    if (modeIndex != -1) WriteDefaults(row);
    WriteScanText(row.mode9935.bitCount9935, row.mode9935.pShiftTable);
}

// The older word layout: levels 1 to 4 of every sub-frame in four blocks,
// the first frame and the R0 words without colour order.
void OlderLayout(int n, int l, int d, int mult, const int32_t* f, const int32_t* t0) {
    const int32_t* t = data_9935_16t16.oe_tbl;
    for (int i = 0; i < n; ++i)
        for (int q = 0; q < l - 1; ++q) {
            if (q >= 4) {
                if (i == 0) PutOe(FIXOEADDR + 45 + q, Limited(1LL * t[l + 3 - q] * d), false);
                continue;
            }
            long long v = 1LL * t[(n - 1 - i) * l + q + 1] * d;
            if (q == 0) v += Trunc(m_dErrorSet1R);
            PutOe(FIXOEADDR + 303 + i - 64 * q, Limited(v), false);
        }
    PutOe(FIXOEADDR + 47, Limited(PulseSum()), false);
    PutOe(FIXOEADDR + 48, Limited(PulseSum()), false);
    const auto six = [](int base, int r, int g, int b) {
        const int v[6] = {r, m_nFirstLineR + r, g, m_nFirstLineG + g, b, m_nFirstLineB + b};
        for (int w = 0; w < 6; ++w) PutOe(base + w, Floored(v[w]), false);
    };
    for (int p = 0; p < 4; ++p) {
        const long long base = 1LL * f[p] * mult * d;
        six(FIXOEADDR + 14 + 6 * p, static_cast<int>(base + Trunc(m_dErrorSet0R)),
            static_cast<int>(base + Trunc(m_dErrorSet0G)),
            static_cast<int>(base + Trunc(m_dErrorSet0B)));
        if (p != 0) continue;
        const long long r0 = 1LL * t0[1] * mult * d;
        six(FIXOEADDR + 40, static_cast<int>(r0 + Trunc(m_dErrorSet2R)),
            static_cast<int>(r0 + Trunc(m_dErrorSet2G)),
            static_cast<int>(r0 + Trunc(m_dErrorSet2B)));
    }
}

// Common lowering of the R0 values: the fill value, the six values lowered.
int Lowered(int v[3], int fl[3]) {
    if (!(ifgonggong == 1 && m_n9930SetValue0 == 1 && m_n9930SetValue1 == 1 &&
          m_n9930SetValue2 == 1))
        return PulseSum();
    const int m = std::min({v[0], v[1], v[2]});
    if (m <= 2 * m_nLowPulse) return PulseSum();
    const int c = m - m_nLowPulse;
    for (int k = 0; k < 3; ++k) {
        v[k] -= c;
        fl[k] -= c;
    }
    return c + m_nPulse;
}

}  // namespace

void oe_16t16_calc_for_9935(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*) {
    ScanModeResult* row = DefaultRow();
    if (row == nullptr) return Refuse();
    const int w = LineWidth(*row);
    const int sc = ScanClass(false);
    const int n = row->mode9935.subframeCount9935;
    const int r = static_cast<int>(m_dR0Scale);
    int d = 1;
    const int32_t* f = FirstTable(r);
    const int32_t* t0 = R0Table(r);
    const int mult = r == 1 ? (m_nMinPulse + 1) / 2 : (r == 2 ? 1 : m_nMinPulse);
    sc9935_16t16& rec = data_9935_16t16;
    rec.oe_div = mult;
    int l = 0;
    if (Calc9935OeTble_v4_pm_v7(rec.oe_tbl, t0, sc, n, w - 2 * PulseSum(), PulseSum(), mult, &l,
                                &d) != kSc9935Ok ||
        !Fits(n, l) || d < 1)
        return Refuse();
    m_n9935OEDiv = d;
    row->mode9935.tNumber9935 = l + 2;
    if (Calc16t16For9935_v3(rec.oe_tbl, t0, nullptr, l, n, w / d, PulseSum(), m_nMinPulse, mult,
                            rec.seg_code, rec.seg_scale, rec.time_code, rec.line_order,
                            rec.line_pos, &rec.gammamax, &rec.start, &rec.step,
                            &rec.rshift) != kSc9935Ok)
        return Refuse();
    rec.minpuls = m_nMinPulse;
    rec.line_num = n;
    rec.sub_num = l;
    PutShift(rec.rshift);
    OlderLayout(n, l, d, mult, f, t0);
    CopyTableLayout();
    Finish(modeIndex, *row);
}

void oe_16t16_calc_for_9935v9(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*) {
    m_n9935OEDiv = 1;
    ScanModeResult* row = DefaultRow();
    if (row == nullptr) return Refuse();
    const int w = LineWidth(*row);
    const int sc = ScanClass(false);
    const int n = row->mode9935.subframeCount9935;
    const int r = static_cast<int>(m_dR0Scale);
    int d = 1;
    const int32_t* f = FirstTable(r);
    const int32_t* t0 = R0Table(r);
    sc9935_16t16& rec = data_9935_16t16;
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    const bool jian = m_nJianModeNuvalo == 1;
    const int ps = PulseSum();
    int l = 0;
    if (jian) {
        const int minOe = std::max(m_nMinPulse, 2 * m_nLowPulse);
        blk.oe_total = w - 2 * ps;
        blk.line_num = n;
        blk.oe_max_num = sc;
        blk.gamma = m_dGammaPara;
        blk.first_oe = ps;
        blk.min_oe = m_nGammaStart;
        blk.base_oe = m_nLowPulse;
        blk.oe_unit = m_nGammaStep;
        init_9935_diff_delta(&blk);
        blk.sup_limit = minOe;
        if (Calc9935OeR0_all_new_v1_sup_v2_test(&blk, &rec, 0, 0) != kSc9935Ok ||
            sc9935_16t16_calc_new_v2_sup_test(&blk, &rec) != kSc9935Ok)
            return Refuse();
        l = blk.sub_num;
        if (!Fits(n, l)) return Refuse();
        row->mode9935.tNumber9935 = l + 2;
    } else {
        int mult = r == 1 ? (m_nMinPulse + 1) / 2 : (r == 2 ? (m_nMinPulse + 3) / 4 : m_nMinPulse);
        rec.oe_div = mult;
        if (Calc9935OeTble_v4(rec.oe_tbl, t0, sc, n, w - 2 * ps, ps, mult, &l, &d) != kSc9935Ok ||
            !Fits(n, l) || d < 1)
            return Refuse();
        m_n9935OEDiv = d;
        const int pd = CeilDiv(ps, d);
        const int md = CeilDiv(m_nMinPulse, d);
        mult = r >= 0 && r < 31 ? md >> r : 0;
        if (mult <= 0) mult = 1;
        rec.oe_div = mult;
        row->mode9935.tNumber9935 = l + 2;
        if (Calc16t16For9935_v3(rec.oe_tbl, t0, nullptr, l, n, w / d, pd, md, mult, rec.seg_code,
                                rec.seg_scale, rec.time_code, rec.line_order, rec.line_pos,
                                &rec.gammamax, &rec.start, &rec.step, &rec.rshift) != kSc9935Ok)
            return Refuse();
    }
    Reorder(n);
    rec.minpuls = m_nMinPulse;
    rec.line_num = n;
    rec.sub_num = l;
    PutShift(rec.rshift);
    LevelWords(n, l, d, false, 0, LevelError::AllRed, true);
    const int mult = std::max(1, rec.oe_div);
    for (int p = 0; p < 4; ++p) {
        const long long base = 1LL * f[p] * mult * d;
        const int rgb[3] = {static_cast<int>(base + Trunc(m_dErrorSet0R)),
                            static_cast<int>(base + Trunc(m_dErrorSet0G)),
                            static_cast<int>(base + Trunc(m_dErrorSet0B))};
        int e[3];
        InOrder(rgb, e);
        FirstFrameWords(p, e);
        if (p != 0) continue;
        int last = ps;
        if (jian) {
            r0modify = 0.0;
            for (int k = 0; k < n; ++k) {
                const int s = rec.reorder_dst[k];
                const bool set2 = blk.diff_delta[s] != 0;
                const double err[3] = {set2 ? m_dErrorSet2R : m_dErrorSet0R,
                                       set2 ? m_dErrorSet2G : m_dErrorSet0G,
                                       set2 ? m_dErrorSet2B : m_dErrorSet0B};
                const int32_t r0 = rec.oe_tbl[s * l] * d;
                int v[3], fl[3];
                const int32_t first[3] = {blk.first_line_r[s], blk.first_line_g[s],
                                          blk.first_line_b[s]};
                for (int c = 0; c < 3; ++c) {
                    v[c] = r0 + Trunc(err[c]);
                    fl[c] = first[c] + v[c];
                }
                const int fill = k == 0 ? ps : Lowered(v, fl);
                SubFrameWords(k, n, v, fl, fill);
                last = fill;
            }
        } else {
            const long long r0 = 1LL * t0[1] * mult * d;
            int v[3] = {static_cast<int>(r0 + Trunc(m_dErrorSet2R)),
                        static_cast<int>(r0 + Trunc(m_dErrorSet2G)),
                        static_cast<int>(r0 + Trunc(m_dErrorSet2B))};
            int fl[3] = {m_nFirstLineR + v[0], m_nFirstLineG + v[1], m_nFirstLineB + v[2]};
            const int m = Lowered(v, fl);
            for (int k = 0; k < n; ++k) {
                const int fill =
                    k == 0 ? ps : m + Trunc(std::min(rec.reorder_dst[k] * r0modify, double(m)));
                SubFrameWords(k, n, v, fl, fill);
            }
            last = m;
        }
        EndWords(n, last);
    }
    if (jian) {
        format_dm_data_new_uni_v2(&rec);
        CopyPackedLayout();
    } else {
        CopyTableLayout();
    }
    Finish(modeIndex, *row);
}
