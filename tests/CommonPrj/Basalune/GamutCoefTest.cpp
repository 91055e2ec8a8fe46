// What a card shows with its coefficients: values worked in single precision
// with python3 from the tristimulus form and the matrix product.
#include <gtest/gtest.h>

#include "GamutCoef.h"

namespace {

TEST(GamutCoef, CorrectedPrimariesAndTheirWhite) {
    CLxy ori;  // the default set
    S9FloatCoef k;
    const float rows[9] = {0.9f, 0.1f, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) k[i] = rows[i];
    CLxy dst;
    ASSERT_EQ(G_CalcDstInfo(&ori, &k, &dst), 0);
    // Red: 0.9 of the red plus 0.1 of the green.
    EXPECT_FLOAT_EQ(dst.m_r.m_lumi, 278.0f);
    EXPECT_NEAR(dst.m_r.m_coord.x(), 0.634733, 2e-6);
    EXPECT_NEAR(dst.m_r.m_coord.y(), 0.354509, 2e-6);
    EXPECT_FLOAT_EQ(dst.m_g.m_lumi, 584.0f);
    EXPECT_FLOAT_EQ(dst.m_w.m_lumi, 917.0f);
    EXPECT_NEAR(dst.m_w.m_coord.x(), 0.298030, 2e-6);
    EXPECT_NEAR(dst.m_w.m_coord.y(), 0.341655, 2e-6);
}

TEST(GamutCoef, ARejectedPrimaryKeepsWhatTheResultHeldAndMissingArgumentsWriteNothing) {
    CLxy ori;
    S9FloatCoef k;
    k[3] = k[4] = k[5] = 0;  // green row all zero: Y = 0
    CLxy dst;
    ASSERT_EQ(dst.SetLxy(1, 100.0f, 0.3f, 0.6f), 0u);
    ASSERT_EQ(G_CalcDstInfo(&ori, &k, &dst), 0);
    EXPECT_FLOAT_EQ(dst.m_g.m_lumi, 100.0f);
    EXPECT_FLOAT_EQ(dst.m_g.m_coord.x(), 0.3f);
    EXPECT_FLOAT_EQ(dst.m_r.m_lumi, 244.0f);  // neutral rows pass through

    const CLxy before = dst;
    EXPECT_EQ(G_CalcDstInfo(nullptr, &k, &dst), 1);
    EXPECT_EQ(G_CalcDstInfo(&ori, nullptr, &dst), 1);
    EXPECT_FLOAT_EQ(dst.m_r.m_lumi, before.m_r.m_lumi);
}

}  // namespace
