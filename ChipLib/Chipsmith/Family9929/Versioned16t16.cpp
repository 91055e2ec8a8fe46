// Versioned 16-to-16 data: the chip code split into a high part from the step
// lights, middle bits decided one by one against their rounded light, and low
// bits from a nearest-code table; one colour per call.
#include <initializer_list>

#include "Frame16t16.h"

extern "C" {

// Shared work tables indexed by light level 0 to 65535: index16t16 gives the high code chosen for
// a level, testvalue the light that code really has. Each calculation below resets and refills
// them, so their content belongs to the last call and two calls must not overlap.
int32_t index16t16[65536];
double testvalue[65536];
int32_t lowindex[65536], lowindex2[65536];
double lowvalue[65536], lowvalue2[65536];
// Result tables for one colour. The file entries pass them to a calculation and pack them before
// running the next colour, which overwrites them.
int32_t htbl[128], h_left[128];
int32_t ltbl1[1024], ltbl2[1024];
double r0_value1[1024], r0_value2[1024];
int32_t r0_w1[16], r0_w2[16];
int32_t tbl_16t162[65536];
int32_t tbl_16t16[65536];

}  // extern "C"

namespace {

using namespace frame16t16;

// V6 and V4Free take their high codes from the caller's T, V5 and V4 use the step index, and
// V6Bypass puts the steps on an even grid. V6 expects light that is already scaled; the others
// scale it themselves.
enum class Ver { V6, V6Bypass, V5, V4, V4Free };

// Borrowed pointers to the caller's tables. complete() tests for null only, so the caller answers
// for the sizes: 128 entries for htbl and h_left, 1024 for the low tables (128 in version 3), one
// per low bit for the weights and 65536 for check.
struct Out {
    int32_t* htbl;
    int32_t* h_left;
    int32_t* ltbl1;
    double* r0_value1;
    int32_t* ltbl2;
    double* r0_value2;
    int32_t* r0_w1;
    int32_t* r0_w2;
    int32_t* check;
    bool complete() const {
        return htbl && h_left && ltbl1 && r0_value1 && ltbl2 && r0_value2 && r0_w1 && r0_w2 &&
               check;
    }
};

// n middle and r low bits by slot count.
void Split(Ver v, int t, int& n, int& r) {
    // These defaults serve the slot counts not named below. For t from 4 to 8 the sum n + r is 17
    // - t: 13 bits at 4, 9 bits at 8. That sum is the width of the position inside one step.
    n = 4;
    r = 5;
    if (t == 3) {
        if (v == Ver::V6) {
            n = 5;
            r = 8;
        }
    } else if (t == 4) {
        n = 5;
        r = 8;
    } else if (t == 5) {
        r = 8;
    } else if (t == 6) {
        r = 7;
    } else if (t == 7) {
        r = 6;
    }
}

bool BitSum(int code, const double* w, int bits, double& sum) {
    sum = 0.0;
    for (int j = 0; j < bits; ++j)
        if ((code >> j) & 1) {
            // A set bit without positive light makes the whole code unusable, so zeroing a weight
            // is enough to keep its bit out of the tables. Code 0 passes with a sum of 0.
            if (!(w[j] > 0)) return false;
            sum += w[j];
        }
    return true;
}

int Cap(int v, int hi) {
    return v < 0 ? 0 : (v > hi ? hi : v);
}

// B[j] becomes bit j's light on top of the base.
void OnTop(double* B, int bits) {
    // B needs bits + 1 entries, since B[0] is the base and bit j sits at j + 1 until the callers
    // move it down. With a base of 10, an entry of 12 becomes 2; one at or below the base becomes
    // 0, which BitSum then refuses.
    for (int j = 1; j <= bits; ++j) B[j] = B[j] - B[0] > 0 ? B[j] - B[0] : 0.0;
}

// Scales the light, builds the high and the two low nearest-code tables, derives htbl and h_left
// per step, then composes a code for all 65536 inputs into check. Y, A and B are changed in place,
// so a second run needs fresh arrays.
int Versioned(Ver v, int nSteps, double* Y, const int32_t* T, int nLowBits, double* A, double* B,
              const Out& o, int t, double x, const int32_t* list, int listCount) {
    if (Y == nullptr || A == nullptr || B == nullptr || !o.complete()) return k16t16Refused;
    if (nSteps < 2 || nSteps > 128 || nLowBits < 1 || nLowBits > 16) return k16t16Refused;
    if ((v == Ver::V6 || v == Ver::V4Free) && T == nullptr) return k16t16Refused;
    int n = 0;
    int r = 0;
    Split(v, t, n, r);
    const int below = n + r;
    // Bits left for the low tables once the middle bits are taken off. The limit of 10 matches
    // their 1024 entries. 13 low bits at t = 4, or 12 at t = 5, both leave 8.
    const int nb = t == 4 ? nLowBits - 5 : nLowBits - 4;
    if (nb < 1 || nb > 10) return k16t16Refused;
    const bool takesList = v == Ver::V6 || v == Ver::V6Bypass;
    // A count of 0 sends the versions without a list to the loop over all codes further down.
    if (!takesList || list == nullptr) listCount = 0;

    const double xs = (x > 2.0 || x <= 0.0) ? 1.0 : x;
    double s = 1.0;
    if (v != Ver::V6) {
        double sum = 0;
        if (!ScaleSum(Y, nSteps, sum)) return k16t16Refused;
        s = (v == Ver::V5 ? xs : 1.0) * 65535 / sum;
    }

    const Nearest high{index16t16, testvalue, 65536, true};
    const Nearest alone{o.ltbl1, o.r0_value1, 1024, true};
    const Nearest onTop{o.ltbl2, o.r0_value2, 1024, true};
    high.Reset();
    alone.Reset();
    onTop.Reset();
    for (int i = 0; i < 128; ++i) {
        o.htbl[i] = -1;
        o.h_left[i] = 0;
    }

    if (v != Ver::V6)
        for (int i = 0; i < nSteps; ++i) Y[i] *= s;
    // The base has to come off before the loop below shifts B down by one. That loop must run
    // upwards, because entry j takes its value from j + 1 before that entry is overwritten.
    OnTop(B, nLowBits);
    for (int j = 0; j < nLowBits; ++j) {
        if (v == Ver::V6) {
            B[j] = B[j + 1];
        } else if (v == Ver::V6Bypass) {
            // Here x changes only the light of bits lit alone; in V5 it is part of s and so scales
            // steps and bits alike.
            A[j] = A[j] * s / xs;
            B[j] = B[j + 1] * s;
        } else {
            A[j] *= s;
            B[j] = B[j + 1] * s;
        }
        o.r0_w1[j] = Trunc(A[j] + 0.5);
        o.r0_w2[j] = Trunc(B[j] + 0.5);
    }

    for (int i = 0; i < nSteps; ++i) {
        if (v == Ver::V6 || v == Ver::V4Free) {
            high.Offer(T[i] >> below, Y[i]);
        } else if (v == Ver::V6Bypass) {
            // Clamping t keeps the shift between 0 and 16. At t = 8 step 3 goes to level 1536. A
            // level already taken keeps its first step, and testvalue gets the level itself, so
            // the measured step light plays no part in the choice.
            const long long g = static_cast<long long>(i) << (17 - (t < 1 ? 1 : t > 17 ? 17 : t));
            if (g >= 0 && g <= 65535 && index16t16[g] == -1) {
                index16t16[g] = i;
                testvalue[g] = static_cast<double>(g);
            }
        } else {
            high.Offer(i, Y[i]);
        }
    }
    high.Fill();

    auto offer = [&](int code) {
        double sum = 0;
        // The two sums are tested separately: a code unusable alone may still enter the on-top
        // table, and the other way round.
        if (BitSum(code, A, nb, sum)) alone.Offer(code, sum);
        if (BitSum(code, B, nb, sum)) onTop.Offer(code, sum);
    };
    if (listCount > 0) {
        for (int k = 0; k < listCount; ++k) offer(list[k]);
    } else {
        // The bound leaves out the code with all bits set: with nb = 8 the codes 0 to 254 are
        // offered.
        for (int c = 0; c < (1 << nb) - 1; ++c) offer(c);
    }
    alone.Fill();
    onTop.Fill();

    const bool lowered = v == Ver::V5 || v == Ver::V4 || v == Ver::V4Free;
    // K is the scaled light of the lowest bit alone. Looking up the high code K below the wanted
    // level leaves light for the low bits to add. With K = 40, step 1 at t = 8 wants 512 and looks
    // up 472; if the code found there gives 470, h_left is 42.
    const int K = lowered ? Trunc(A[0]) : 0;
    for (int i = 0; i < nSteps; ++i) {
        const long long g = static_cast<long long>(i) << below;
        // Wide steps run out of range early: at t = 4 a step spans 8192 levels, so step 8 starts
        // at 65536 and the entries from there on keep -1 and 0.
        if (g > 65535) break;
        const int level = static_cast<int>(g >= K ? g - K : g);
        o.htbl[i] = index16t16[Cap(level, 65535)];
        o.h_left[i] = Trunc(static_cast<double>(g) - testvalue[Cap(level, 65535)]);
    }

    const int mask = (1 << below) - 1;
    for (int x = 0; x < 65536; ++x) {
        // A level past the last step takes the last step.
        const int step = Cap(x >> below, 127);
        const int h = o.htbl[step];
        int e = o.h_left[step] + (x & mask);
        int m = 0;
        // Takes the middle bits from the highest down, each one set if its light still fits into
        // what is left. At t = 8 with e = 300 and weights 256, 128, 64 and 32, the first and last
        // are set: m is 9 and 12 is left for the low table.
        for (int b = below - 1; b >= r; --b) {
            // A lit high code means the low bits shine on top of it, so their on-top light counts;
            // for 0 or -1 they are lit alone. The low table below is picked by the same test.
            const int w = h > 0 ? o.r0_w2[b] : o.r0_w1[b];
            m = 2 * m;
            if (w <= e) {
                m += 1;
                e -= w;
            }
        }
        e = Cap(e, 1023);
        const int l = h > 0 ? o.ltbl2[e] : o.ltbl1[e];
        // Multiplied rather than shifted because h can be -1.
        const long long code =
            static_cast<long long>(h) * (1LL << below) + static_cast<long long>(m) * (1LL << r) + l;
        o.check[x] = static_cast<int32_t>(code);
    }
    return 0;
}

Out Outputs(int32_t* htblOut, int32_t* hLeft, int32_t* l1, double* v1, int32_t* l2, double* v2,
            int32_t* w1, int32_t* w2, int32_t* check) {
    return {htblOut, hLeft, l1, v1, l2, v2, w1, w2, check};
}

// Full-width low codes of version 3 and version 2.2 into lowindex/lowindex2.
void FullLow(const double* A, const double* B, int nLowBits, int checkBits) {
    const Nearest la{lowindex, lowvalue, 65536, true};
    const Nearest lb{lowindex2, lowvalue2, 65536, true};
    for (int c = 0; c < (1 << nLowBits) - 1; ++c) {
        if (checkBits > 0) {
            const unsigned low = static_cast<unsigned>(c) & ((1u << checkBits) - 1u);
            // Drops codes with two or more bits set among the lowest checkBits. With 3 bits
            // checked, 5 is skipped since 5 & 4 is 4, while 4 and 0 stay. A checkBits of 0 turns
            // the test off.
            if ((low & (low - 1u)) != 0) continue;
        }
        double sum = 0;
        if (BitSum(c, A, nLowBits, sum)) la.Offer(c, sum);
        if (BitSum(c, B, nLowBits, sum)) lb.Offer(c, sum);
    }
    la.Fill();
    lb.Fill();
}

// Full-resolution codes: high code of the level (lowered by K) and the low
// code of what it leaves.
void FullTable(int32_t* full, int nLowBits, int K, int mask) {
    for (int x = 0; x < 65536; ++x) {
        // Levels below K cannot be lowered without going negative, so they are looked up as they
        // are and use the table for bits lit alone.
        const int at = x < K ? x : x - K;
        const int hc = index16t16[at];
        const int e = Cap(Trunc(x - testvalue[at]), 65535);
        const int low = (x < K || hc == 0) ? lowindex[e] : lowindex2[e];
        const long long v = static_cast<long long>(hc) * (1LL << nLowBits) + low;
        // The mask covers the joined code, high part included; version 3 passes -1 to keep all
        // bits.
        full[x] = static_cast<int32_t>(v) & mask;
    }
}

void ResetFull() {
    for (const Nearest& rule :
         {Nearest{index16t16, testvalue, 65536, true}, Nearest{lowindex, lowvalue, 65536, true},
          Nearest{lowindex2, lowvalue2, 65536, true}})
        rule.Reset();
}

}  // namespace

