// 9931 test data and 16-to-16 data: the light of the test codes on the OE
// table, the low and high tables, the 16-to-16 map over the 9.4 grid and the
// gamma codes.
#include <cmath>

#include "Frame16t16.h"
#include "NumberFormats.h"
#include "Sc9931Chain.h"

namespace {

using frame16t16::Trunc;

// Turns the OE table into brightness and then into the codes that reproduce a wanted brightness.
// The test-data step sums the light of 256 test codes from oe_copy and row_bit, so an OE routine
// must have filled the work record first. The 16-to-16 step scales those readings to full scale,
// builds the low and high tables from them and maps a 3072-point input grid to codes.
// Calc16t16Sc9931 then runs a gamma curve through that map. The two layouts, unsplit for mode 0
// and split for mode 1, share the helpers.
#define E2(f, b) f(b), f(b + 1)
#define E4(f, b) E2(f, b), E2(f, b + 2)
#define E8(f, b) E4(f, b), E4(f, b + 4)
#define E16(f, b) E8(f, b), E8(f, b + 8)
#define E32(f, b) E16(f, b), E16(f, b + 16)
#define E64(f, b) E32(f, b), E32(f, b + 32)
#define E128(f, b) E64(f, b), E64(f, b + 64)
// Expands to f(0) up to f(255), so a constexpr function can fill a constant array. The base is
// pasted without parentheses, which works because the nesting only adds.
#define E256(f) E128(f, 0), E128(f, 128)

// White, the single low bits, the low bits on one high step, the high steps.
constexpr uint16_t TestCode(int i, int e) {
    // The slots chosen here are the ones the readers index later: 4 + k for low bit k, 40 for one
    // high step, 41 + k for that step plus bit k, 76 + h for high step h. With e 2, slot 4 holds
    // 1, slot 41 holds 16385 and slot 78 holds 32768. Slot 76 falls through to 0, the dark level.
    const int L = 16 - e;
    if (i == 1) return 65535;
    if (i >= 4 && i < 4 + L) return static_cast<uint16_t>(1 << (i - 4));
    if (i == 40) return static_cast<uint16_t>(1 << L);
    if (i >= 41 && i < 41 + L) return static_cast<uint16_t>((1 << L) + (1 << (i - 41)));
    if (i >= 77 && i < 76 + (1 << e)) return static_cast<uint16_t>((i - 76) << L);
    return 0;
}
// The one-argument wrappers are what the macros can call; they fix e at 2, 3, 4 and 5, which
// leaves 14 down to 11 low bits.
constexpr uint16_t T3(int i) {
    return TestCode(i, 2);
}
constexpr uint16_t T4(int i) {
    return TestCode(i, 3);
}
constexpr uint16_t T5(int i) {
    return TestCode(i, 4);
}
constexpr uint16_t T6(int i) {
    return TestCode(i, 5);
}

sc9931_oecalc_blk* Work(const oecalcpara* rec) {
    return static_cast<sc9931_oecalc_blk*>(const_cast<void*>(rec->mode->pExtData));
}

// Rows, columns and bit split of a mode the tables can hold.
struct Shape {
    int R, K, e, N, L;
};
bool GetShape(const oecalcpara* rec, Shape& s) {
    const modeparaforsc9931* m = rec->mode;
    s = {m->subframeCount9931, m->tWeight9931, m->tSteps9931, m->n16, m->n16 - m->tSteps9931};
    // The limits keep later indexes inside the fixed arrays: 256 rows for row_bit, 4096 cells for
    // oe_copy, and e up to 5 for the 32 entries of hi_level.
    return s.R >= 1 && s.R <= 256 && s.K >= 2 && s.R * s.K <= 4096 && s.e >= 1 && s.e <= 5 &&
           s.N == 16 && s.L >= 1;
}

bool Lit(int32_t code, int bit) {
    // Rows marked -1 fall to bit 31, clear in any 16-bit code, and so stay dark.
    const int b = bit >= 0 && bit < 32 ? bit : 31;
    return ((static_cast<uint32_t>(code) >> b) & 1u) != 0;
}

double FullScale(const oecalcpara* rec) {
    return rec->gray_max > 65535.0 ? rec->gray_max : 65535.0;
}

// Takes the first of the four lowest bits that gives any light as the start and the gain to the
// next slot as the step, then scales both so that white equals full scale. Readings of 0, 3, 6
// give start 3 and step 3 before scaling. With no lit bit the defaults 2 and 1 are scaled instead;
// with a dark white reading nothing is scaled.
void GammaRange(const oecalcpara* rec, sc9931_oecalc_blk& w) {
    const double* t = w.test_data[0];
    double start = 2.0, step = 1.0;
    for (int i = 4; i <= 7; ++i)
        if (t[i] > 0) {
            start = t[i];
            step = t[i + 1] - t[i];
            break;
        }
    if (t[1] > 0) {
        start = start * FullScale(rec) / t[1];
        step = step * FullScale(rec) / t[1];
    }
    w.gamma_start = start;
    w.gamma_step = step;
}

oecalcpara* TestData(oecalcpara* rec, const errsc9931* err, bool split) {
    if (rec == nullptr || err == nullptr || rec->mode == nullptr) return nullptr;
    if (rec->mode->pExtData == nullptr) return rec;
    sc9931_oecalc_blk& w = *Work(rec);
    Shape s{};
    const uint16_t* codes = rec->mode->pTestGamma;
    if (!GetShape(rec, s) || codes == nullptr) return nullptr;
    for (int i = 0; i < 256; ++i) {
        const int32_t x = codes[i];
        const int hp = x >> s.L;
        double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
        for (int r = 0; r < s.R; ++r)
            for (int c = 0; c < s.K; ++c) {
                const int32_t oe = w.oe_copy[r * s.K + c];
                for (int ch = 0; ch < 3; ++ch) {
                    if (!split) {
                        // Unsplit, column 0 shows the low bits and columns 1 to hp are fully on,
                        // each with its own error term. Split, column hp itself is gated by the
                        // low bit, and the columns below it add their plain OE.
                        if (c == 0 && Lit(x, w.row_bit[r])) lo[ch] += oe + err->low_add[ch];
                        if (c >= 1 && c <= hp) hi[ch] += oe + err->high_add[ch];
                    } else if (c == hp && Lit(x, w.row_bit[r])) {
                        lo[ch] += oe + err->low_add[ch];
                    } else if (c < hp) {
                        lo[ch] += oe;
                    }
                }
            }
        for (int ch = 0; ch < 3; ++ch) {
            // The gain applies to the low light only when high columns are lit in the same code.
            if (!split && hi[ch] > 0) lo[ch] *= err->low_gain[ch];
            w.test_data[ch][i] = lo[ch] + hi[ch];
        }
    }
    GammaRange(rec, w);
    return rec;
}

// Low table: low code per output level; candidates in the given order.
template <typename Each>
void LowTable(sc9931_oecalc_blk& w, int L, double unit, Each candidates) {
    for (int i = 0; i < 4096; ++i) w.low_table[i] = -1;
    // The callback files each offered code under its rounded light in units; a later code replaces
    // an earlier one on the same level, so the order of offers decides ties. With bit levels 10
    // and 20 and unit 5, code 3 lands on level 6. Codes using a bit without light are left out.
    candidates([&](int32_t c) {
        double y = 0;
        int z = 0;
        for (int k = 0; k < L; ++k)
            if ((c >> k) & 1) {
                y += w.low_level[k];
                if (w.low_level[k] <= 0) ++z;
            }
        y = y / unit;
        // Written as a negation so that NaN, as from 0 / 0 with a zero unit, also becomes 4095.
        if (!(y <= 4095.0)) y = 4095.0;
        if (z == 0) w.low_table[Trunc(y + 0.5) > 4095 ? 4095 : Trunc(y + 0.5)] = c;
    });
}

// Level 0 is forced to code 0, which also gives the forward fill a start: 0, -1, -1, 5 becomes 0,
// 0, 0, 5.
void FillLowTable(sc9931_oecalc_blk& w) {
    w.low_table[0] = 0;
    for (int k = 1; k < 4096; ++k)
        if (w.low_table[k] == -1) w.low_table[k] = w.low_table[k - 1];
}

void Compress(sc9931_oecalc_blk& w) {
    // Samples the levels in steps of 1, 2, 4 and 8 per quarter: entry 256 reads level 256, 512
    // reads 768, 768 reads 1792 and 1023 reads 3832.
    for (int j = 0; j < 1024; ++j) {
        int at = j;
        if (j >= 768)
            at = (j - 544) * 8;
        else if (j >= 512)
            at = (j - 320) * 4;
        else if (j >= 256)
            at = (j - 128) * 2;
        w.low_table_cmp[j] = w.low_table[at > 4095 ? 4095 : at];
    }
}

int Levels(const Shape& s) {
    return 1 << s.e;
}

// Largest high level at or below v; -1 when none is.
int HighAt(const double* level, int levels, double v) {
    // Searching from the top returns the highest index that fits, so levels are expected to rise:
    // 0, 100, 200 with v 150 gives 1.
    for (int h = levels - 1; h >= 0; --h)
        if (level[h] <= v) return h;
    return -1;
}

// The list of low codes of the mode, or null when it enumerates them all.
const uint16_t* List(const oecalcpara* rec, int& count) {
    count = rec->mode->nR0Count;
    if (count < 1 || rec->mode->pR0Code == nullptr) {
        count = 0;
        return nullptr;
    }
    return rec->mode->pR0Code;
}

// What both 16-to-16 readers start from: the shape, the full scale, the
// first test row and its scale.
struct SLowLevels {
    Shape s;
    double G;
    const double* t;
    double norm;
};

// Reads the low levels of both halves from the first test row, scaled to
// full scale and clipped at 0; false without work data, a shape or a first
// reading.
bool TakeLowLevels(oecalcpara* rec, SLowLevels& lv) {
    if (rec == nullptr || rec->mode == nullptr || rec->mode->pExtData == nullptr) return false;
    sc9931_oecalc_blk& w = *Work(rec);
    if (!GetShape(rec, lv.s)) return false;
    lv.G = FullScale(rec);
    lv.t = w.test_data[0];
    // Dividing by norm moves a reading to the scale where white is G: a white reading of half of G
    // gives 0.5, and a reading of 10 becomes 20.
    lv.norm = lv.t[1] / lv.G;
    if (!(lv.norm != 0)) return false;
    for (int k = 0; k < lv.s.N; ++k) {
        w.low_level[k] = lv.t[4 + k] / lv.norm;
        // Subtracting slot 40, the bare high step, leaves what the low bit adds on top of a lit
        // step.
        w.low_level_hi[k] = (lv.t[41 + k] - lv.t[40]) / lv.norm;
        if (w.low_level[k] < 0) w.low_level[k] = 0;
        if (w.low_level_hi[k] < 0) w.low_level_hi[k] = 0;
    }
    return true;
}

}  // namespace

