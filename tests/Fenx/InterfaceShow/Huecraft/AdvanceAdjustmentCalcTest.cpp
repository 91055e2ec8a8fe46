// The advanced adjustment computation on its own state: standard gamuts in
// single precision, the coefficient check, the white fine adjustment and the
// coefficients from an original and a real gamut.
#include <gtest/gtest.h>

#include "AdvanceAdjustmentCalc.h"

namespace {

TEST(AdvanceAdjustment, StandardGamutsAreCutToThreeDecimalsInSinglePrecision) {
    CAdvanceAdjustmentCalc a;
    a.SetStandardGamut(3);  // sRGB/Rec.709
    // A cut in double precision would give 0.639, 0.059 and 0.328.
    EXPECT_EQ(a.m_lxyDest.m_r.m_coord.x(), 0.64f);
    EXPECT_EQ(a.m_lxyDest.m_r.m_coord.y(), 0.33f);
    EXPECT_EQ(a.m_lxyDest.m_g.m_coord.x(), 0.30f);
    EXPECT_EQ(a.m_lxyDest.m_b.m_coord.y(), 0.06f);
    EXPECT_EQ(a.m_lxyDest.m_w.m_coord.x(), 0.312f);
    EXPECT_EQ(a.m_lxyDest.m_w.m_coord.y(), 0.329f);
    EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_r.m_coord.x(), 0.225f);  // cyan
    EXPECT_FLOAT_EQ(a.m_lxyDestCMY.m_r.m_coord.y(), 0.33f);
    // The cut white is 0.0007 from D65: no standard matches.
    EXPECT_EQ(a.MatchStyle(), CAdvanceAdjustmentCalc::kCustomGamut);
    a.SetStandardGamut(8);  // NTSC keeps its white
    EXPECT_EQ(a.m_lxyDest.m_b.m_coord.y(), 0.08f);
    EXPECT_EQ(a.MatchStyle(), 8);
    const float before = a.m_lxyDest.m_r.m_coord.x();
    a.SetStandardGamut(1);  // no such standard
    EXPECT_EQ(a.m_lxyDest.m_r.m_coord.x(), before);
}

