// 16-to-16 calculators of the 9935B (modes 0, 1 and 2) and the 9935C (latch
// modes 0, 1 and others), on the version-9 word layout and the packed tables.
#include <algorithm>

#include "Frame9935.h"
#include "OeArray.h"
#include "Sc9935Records.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"
#include "sc9935.h"
#include "sc9935b.h"
#include "sc9935c.h"

namespace {

using namespace frame9935;

int Trunc(double v) {
    return static_cast<int>(v);
}

// What a calculator of the two chips puts into the common steps.
struct Setup {
    int w[4];  // first-frame weights
    bool viaReorder;
    LevelError levelError;
    bool r0FromSet2;  // R0 values w[3] with error set 2, else w[0] with set 0
    // 9935C x4: error set 0 spread over the positions in tenths, rising
    // (position p takes p tenths) or falling (3 - p); 0 adds it whole.
    int spread = 0;
};

// A calculator that computes no tables for the row in force writes nothing,
// and the dispatch says so: the words of an earlier mode are not these.
void Refuse() {
    m_nOeTablesRefused = 1;
}

// Everything before the builders; the row in force, or null.
struct Frame {
    ScanModeResult* row;
    int n;
};

Frame Begin(bool threeWayClass) {
    m_n9935OEDiv = 1;
    Frame f{DefaultRow(), 0};
    if (f.row == nullptr) return f;
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    f.n = f.row->mode9935.subframeCount9935;
    blk.not_65535_align = m_nIfNot65535Align;
    blk.line_num = f.n;
    blk.oe_max_num = ScanClass(threeWayClass);
    blk.gamma = m_dGammaPara;
    return f;
}

// After the builders: the level count, the record, the words and the tables.
void Finish(int modeIndex, const Frame& f, const Setup& s, int basePulse, bool rowModeWords) {
    sc9935_16t16& rec = data_9935_16t16;
    const int n = f.n;
    const int l = m_sc9935oeclacblk.sub_num;
    if (n < 1 || n > 64 || l < 1 || l > 64) return Refuse();
    f.row->mode9935.tNumber9935 = l + 2;
    m_n9935OEDiv = 1;
    Reorder(n);
    rec.minpuls = basePulse;
    rec.line_num = n;
    rec.sub_num = l;
    PutShift(rec.rshift);
    LevelWords(n, l, 1, s.viaReorder, m_nPulse, s.levelError, !rowModeWords);
    if (rowModeWords) deal480();
    const double set0[3] = {m_dErrorSet0R, m_dErrorSet0G, m_dErrorSet0B};
    double o[3];
    InOrder(set0, o);
    for (int p = 0; p < 4; ++p) {
        int e[3];
        for (int c = 0; c < 3; ++c) {
            if (s.spread == 0) {
                e[c] = s.w[p] + Trunc(o[c]);
            } else {
                const int g = s.spread == 1 ? p : 3 - p;
                e[c] = Trunc(g * o[c] / 10.0 + s.w[p]);
            }
        }
        FirstFrameWords(p, e);
        if (p != 0) continue;
        r0modify = 0.0;
        const double set2[3] = {m_dErrorSet2R, m_dErrorSet2G, m_dErrorSet2B};
        int v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = s.r0FromSet2 ? s.w[3] + Trunc(set2[c]) : s.w[0] + Trunc(set0[c]);
        const sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
        for (int k = 0; k < n; ++k) {
            const int q = rec.reorder_dst[k];
            const int fl[3] = {blk.first_line_r[q] + v[0], blk.first_line_g[q] + v[1],
                               blk.first_line_b[q] + v[2]};
            SubFrameWords(k, n, v, fl, PulseSum());
        }
        EndWords(n, PulseSum());
    }
    CopyPackedLayout();
    if (modeIndex != -1) WriteDefaults(*f.row);
    WriteScanText(f.row->mode9935.bitCount9935, f.row->mode9935.pShiftTable);
}

// 9935B: the block members the three modes share.
void Common9935b(const Frame& f) {
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    blk.oe_total = LineWidth(*f.row) - 2 * PulseSum();
    blk.r0_scale = static_cast<int>(m_dR0Scale);
}

// 9935C: the block members the three latch modes share.
void Common9935c(const Frame& f, const modeparaforsc9935b& m) {
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    blk.oe_total = std::max(PulseSum(), LineWidth(*f.row) - 2 * PulseSum());
    blk.pulse = m_nPulse;
    blk.low_pulse = m_nLowPulse;
    blk.min_oe = m.oe_first;
    blk.r0_scale = m.r0_rest;
}

// 9935B mode a over two or four frames: the plain routines under
// pure-delta choice 0 (or any value past 3), the latch ones under 1, 2, 3.
struct ModeA {
    bool x4;
    int (*r0)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
    int (*r0Latch1)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
    int (*r0Latch2)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
    int (*r0Latch3)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
    int (*calc)(sc9935_oecalc_blk*, sc9935_16t16*);
    int (*calcLatch)(sc9935_oecalc_blk*, sc9935_16t16*);
};

bool LatchChoice(int choice) {
    return choice >= 1 && choice <= 3;
}

// The block, the OE/R0 and table routines and the common steps of mode a.
void RunModeA(int modeIndex, const Frame& f, const Setup& s, const modeparaforsc9935b& mode,
              const ModeA& fns) {
    const int choice = usepuredelta_;
    const int u = mode.oe_first;
    const double step = mode.oe_unit;
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    sc9935_16t16& rec = data_9935_16t16;
    Common9935b(f);
    blk.pulse = m_nPulse;
    blk.low_pulse = m_nLowPulse;
    blk.first_oe = u;
    blk.min_oe = u;
    blk.base_oe = fns.x4 ? Trunc(4.0 * step) : 2 * u;
    blk.oe_unit = step;
    if (!fns.x4) rec.oe_div = mode.pulse_min;
    if (choice == 1 || choice == 2) {
        blk.first_oe = mode.minoe_req;
        blk.min_oe = u;
        blk.base_oe = PulseSum();
        blk.oe_unit = step;
    } else if (choice == 3) {
        const int r = blk.r0_scale;
        blk.first_oe = m_nMinPulse;
        blk.min_oe = m_nLowPulse;
        blk.base_oe = PulseSum();
        if (fns.x4)
            blk.oe_unit = m_nMinPulse / 4.0;
        else
            blk.oe_unit = r > 2 ? double(m_nMinPulse) / (r - 2) : double(m_nMinPulse);
    }
    const bool latch = LatchChoice(choice);
    if (latch) {
        blk.oe_unit = std::max(blk.oe_unit, 1.0);
        if (!fns.x4) rec.oe_div = Trunc(blk.oe_unit);
    }
    auto r0 = choice == 1   ? fns.r0Latch1
              : choice == 2 ? fns.r0Latch2
              : choice == 3 ? fns.r0Latch3
                            : fns.r0;
    if (r0(&blk, &rec, 0, 0, blk.r0_scale) != kSc9935Ok) return Refuse();
    if ((latch ? fns.calcLatch : fns.calc)(&blk, &rec) != kSc9935Ok) return Refuse();
    format_dm_data_new_uni_v2(&rec);
    Finish(modeIndex, f, s, mode.pulse_min, false);
}

// 9935C over two or four frames: the plain OE/R0 routine under delta
// choice 0, the delta one under 2.
struct LatchX {
    int (*r0)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
    int (*r0Delta)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
    int (*calc)(sc9935_oecalc_blk*, sc9935_16t16*);
};

// The block, the OE/R0 and table routines and the common steps of the
// 9935C over two or four frames, at the OE unit the mode holds.
void RunLatchX(int modeIndex, const Frame& f, const Setup& s, const modeparaforsc9935b& mode,
               const LatchX& fns) {
    data_9935_16t16.oe_div = Trunc(mode.oe_unit);
    if (mode.delta_sel != 1) usepuredelta_ = mode.delta_sel;
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    Common9935c(f, mode);
    blk.first_oe = mode.oe_first;
    blk.base_oe = PulseSum();
    blk.oe_unit = mode.oe_unit;
    int built = -1;
    if (usepuredelta_ == 0)
        built = fns.r0(&blk, &data_9935_16t16, 0, 0, blk.r0_scale);
    else if (usepuredelta_ == 2)
        built = fns.r0Delta(&blk, &data_9935_16t16, 0, 0, blk.r0_scale);
    // No builder runs for any other choice: nothing is written.
    if (usepuredelta_ != 0 && usepuredelta_ != 2) return Refuse();
    if (built != kSc9935Ok || fns.calc(&blk, &data_9935_16t16) != kSc9935Ok) return Refuse();
    format_dm_data_new_uni_9936(&data_9935_16t16);
    Finish(modeIndex, f, s, mode.pulse_min, true);
}

}  // namespace