extern "C" {

// Does no scaling, so steps and bits must already be on the 65535 scale, as calc_16t16_file_v4
// arranges.
int calc_16T16_9929_v6(int nSteps, double* Y, const int32_t* T, int nLowBits, double* A, double* B,
                       int32_t*, int32_t* htblOut, int32_t* hLeft, int32_t* l1, double* v1,
                       int32_t* l2, double* v2, int32_t* w1, int32_t* w2, int32_t* check, int t,
                       double x, const int32_t* list, int listCount) {
    return Versioned(Ver::V6, nSteps, Y, T, nLowBits, A, B,
                     Outputs(htblOut, hLeft, l1, v1, l2, v2, w1, w2, check), t, x, list, listCount);
}

int calc_16T16_9929_v6_hibits_bypass(int nSteps, double* Y, int nLowBits, double* A, double* B,
                                     int32_t*, int32_t* htblOut, int32_t* hLeft, int32_t* l1,
                                     double* v1, int32_t* l2, double* v2, int32_t* w1, int32_t* w2,
                                     int32_t* check, int t, double x, const int32_t* list,
                                     int listCount) {
    return Versioned(Ver::V6Bypass, nSteps, Y, nullptr, nLowBits, A, B,
                     Outputs(htblOut, hLeft, l1, v1, l2, v2, w1, w2, check), t, x, list, listCount);
}

int calc_16T16_9929_v5(int nSteps, double* Y, int nLowBits, double* A, double* B, int32_t*,
                       int32_t* htblOut, int32_t* hLeft, int32_t* l1, double* v1, int32_t* l2,
                       double* v2, int32_t* w1, int32_t* w2, int32_t* check, int t, double x) {
    return Versioned(Ver::V5, nSteps, Y, nullptr, nLowBits, A, B,
                     Outputs(htblOut, hLeft, l1, v1, l2, v2, w1, w2, check), t, x, nullptr, 0);
}

int calc_16T16_9929_v4(int nSteps, double* Y, int nLowBits, double* A, double* B, int32_t*,
                       int32_t* htblOut, int32_t* hLeft, int32_t* l1, double* v1, int32_t* l2,
                       double* v2, int32_t* w1, int32_t* w2, int32_t* check, int t) {
    return Versioned(Ver::V4, nSteps, Y, nullptr, nLowBits, A, B,
                     Outputs(htblOut, hLeft, l1, v1, l2, v2, w1, w2, check), t, 1.0, nullptr, 0);
}

int calc_16T16_9929_v4_freecode(int nSteps, double* Y, const int32_t* T, int nLowBits, double* A,
                                double* B, int32_t*, int32_t* htblOut, int32_t* hLeft, int32_t* l1,
                                double* v1, int32_t* l2, double* v2, int32_t* w1, int32_t* w2,
                                int32_t* check, int t) {
    return Versioned(Ver::V4Free, nSteps, Y, T, nLowBits, A, B,
                     Outputs(htblOut, hLeft, l1, v1, l2, v2, w1, w2, check), t, 1.0, nullptr, 0);
}

// Fixed split of 9 bits below the step: 4 middle bits and a low table of 128 entries. It also
// fills full with codes that use all nLowBits through one table lookup, without deciding middle
// bits singly.
int calc_16T16_9929_v3(int nSteps, double* Y, int nLowBits, double* A, double* B, int32_t* full,
                       int32_t* htblOut, int32_t* hLeft, int32_t* l1, double* v1, int32_t* l2,
                       double* v2, int32_t* w1, int32_t* w2, int32_t* check) {
    const Out o = Outputs(htblOut, hLeft, l1, v1, l2, v2, w1, w2, check);
    if (Y == nullptr || A == nullptr || B == nullptr || full == nullptr || !o.complete())
        return k16t16Refused;
    // At least 5 low bits are needed, because 4 go to the middle part and the low table must keep
    // one.
    if (nSteps < 2 || nSteps > 128 || nLowBits < 5 || nLowBits > 16) return k16t16Refused;
    double sum = 0;
    if (!ScaleSum(Y, nSteps, sum)) return k16t16Refused;
    const double s = 65535 / sum;
    ResetFull();
    const Nearest alone{o.ltbl1, o.r0_value1, 128, true};
    const Nearest onTop{o.ltbl2, o.r0_value2, 128, true};
    alone.Reset();
    onTop.Reset();
    for (int i = 0; i < 128; ++i) {
        o.htbl[i] = -1;
        o.h_left[i] = 0;
    }
    for (int i = 0; i < nSteps; ++i) Y[i] *= s;
    OnTop(B, nLowBits);
    for (int j = 0; j < nLowBits; ++j) {
        A[j] *= s;
        B[j] = B[j + 1] * s;
        o.r0_w1[j] = Trunc(A[j] + 0.5);
        o.r0_w2[j] = Trunc(B[j] + 0.5);
    }
    const Nearest high{index16t16, testvalue, 65536, true};
    for (int i = 0; i < nSteps; ++i) high.Offer(i, Y[i]);
    high.Fill();
    FullLow(A, B, nLowBits, 0);
    const int nb = nLowBits - 4;
    for (int c = 0; c < (1 << nb) - 1; ++c) {
        double w = 0;
        if (BitSum(c, A, nb, w)) alone.Offer(c, w);
        if (BitSum(c, B, nb, w)) onTop.Offer(c, w);
    }
    alone.Fill();
    onTop.Fill();
    const int K = Trunc(A[0]);
    FullTable(full, nLowBits, Cap(K, 65535), -1);
    for (int i = 0; i < 128; ++i) {
        // 128 steps of 512 end at 65024, so unlike in Versioned no step can pass the range.
        const int g = i * 512;
        const int level = g >= K ? g - K : g;
        o.htbl[i] = index16t16[Cap(level, 65535)];
        o.h_left[i] = Trunc(g - testvalue[Cap(level, 65535)]);
    }
    for (int x = 0; x < 65536; ++x) {
        const int step = (x >> 9) & 127;
        const int h = o.htbl[step];
        int e = o.h_left[step] + (x & 511);
        int m = 0;
        for (int b = 8; b >= 5; --b) {
            const int w = h > 0 ? o.r0_w2[b] : o.r0_w1[b];
            m = 2 * m;
            if (w <= e) {
                m += 1;
                e -= w;
            }
        }
        // What is left may exceed the 128 table entries or be negative; both ends are held to the
        // nearest entry.
        e = Cap(e, 127);
        const int l = h > 0 ? o.ltbl2[e] : o.ltbl1[e];
        o.check[x] = static_cast<int32_t>(static_cast<long long>(h) * 512 + m * 32 + l);
    }
    return 0;
}

int calc_16T16_9929_v2_2(int nSteps, double* Y, int nLowBits, double* A, double* B, int32_t* full,
                         int mask, int nCheckBits) {
    if (Y == nullptr || A == nullptr || B == nullptr || full == nullptr) return k16t16Refused;
    if (nSteps < 2 || nSteps > 128 || nLowBits < 1 || nLowBits > 16) return k16t16Refused;
    double sum = 0;
    if (!ScaleSum(Y, nSteps, sum)) return k16t16Refused;
    const double s = 65535 / sum;
    ResetFull();
    for (int i = 0; i < nSteps; ++i) Y[i] *= s;
    OnTop(B, nLowBits);
    for (int j = 0; j < nLowBits; ++j) {
        A[j] *= s;
        B[j] = B[j + 1] * s;
        // A bit the mask leaves out gets zero light in both lists, and BitSum then refuses the
        // codes that use it. If bit 0 is left out, A[0] and with it K become 0, and no level is
        // lowered.
        if (((mask >> j) & 1) == 0) A[j] = B[j] = 0.0;
    }
    const Nearest high{index16t16, testvalue, 65536, true};
    for (int i = 0; i < nSteps; ++i) high.Offer(i, Y[i]);
    high.Fill();
    // Clamped to 16 at most, the widest low code, and a negative count means no check.
    FullLow(A, B, nLowBits, nCheckBits < 0 ? 0 : (nCheckBits > 16 ? 16 : nCheckBits));
    FullTable(full, nLowBits, Cap(Trunc(A[0]), 65535), mask);
    return 0;
}

}  // extern "C"