TEST(AdvanceAdjustment, CoefficientCheckNamesTheFirstOverfullColumn) {
    CAdvanceAdjustmentCalc a;
    const float rTooLarge[9] = {0.5f, 0, 0, 0.6f, 1, 0, 0, 0, 1};
    EXPECT_FALSE(a.CheckCoefValue(rTooLarge));
    EXPECT_EQ(a.m_strCoefWarn, QString::fromUtf8("r分量过大。"));
    const float bTooLarge[9] = {1, 0, 0.5f, 0, 1, 0, 0, 0, 0.6f};
    EXPECT_FALSE(a.CheckCoefValue(bTooLarge));
    EXPECT_EQ(a.m_strCoefWarn, QString::fromUtf8("b分量过大。"));
    const float withinTolerance[9] = {1.00005f, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_TRUE(a.CheckCoefValue(withinTolerance));
    EXPECT_TRUE(a.m_strCoefWarn.isEmpty());
}

TEST(AdvanceAdjustment, WhiteFineAdjustmentFindsTheFactorTheColumnsAllow) {
    struct Case {
        const char* what;
        float diagonal[3];
        float times;
        float factor;
        double tolerance;
    } cases[] = {
        // Factors 3.5 and 2.5 pass a column of 0.45; 1.5 is the first that fits.
        {"whole steps", {0.45f, 0.45f, 0.45f}, 3.5f, 1.5f, 1e-6},
        // Below 2 the steps are 0.0001: a column of 0.8 allows 1.25.
        {"fine steps", {0.8f, 0.5f, 0.5f}, 2.0f, 1.25f, 1e-4},
        {"a lower white scales without a check", {0.8f, 0.5f, 0.5f}, 0.5f, 0.5f, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAdvanceAdjustmentCalc a;
        const float k[9] = {c.diagonal[0], 0, 0, 0, c.diagonal[1], 0, 0, 0, c.diagonal[2]};
        std::copy(k, k + 9, a.m_fNewCoef);
        ASSERT_EQ(a.m_lxyReal.SetL(3, 100.0f * c.times), 0u);
        ASSERT_TRUE(a.FineAdjustWhite(100));
        EXPECT_NEAR(a.m_fNewCoef[0] / c.diagonal[0], c.factor, c.tolerance);
        EXPECT_NEAR(a.m_fNewCoef[8] / c.diagonal[2], c.factor, c.tolerance);
    }
    // No factor of 1.0001 or more fits: the white goes back to the old one.
    CAdvanceAdjustmentCalc a;
    const float full[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(full, full + 9, a.m_fNewCoef);
    a.m_lxyReal.SetL(3, 150);
    EXPECT_FALSE(a.FineAdjustWhite(100));
    EXPECT_FLOAT_EQ(a.m_lxyReal.m_w.m_lumi, 100.0f);
    EXPECT_EQ(a.m_fNewCoef[0], 1.0f);
}

// A real white far brighter than any int (from a file) typed down to 500
// lowers the coefficients; the old luminance is held at the largest int
// rather than converted past it.
TEST(AdvanceAdjustment, TypingALowerWhiteAfterAHugeOneLowersTheCoefficients) {
    CAdvanceAdjustmentCalc a;
    const float k[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
    std::copy(k, k + 9, a.m_fNewCoef);
    ASSERT_EQ(a.m_lxyReal.SetL(3, 1e20f), 0u);
    ASSERT_TRUE(a.ChangeRGBWCMYValue(2, 1, 7, 500.0f));
    EXPECT_NEAR(a.m_fNewCoef[0], 0.5 * 500.0 / 2147483647.0, 1e-12);
    EXPECT_LT(a.m_fNewCoef[4], 0.5f);
}

TEST(AdvanceAdjustment, CoefficientsFromTheRealGamut) {
    CAdvanceAdjustmentCalc a;
    a.SetOriAndCoff(nullptr, nullptr);
    // Real equal to the original: exactly the neutral set.
    a.m_fNewCoef[1] = 0.3f;
    a.CalculateCoef();
    const float neutral[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a.m_fNewCoef[i], neutral[i]) << i;

    // The real white moved: the largest column sums to 1.
    a.m_lxyReal.Setxy(3, SChromCoordinate(0.30f, 0.32f));
    a.CalculateCoef();
    EXPECT_TRUE(a.m_strCoefWarn.isEmpty()) << a.m_strCoefWarn.toStdString();
    float most = 0;
    for (int k = 0; k < 3; ++k)
        most = std::max(most, a.m_fNewCoef[k] + a.m_fNewCoef[3 + k] + a.m_fNewCoef[6 + k]);
    EXPECT_NEAR(most, 1.0f, 2e-5);

    // A real red beyond the original triangle: refused, coefficients kept.
    const float kept = a.m_fNewCoef[0];
    a.m_lxyReal.Setxy(0, SChromCoordinate(0.72f, 0.28f));
    ASSERT_TRUE(a.IsOutOriTriangle(false));
    a.CalculateCoef();
    EXPECT_EQ(a.m_strCoefWarn,
              QString::fromUtf8("实际色域三角形超出原始色域三角形，无法计算调整系数。"));
    EXPECT_EQ(a.m_fNewCoef[0], kept);
}

TEST(AdvanceAdjustment, ClippingIntoTheOriginalTriangle) {
    CAdvanceAdjustmentCalc a;
    a.SetOriAndCoff(nullptr, nullptr);
    // Target red far right of the original red-blue edge's end: the corner.
    a.m_lxyDest.Setxy(0, SChromCoordinate(0.75f, 0.25f));
    ASSERT_TRUE(a.IsOutOriTriangle(true));
    a.DoAdjustmentValue();
    EXPECT_FALSE(a.IsOutOriTriangle(false));
    // A point on a segment's line beyond its end is clamped to the end.
    CPointEx<float> p1(0, 0), p2(1, 0), q(2, 0.5f);
    const CPointEx<float> r = PointInLine(p1, p2, q);
    EXPECT_EQ(r.x(), 1.0f);
    EXPECT_EQ(r.y(), 0.0f);
    CPointEx<float> s1(0, 0), s2(1, 1), m(0, 1);
    const CPointEx<float> f = PointInLine(s1, s2, m);  // the foot, mid segment
    EXPECT_NEAR(f.x(), 0.5, 1e-6);
    EXPECT_NEAR(f.y(), 0.5, 1e-6);
}

TEST(AdvanceAdjustment, WhiteTemperatureLabel) {
    CAdvanceAdjustmentCalc a;
    a.m_lxyReal.Setxy(3, SChromCoordinate(0.3127f, 0.329f));
    a.CaculateWhiteColorTmp();
    EXPECT_EQ(a.m_strWhiteTemp, QString::fromUtf8("白点色温：6500"));
    EXPECT_FALSE(a.m_bWhiteTempWarn);
    a.m_lxyReal.Setxy(3, SChromCoordinate(0.6f, 0.3f));
    a.CaculateWhiteColorTmp();
    EXPECT_EQ(a.m_strWhiteTemp, QString::fromUtf8("白点色温超限！"));
    EXPECT_TRUE(a.m_bWhiteTempWarn);
}

}  // namespace