void oe_16t16_calc_for_9935b(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*,
                             modeparaforsc9935b* mode) {
    if (mode == nullptr) return Refuse();
    const Frame f = Begin(true);
    if (f.row == nullptr) return Refuse();
    const int bp = mode->pulse_min, u = mode->oe_first;
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    blk.first_oe = bp;
    blk.min_oe = u;
    blk.base_oe = u;
    blk.oe_unit = u;
    Common9935b(f);
    if (Calc9935b_OeR0_mode_b(&blk, &data_9935_16t16, 0, 0, blk.r0_scale) != kSc9935Ok ||
        sc9935b_16t16_calc_mode_b(&blk, &data_9935_16t16) != kSc9935Ok)
        return Refuse();
    format_dm_data_new_uni_v2(&data_9935_16t16);
    Finish(modeIndex, f, {{bp, bp, bp, bp}, false, LevelError::AllRed, false}, bp, false);
}

void oe_16t16_calc_for_9935b_ma_x2(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*,
                                   unsigned char*, modeparaforsc9935b* mode) {
    if (mode == nullptr) return Refuse();
    const Frame f = Begin(true);
    if (f.row == nullptr) return Refuse();
    const int u = mode->oe_first;
    const double step = mode->oe_unit;
    // The first-frame weights change under pure-delta choice 2 only.
    const bool delta2 = usepuredelta_ == 2;
    Setup s{{2 * u, 2 * u, u, u}, true, LevelError::RedLastElseGreen, true};
    if (delta2) {
        const int a = Trunc(u + step);
        s.w[0] = s.w[1] = a;
    }
    RunModeA(modeIndex, f, s, *mode,
             {false, Calc9935b_OeR0_mode_a_x2_v2, Calc9935b_OeR0_mode_a_x2_v2_latch,
              Calc9935b_OeR0_mode_a_x2_v2_latch_mode_2, Calc9935b_OeR0_mode_a_x2_v2_latch_test,
              sc9935b_16t16_calc_mode_a_x2, sc9935b_16t16_calc_mode_a_x2_latch});
}

