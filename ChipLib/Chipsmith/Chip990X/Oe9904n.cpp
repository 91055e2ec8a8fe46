// OE calculation of the 9904N and 9904NF (chip 16) and their gamma-error fix;
// the two differ only in the weight table.
#include "NumberFormats.h"
#include "Oe990xRecords.h"
#include "OeSteps.h"
#include "sc9904n.h"

namespace {

// Longest partial slot that may follow the 63 walked weights.
constexpr int kLongestTail = 1280;

// Both tables start with 32 unit weights, so slots 0 to 31 are one wide whenever the total is at
// least 32. BuildRow walks 63 entries, so entry 63 of either table never enters a row; slot 63
// takes its width from the leftover instead.
struct SWeightTables {
    int n[64];
    int nf[64];
    SWeightTables() {
        // The 63 walked weights add up to 4653 here, against 528 in nf, whose upper weights count
        // from 1 to 31.
        const int du[32] = {1,   2,   3,   4,   5,   7,   9,   11,  13,  17,  21,
                            25,  29,  37,  45,  53,  61,  77,  93,  109, 125, 157,
                            189, 221, 253, 317, 381, 445, 509, 637, 765, 893};
        for (int j = 0; j < 64; ++j) {
            n[j] = j < 32 ? 1 : du[j - 32];
            nf[j] = j < 32 ? 1 : (j < 63 ? j - 31 : 0);
        }
    }
};
const SWeightTables kWeights;

// Takes weights off total until it is used up, then repeats the row for every frame. Total 40 with
// the n weights gives 32 units, 1, 2, 3 and a partial slot of 2: 36 slots, remainder 2. Total 38
// ends on the whole weight 3 with 35 slots and leaves remainder untouched, so the caller's initial
// value tells the two endings apart.
void BuildRow(const int* weights, int* table, int frames, int total, int& slots, int& sum,
              int& remainder) {
    int row[64];
    int n = 0;
    int remaining = total;
    bool ended = false;
    for (int j = 0; j < 63; ++j) {
        if (weights[j] > remaining) {
            row[n++] = remaining;
            remainder = remaining;
            ended = true;
            break;
        }
        row[n++] = weights[j];
        remaining -= weights[j];
        if (remaining <= 0) {
            ended = true;
            break;
        }
    }
    if (!ended) {
        // With the nf weights a total of 600 leaves 72, which becomes slot 63. A leftover above
        // the limit adds no slot, yet remainder still reports it.
        remainder = remaining;
        if (remaining <= kLongestTail) row[n++] = remaining;
    }
    slots = n;
    sum = 0;
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < n; ++s) {
            // Rows lie n entries apart, not 64, so readers must index with the same slot count.
            // The sum covers all frames and is 0 for zero frames, though slots is still set.
            if (table != nullptr) table[f * n + s] = row[s];
            sum += row[s];
        }
}

void Table(const int* weights, int* table, int frameCount, int oeTotal, int* slotCount, int* one,
           int* sum, int* remainder) {
    if (one != nullptr) *one = 1;
    const int frames = frameCount < 0 ? 0 : (frameCount > kOeMaxFrames ? kOeMaxFrames : frameCount);
    int n = 0;
    int total = 0;
    // The remainder is read as well as written: a row ending on a whole weight hands the caller's
    // own value back.
    int rest = remainder != nullptr ? *remainder : 0;
    BuildRow(weights, table, frames, oeTotal, n, total, rest);
    if (slotCount != nullptr) *slotCount = n;
    if (sum != nullptr) *sum = total;
    if (remainder != nullptr) *remainder = rest;
}

