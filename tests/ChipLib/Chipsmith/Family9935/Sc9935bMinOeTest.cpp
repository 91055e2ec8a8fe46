// Mode parameters of the 9935B from the minimum OE width.
#include <gtest/gtest.h>

#include "sc9935b.h"

namespace {

using SearchFn = int (*)(int, int, int, int, modeparaforsc9935b*);

struct Expect {
    int minoeReq, first, mode, r;
    double unit;
    int restWidth;
};

void Check(const modeparaforsc9935b& p, const Expect& e, const char* name, int m) {
    EXPECT_EQ(p.minoe_req, e.minoeReq) << name << " m " << m;
    EXPECT_EQ(p.oe_first, e.first) << name << " m " << m;
    EXPECT_EQ(p.mode, e.mode) << name << " m " << m;
    EXPECT_EQ(p.r0_scale, e.r) << name << " m " << m;
    EXPECT_DOUBLE_EQ(p.oe_unit, e.unit) << name << " m " << m;
    EXPECT_EQ(p.r0_rest_width, e.restWidth) << name << " m " << m;
    const int f = e.mode == 0 ? 1 : (e.mode == 1 ? 2 : 4);
    EXPECT_EQ(p.r0_cnt, e.r * f) << name << " m " << m;
    EXPECT_EQ(p.r0_rest, e.r - 1) << name << " m " << m;
    EXPECT_EQ(p.r0_rest_cnt, (e.r - 1) * f) << name << " m " << m;
    EXPECT_EQ(p.pulse_min, 4) << name << " m " << m;
}

TEST(Sc9935bMinOe, LaddersWithABasePulseOf4) {
    const struct {
        const char* name;
        SearchFn fn;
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
        modeparaforsc9935b p = {};
        ASSERT_EQ(c.fn(c.m, c.bits, 3, 4, &p), kSc9935Ok) << c.name;
        Check(p, c.e, c.name, c.m);
    }
}

TEST(Sc9935bMinOe, BasePulseIsTheLargerPulse) {
    modeparaforsc9935b a = {}, b = {};
    getparabyminoe(5, 10, 3, 4, &a);
    getparabyminoe(5, 10, 4, 3, &b);
    EXPECT_EQ(a.pulse_min, 4);
    EXPECT_EQ(b.pulse_min, 4);
    EXPECT_EQ(a.oe_first, b.oe_first);
}

TEST(Sc9935bMinOe, OtherBitCountsWriteOnlyThePresetFields) {
    const struct {
        SearchFn fn;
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
        p.minoe_req = p.oe_first = p.mode = p.r0_scale = 77;
        EXPECT_EQ(c.fn(20, 9, 3, 4, &p), kSc9935Ok);
        EXPECT_EQ(p.pulse_min, 4);
        EXPECT_EQ(p.minoe_req, c.presetsMinoe ? 20 : 77);
        EXPECT_EQ(p.oe_first, 77);
        EXPECT_EQ(p.mode, 77);
        EXPECT_EQ(p.r0_scale, 77);
        EXPECT_EQ(c.fn(20, 10, 3, 4, nullptr), kSc9935NullRecord);
    }
}

}  // namespace