void oe_16t16_calc_for_9935b_ma_x4(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*,
                                   unsigned char*, modeparaforsc9935b* mode) {
    if (mode == nullptr) return Refuse();
    const Frame f = Begin(true);
    if (f.row == nullptr) return Refuse();
    const int u = mode->oe_first;
    const double step = mode->oe_unit;
    // The weights follow the step width only at an R0 scale of exactly 3,
    // or under pure-delta choice 2.
    const bool delta2 = usepuredelta_ == 2;
    double v = m_nLowPulse, a = m_nLowPulse;
    if (delta2 || m_dR0Scale == 3.0) {
        v = step;
        a = u;
    }
    Setup s{{Trunc(a + 3 * v), Trunc(a + 2 * v), Trunc(a + v), Trunc(a)},
            true,
            LevelError::RedLastElseGreen,
            true};
    RunModeA(modeIndex, f, s, *mode,
             {true, Calc9935b_OeR0_mode_a_x4_v2, Calc9935b_OeR0_mode_a_x4_v2_latch,
              Calc9935b_OeR0_mode_a_x4_v2_latch_mode_2, Calc9935b_OeR0_mode_a_x4_v2_latch,
              sc9935b_16t16_calc_mode_a_x4, sc9935b_16t16_calc_mode_a_x4_latch});
}