void LevelsAndShares(const int* weights, oe990x::sc9935_oecalc_blk* work,
                     oe990x::sc9935_16t16* result, int keepGamma) {
    if (work == nullptr || result == nullptr) return;
    auto& w = *work;
    auto& r = *result;
    // Total 40 replaces this marker with 2 and lastWidth becomes 1; total 38 keeps it, and
    // lastWidth becomes 2 from the whole slot of 3.
    int remainder = -1;
    // A row under 32 slots makes this return before spans, gamma table and shares are set, but
    // slotCount and oeTable are already new.
    const bool full = oesteps::DuLevelsAndShares(
        w, r, keepGamma,
        [weights, &remainder](int frames, int total, int32_t* table, int& n, int& sum) {
            BuildRow(weights, table, frames, total, n, sum, remainder);
        });
    (void)full;
    const int n = w.slotCount;
    w.maxSlot = n - 1;
    // A row used up by whole weights ends on a whole slot: its width counts.
    w.lastWidth = (remainder >= 0 ? remainder : (n > 0 ? w.oeTable[n - 1] : 0)) - 1;
    int64_t sigma = 0;
    for (int i = 0; i < w.frameCount * n; ++i) sigma += w.oeTable[i];
    if (sigma < 1) sigma = 65535 >> w.grayShift;
    // The 64-bit product avoids overflow for large start values. With 64 frames of total 1024
    // sigma is 65536, so the code is gammaStart + 1.
    r.startCode = static_cast<int32_t>(int64_t{w.gammaStart} * 65536 / sigma + 1);
    r.stepCode = static_cast<int32_t>(int64_t{w.gammaStep} * 65536 / sigma + 1);
    r.gammamax = oesteps::Trunc(65535.0 * w.brightness, 0.0, 2147483647.0);
    r.start = w.gammaStart;
    r.step = w.gammaStep;
    r.rshift = 0;
}

// Code of a scaled value: the 32 unit slots by frames first, then the walk
// over the row's slots in steps of frames x width. A value past the 63
// walked slots lies in the tail slot; the whole row (and a row without a
// tail) stops at the top code.
int WalkCode(const oe990x::sc9935_oecalc_blk& w, int64_t v, int frames) {
    const int n = w.slotCount;
    // Code bits 6 and up hold the slot, the low six the position within it. Neighbouring values go
    // to neighbouring unit slots: 100 with 64 frames gives slot 4, position 3, code 259.
    if (v < int64_t{frames} * 32) return static_cast<int>((v % 32) * 64 + v / 32);
    // Reading the first row is enough because BuildRow gives every frame the same one. With 64
    // frames and full n weights, 2120 passes 33 unit slots (2112), and the rest 8 in slot 33 of
    // width 2 gives code 33 * 64 + 4 = 2116.
    for (int j = 0; j < n && j <= 62; ++j) {
        const int width = w.oeTable[j];
        if (int64_t{frames} * width > v) return static_cast<int>(j * 64 + v / width);
        v -= int64_t{frames} * width;
    }
    const int top = (n - 1) * 64 + 63;
    if (n < 64 || w.oeTable[63] < 1) return top;
    const int64_t code = 63 * 64 + v / w.oeTable[63];
    // The full total divides to position 64, one too many: a tail of 72 with 64 frames gives 4608
    // / 72 = 64, code 4096, held at 4095.
    return code > top ? top : static_cast<int>(code);
}

// Needs the row, slot shares and gamma table that LevelsAndShares leaves in the two records.
void Codes(oe990x::sc9935_oecalc_blk* work, oe990x::sc9935_16t16* result) {
    if (work == nullptr || result == nullptr) return;
    auto& w = *work;
    auto& r = *result;
    oesteps::DuFrameSteps(w, r, 32);
    // Kept in 64 bits because 65535 times the sum of all frames can exceed an int.
    int64_t a = 0;
    for (int i = 0; i < w.frameCount * w.slotCount; ++i) a += w.oeTable[i];
    r.levelCode[0] = 0;
    for (int k = 1; k < 256; ++k) {
        int v = r.gammaTable[k];
        v = v < 1 ? 1 : (v > 65535 ? 65535 : v);
        // Level codes are laid out for 64 frames whatever the frame count.
        r.levelCode[k] = WalkCode(w, v * a / 65535, 64);
    }
    for (int i = 0; i < 3072; ++i) {
        int v = idx_to_int19(i);
        if (v > 65500) v = 65500;
        // Index codes are stored one higher than level codes; FixByErr takes the 1 off before
        // comparing them.
        r.indexCode[i] = WalkCode(w, v * a / 65535, w.frameCount) + 1;
    }
}

