// Mode parameters of the 9935C from the minimum OE width.
#include <gtest/gtest.h>

#include "sc9935c.h"

namespace {

using SearchFn = int (*)(int, int, int, int, modeparaforsc9935b*);

TEST(Sc9935cMinOe, TablesAndDerivedFields) {
    const struct {
        const char* name;
        SearchFn fn;
        int m, bits, pulse, low;
        int mode, k, first;
        double unit;
        int deltaSel;  // -1: not written
    } cases[] = {
        // b = 3 (pulse 3, low pulse 2)
        {"v3 t11 c2", getparabyminoe_sc9935c_v3, 6, 11, 3, 2, 2, 2, 3, 4.0, 0},
        {"v3 t11 c16", getparabyminoe_sc9935c_v3, 20, 11, 3, 2, 0, 11, 9, 9.0, 0},
        {"v3 t11 c0", getparabyminoe_sc9935c_v3, 4, 11, 3, 2, 2, 0, 3, 1.0, 0},
        {"v3 t11 c4", getparabyminoe_sc9935c_v3, 8, 11, 3, 2, 1, 4, 3, 2.0, 0},
        {"v3 t11 c7", getparabyminoe_sc9935c_v3, 11, 11, 3, 2, 0, 7, 3, 3.0, 0},
        {"v3 t12 c9", getparabyminoe_sc9935c_v3, 13, 12, 3, 2, 1, 9, 3, 2.0, 0},
        {"v3 t12 c12", getparabyminoe_sc9935c_v3, 16, 12, 3, 2, 1, 12, 3, 2.0, 0},
        {"v3 t12 c3", getparabyminoe_sc9935c_v3, 7, 12, 3, 2, 2, 3, 3, 1.0, 0},
        {"v3 t12 m20", getparabyminoe_sc9935c_v3, 20, 12, 3, 2, 1, 12, 8, 4.0, 0},
        {"v3 t12 m35", getparabyminoe_sc9935c_v3, 35, 12, 3, 2, 0, 5, 3, 3.0, 0},
        {"v3 t12 m50", getparabyminoe_sc9935c_v3, 50, 12, 3, 2, 0, 14, 10, 10.0, 0},
        {"v3 t10 m5", getparabyminoe_sc9935c_v3, 5, 10, 3, 2, 2, 0, 3, 1.0, 2},
        {"v3 t10 m7", getparabyminoe_sc9935c_v3, 7, 10, 6, 2, 1, 1, 6, 3.0, 2},
        {"v3 t10 m9", getparabyminoe_sc9935c_v3, 9, 10, 3, 2, 0, 3, 3, 3.0, 0},
        {"v3 t10 m12", getparabyminoe_sc9935c_v3, 12, 10, 3, 2, 0, 4, 6, 6.0, 0},
        // low pulse l = 2 sets the thresholds
        {"plain t11", getparabyminoe_sc9935c, 3, 11, 3, 2, 2, 1, 3, 1.0, -1},
        {"plain t11 above", getparabyminoe_sc9935c, 9, 11, 3, 2, 2, 1, 3, 6.0, -1},
        {"plain t12", getparabyminoe_sc9935c, 10, 12, 3, 2, 2, 5, 3, 2.0, -1},
        {"plain t12 l10", getparabyminoe_sc9935c, 13, 12, 3, 2, 2, 6, 3, 3.0, -1},
        {"plain t12 top", getparabyminoe_sc9935c, 20, 12, 3, 2, 2, 4, 3, 12.0, -1},
        {"plain t10", getparabyminoe_sc9935c, 1, 10, 3, 2, 2, 0, 3, 1.0, -1},
        {"v2 t10 d2", getparabyminoe_sc9935c_v2, 5, 10, 3, 2, 1, 1, 3, 3.0, -1},
        {"v2 t10 d7", getparabyminoe_sc9935c_v2, 10, 10, 3, 2, 0, 3, 5, 5.0, -1},
        {"v2 t10 d20", getparabyminoe_sc9935c_v2, 23, 10, 3, 2, 0, 4, 7, 7.0, -1},
        {"v2 t12", getparabyminoe_sc9935c_v2, 10, 12, 3, 2, 2, 5, 3, 2.0, -1},
        {"delta t10 d3", getparabyminoe_sc9935c_delta, 6, 10, 3, 2, 1, 1, 3, 3.0, -1},
        {"delta t10 d9", getparabyminoe_sc9935c_delta, 12, 10, 3, 2, 1, 1, 3, 4.0, -1},
        {"delta t11 d4", getparabyminoe_sc9935c_delta, 7, 11, 3, 2, 2, 2, 3, 3.0, -1},
        {"delta t12 d8", getparabyminoe_sc9935c_delta, 11, 12, 3, 2, 2, 2, 3, 6.0, -1},
        {"x2 l3 d1", getparabyminoe_sc9935c_delta_x2_l3, 4, 11, 3, 2, 1, 1, 3, 3.0, -1},
        {"x2 l3 d5", getparabyminoe_sc9935c_delta_x2_l3, 8, 10, 3, 2, 1, 1, 3, 4.0, -1},
        // Both sides of every row boundary, b = 3, l = 2.
        {"v3 t10 m4", getparabyminoe_sc9935c_v3, 4, 10, 3, 2, 2, 0, 3, 1.0, 0},
        {"v3 t10 m5", getparabyminoe_sc9935c_v3, 5, 10, 3, 2, 2, 0, 3, 1.0, 2},
        {"v3 t10 m6", getparabyminoe_sc9935c_v3, 6, 10, 3, 2, 1, 1, 3, 2.0, 0},
        {"v3 t10 m7", getparabyminoe_sc9935c_v3, 7, 10, 3, 2, 1, 1, 3, 2.0, 2},
        {"v3 t10 m8", getparabyminoe_sc9935c_v3, 8, 10, 3, 2, 0, 2, 3, 3.0, 0},
        {"v3 t10 m10", getparabyminoe_sc9935c_v3, 10, 10, 3, 2, 0, 4, 3, 3.0, 0},
        {"v3 t10 m11", getparabyminoe_sc9935c_v3, 11, 10, 3, 2, 0, 4, 5, 5.0, 0},
        {"v3 t11 m4", getparabyminoe_sc9935c_v3, 4, 11, 3, 2, 2, 0, 3, 1.0, 0},
        {"v3 t11 m5", getparabyminoe_sc9935c_v3, 5, 11, 3, 2, 2, 1, 3, 3.0, 0},
        {"v3 t11 m6", getparabyminoe_sc9935c_v3, 6, 11, 3, 2, 2, 2, 3, 4.0, 0},
        {"v3 t11 m7", getparabyminoe_sc9935c_v3, 7, 11, 3, 2, 1, 3, 3, 2.0, 0},
        {"v3 t11 m9", getparabyminoe_sc9935c_v3, 9, 11, 3, 2, 1, 5, 3, 2.0, 0},
        {"v3 t11 m10", getparabyminoe_sc9935c_v3, 10, 11, 3, 2, 0, 6, 3, 3.0, 0},
        {"v3 t11 m15", getparabyminoe_sc9935c_v3, 15, 11, 3, 2, 0, 11, 3, 3.0, 0},
        {"v3 t11 m16", getparabyminoe_sc9935c_v3, 16, 11, 3, 2, 0, 11, 5, 5.0, 0},
        {"v3 t12 m4", getparabyminoe_sc9935c_v3, 4, 12, 3, 2, 2, 0, 3, 1.0, 0},
        {"v3 t12 m5", getparabyminoe_sc9935c_v3, 5, 12, 3, 2, 2, 1, 3, 1.0, 0},
        {"v3 t12 m10", getparabyminoe_sc9935c_v3, 10, 12, 3, 2, 2, 6, 3, 1.0, 0},
        {"v3 t12 m11", getparabyminoe_sc9935c_v3, 11, 12, 3, 2, 1, 7, 3, 2.0, 0},
        {"v3 t12 m16", getparabyminoe_sc9935c_v3, 16, 12, 3, 2, 1, 12, 3, 2.0, 0},
        {"v3 t12 m17", getparabyminoe_sc9935c_v3, 17, 12, 3, 2, 1, 12, 5, 2.0, 0},
        {"v3 t12 m31", getparabyminoe_sc9935c_v3, 31, 12, 3, 2, 1, 12, 19, 9.0, 0},
        {"v3 t12 m32", getparabyminoe_sc9935c_v3, 32, 12, 3, 2, 0, 2, 3, 3.0, 0},
        {"v3 t12 m43", getparabyminoe_sc9935c_v3, 43, 12, 3, 2, 0, 13, 3, 3.0, 0},
        {"v3 t12 m44", getparabyminoe_sc9935c_v3, 44, 12, 3, 2, 0, 14, 4, 4.0, 0},
        {"plain t11 m4", getparabyminoe_sc9935c, 4, 11, 3, 2, 2, 2, 3, 1.0, -1},
        {"plain t11 m5", getparabyminoe_sc9935c, 5, 11, 3, 2, 2, 1, 3, 2.0, -1},
        {"plain t12 m8", getparabyminoe_sc9935c, 8, 12, 3, 2, 2, 6, 3, 1.0, -1},
        {"plain t12 m9", getparabyminoe_sc9935c, 9, 12, 3, 2, 2, 4, 3, 2.0, -1},
        {"plain t12 m11", getparabyminoe_sc9935c, 11, 12, 3, 2, 2, 6, 3, 2.0, -1},
        {"plain t12 m12", getparabyminoe_sc9935c, 12, 12, 3, 2, 2, 5, 3, 3.0, -1},
        {"plain t12 m13", getparabyminoe_sc9935c, 13, 12, 3, 2, 2, 6, 3, 3.0, -1},
        {"plain t12 m14", getparabyminoe_sc9935c, 14, 12, 3, 2, 2, 4, 3, 6.0, -1},
        {"v2 t10 m3", getparabyminoe_sc9935c_v2, 3, 10, 3, 2, 2, 0, 3, 1.0, -1},
        {"v2 t10 m4", getparabyminoe_sc9935c_v2, 4, 10, 3, 2, 1, 1, 3, 2.0, -1},
        {"v2 t10 m5", getparabyminoe_sc9935c_v2, 5, 10, 3, 2, 1, 1, 3, 3.0, -1},
        {"v2 t10 m6", getparabyminoe_sc9935c_v2, 6, 10, 3, 2, 1, 1, 3, 4.0, -1},
        {"v2 t10 m7", getparabyminoe_sc9935c_v2, 7, 10, 3, 2, 0, 3, 3, 3.0, -1},
        {"v2 t10 m8", getparabyminoe_sc9935c_v2, 8, 10, 3, 2, 0, 3, 4, 4.0, -1},
        {"v2 t10 m9", getparabyminoe_sc9935c_v2, 9, 10, 3, 2, 0, 4, 3, 3.0, -1},
        {"v2 t10 m10", getparabyminoe_sc9935c_v2, 10, 10, 3, 2, 0, 3, 5, 5.0, -1},
        {"v2 t10 m11", getparabyminoe_sc9935c_v2, 11, 10, 3, 2, 0, 4, 4, 4.0, -1},
        {"v2 t10 m12", getparabyminoe_sc9935c_v2, 12, 10, 3, 2, 0, 4, 5, 5.0, -1},
        {"v2 t10 m13", getparabyminoe_sc9935c_v2, 13, 10, 3, 2, 0, 4, 6, 6.0, -1},
        {"v2 t10 m14", getparabyminoe_sc9935c_v2, 14, 10, 3, 2, 0, 4, 7, 7.0, -1},
        {"v2 t11 m4", getparabyminoe_sc9935c_v2, 4, 11, 3, 2, 2, 2, 3, 1.0, -1},
        {"v2 t11 m5", getparabyminoe_sc9935c_v2, 5, 11, 3, 2, 2, 1, 3, 2.0, -1},
        {"v2 t12 m8", getparabyminoe_sc9935c_v2, 8, 12, 3, 2, 2, 6, 3, 1.0, -1},
        {"v2 t12 m9", getparabyminoe_sc9935c_v2, 9, 12, 3, 2, 2, 4, 3, 2.0, -1},
        {"v2 t12 m11", getparabyminoe_sc9935c_v2, 11, 12, 3, 2, 2, 6, 3, 2.0, -1},
        {"v2 t12 m12", getparabyminoe_sc9935c_v2, 12, 12, 3, 2, 2, 5, 3, 3.0, -1},
        {"v2 t12 m13", getparabyminoe_sc9935c_v2, 13, 12, 3, 2, 2, 6, 3, 3.0, -1},
        {"v2 t12 m14", getparabyminoe_sc9935c_v2, 14, 12, 3, 2, 2, 4, 3, 6.0, -1},
        {"delta t10 m3", getparabyminoe_sc9935c_delta, 3, 10, 3, 2, 2, 0, 3, 1.0, -1},
        {"delta t10 m4", getparabyminoe_sc9935c_delta, 4, 10, 3, 2, 2, 0, 3, 2.0, -1},
        {"delta t10 m5", getparabyminoe_sc9935c_delta, 5, 10, 3, 2, 1, 1, 3, 2.0, -1},
        {"delta t10 m6", getparabyminoe_sc9935c_delta, 6, 10, 3, 2, 1, 1, 3, 3.0, -1},
        {"delta t10 m7", getparabyminoe_sc9935c_delta, 7, 10, 3, 2, 1, 1, 3, 4.0, -1},
        {"delta t11 m3", getparabyminoe_sc9935c_delta, 3, 11, 3, 2, 2, 0, 3, 1.0, -1},
        {"delta t11 m4", getparabyminoe_sc9935c_delta, 4, 11, 3, 2, 2, 1, 3, 1.0, -1},
        {"delta t11 m5", getparabyminoe_sc9935c_delta, 5, 11, 3, 2, 2, 2, 3, 1.0, -1},
        {"delta t11 m6", getparabyminoe_sc9935c_delta, 6, 11, 3, 2, 2, 2, 3, 2.0, -1},
        {"delta t11 m8", getparabyminoe_sc9935c_delta, 8, 11, 3, 2, 2, 2, 3, 4.0, -1},
        {"delta t11 m9", getparabyminoe_sc9935c_delta, 9, 11, 3, 2, 2, 2, 3, 4.0, -1},
        {"delta t12 m3", getparabyminoe_sc9935c_delta, 3, 12, 3, 2, 2, 0, 3, 1.0, -1},
        {"delta t12 m4", getparabyminoe_sc9935c_delta, 4, 12, 3, 2, 2, 1, 3, 1.0, -1},
        {"delta t12 m5", getparabyminoe_sc9935c_delta, 5, 12, 3, 2, 2, 2, 3, 1.0, -1},
        {"delta t12 m6", getparabyminoe_sc9935c_delta, 6, 12, 3, 2, 2, 2, 3, 2.0, -1},
        {"delta t12 m8", getparabyminoe_sc9935c_delta, 8, 12, 3, 2, 2, 2, 3, 4.0, -1},
        {"delta t12 m9", getparabyminoe_sc9935c_delta, 9, 12, 3, 2, 2, 2, 3, 4.0, -1},
        {"x2 l3 t11 m3", getparabyminoe_sc9935c_delta_x2_l3, 3, 11, 3, 2, 1, 1, 3, 2.0, -1},
        {"x2 l3 t11 m4", getparabyminoe_sc9935c_delta_x2_l3, 4, 11, 3, 2, 1, 1, 3, 3.0, -1},
        {"x2 l3 t11 m5", getparabyminoe_sc9935c_delta_x2_l3, 5, 11, 3, 2, 1, 1, 3, 4.0, -1},
        {"x2 l3 t11 m6", getparabyminoe_sc9935c_delta_x2_l3, 6, 11, 3, 2, 1, 1, 3, 4.0, -1},
        {"plain t10 m5", getparabyminoe_sc9935c, 5, 10, 3, 2, 2, 0, 3, 4.0, -1},
        {"plain t10 m0", getparabyminoe_sc9935c, 0, 10, 3, 2, 2, 0, 3, 1.0, -1},
    };
    for (const auto& c : cases) {
        modeparaforsc9935b p = {};
        p.delta_sel = -1;
        ASSERT_EQ(c.fn(c.m, c.bits, c.pulse, c.low, &p), 0) << c.name;
        EXPECT_EQ(p.minoe_req, c.m) << c.name;
        EXPECT_EQ(p.pulse_min, c.pulse > c.low ? c.pulse : c.low) << c.name;
        EXPECT_EQ(p.mode, c.mode) << c.name;
        EXPECT_EQ(p.r0_rest, c.k) << c.name;
        EXPECT_EQ(p.oe_first, c.first) << c.name;
        EXPECT_DOUBLE_EQ(p.oe_unit, c.unit) << c.name;
        EXPECT_EQ(p.delta_sel, c.deltaSel) << c.name;
        const int f = c.mode == 2 ? 4 : (c.mode == 1 ? 2 : 1);
        EXPECT_EQ(p.r0_scale, c.k + 2) << c.name;
        EXPECT_EQ(p.r0_rest_cnt, 2 * f * (c.k + 1)) << c.name;
        EXPECT_EQ(p.r0_cnt, p.r0_rest_cnt) << c.name;
        EXPECT_EQ(p.r0_rest_width, static_cast<int>(p.r0_rest_cnt * c.unit)) << c.name;
    }
    // The worked rows in full.
    modeparaforsc9935b p = {};
    getparabyminoe_sc9935c_v3(6, 11, 3, 2, &p);
    EXPECT_EQ(p.r0_rest_cnt, 24);
    EXPECT_EQ(p.r0_rest_width, 96);
    getparabyminoe_sc9935c_v3(20, 11, 3, 2, &p);
    EXPECT_EQ(p.r0_scale, 13);
    EXPECT_EQ(p.r0_rest_cnt, 24);
    EXPECT_EQ(p.r0_rest_width, 216);
}

TEST(Sc9935cMinOe, OtherBitCountsWriteOnlyThePulse) {
    for (SearchFn fn :
         {getparabyminoe_sc9935c_v3, getparabyminoe_sc9935c, getparabyminoe_sc9935c_v2,
          getparabyminoe_sc9935c_delta, getparabyminoe_sc9935c_delta_x2_l3}) {
        modeparaforsc9935b p = {};
        p.minoe_req = p.mode = p.r0_scale = 77;
        p.delta_sel = 2;
        EXPECT_EQ(fn(20, 13, 3, 4, &p), 0);
        EXPECT_EQ(p.pulse_min, 4);
        EXPECT_EQ(p.minoe_req, 77);
        EXPECT_EQ(p.mode, 77);
        EXPECT_EQ(p.r0_scale, 77);
        EXPECT_EQ(p.delta_sel, fn == getparabyminoe_sc9935c_v3 ? 0 : 2);
        EXPECT_EQ(fn(20, 10, 3, 4, nullptr), -1);
    }
}

}  // namespace
