// File entries of the versioned 16-to-16 calculations: one version run for
// red, green and blue, its tables packed into the low, high and bit-light
// words the caller points into the parameter image.
#include <functional>

#include "Frame16t16.h"

namespace {

using namespace frame16t16;

// Keeps the low 16 bits, going through unsigned so that a negative value wraps: -1 becomes 0xFFFF.
uint16_t Word(long long v) {
    return static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu);
}

void High(uint16_t* P3, int block, int i, long long v) {
    // A block is 256 words: 128 entries of two words, low word first. Entry 3 of block 2 sits in
    // words 518 and 519, and 0x12345 is stored as 0x2345, then 0x0001.
    P3[256 * block + 2 * i] = Word(v);
    P3[256 * block + 2 * i + 1] = Word(v >> 16);
}

// Two neighbouring low levels in one word, the lower in the low byte.
uint16_t LowPair(const int32_t* tbl, int i) {
    // Levels of 5 and 9 give 0x0905.
    return Word(tbl[2 * i] + 256LL * tbl[2 * i + 1]);
}

// Colour c of the 1024-level layout; half packs at half resolution.
void Pack(int c, int t, bool half, uint16_t* P1, uint16_t* P2, uint16_t* P3, uint16_t* P4) {
    // Width of the leftover light below the high code in a packed entry: 11 bits at t = 8, 15 at t
    // = 4.
    const int S = 19 - t;
    for (int i = 0; i < 128; ++i) {
        const long long hi = static_cast<long long>(htbl[i]) * (1LL << S);
        long long rest = h_left[i];
        if (half) {
            const long long top = (1LL << (S + 1)) - 1;
            // The limit is one bit wider here because halving follows: at t = 8 the cap of 4095
            // becomes 2047, which just fits the 11 bits.
            rest = (rest > top ? top : rest) / 2;
        } else if (rest > (1LL << S) - 1) {
            // A larger leftover would carry into the high code stored above it.
            rest = (1LL << S) - 1;
        }
        High(P3, c, i, hi + rest);
    }
    auto lowTable = [&](uint16_t* base, const int32_t* tbl) {
        for (int i = 0; i < 512; ++i) base[half ? i / 2 : i] = LowPair(tbl, i);
    };
    // P1 takes red then green, P2 blue, all from the on-top table. The second half of P2 holds the
    // table for bits lit alone, which is kept for red only and not stored for the other colours.
    if (c == 0) lowTable(P1, ltbl2);
    if (c == 1) lowTable(P1 + 512, ltbl2);
    if (c == 2) lowTable(P2, ltbl2);
    if (c == 0) lowTable(P2 + 512, ltbl1);
    auto light = [&](int v) { return Word(half ? v / 2 : v); };
    for (int i = 0; i < 6; ++i) {
        // Starts at the highest bit below the step and goes down six bits: 8 to 3 at t = 8, 12 to
        // 7 at t = 4.
        const int b = 16 - t - i;
        if (c == 0) {
            // P4 has 24 words: red lit alone in 0 to 5, then the on-top lights of red, green and
            // blue from 6, 12 and 18.
            P4[i] = light(r0_w1[b]);
            P4[6 + i] = light(r0_w2[b]);
        } else {
            P4[6 + 6 * c + i] = light(r0_w2[b]);
        }
    }
}

using Run = std::function<int(int colour, double* light)>;