int FixByErr(oe990x::sc9935_16t16* result, double errorR, double errorG, double errorB) {
    auto limit = [](double e) {
        // The negated test also turns NaN into 0, and the cap comes before the cast so that
        // infinity is never converted.
        if (!(e > 0.0)) return 0;
        return e >= 20.0 ? 20 : static_cast<int>(e);
    };
    const int err[3] = {limit(errorR), limit(errorG), limit(errorB)};
    if (result == nullptr) return -1;
    auto& r = *result;
    int32_t* codes[3] = {r.errCodeR, r.errCodeG, r.errCodeB};
    int32_t* grays[3] = {r.errGrayR, r.errGrayG, r.errGrayB};
    for (int k = 0; k < 256; ++k) {
        const int c = r.levelCode[k];
        const int slot = c >> 6;
        for (int x = 0; x < 3; ++x) {
            // Squeezes slots 0 to 31 into err to 31 and keeps the low six bits. With an error of
            // 8, slot 0 moves to 8, slot 16 to 20 and slot 31 stays.
            codes[x][k] =
                (c == 0 || slot > 31) ? c : (err[x] + ((32 - err[x]) * slot) / 32) * 64 + (c & 63);
            grays[x][k] = r.gammaTable[k];
        }
        if (r.gammaTable[k] <= 0 || r.gammaTable[k] >= 512) continue;
        for (int x = 0; x < 3; ++x)
            for (int i = 0; i < 256; ++i) {
                const int g = grays[x][k];
                if (g < 0 || g >= 3072) break;
                const int u = r.indexCode[g] - 1;
                // Climbs one gray step at a time while the index code keeps the target's position
                // and lies below it; a change of position ends the climb.
                if ((u & 63) == (codes[x][k] & 63) && u < codes[x][k])
                    grays[x][k] += 1;
                else
                    break;
            }
    }
    return 0;
}

// Works on the shared record, so Codes must have filled it first. The error arrays are rewritten
// even when table is null. Red fills entries 0 to 255, green 256 to 511, blue 512 to 767.
int ErrFixGamma(int* table, int mode, double errorR, double errorG, double errorB) {
    const int rc = FixByErr(&data_990x_16t16, errorR, errorG, errorB);
    if (table == nullptr) return -1;
    const auto& r = data_990x_16t16;
    const int32_t* src[3] = {mode == 0 ? r.errCodeR : r.errGrayR,
                             mode == 0 ? r.errCodeG : r.errGrayG,
                             mode == 0 ? r.errCodeB : r.errGrayB};
    for (int x = 0; x < 3; ++x)
        for (int k = 0; k < 256; ++k) table[256 * x + k] = src[x][k];
    return rc;
}

// Rejected arguments return before the shared records or registers change. A null image still
// updates both; otherwise it must hold at least 5632 words.
int Calc(const int* weights, int (*setReg)(const char*, int), uint16_t* image, int oeTotal,
         int frameCount, double gamma, double brightness, int gammaStart, int gammaStep) {
    // A row of fewer than 32 slots has no subframe map.
    if (!oesteps::Acceptable(oeTotal, frameCount, gamma, brightness) || oeTotal < 32) return 6;
    auto& w = m_sc990xoeclacblk;
    auto& r = data_990x_16t16;
    w.oeTotal = oeTotal;
    w.frameCount = frameCount;
    w.gamma = gamma;
    w.brightness = brightness / 100.0;
    w.gammaStart = gammaStart;
    w.gammaStep = gammaStep;
    LevelsAndShares(weights, &w, &r, 0);
    Codes(&w, &r);
    format_dm_data_new_uni_v2_0x(&r);
    setReg("N2_MAX", w.maxSlot);
    setReg("N2_LAST", w.lastWidth);
    if (image == nullptr) return 0;
    // The first 1024 index codes are interleaved: entry 0 goes to word 2048, entry 512 to 2049,
    // entry 1 to 2050. The other 2048 follow in plain order.
    for (int i = 0; i < 512; ++i) {
        image[2048 + 2 * i] = static_cast<uint16_t>(r.indexCode[i]);
        image[2049 + 2 * i] = static_cast<uint16_t>(r.indexCode[512 + i]);
    }
    for (int i = 0; i < 1024; ++i) {
        image[3072 + i] = static_cast<uint16_t>(r.indexCode[1024 + i]);
        image[4096 + i] = static_cast<uint16_t>(r.indexCode[2048 + i]);
    }
    for (int k = 0; k < 256; ++k) {
        image[5120 + k] = static_cast<uint16_t>(r.gammaTable[k]);
        image[5376 + k] = static_cast<uint16_t>(r.levelCode[k]);
    }
    return 0;
}

}  // namespace