void oe_16t16_calc_for_9935C_mode_0(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*,
                                    unsigned char*, modeparaforsc9935b* mode) {
    if (mode == nullptr) return Refuse();
    const Frame f = Begin(true);
    if (f.row == nullptr) return Refuse();
    const int b = mode->pulse_min, u = mode->oe_first;
    sc9935_oecalc_blk& blk = m_sc9935oeclacblk;
    data_9935_16t16.oe_div = b;
    Common9935c(f, *mode);
    blk.first_oe = b;
    blk.base_oe = u;
    blk.oe_unit = u;
    if (Calc9935c_OeR0_x1(&blk, &data_9935_16t16, 0, 0, blk.r0_scale) != kSc9935Ok ||
        sc9935c_16t16_calc_x1_1248(&blk, &data_9935_16t16) != kSc9935Ok)
        return Refuse();
    format_dm_data_new_uni_9936(&data_9935_16t16);
    Finish(modeIndex, f, {{b, b, b, b}, false, LevelError::AllRed, false}, b, true);
}

void oe_16t16_calc_for_9935c_x2(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*,
                                modeparaforsc9935b* mode) {
    if (mode == nullptr) return Refuse();
    const Frame f = Begin(true);
    if (f.row == nullptr) return Refuse();
    const int u = mode->oe_first;
    const double t = mode->oe_unit;
    const int w = Trunc(u + t);
    RunLatchX(modeIndex, f, {{w, w, u, u}, true, LevelError::RedLastElseGreen, true}, *mode,
              {Calc9935c_OeR0_x2, Calc9935c_OeR0_delta_x2_l3, sc9935c_16t16_calc_x2_1248});
}

void oe_16t16_calc_for_9935c_x4(int modeIndex, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*,
                                modeparaforsc9935b* mode) {
    if (mode == nullptr) return Refuse();
    const Frame f = Begin(true);
    if (f.row == nullptr) return Refuse();
    int flag = 0;
    double r0m = 0.0;
    GetSunPara(&flag, &r0m);
    const int sun = r0m < 0.05 ? 0 : (r0m < 0.15 ? 1 : (r0m < 0.25 ? 2 : 3));
    const int u = mode->oe_first;
    const double t = mode->oe_unit;
    if (sun >= 2) mode->oe_unit = 2 * t;
    const bool rising = sun == 1 || sun == 3;
    const int up[4] = {u, Trunc(u + t), Trunc(2 * t + u), Trunc(3 * t + u)};
    int w[4];
    for (int p = 0; p < 4; ++p) w[p] = rising ? up[p] : up[3 - p];
    m_sc9935oeclacblk.r0_mod_class = sun;
    Setup s{{w[0], w[1], w[2], w[3]}, true, LevelError::RedLastElseGreen, true, rising ? 1 : 2};
    RunLatchX(modeIndex, f, s, *mode,
              {Calc9935c_OeR0_x4, Calc9935c_OeR0_delta, sc9935c_16t16_calc_x4_1248});
}

void deal480() {
    const int ps = PulseSum();
    int a = Limited(ps), b = a;
    if (m_n481Mode == 1) {
        a = 16;
        b = 30;
    } else if (m_n481Mode == 2) {
        a = 16;
        b = 62;
    } else if (m_n481Mode == 3) {
        a = 30;
        b = 62;
    }
    PutOe(473, std::max(a, ps), false);
    PutOe(474, std::max(b, ps), false);
}