extern "C" {

const uint16_t testgammaSc9931_T3_64_M0[256] = {E256(T3)};
const uint16_t testgammaSc9931_T4_64_M0[256] = {E256(T4)};
const uint16_t testgammaSc9931_T5_64_M0[256] = {E256(T5)};
const uint16_t testgammaSc9931_T6_64_M0[256] = {E256(T6)};

oecalcpara* CalcTestDataSc9931_m0(oecalcpara* rec, const errsc9931* err) {
    return TestData(rec, err, false);
}

oecalcpara* CalcTestDataSc9931_m1(oecalcpara* rec, const errsc9931* err) {
    return TestData(rec, err, true);
}

oecalcpara* CalcTestDataSc9931(oecalcpara* rec, const errsc9931* err) {
    if (rec == nullptr || err == nullptr || rec->mode == nullptr) return nullptr;
    if (rec->mode->nVariant9931 == 0) return CalcTestDataSc9931_m0(rec, err);
    if (rec->mode->nVariant9931 == 1) return CalcTestDataSc9931_m1(rec, err);
    return nullptr;
}

oecalcpara* Calc16t16Sc9931_m0_unlimited(oecalcpara* rec) {
    SLowLevels lv{};
    if (!TakeLowLevels(rec, lv)) return nullptr;
    sc9931_oecalc_blk& w = *Work(rec);
    const Shape& s = lv.s;
    const double G = lv.G;
    const double* t = lv.t;
    const double norm = lv.norm;
    double SL = 0, SH = 0;
    for (int k = 0; k < s.L; ++k) {
        SL += w.low_level[k];
        SH += w.low_level_hi[k];
    }
    // Puts the sum of all low bits at level 3800, inside the 4096-entry table and below the
    // decoder's cap of 3839.
    const double u = SL / 3800.0;
    int count = 0;
    const uint16_t* list = List(rec, count);
    LowTable(w, s.L, u, [&](auto offer) {
        if (list == nullptr) {
            // Counting down lets the smallest code win a shared level. With a list, its codes come
            // first and then the whole range upward from its last entry, where the larger code
            // wins.
            for (int32_t c = (1 << s.L) - 1; c >= 0; --c) offer(c);
            return;
        }
        for (int i = 0; i < count; ++i) offer(list[i]);
        for (int32_t c = list[count - 1]; c <= (1 << s.L) - 1; ++c) offer(c);
    });
    FillLowTable(w);
    Compress(w);
    const int levels = Levels(s);
    for (int h = 0; h < levels; ++h) w.hi_level[h] = t[76 + h] / norm;
    // Low bits can add different light on a lit high step than alone, so levels above step 0 get
    // their own step size.
    const double stepHi = SH / 3800.0;
    for (int j = 0; j < 512; ++j) {
        const double v = j * 128.0;
        const int h = HighAt(w.hi_level, levels, v);
        if (h < 0) continue;
        w.hi_index[j] = h;
        // Distance from the high level to the start of the block; the decoder adds the low 7 bits
        // of the input itself.
        w.hi_offset[j] = v - w.hi_level[h];
        w.hi_step[j] = h == 0 ? u : stepHi;
    }
    for (int i = 0; i < 3072; ++i) {
        double x = idx_to_int19(i);
        if (w.align != 0) x = Trunc((w.gamma_step + 1.0) * x);
        if (x > G) x = Trunc(G);
        const int h = HighAt(w.hi_level, levels, x);
        double offset = 0, step = 1.0;
        if (h >= 0) {
            offset = x - w.hi_level[h];
            step = h == 0 ? u : stepHi;
        }
        // The offset in step units picks the low code: 250 above the level with a step of 10 reads
        // entry 25. The clamp holds inputs beyond the low range at level 3799.
        int q = Trunc(offset / step);
        q = q < 0 ? 0 : (q > 3799 ? 3799 : q);
        const long long code =
            w.low_table[q] + static_cast<long long>(h < 0 ? 0 : h) * (1LL << s.L);
        w.map16[i] = static_cast<int32_t>(code);
    }
    return rec;
}

oecalcpara* Calc16t16Sc9931_m1_bitsunlimited(oecalcpara* rec) {
    SLowLevels lv{};
    if (!TakeLowLevels(rec, lv)) return nullptr;
    sc9931_oecalc_blk& w = *Work(rec);
    const Shape& s = lv.s;
    const double G = lv.G;
    const double* t = lv.t;
    const double norm = lv.norm;
    double SL = 0;
    for (int k = 0; k < s.L; ++k) SL += w.low_level[k];
    const double u = SL / 3200.0;
    for (int a = 0; a < 256; ++a) w.hi_code[a] = -1;
    w.hi_code[0] = 0;
    int count = 0;
    const uint16_t* list = List(rec, count);
    LowTable(w, s.L, u, [&](auto offer) {
        // Besides the low table, each code is filed under the number of rows it lights: bits shown
        // on 1 and 8 rows give count 9. Here the first code for a count stays, so counting down
        // keeps the largest, the reverse of the low table.
        auto both = [&](int32_t c) {
            offer(c);
            int a = 0;
            for (int k = 0; k < s.L; ++k)
                if ((c >> k) & 1) a += w.bit_count[k];
            a = a > s.R - 1 ? s.R - 1 : (a < 0 ? 0 : a);
            if (w.hi_code[a] < 0) w.hi_code[a] = c;
        };
        if (list == nullptr) {
            for (int32_t c = (1 << s.L) - 1; c >= 0; --c) both(c);
        } else {
            for (int i = 0; i < count; ++i) both(list[i]);
        }
    });
    for (int a = 1; a < 256; ++a)
        if (w.hi_code[a] < 0) w.hi_code[a] = w.hi_code[a - 1];
    FillLowTable(w);
    Compress(w);
    // The last 64 entries are given over to the row codes. Low levels in this mode end at 3199,
    // which folds to entry 943, so the two uses do not meet.
    for (int a = 0; a < 64; ++a) w.low_table_cmp[960 + a] = w.hi_code[a];
    const int levels = Levels(s);
    for (int h = 0; h < levels; ++h) {
        w.hi_level[h] = t[76 + h] / norm;
        // Rounded down to a block edge, so a high step starts exactly where a 128-wide block does.
        w.hi_level_q[h] = Trunc(w.hi_level[h] / 128.0) * 128;
    }
    for (int j = 0; j < 512; ++j) {
        const int v = j * 128;
        int h = -1;
        for (int k = levels - 1; k >= 0; --k)
            if (w.hi_level_q[k] <= v) {
                h = k;
                break;
            }
        if (h < 0) continue;
        w.hi_index[j] = h;
        w.hi_offset[j] = v - w.hi_level_q[h];
        // The top level is tested first because it has no next level to measure against. The row
        // steps divide whole numbers, so a gap of 16384 over 64 rows gives 256.
        if (h == levels - 1)
            w.hi_step[j] = (65535 - w.hi_level_q[h]) / s.R;
        else if (h == 0)
            w.hi_step[j] = w.hi_level_q[1] / 3200.0;
        else
            w.hi_step[j] = (w.hi_level_q[h + 1] - w.hi_level_q[h]) / s.R;
    }
    for (int i = 0; i < 3072; ++i) {
        double x = idx_to_int19(i);
        if (w.align != 0) x = Trunc((w.gamma_step + 1.0) * x);
        if (x > G) x = Trunc(G);
        const int h = HighAt(w.hi_level, levels, x);
        int32_t low = w.low_table[0];
        int hc = 0;
        if (h >= 0) {
            hc = h;
            const double offset = x - w.hi_level[h];
            double step = 0;
            if (h == levels - 1)
                step = (65535.0 - w.hi_level[h]) / s.R;
            else if (h == 0)
                step = w.hi_level[1] / 3200.0;
            else
                step = (w.hi_level[h + 1] - w.hi_level[h]) / s.R;
            int q = step != 0 ? Trunc(offset / step) : 0;
            q = q < 0 ? 0 : q;
            // Above high step 0, q counts lit rows instead of low levels, hence the other table
            // and the cap at R - 1.
            if (h == 0)
                low = w.low_table[q > 3199 ? 3199 : q];
            else
                low = w.hi_code[q > s.R - 1 ? s.R - 1 : q];
        }
        w.map16[i] = static_cast<int32_t>(low + static_cast<long long>(hc) * (1LL << s.L));
    }
    return rec;
}

oecalcpara* Calc16t16Sc9931(oecalcpara* rec) {
    if (rec == nullptr || rec->mode == nullptr || rec->mode->pExtData == nullptr) return nullptr;
    oecalcpara* result = nullptr;
    if (rec->mode->nVariant9931 == 0)
        result = Calc16t16Sc9931_m0_unlimited(rec);
    else if (rec->mode->nVariant9931 == 1)
        result = Calc16t16Sc9931_m1_bitsunlimited(rec);
    sc9931_oecalc_blk& w = *Work(rec);
    w.gamma_level[0] = w.gamma_diff[0] = 0;
    w.gamma_inc[0] = w.gamma_acc[0] = 0;
    const int s0 = Trunc(w.gamma_start);
    const int st = Trunc(w.gamma_step);
    // The gray offset at which the curve already gives the start brightness: s0 2 with gamma 2.2
    // gives about 2.26, so b is 2. The gamma here is the one the OE routine stored in the work
    // record.
    const int b = Trunc(std::pow(s0 / 65535.0, 1 / w.gamma) * 255.0);
    for (int v = 1; v < 256; ++v) {
        w.gamma_level[v] = std::pow((b + v) / (b + 255.0), w.gamma) * 65535.0;
        w.gamma_diff[v] = w.gamma_level[v] - w.gamma_level[v - 1];
        // The first gray jumps just past the start brightness, and later ones rise by at least one
        // step, so that neighbouring grays stay apart.
        if (v == 1)
            w.gamma_inc[v] = s0 + 1;
        else
            w.gamma_inc[v] = w.gamma_diff[v] < st ? st : Trunc(w.gamma_diff[v]);
        w.gamma_acc[v] = Trunc(static_cast<double>(w.gamma_acc[v - 1]) + w.gamma_inc[v]);
    }
    for (int v = 0; v < 256; ++v) {
        // The forced minimum steps can push the sum past 65535, so it is clipped before the grid
        // lookup.
        int a = w.gamma_acc[v];
        a = a < 0 ? 0 : (a > 65535 ? 65535 : a);
        const int i = int19_to_idx(a);
        w.gamma_code[v] = w.map16[i < 0 ? 0 : (i > 3071 ? 3071 : i)];
    }
    return result;
}

}  // extern "C"

#undef E2
#undef E4
#undef E8
#undef E16
#undef E32
#undef E64
#undef E128
#undef E256