// The caller's weights are ignored in favour of the built-in table.
void Calc9935OeTble_new_v1_test_for_9904n(int* table, const int*, int, int frameCount, int oeTotal,
                                          int, int, int* slotCount, int* one, int* sum,
                                          int* remainder) {
    Table(kWeights.n, table, frameCount, oeTotal, slotCount, one, sum, remainder);
}

void Calc9935OeTble_new_v1_test_for_9904nf(int* table, const int*, int, int frameCount, int oeTotal,
                                           int, int, int* slotCount, int* one, int* sum,
                                           int* remainder) {
    Table(kWeights.nf, table, frameCount, oeTotal, slotCount, one, sum, remainder);
}

void Calc9935OeR0_all_new_v1_test_for_9904n(oe990x::sc9935_oecalc_blk* work,
                                            oe990x::sc9935_16t16* result, int keepGamma, int) {
    LevelsAndShares(kWeights.n, work, result, keepGamma);
}

void Calc9935OeR0_all_new_v1_test_for_9904nf(oe990x::sc9935_oecalc_blk* work,
                                             oe990x::sc9935_16t16* result, int keepGamma, int) {
    LevelsAndShares(kWeights.nf, work, result, keepGamma);
}

// Needs no weight table, since the row in work already carries the weights.
void sc9935_16t16_calc_new_v2_test_for_9904n(oe990x::sc9935_oecalc_blk* work,
                                             oe990x::sc9935_16t16* result) {
    Codes(work, result);
}

void sc9935_16t16_calc_new_v2_test_for_9904nf(oe990x::sc9935_oecalc_blk* work,
                                              oe990x::sc9935_16t16* result) {
    Codes(work, result);
}

int Fix9904nGammaByErr(oe990x::sc9935_16t16* result, double errorR, double errorG, double errorB) {
    return FixByErr(result, errorR, errorG, errorB);
}

int Fix9904nfGammaByErr(oe990x::sc9935_16t16* result, double errorR, double errorG, double errorB) {
    return FixByErr(result, errorR, errorG, errorB);
}

int GetErrFixGamma9904n(int* table, int mode, double errorR, double errorG, double errorB) {
    return ErrFixGamma(table, mode, errorR, errorG, errorB);
}

// Reads the same record as the 9904N variant, so the result reflects whichever calculation filled
// it last.
int GetErrFixGamma9904nf(int* table, int mode, double errorR, double errorG, double errorB) {
    return ErrFixGamma(table, mode, errorR, errorG, errorB);
}

int CalcOeSc9904n(uint16_t* image, int oeTotal, int frameCount, double gamma, double brightness,
                  int gammaStart, int gammaStep) {
    return Calc(kWeights.n, Set_sc9904n_reg_by_name, image, oeTotal, frameCount, gamma, brightness,
                gammaStart, gammaStep);
}

int CalcOeSc9904nf(uint16_t* image, int oeTotal, int frameCount, double gamma, double brightness,
                   int gammaStart, int gammaStep) {
    return Calc(kWeights.nf, Set_sc9904nf_reg_by_name, image, oeTotal, frameCount, gamma,
                brightness, gammaStart, gammaStep);
}
