// Mode parameters of the 9935B from the minimum OE width.
#include <gtest/gtest.h>

#include "sc9935b.h"

namespace {

using SearchFn = int (*)(int, int, int, int, modeparaforsc9935b*);

// Holds only the fields that each table row must spell out. Check derives the R0 counts from mode
// and r, so a new row cannot state a count that contradicts its mode.
struct Expect {
    // minoeReq is the value stored in minoe_req, which need not be the m passed in. The plain rows
    // keep m, delta 1 turns 11 into 8 at 10 bits with base 4, and delta 2 v2 raises 15 to 16 there
    // but keeps 23.
    int minoeReq, first, mode, r;
    // A double, because the quotient is often not whole: delta 2 v2 at m 23 and 10 bits expects 23
    // / 4 = 5.75. Rows such as 14 / 3.0 need the decimal point, since 14 / 3 would be integer
    // division and give 4.
    double unit;
    // In the rows of modes 0 and 1 this is first x (r - 1) x factor, as in 5 x 2 x 2 = 20. In mode
    // 2 it is unit x (r - 1) x 4 instead, so unit 4.875 with r 3 gives 39 while first stays 4.
    int restWidth;
};

// Compares one result with its row and goes on after a mismatch, so a single run shows every wrong
// field. The name and m in the message identify the row, because a failure inside this helper
// reports the helper's own position.
void Check(const modeparaforsc9935b& p, const Expect& e, const char* name, int m) {
    EXPECT_EQ(p.minoe_req, e.minoeReq) << name << " m " << m;
    EXPECT_EQ(p.oe_first, e.first) << name << " m " << m;
    EXPECT_EQ(p.mode, e.mode) << name << " m " << m;
    EXPECT_EQ(p.r0_scale, e.r) << name << " m " << m;
    // Compared to within 4 units in the last place, so quotients like 56 / 12.0 need not match bit
    // for bit.
    EXPECT_DOUBLE_EQ(p.oe_unit, e.unit) << name << " m " << m;
    EXPECT_EQ(p.r0_rest_width, e.restWidth) << name << " m " << m;
    // Modes 0, 1 and 2 stand for factors 1, 2 and 4. Any mode other than 0 or 1 is taken as 4
    // here, so a further mode would need its own case.
    const int f = e.mode == 0 ? 1 : (e.mode == 1 ? 2 : 4);
    // With mode 1 and r 4 the factor is 2: r0_cnt is 8, r0_rest is 3 and r0_rest_cnt is 6.
    EXPECT_EQ(p.r0_cnt, e.r * f) << name << " m " << m;
    EXPECT_EQ(p.r0_rest, e.r - 1) << name << " m " << m;
    EXPECT_EQ(p.r0_rest_cnt, (e.r - 1) * f) << name << " m " << m;
    // The base pulse is fixed at 4, so this helper only suits calls whose larger pulse is 4.
    // RowBoundaries also uses base 5 and therefore compares its fields itself.
    EXPECT_EQ(p.pulse_min, 4) << name << " m " << m;
}

// Samples each search inside its ladder, including values far up such as 50 or 60, and checks the
// derived counts as well, which RowBoundaries leaves out.
TEST(Sc9935bMinOe, LaddersWithABasePulseOf4) {
    const struct {
        const char* name;
        SearchFn fn;
        // The same m can land on different rows for different bit counts: delta 2 fix with m 6
        // expects mode 1 and r 4 at 10 bits, but mode 2 and r 3 at 11 bits.
        int m, bits;
        Expect e;
    } cases[] = {
        {"plain", getparabyminoe, 5, 10, {5, 5, 1, 3, 5.0, 20}},
        {"plain", getparabyminoe, 7, 10, {7, 5, 1, 4, 5.0, 30}},
        {"plain", getparabyminoe, 20, 10, {20, 8, 0, 12, 8.0, 88}},  // 17 before the cap
        {"plain", getparabyminoe, 8, 11, {8, 8, 2, 3, 4.0, 32}},
        {"plain", getparabyminoe, 10, 11, {10, 4, 1, 6, 4.0, 40}},
        {"plain", getparabyminoe, 12, 12, {12, 5, 1, 7, 5.0, 60}},
        {"plain", getparabyminoe, 35, 11, {35, 8, 0, 5, 8.0, 32}},
        {"plain", getparabyminoe, 50, 11, {50, 8, 0, 15, 8.0, 112}},
        {"plain", getparabyminoe, 42, 11, {42, 8, 0, 15, 8.0, 112}},
        {"plain", getparabyminoe, 9, 12, {9, 4, 1, 5, 4.0, 32}},    // m - b 5
        {"plain", getparabyminoe, 14, 12, {14, 7, 1, 7, 7.0, 84}},  // first m - 7
        {"delta 1", getparabyminoe_delta_1, 13, 12, {12, 4, 2, 3, 3.0, 24}},
        {"delta 1", getparabyminoe_delta_1, 11, 10, {8, 4, 1, 3, 4.0, 16}},
        {"delta 1", getparabyminoe_delta_1, 14, 10, {12, 4, 1, 4, 14 / 3.0, 24}},
        {"delta 1", getparabyminoe_delta_1, 22, 11, {20, 4, 1, 6, 4.0, 40}},
        {"delta 1", getparabyminoe_delta_1, 40, 11, {36, 4, 1, 7, 40 / 6.0, 48}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 2, 10, {16, 4, 1, 3, 4.0, 16}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 6, 10, {32, 4, 1, 4, 32 / 6.0, 24}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 6, 11, {24, 4, 2, 3, 3.0, 24}},  // W 24
        {"delta 2 fix", getparabyminoe_delta_2_fix, 8, 11, {40, 4, 1, 6, 4.0, 40}},  // W 40
        {"delta 2 fix", getparabyminoe_delta_2_fix, 10, 12, {56, 4, 1, 7, 56 / 12.0, 48}},
        {"delta 2", getparabyminoe_delta_2, 30, 10, {30, 4, 1, 4, 5.0, 24}},
        {"delta 2", getparabyminoe_delta_2, 17, 11, {16, 4, 2, 3, 2.0, 16}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 10, 10, {16, 4, 1, 3, 4.0, 16}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 20, 10, {20, 4, 1, 3, 5.0, 16}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 30, 10, {30, 4, 1, 4, 5.0, 24}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 6, 12, {8, 4, 2, 3, 1.0, 8}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 36, 12, {36, 4, 2, 3, 4.5, 36}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 44, 12, {44, 4, 1, 6, 4.4, 40}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 60, 12, {60, 4, 1, 7, 5.0, 48}},
    };
    for (const auto& c : cases) {
        // Zeroed anew for each row, so a field the search does not write cannot pass on a value
        // left by the row before.
        modeparaforsc9935b p = {};
        ASSERT_EQ(c.fn(c.m, c.bits, 3, 4, &p), kSc9935Ok) << c.name;
        Check(p, c.e, c.name, c.m);
    }
}

// Both sides of every row boundary of every ladder, base pulses 4 and 5 (an
// odd base halves down), worked from the ladders.
TEST(Sc9935bMinOe, RowBoundaries) {
    // Rows come in neighbouring pairs, the last m of one ladder row and the first of the next. For
    // delta 1 at 10 bits the step to r 4 lies at three base pulses: 11 to 12 for base 4, and 14 to
    // 15 for base 5. A change to a threshold must move both rows of its pair.
    const struct {
        const char* name;
        SearchFn fn;
        // Some limits scale with b and others do not. Delta 2 steps at 24 for base 4 and at 30 for
        // base 5, while delta 2 fix steps between m 4 and 5 for both bases.
        int m, bits, b;
        Expect e;
    } cases[] = {
        {"plain", getparabyminoe, 5, 10, 4, {5, 5, 1, 3, 5.0, 20}},
        {"plain", getparabyminoe, 6, 10, 4, {6, 4, 1, 4, 4.0, 24}},
        {"plain", getparabyminoe, 10, 10, 4, {10, 8, 1, 4, 8.0, 48}},
        {"plain", getparabyminoe, 11, 10, 4, {11, 8, 0, 8, 8.0, 56}},
        {"plain", getparabyminoe, 5, 10, 5, {5, 6, 1, 3, 6.0, 24}},
        {"plain", getparabyminoe, 6, 10, 5, {6, 5, 1, 4, 5.0, 30}},
        {"plain", getparabyminoe, 11, 10, 5, {11, 10, 1, 4, 10.0, 60}},
        {"plain", getparabyminoe, 12, 10, 5, {12, 10, 0, 8, 10.0, 70}},
        {"plain", getparabyminoe, 8, 11, 4, {8, 8, 2, 3, 4.0, 32}},
        {"plain", getparabyminoe, 9, 11, 4, {9, 4, 1, 5, 4.0, 32}},
        {"plain", getparabyminoe, 10, 11, 4, {10, 4, 1, 6, 4.0, 40}},
        {"plain", getparabyminoe, 11, 11, 4, {11, 4, 1, 7, 4.0, 48}},
        {"plain", getparabyminoe, 14, 11, 4, {14, 7, 1, 7, 7.0, 84}},
        {"plain", getparabyminoe, 15, 11, 4, {15, 8, 0, 13, 8.0, 96}},
        {"plain", getparabyminoe, 31, 11, 4, {31, 8, 0, 15, 8.0, 112}},
        {"plain", getparabyminoe, 32, 11, 4, {32, 8, 0, 2, 8.0, 8}},
        {"plain", getparabyminoe, 41, 11, 4, {41, 8, 0, 11, 8.0, 80}},
        {"plain", getparabyminoe, 42, 11, 4, {42, 8, 0, 15, 8.0, 112}},
        {"delta 1", getparabyminoe_delta_1, 11, 10, 4, {8, 4, 1, 3, 4.0, 16}},
        {"delta 1", getparabyminoe_delta_1, 12, 10, 4, {12, 4, 1, 4, 4.0, 24}},
        {"delta 1", getparabyminoe_delta_1, 14, 10, 5, {10, 5, 1, 3, 5.0, 20}},
        {"delta 1", getparabyminoe_delta_1, 15, 10, 5, {15, 5, 1, 4, 5.0, 30}},
        {"delta 1", getparabyminoe_delta_1, 11, 11, 4, {8, 4, 2, 3, 2.0, 16}},
        {"delta 1", getparabyminoe_delta_1, 12, 11, 4, {12, 4, 2, 3, 3.0, 24}},
        {"delta 1", getparabyminoe_delta_1, 15, 11, 4, {12, 4, 2, 3, 3.0, 24}},
        {"delta 1", getparabyminoe_delta_1, 16, 11, 4, {16, 4, 2, 3, 4.0, 32}},
        {"delta 1", getparabyminoe_delta_1, 19, 11, 4, {16, 4, 2, 3, 4.0, 32}},
        {"delta 1", getparabyminoe_delta_1, 20, 11, 4, {20, 4, 1, 6, 4.0, 40}},
        {"delta 1", getparabyminoe_delta_1, 23, 11, 4, {20, 4, 1, 6, 4.0, 40}},
        {"delta 1", getparabyminoe_delta_1, 24, 11, 4, {24, 4, 1, 7, 4.0, 48}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 4, 10, 4, {16, 4, 1, 3, 4.0, 16}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 5, 10, 4, {24, 4, 1, 4, 4.0, 24}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 4, 10, 5, {20, 5, 1, 3, 5.0, 20}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 5, 10, 5, {30, 5, 1, 4, 5.0, 30}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 4, 11, 4, {8, 4, 2, 3, 1.0, 8}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 5, 11, 4, {16, 4, 2, 3, 2.0, 16}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 6, 11, 4, {24, 4, 2, 3, 3.0, 24}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 7, 11, 4, {32, 4, 2, 3, 4.0, 32}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 8, 11, 4, {40, 4, 1, 6, 4.0, 40}},
        {"delta 2 fix", getparabyminoe_delta_2_fix, 9, 11, 4, {48, 4, 1, 7, 4.0, 48}},
        {"delta 2", getparabyminoe_delta_2, 23, 10, 4, {16, 4, 1, 3, 4.0, 16}},
        {"delta 2", getparabyminoe_delta_2, 24, 10, 4, {24, 4, 1, 4, 4.0, 24}},
        {"delta 2", getparabyminoe_delta_2, 29, 10, 5, {20, 5, 1, 3, 5.0, 20}},
        {"delta 2", getparabyminoe_delta_2, 30, 10, 5, {30, 5, 1, 4, 5.0, 30}},
        {"delta 2", getparabyminoe_delta_2, 15, 11, 4, {8, 4, 2, 3, 1.0, 8}},
        {"delta 2", getparabyminoe_delta_2, 16, 11, 4, {16, 4, 2, 3, 2.0, 16}},
        {"delta 2", getparabyminoe_delta_2, 23, 11, 4, {16, 4, 2, 3, 2.0, 16}},
        {"delta 2", getparabyminoe_delta_2, 24, 11, 4, {24, 4, 2, 3, 3.0, 24}},
        {"delta 2", getparabyminoe_delta_2, 31, 11, 4, {24, 4, 2, 3, 3.0, 24}},
        {"delta 2", getparabyminoe_delta_2, 32, 11, 4, {32, 4, 2, 3, 4.0, 32}},
        {"delta 2", getparabyminoe_delta_2, 39, 11, 4, {32, 4, 2, 3, 4.0, 32}},
        {"delta 2", getparabyminoe_delta_2, 40, 11, 4, {40, 4, 1, 6, 4.0, 40}},
        {"delta 2", getparabyminoe_delta_2, 47, 11, 4, {40, 4, 1, 6, 4.0, 40}},
        {"delta 2", getparabyminoe_delta_2, 48, 11, 4, {48, 4, 1, 7, 4.0, 48}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 15, 10, 4, {16, 4, 1, 3, 4.0, 16}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 16, 10, 4, {16, 4, 1, 3, 4.0, 16}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 23, 10, 4, {23, 4, 1, 3, 5.75, 16}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 24, 10, 4, {24, 4, 1, 4, 4.0, 24}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 19, 10, 5, {20, 5, 1, 3, 5.0, 20}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 20, 10, 5, {20, 5, 1, 3, 5.0, 20}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 29, 10, 5, {29, 5, 1, 3, 7.25, 20}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 30, 10, 5, {30, 5, 1, 4, 5.0, 30}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 7, 11, 4, {8, 4, 2, 3, 1.0, 8}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 8, 11, 4, {8, 4, 2, 3, 1.0, 8}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 39, 11, 4, {39, 4, 2, 3, 4.875, 39}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 40, 11, 4, {40, 4, 1, 6, 4.0, 40}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 47, 11, 4, {47, 4, 1, 6, 4.7, 40}},
        {"delta 2 v2", getparabyminoe_delta_2_v2, 48, 11, 4, {48, 4, 1, 7, 4.0, 48}},
    };
    for (const auto& c : cases) {
        modeparaforsc9935b p = {};
        // The smaller pulse is b - 1, so the larger one, which the searches take as base, is
        // exactly b.
        ASSERT_EQ(c.fn(c.m, c.bits, c.b - 1, c.b, &p), kSc9935Ok) << c.name;
        EXPECT_EQ(p.pulse_min, c.b) << c.name << " m " << c.m;
        // Bits belong in the message because one search can list the same m twice, as delta 1 does
        // with m 11 at 10 and 11 bits.
        EXPECT_EQ(p.minoe_req, c.e.minoeReq) << c.name << " m " << c.m << " bits " << c.bits;
        EXPECT_EQ(p.oe_first, c.e.first) << c.name << " m " << c.m << " bits " << c.bits;
        EXPECT_EQ(p.mode, c.e.mode) << c.name << " m " << c.m << " bits " << c.bits;
        EXPECT_EQ(p.r0_scale, c.e.r) << c.name << " m " << c.m << " bits " << c.bits;
        EXPECT_DOUBLE_EQ(p.oe_unit, c.e.unit) << c.name << " m " << c.m << " bits " << c.bits;
        EXPECT_EQ(p.r0_rest_width, c.e.restWidth) << c.name << " m " << c.m << " bits " << c.bits;
    }
}

// Passes the two pulses in both orders. Base 4 must come out each time, so neither argument
// position may be treated as the larger one by convention.
TEST(Sc9935bMinOe, BasePulseIsTheLargerPulse) {
    modeparaforsc9935b a = {}, b = {};
    getparabyminoe(5, 10, 3, 4, &a);
    getparabyminoe(5, 10, 4, 3, &b);
    EXPECT_EQ(a.pulse_min, 4);
    EXPECT_EQ(b.pulse_min, 4);
    // oe_first depends on the base: m 5 at 10 bits gives 5 for base 4 and 6 for base 5. Equal
    // values show that the ladder, and not just pulse_min, used the same base.
    EXPECT_EQ(a.oe_first, b.oe_first);
}

// A bit count without a ladder is not an error: the call returns kSc9935Ok and leaves the mode
// fields as the caller had them. A caller therefore cannot tell from the return code that no mode
// was chosen.
TEST(Sc9935bMinOe, OtherBitCountsWriteOnlyThePresetFields) {
    const struct {
        SearchFn fn;
        // True for the searches that store m in minoe_req before looking at the bit count.
        bool presetsMinoe;
    } cases[] = {
        {getparabyminoe, false},
        {getparabyminoe_delta_1, true},
        {getparabyminoe_delta_2_fix, false},
        {getparabyminoe_delta_2, true},
        {getparabyminoe_delta_2_v2, true},
    };
    for (const auto& c : cases) {
        modeparaforsc9935b p = {};
        // 77 marks fields as unwritten. It differs from 0 and from the m of 20 used below, so
        // neither clearing a field nor presetting it can be mistaken for leaving it alone.
        p.minoe_req = p.oe_first = p.mode = p.r0_scale = 77;
        // 9 bits has no ladder in these searches, yet pulse_min is still set from the larger
        // pulse.
        EXPECT_EQ(c.fn(20, 9, 3, 4, &p), kSc9935Ok);
        EXPECT_EQ(p.pulse_min, 4);
        EXPECT_EQ(p.minoe_req, c.presetsMinoe ? 20 : 77);
        EXPECT_EQ(p.oe_first, 77);
        EXPECT_EQ(p.mode, 77);
        EXPECT_EQ(p.r0_scale, 77);
        // Uses 10 bits, a count that has a ladder, so the null result is refused on a path that
        // would otherwise write a full set of fields.
        EXPECT_EQ(c.fn(20, 10, 3, 4, nullptr), kSc9935NullRecord);
    }
}

}  // namespace
