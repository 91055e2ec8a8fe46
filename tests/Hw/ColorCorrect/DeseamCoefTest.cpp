#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DeseamCoef.h"

namespace {

uint8_t Code(CDeseamCoef& g, int x, int y) {
    return *g.GetBuf(x, y);
}

TEST(DeseamCoef, FreshGridIsNeutral) {
    CDeseamCoef g;
    ASSERT_TRUE(g.ChangeWidthHeight(4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(g.Get(x, y), 1.0f);
    EXPECT_FALSE(g.IsDeseamCoefChange());
    g.Set(1, 1, 0.5f);
    EXPECT_EQ(g.Get(1, 1), 0.0f);  // 0.5 lies below the smallest non-zero factor
    g.Set(1, 1, 0.75f);
    EXPECT_EQ(g.Get(1, 1), 0.75f);
    EXPECT_TRUE(g.IsDeseamCoefChange());
    EXPECT_EQ(g.Get(-1, 0), 1.0f);
    EXPECT_EQ(g.Get(4, 0), 1.0f);
}

// Before any size there are no codes; a refused size keeps the old one; a
// released grid comes back neutral from AllocateBuf; an area reset puts 128
// back inside the grid only.
TEST(DeseamCoef, StartAndResetValues) {
    CDeseamCoef g;
    EXPECT_EQ(g.GetWidth(), 0);
    EXPECT_EQ(g.GetHeight(), 0);
    EXPECT_EQ(g.GetBuf(0, 0), nullptr);
    EXPECT_FALSE(g.IsDeseamCoefChange());
    EXPECT_FALSE(g.AllocateBuf());

    ASSERT_TRUE(g.ChangeWidthHeight(3, 2));
    EXPECT_FALSE(g.ChangeWidthHeight(-1, 4));
    EXPECT_EQ(g.GetWidth(), 3);
    EXPECT_EQ(g.GetHeight(), 2);
    EXPECT_EQ(g.GetBuf(0, 0), nullptr);

    ASSERT_TRUE(g.AllocateBuf());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Code(g, x, y), 128) << x << "," << y;
    g.Set(0, 0, 3, 2, 0.75f);  // code 64
    g.Reset(1, 1, 5, 5);
    EXPECT_EQ(Code(g, 0, 0), 64);
    EXPECT_EQ(Code(g, 2, 0), 64);
    EXPECT_EQ(Code(g, 0, 1), 64);
    EXPECT_EQ(Code(g, 1, 1), 128);
    EXPECT_EQ(Code(g, 2, 1), 128);
    g.Reset(-1, 0, 2, 2);  // starts outside: nothing
    EXPECT_EQ(Code(g, 0, 0), 64);
    g.Reset();
    EXPECT_FALSE(g.IsDeseamCoefChange());

    g.m_pFloatData[128] = 0.0f;
    g.InitFloatData();
    EXPECT_EQ(g.m_pFloatData[128], 1.0f);
}

TEST(DeseamCoef, FactorTable) {
    CDeseamCoef g;
    EXPECT_EQ(g.m_pFloatData[0], 0.0f);
    EXPECT_EQ(g.m_pFloatData[1], 0.50390625f);
    EXPECT_EQ(g.m_pFloatData[128], 1.0f);
    EXPECT_EQ(g.m_pFloatData[254], 1.4921875f);
    EXPECT_EQ(g.m_pFloatData[255], 1.0f);
}

// Factor to code: (v - 0.5) x 256 + 0.5 truncated, 0 at or below 0, and the
// largest factor for everything above it.
TEST(DeseamCoef, EncodeTable) {
    struct {
        float v;
        uint8_t code;
    } cases[] = {
        {-1.0f, 0},
        {0.0f, 0},
        {0.3f, 0},
        {0.501f, 0},
        {0.503f, 1},
        {1.0f, 128},
        {1.4921875f, 254},
        // Above the largest factor: 255 (read as 1.0) or a wrap to 0 (a pixel
        // switched off) without the clamp.
        {1.49609375f, 254},
        {1.498046875f, 254},
        {2.0f, 254},
        {1000.0f, 254},
    };
    for (const auto& c : cases) EXPECT_EQ(CDeseamCoef::Encode(c.v), c.code) << c.v;
    CDeseamCoef g;
    ASSERT_TRUE(g.ChangeWidthHeight(2, 1));
    g.Set(0, 0, 0.501f);
    EXPECT_EQ(Code(g, 0, 0), 0);
    EXPECT_EQ(g.Get(0, 0), 0.0f);
    g.Set(0, 0, 0.503f);
    EXPECT_EQ(Code(g, 0, 0), 1);
    g.Set(0, 0, 1.0f);
    EXPECT_EQ(Code(g, 0, 0), 128);
    // Every writer clamps: the single cell, the area and the array forms.
    g.Set(0, 0, 1.498046875f);
    EXPECT_EQ(Code(g, 0, 0), 254);
    g.Set(0, 0, 2, 1, 1.6f);
    EXPECT_EQ(Code(g, 1, 0), 254);
    const float values[2] = {1.49609375f, 3.0f};
    g.Set(0, 0, 2, 1, values);
    EXPECT_EQ(Code(g, 0, 0), 254);
    EXPECT_EQ(Code(g, 1, 0), 254);
}

TEST(DeseamCoef, ByteAreaRead) {
    CDeseamCoef g;
    ASSERT_TRUE(g.ChangeWidthHeight(4, 1));
    const uint8_t codes[4] = {128, 1, 254, 0};
    g.Set(0, 0, 4, 1, codes);
    uint8_t out[4] = {};
    g.GetAreaParam(0, 0, 4, 1, out);
    EXPECT_EQ(out[0], 128);
    EXPECT_EQ(out[1], 64);
    EXPECT_EQ(out[2], 190);
    EXPECT_EQ(out[3], 0);
    float f[3] = {};
    g.GetAreaParam(-1, 0, 3, 1, f);
    EXPECT_EQ(f[0], 1.0f);
    EXPECT_EQ(f[1], 1.0f);
    EXPECT_EQ(f[2], 0.50390625f);
}

TEST(DeseamCoef, AreaArithmetic) {
    CDeseamCoef g;
    ASSERT_TRUE(g.ChangeWidthHeight(3, 2));
    g.Sub(200.0f, 0, 0, 1, 1);
    EXPECT_EQ(Code(g, 0, 0), 1);  // never 0
    g.Add(1.0f, 1, 0, 1, 1);
    EXPECT_EQ(Code(g, 1, 0), 255);
    EXPECT_EQ(g.Get(1, 0), 1.0f);
    g.Set(2, 0, 1.4f);
    g.Multi(10.0f, 2, 0, 1, 1);
    EXPECT_EQ(Code(g, 2, 0), 254);
    g.Divide(50.0f, 0, 1, 1, 1);
    EXPECT_EQ(g.Get(0, 1), 0.0f);  // 0.5 encodes to 0
    g.Set(5.0f, 1, 1, 1, 1);
    EXPECT_EQ(Code(g, 1, 1), 254);
    g.Set(-1.0f, 2, 1, 1, 1);
    EXPECT_EQ(Code(g, 2, 1), 0);
}

TEST(DeseamCoef, AreasClipOrChangeNothing) {
    CDeseamCoef g;
    ASSERT_TRUE(g.ChangeWidthHeight(3, 2));
    g.Set(1.2f, 1, 1, 10, 10);  // runs past the right and bottom edges
    EXPECT_EQ(g.Get(0, 1), 1.0f);
    EXPECT_NE(g.Get(1, 1), 1.0f);
    EXPECT_NE(g.Get(2, 1), 1.0f);
    EXPECT_EQ(g.Get(1, 0), 1.0f);
    g.Reset();
    g.Set(1.2f, -1, 0, 3, 2);
    g.Set(1.2f, 3, 0, 1, 1);
    g.Add(0.5f, 0, 0, 0, 1);
    EXPECT_FALSE(g.IsDeseamCoefChange());
}

TEST(DeseamCoef, SizingAndImport) {
    CDeseamCoef g;
    EXPECT_FALSE(g.ChangeWidthHeight(0, 5));
    EXPECT_EQ(g.Get(0, 0), 1.0f);
    EXPECT_EQ(g.GetBuf(0, 0), nullptr);
    g.Set(0, 0, 0.8f);  // ignored without codes

    CDeseamCoef src;
    ASSERT_TRUE(src.ChangeWidthHeight(2, 2));
    src.Set(1, 1, 0.75f);
    ASSERT_TRUE(g.ChangeWidthHeight(3, 3));
    g.Set(0, 0, 0.9f);
    g.ImportFrom(&src, 1, 1);  // (x, y) takes the source's (x + 1, y + 1)
    EXPECT_EQ(g.Get(0, 0), 0.75f);
    EXPECT_EQ(Code(g, 1, 0), 128);
    EXPECT_EQ(Code(g, 2, 2), 128);  // outside the source

    g.Reset();
    g.ImportFrom(&src, 2, 2, 1, 1, 5, 5);
    EXPECT_EQ(g.Get(2, 2), 0.75f);
    EXPECT_EQ(Code(g, 1, 1), 128);

    g.Release();
    EXPECT_EQ(g.GetBuf(0, 0), nullptr);
    EXPECT_EQ(g.GetWidth(), 3);
    EXPECT_FALSE(g.SaveToFile("x"));
    EXPECT_FALSE(g.LoadFromFile("x", "y"));
}

}  // namespace