// Runs the version per colour and packs it; a colour whose light cannot be
// scaled stops the entry before anything is written.
int File(const testdataoff* L, int t, double* red, double* green, double* blue, uint16_t* P1,
         uint16_t* P2, uint16_t* P3, uint16_t* P4, bool scales, bool half, const Run& run) {
    // L may be null, so its bit count is read only after a test. The range of t keeps the packed
    // widths in step with the split that Versioned uses.
    if (!LayoutFits(L, L != nullptr ? L->nLowBits : 0) || t < 4 || t > 8) return k16t16Refused;
    if (red == nullptr || green == nullptr || blue == nullptr || P1 == nullptr || P2 == nullptr ||
        P3 == nullptr || P4 == nullptr)
        return k16t16Refused;
    double* colours[3] = {red, green, blue};
    double sum = 0;
    // All three colours are tested before the first run, because a run scales its light in place
    // and Pack writes at once. Without this, an unusable blue would be found with red and green
    // already stored.
    if (scales)
        for (double* c : colours)
            if (!ScaleSum(c + L->nStepStart, L->nSteps, sum)) return k16t16Refused;
    for (int c = 0; c < 3; ++c) {
        const int rc = run(c, colours[c]);
        if (rc != 0) return rc;
        // Packing has to follow its own run directly, since the next colour reuses the same global
        // tables.
        Pack(c, t, half, P1, P2, P3, P4);
    }
    // The fourth high block repeats blue.
    for (int i = 0; i < 128; ++i) {
        P3[768 + 2 * i] = P3[512 + 2 * i];
        P3[768 + 2 * i + 1] = P3[512 + 2 * i + 1];
    }
    // Success is -1 here, while the calculations return 0; a caller must not test the two alike.
    return -1;
}

}  // namespace

extern "C" {

int calc_16t16_file_v4(const testdataoff* L, int t, double* red, double* green, double* blue,
                       const int32_t* codes, double xR, double xG, double xB, uint16_t* P1,
                       uint16_t* P2, uint16_t* P3, uint16_t* P4, const int32_t* list,
                       int listCount) {
    if (codes == nullptr || L == nullptr || t < 4 || t > 8) return k16t16Refused;
    // Version 6 leaves scaling to its caller, so it happens here and File is told not to test the
    // sums. The layout is checked first because the scaler works from it.
    if (LayoutFits(L, L->nLowBits)) {
        scaler_2_65535_simple(L, red);
        scaler_2_65535_simple(L, green);
        scaler_2_65535_simple(L, blue);
    }
    const double x[3] = {xR, xG, xB};
    return File(L, t, red, green, blue, P1, P2, P3, P4, false, false, [&](int c, double* y) {
        // One array per colour holds all the light: steps, bits lit alone and bits on top, found
        // by the offsets in L. The codes use the step offset too and are shared by the three
        // colours.
        return calc_16T16_9929_v6(L->nSteps, y + L->nStepStart, codes + L->nStepStart, L->nLowBits,
                                  y + L->nBitStart, y + L->nOnTopStart, tbl_16t16, htbl, h_left,
                                  ltbl1, r0_value1, ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, t,
                                  x[c], list, listCount);
    });
}

// P1 stands before the three x values here and in calc_16t16_file_v3, but after them in
// calc_16t16_file_v4.
int calc_16t16_file_v4_hibits_bypass(const testdataoff* L, int t, double* red, double* green,
                                     double* blue, uint16_t* P1, double xR, double xG, double xB,
                                     uint16_t* P2, uint16_t* P3, uint16_t* P4, const int32_t* list,
                                     int listCount) {
    const double x[3] = {xR, xG, xB};
    return File(L, t, red, green, blue, P1, P2, P3, P4, true, false, [&](int c, double* y) {
        return calc_16T16_9929_v6_hibits_bypass(L->nSteps, y + L->nStepStart, L->nLowBits,
                                                y + L->nBitStart, y + L->nOnTopStart, tbl_16t16,
                                                htbl, h_left, ltbl1, r0_value1, ltbl2, r0_value2,
                                                r0_w1, r0_w2, tbl_16t162, t, x[c], list, listCount);
    });
}

int calc_16t16_file_v3(const testdataoff* L, int t, double* red, double* green, double* blue,
                       uint16_t* P1, double xR, double xG, double xB, uint16_t* P2, uint16_t* P3,
                       uint16_t* P4) {
    const double x[3] = {xR, xG, xB};
    return File(L, t, red, green, blue, P1, P2, P3, P4, true, false, [&](int c, double* y) {
        return calc_16T16_9929_v5(L->nSteps, y + L->nStepStart, L->nLowBits, y + L->nBitStart,
                                  y + L->nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                                  ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, t, x[c]);
    });
}

int calc_16t16_file_v2(const testdataoff* L, int t, double* red, double* green, double* blue,
                       uint16_t* P1, uint16_t* P2, uint16_t* P3, uint16_t* P4) {
    return File(L, t, red, green, blue, P1, P2, P3, P4, true, false, [&](int, double* y) {
        return calc_16T16_9929_v4(L->nSteps, y + L->nStepStart, L->nLowBits, y + L->nBitStart,
                                  y + L->nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                                  ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, t);
    });
}

int calc_16t16_file_v2_freecode(const testdataoff* L, int t, double* red, double* green,
                                double* blue, const int32_t* codes, uint16_t* P1, uint16_t* P2,
                                uint16_t* P3, uint16_t* P4) {
    // Tested before File because the calculation gets codes with an offset added, and its own null
    // test would not catch that.
    if (codes == nullptr) return k16t16Refused;
    return File(L, t, red, green, blue, P1, P2, P3, P4, true, false, [&](int, double* y) {
        return calc_16T16_9929_v4_freecode(L->nSteps, y + L->nStepStart, codes + L->nStepStart,
                                           L->nLowBits, y + L->nBitStart, y + L->nOnTopStart,
                                           tbl_16t16, htbl, h_left, ltbl1, r0_value1, ltbl2,
                                           r0_value2, r0_w1, r0_w2, tbl_16t162, t);
    });
}

// The calculation is that of calc_16t16_file_v2; only the packing differs, halving the leftovers
// and the bit lights.
int calc_16t16_file_v2_right_shift_1(const testdataoff* L, int t, double* red, double* green,
                                     double* blue, uint16_t* P1, uint16_t* P2, uint16_t* P3,
                                     uint16_t* P4) {
    return File(L, t, red, green, blue, P1, P2, P3, P4, true, true, [&](int, double* y) {
        return calc_16T16_9929_v4(L->nSteps, y + L->nStepStart, L->nLowBits, y + L->nBitStart,
                                  y + L->nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                                  ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, t);
    });
}

// Packs version 3, whose split is fixed, so there is no slot count. The outputs are 512 words of
// low tables, 1024 of high entries and 24 of bit lights.
int calc_16t16_file(const testdataoff* L, double* red, double* green, double* blue, uint16_t* low,
                    uint16_t* high, uint16_t* bitLights) {
    if (!LayoutFits(L, L != nullptr ? L->nLowBits : 0) || L->nLowBits < 5) return k16t16Refused;
    if (red == nullptr || green == nullptr || blue == nullptr || low == nullptr ||
        high == nullptr || bitLights == nullptr)
        return k16t16Refused;
    double* colours[3] = {red, green, blue};
    double sum = 0;
    for (double* c : colours)
        if (!ScaleSum(c + L->nStepStart, L->nSteps, sum)) return k16t16Refused;
    auto pack = [&](int block) {
        for (int i = 0; i < 128; ++i) {
            const long long v = static_cast<long long>(htbl[i]) * 2048 + h_left[i];
            high[256 * block + 2 * i] = Word(v);
            high[256 * block + 2 * i + 1] = Word(v >> 16);
        }
        for (int i = 0; i < 64; ++i) {
            // Four blocks of 64 words for bits lit alone come first, then four for the on-top
            // tables from word 256.
            low[64 * block + i] = LowPair(ltbl1, i);
            low[256 + 64 * block + i] = LowPair(ltbl2, i);
        }
        // The fourth block has no lights of its own and writes those of blue again.
        const int c = block > 2 ? 2 : block;
        for (int i = 0; i < 4; ++i) {
            // Bits 8 down to 5 are the middle bits that version 3 decides singly.
            bitLights[4 * c + i] = Word(r0_w1[8 - i]);
            bitLights[12 + 4 * c + i] = Word(r0_w2[8 - i]);
        }
    };
    for (int c = 0; c < 3; ++c) {
        double* y = colours[c];
        const int rc = calc_16T16_9929_v3(
            L->nSteps, y + L->nStepStart, L->nLowBits, y + L->nBitStart, y + L->nOnTopStart,
            tbl_16t16, htbl, h_left, ltbl1, r0_value1, ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162);
        if (rc != 0) return rc;
        pack(c);
    }
    // Relies on the global tables still holding blue, so nothing may run a calculation between the
    // loop and this call.
    pack(3);
    return -1;
}

}  // extern "C"
